/*
 * Mirrors a PlayList as a flat list model by turning its signals into row inserts, removals and
 * resets, while data() reads each path straight from the list by row.
 */
#include "skinplayer/model/play_list_model.h"

#include "skinplayer/model/play_list.h"

namespace velto {

PlayListModel::PlayListModel(PlayList& list, QObject* parent)
    : QAbstractListModel(parent), list_(&list), shownRows_(list.count()) {
    connect(&list, &PlayList::rowsAppended, this, &PlayListModel::onAppended);
    connect(&list, &PlayList::rowRemoved, this, &PlayListModel::onRemoved);
    connect(&list, &PlayList::reset, this, &PlayListModel::onReset);
    // onReset counts 0 rows whenever list_ reads null, so views are not left with rows of a list
    // that is gone.
    connect(&list, &QObject::destroyed, this, &PlayListModel::onReset);
}

int PlayListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

QVariant PlayListModel::data(const QModelIndex& index, int role) const {
    if (!list_ || !index.isValid() || index.column() != 0)
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return list_->at(index.row());
    return {};
}

void PlayListModel::onAppended(int /*first*/, int count) {
    if (count <= 0)
        return;
    // Appends always land after the rows already shown.
    beginInsertRows({}, shownRows_, shownRows_ + count - 1);
    // With 5 rows shown and 3 appended, rows 5..7 are announced before the count becomes 8.
    shownRows_ += count;
    endInsertRows();
}

void PlayListModel::onRemoved(int row) {
    // A row the views were never told about is ignored, which also keeps shownRows_ from going
    // below zero.
    if (row < 0 || row >= shownRows_)
        return;
    beginRemoveRows({}, row, row);
    --shownRows_;
    endRemoveRows();
}

void PlayListModel::onReset() {
    beginResetModel();
    shownRows_ = list_ ? list_->count() : 0;
    endResetModel();
}

} // namespace velto
