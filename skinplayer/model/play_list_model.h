// PlayListModel: the PlayList seen as a one-column item model, so a QListView shows it (100 000 rows and
// more) without copying the rows into widgets. Row texts are the full paths.
#pragma once

#include <QAbstractListModel>
#include <QPointer>

namespace velto {

class PlayList;

class PlayListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PlayListModel(PlayList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // The list reports its changes after making them; the model keeps the row count its views were told
    // about, so between a begin and an end call they still see the old count.
    void onAppended(int first, int count);
    void onRemoved(int row);
    void onReset();

    QPointer<PlayList> list_;
    int shownRows_ = 0;
};

} // namespace velto
