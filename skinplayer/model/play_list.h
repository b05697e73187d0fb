// PlayList: the one play list of skinplayer. The file window shows and edits it, the video window walks
// it at the end of each file, the video-CD builder refills it and the multi-view windows read it.
// One full path per row, in insertion order, duplicates allowed. It outlives every window that shows it.
#pragma once

#include <QObject>
#include <QStringList>

namespace velto {

class PlayList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int count() const { return rows_.size(); }
    bool isEmpty() const { return rows_.isEmpty(); }
    // Row i, or the empty text past either end (callers treat "" as "no such entry").
    QString at(int row) const { return rows_.value(row); }
    const QStringList& rows() const { return rows_; }

    void append(const QString& path);
    void append(const QStringList& paths);
    void removeAt(int row);
    void clear();
    void setRows(const QStringList& rows);

signals:
    // Rows [first, first + count) were appended.
    void rowsAppended(int first, int count);
    void rowRemoved(int row);
    // Everything changed (cleared or replaced).
    void reset();

private:
    QStringList rows_;
};

} // namespace velto
