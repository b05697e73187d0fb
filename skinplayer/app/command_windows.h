// CommandWindows: plugs the menu window's pop-up menus, the bookmarks, the about box and the settings panel
// into skinplayer's composition root. It answers the root's menu requests (right-button releases on the
// skins and the picture, the two bookmark keys), makes the settings panel when the root needs one, fills
// the panel's information line when a settings key opened it, and opens the about box (not modal).
// It must live as long as the composition root uses it; it withdraws its panel factory when it goes.
#pragma once

#include "skinplayer/model/bookmark_store.h"
#include "skinplayer/windows/bookmark_commands.h"
#include "skinplayer/windows/menu_commands.h"
#include "skinplayer/windows/player_menus.h"
#include "skinplayer/windows/user_message.h"

#include <QObject>
#include <QPointer>

namespace velto {

class AboutBox;
class SettingsPanel;
class SkinPlayerApp;

class CommandWindows : public QObject {
    Q_OBJECT
public:
    explicit CommandWindows(SkinPlayerApp& app, QObject* parent = nullptr);
    ~CommandWindows() override;

    // Where message boxes go (a modal QMessageBox unless a test sets another); applies to panels made later
    // and to the one loaded now.
    void setMessageSink(MessageSink sink) { message_ = std::move(sink); }
    // How desktop tools start (volume mixer, system information).
    void setLauncher(MenuCommands::Launcher launcher);

    PlayerMenus& menus() { return menus_; }
    MenuCommands& commands() { return commands_; }
    BookmarkCommands& bookmarks() { return bookmarks_; }
    BookmarkStore& bookmarkStore() { return store_; }
    // The about box while it is open, else nullptr.
    AboutBox* aboutBox() const;
    // The loaded settings panel, else nullptr.
    SettingsPanel* settingsPanel() const;

    void openAbout();

private:
    SettingsPanel* makeSettingsPanel();
    void deliver(const UserMessage& message) const { deliverMessage(message_, message); }

    SkinPlayerApp& app_;
    BookmarkStore store_;
    MenuCommands commands_;
    BookmarkCommands bookmarks_;
    PlayerMenus menus_;
    QPointer<AboutBox> about_;
    MessageSink message_;
    MenuCommands::Launcher launch_;
};

} // namespace velto
