// BookmarkCaptions: what the ten bookmark entries of the menus show. Slot k (1..10) is shown by the k-th
// entry of the bookmark menu and the k-th entry of the context menu's bookmark submenu, both with the same
// caption ("file  time") and both invisible while the slot is absent. The menus build their entries from
// this model and follow its changes; startup fills it from the settings store, adding a bookmark sets a slot.
#pragma once

#include <QObject>
#include <QString>
#include <array>

namespace velto {

class SettingsStore;

class BookmarkCaptions : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 10;

    struct Entry {
        QString caption;
        bool visible = false;
    };

    using QObject::QObject;

    // Slot 1..10; any other number gives an empty, invisible entry.
    Entry at(int slot) const;
    // Sets the caption of a slot and makes it visible.
    void setSlot(int slot, const QString& caption);

    // The caption of a present slot: its file name, two blanks, its time text.
    static QString captionFor(const QString& file, const QString& time);

    // Startup: for k = 1..10 read "sqs"/"tim"/"yxk" and "sqs"/"file"/"yxk" (default "0"); a slot whose time
    // is not "0" gets its caption and becomes visible. Other slots are left as they are.
    void loadFrom(const SettingsStore& store);

signals:
    void slotChanged(int slot);

private:
    std::array<Entry, kSlotCount> entries_;
};

} // namespace velto
