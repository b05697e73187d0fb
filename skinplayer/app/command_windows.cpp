/*
 * Connects the root's menu requests to the pop-up menus, gives the root a factory for settings
 * panels and opens a single about box on demand. Panels and the about box made here send their
 * user messages through deliver() to the current message sink. The destructor takes the factory
 * back and detaches the loaded panel's sink, because those callbacks capture this object.
 */
#include "skinplayer/app/command_windows.h"

#include "skinplayer/app/skin_player_app.h"
#include "skinplayer/windows/about_box.h"
#include "skinplayer/windows/settings_panel.h"

namespace velto {

// Members are built in header order, so store_ must stay declared before bookmarks_, and commands_
// and bookmarks_ before menus_, which use them.
CommandWindows::CommandWindows(SkinPlayerApp& app, QObject* parent)
    : QObject(parent), app_(app), store_(app.settings()),
      commands_(app.state(), app.engine(), app.cdDevice(), app.drives(), app.notices(), app.videoCdList(),
                app),
      bookmarks_(app, store_), menus_(commands_, bookmarks_, app.bookmarkCaptions()),
      launch_(launchFirstAvailable) {
    commands_.setAboutOpener([this] { openAbout(); });
    bookmarks_.setMessageSink([this](const UserMessage& message) { deliver(message); });

    connect(&app_, &SkinPlayerApp::contextMenuRequested, &menus_, &PlayerMenus::popupContextMenu);
    connect(&app_, &SkinPlayerApp::bookmarkMenuRequested, &menus_, &PlayerMenus::popupBookmarkMenu);

    app_.setSettingsPanelFactory([this]() -> QWidget* { return makeSettingsPanel(); });
    // Only a SettingsPanel takes the information line; any other widget, or withInformation false,
    // gets nothing.
    connect(&app_, &SkinPlayerApp::settingsPanelOpened, this, [this](QWidget* panel, bool withInformation) {
        auto* settings = qobject_cast<SettingsPanel*>(panel);
        if (!settings || !withInformation)
            return;
        const ControlState& state = app_.state();
        settings->showInformation(state.titleText(), state.elapsedText(), state.cdElapsedText());
    });
}

CommandWindows::~CommandWindows() {
    // The root must not make panels through this object any more; a loaded panel stays with the root and
    // shows its messages itself from now on.
    app_.setSettingsPanelFactory({});
    if (SettingsPanel* panel = settingsPanel())
        panel->setMessageSink({});
    // The about box is made without a parent, so it is deleted here; QPointer makes this a no-op
    // once it is gone.
    delete about_.data();
}

void CommandWindows::setLauncher(MenuCommands::Launcher launcher) {
    // Kept so an about box made later gets the same launcher.
    launch_ = std::move(launcher);
    commands_.setLauncher(launch_);
    if (about_)
        about_->setLauncher(launch_);
}

AboutBox* CommandWindows::aboutBox() const {
    return about_.data();
}

SettingsPanel* CommandWindows::settingsPanel() const {
    return qobject_cast<SettingsPanel*>(app_.settingsPanel());
}

SettingsPanel* CommandWindows::makeSettingsPanel() {
    auto* panel = new SettingsPanel(app_.engine(), app_.cdDevice(), app_.state());
    panel->setMessageSink([this](const UserMessage& message) { deliver(message); });
    // The identity check stops a stale panel's request from unloading a newer panel.
    connect(panel, &SettingsPanel::unloadRequested, this, [this, panel] {
        if (app_.settingsPanel() == panel)
            app_.unloadSettingsPanel();
    });
    return panel;
}

void CommandWindows::openAbout() {
    // One box is reused while it exists; once it is deleted, QPointer reads null and the next call
    // makes a new one.
    if (!about_) {
        about_ = new AboutBox;
        about_->setLauncher(launch_);
        about_->setMessageSink([this](const UserMessage& message) { deliver(message); });
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

} // namespace velto
