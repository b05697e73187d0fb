/*
 * Each change is made to rows_ first and signalled afterwards, so listeners already read the new
 * rows: appends give their first row and count, a removal its old row, clear and replace a reset.
 */
#include "skinplayer/model/play_list.h"

namespace velto {

void PlayList::append(const QString& path) {
    rows_.append(path);
    emit rowsAppended(rows_.size() - 1, 1);
}

void PlayList::append(const QStringList& paths) {
    // An empty list returns before signalling, so rowsAppended never carries a count of zero.
    if (paths.isEmpty())
        return;
    const int first = rows_.size();
    rows_.append(paths);
    emit rowsAppended(first, paths.size());
}

void PlayList::removeAt(int row) {
    if (row < 0 || row >= rows_.size())
        return;
    rows_.removeAt(row);
    emit rowRemoved(row);
}

void PlayList::clear() {
    rows_.clear();
    emit reset();
}

void PlayList::setRows(const QStringList& rows) {
    rows_ = rows;
    emit reset();
}

} // namespace velto
