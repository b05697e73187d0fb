// The DVD player's ten bookmarks: the bookmark menu (menu `zhuti` of the hidden window Form3) with "添加书签"
// and one item per slot, and the slots themselves in the settings store (application "dvd": the time texts
// under "dvdfm"/"yx1".."yx10", the slot written last under "shuqian"/"yx"). A bookmark is only the engine's
// elapsed-time text; recalling it plays from that time. Slots are reused in turn: the eleventh bookmark
// replaces the first.
#pragma once

#include "dvdplayer/windows/dvd_bookmark_menu.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace velto {

class DvdEngine;
class SettingsStore;

// The bookmark texts the player keeps; one text per (section, key) of the application "dvd".
class DvdBookmarkStore {
public:
    virtual ~DvdBookmarkStore() = default;
    virtual QString read(const QString& section, const QString& key, const QString& defaultValue) = 0;
    virtual bool write(const QString& section, const QString& key, const QString& value) = 0;
};

// The store of the program: the per-user settings of application "dvd".
class SettingsDvdBookmarkStore : public DvdBookmarkStore {
public:
    static inline const QString kApplication = QStringLiteral("dvd");
    explicit SettingsDvdBookmarkStore(SettingsStore& settings) : settings_(settings) {}
    QString read(const QString& section, const QString& key, const QString& defaultValue) override;
    bool write(const QString& section, const QString& key, const QString& value) override;

private:
    SettingsStore& settings_;
};

class DvdBookmarks : public QObject, public DvdBookmarkMenu {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 10;
    static inline const QString kCounterSection = QStringLiteral("shuqian");
    static inline const QString kSlotSection = QStringLiteral("dvdfm");
    static inline const QString kKeyPrefix = QStringLiteral("yx");
    static inline const QString kEmpty = QStringLiteral("0");

    // `isIdle`: the main window's idle test (its title length reads "00:00:00"); nothing is added then.
    DvdBookmarks(DvdEngine& engine, std::unique_ptr<DvdBookmarkStore> store, std::function<bool()> isIdle,
                 QObject* parent = nullptr);
    DvdBookmarks(DvdEngine& engine, SettingsStore& settings, std::function<bool()> isIdle,
                 QObject* parent = nullptr);
    ~DvdBookmarks() override;

    // DvdBookmarkMenu
    void fillCaptions() override;
    void popup(const QPoint& globalPos) override;

    // "添加书签".
    void add();
    // Item `slot` (1..10): plays from the time stored in that slot.
    void recall(int slot);

    // The label text of a slot's item: "书签 - 3 :".
    static QString slotLabel(int slot);

    QWidget* owner() const { return owner_; } // Form3, never shown
    QMenu* menu() const { return menu_; }     // zhuti
    QAction* addAction() const { return add_; }
    QAction* slotAction(int slot) const;

private:
    void setSlotCaption(int slot, const QString& time);

    DvdEngine& engine_;
    std::unique_ptr<DvdBookmarkStore> store_;
    std::function<bool()> isIdle_;
    QWidget* owner_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* add_ = nullptr;
    std::array<QAction*, kSlotCount> slots_{};
    int counter_ =
        0; // the slot counter after the last add of this run (what an unreadable counter falls back to)
};

} // namespace velto
