/*
 * Holds the ten bookmark captions in memory: at and setSlot map slot numbers 1..10 onto entries_
 * 0..9, setSlot announces every change through slotChanged, and loadFrom fills slots from the
 * settings store by calling setSlot.
 */
#include "skinplayer/model/bookmark_captions.h"

#include "core/platform/settings_store.h"

namespace velto {

BookmarkCaptions::Entry BookmarkCaptions::at(int slot) const {
    if (slot < 1 || slot > kSlotCount)
        return {};
    return entries_[slot - 1];
}

void BookmarkCaptions::setSlot(int slot, const QString& caption) {
    if (slot < 1 || slot > kSlotCount)
        return;
    entries_[slot - 1] = {caption, true};
    emit slotChanged(slot);
}

QString BookmarkCaptions::captionFor(const QString& file, const QString& time) {
    return file + QStringLiteral("  ") + time;
}

void BookmarkCaptions::loadFrom(const SettingsStore& store) {
    const QString app = QStringLiteral("sqs");
    const QString absent = QStringLiteral("0");
    for (int k = 1; k <= kSlotCount; ++k) {
        const QString key = QStringLiteral("yx%1").arg(k);
        const QString time = store.read(app, QStringLiteral("tim"), key, absent);
        const QString file = store.read(app, QStringLiteral("file"), key, absent);
        // A time text of "0" marks an absent slot; it is skipped, so a caption set earlier stays
        // as it was.
        if (time != absent)
            setSlot(k, captionFor(file, time));
    }
}

} // namespace velto
