// SkinPlayerApp: skinplayer's composition root. It holds the services it is given (engine, CD device,
// drives, settings), owns the shared state (ControlState, PlayList, bookmark captions, notices, the video-CD
// builder) and every window: the control window for the whole run, the others made on first use and
// deleted when unloaded. Windows reach each other only through it (PlayerWindows).
//
// Hooks for the parts that plug in later:
//  - menus (Form9 owns them): connect contextMenuRequested / bookmarkMenuRequested; build the bookmark
//    entries from bookmarkCaptions(); the rewind notice window is notices().board().notice("Form9").
//  - settings panel (Form5): setSettingsPanelFactory(); when a settings key opens it, settingsPanelOpened
//    carries the panel and whether to copy the information line (titleText, elapsedText, cdElapsedText of
//    state()). unloadSettingsPanel() is what eject's notice and the program end call.
//  - bookmarks: videoWindow() for the time display, applyVideoCheck(), unloadVideoWindow(),
//    notices().showPlayWithFileStartMark().
#pragma once

#include "skinplayer/app/lazy_window.h"
#include "skinplayer/app/player_windows.h"
#include "skinplayer/model/bookmark_captions.h"
#include "skinplayer/model/play_list.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/skin_notices.h"
#include "skinplayer/windows/video_cd_list_builder.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace velto {

class CdDevice;
class ControlWindow;
class Drives;
class FileWindow;
class PlayerEngine;
class ScreenSaverInhibitor;
class SettingsStore;
class SplashWindow;
class VideoWindow;

class SkinPlayerApp : public QObject, public PlayerWindows {
    Q_OBJECT
public:
    using InhibitorFactory = std::function<std::unique_ptr<ScreenSaverInhibitor>()>;

    SkinPlayerApp(PlayerEngine& engine, CdDevice& cd, const Drives& drives, SettingsStore& settings,
                  QObject* parent = nullptr);
    ~SkinPlayerApp() override;

    // What keeps the screen saver off while the video window exists (none by default).
    void setInhibitorFactory(InhibitorFactory factory) { makeInhibitor_ = std::move(factory); }
    void setSettingsPanelFactory(LazyWindow<QWidget>::Factory factory) {
        settingsPanel_.setFactory(std::move(factory));
    }

    // The start-up with the splash (the single-instance check comes before, in main).
    void start();
    // Program end: the CD device is closed when open and the timers stop. Safe to call more than once.
    void shutdown();

    // --- What the windows share ---
    PlayerEngine& engine() { return engine_; }
    CdDevice& cdDevice() { return cd_; }
    const Drives& drives() const { return drives_; }
    SettingsStore& settings() { return settings_; }
    ControlState& state() { return state_; }
    PlayList& playList() { return playList_; }
    SkinNotices& notices() { return notices_; }
    BookmarkCaptions& bookmarkCaptions() { return bookmarks_; }
    VideoCdListBuilder& videoCdList() { return videoCdList_; }

    // --- Windows ---
    ControlWindow* controlWindow() const { return control_.get(); }
    SplashWindow* splash() const;
    // The video window, made now unless create is false.
    VideoWindow* videoWindow(bool create = true);
    FileWindow* fileWindow(bool create = true);
    QWidget* settingsPanel() const { return settingsPanel_.get(); }
    // Unloads: the next use makes a new window. The video window also stops what it plays.
    void unloadVideoWindow();
    void unloadFileWindow();
    void unloadSettingsPanel();

    // --- PlayerWindows ---
    void minimiseControlWindow() override;
    void activateControlWindow() override;
    bool toggleExtensionPanel() override;
    void setControlWindowHeightTwips(int twips) override;
    void closeProgram() override;
    bool isVideoWindowVisible() const override;
    void showVideoWindow() override;
    void applyVideoCheck(const QString& file) override;
    VideoStatusView* videoStatusView() override;
    void setVideoVolumeSlider(int value) override;
    void openFileWindow() override;
    void hideFileWindow() override;
    void openSettingsPanel(bool withInformation) override;
    void popupContextMenu(const QPoint& globalPos) override { emit contextMenuRequested(globalPos); }
    void popupBookmarkMenu(const QPoint& globalPos) override { emit bookmarkMenuRequested(globalPos); }

signals:
    void contextMenuRequested(const QPoint& globalPos);
    void bookmarkMenuRequested(const QPoint& globalPos);
    // A settings key showed the panel; withInformation: copy the title and the two elapsed texts into it.
    void settingsPanelOpened(QWidget* panel, bool withInformation);
    // The close key ran its steps; the event loop is to end.
    void quitRequested();

private:
    void onEjectNoticeEnded();
    void onFileStartNoticeEnded();

    PlayerEngine& engine_;
    CdDevice& cd_;
    const Drives& drives_;
    SettingsStore& settings_;
    InhibitorFactory makeInhibitor_;

    ControlState state_;
    PlayList playList_;
    BookmarkCaptions bookmarks_;
    SkinNotices notices_;
    VideoCdListBuilder videoCdList_;

    std::unique_ptr<ControlWindow> control_;
    QPointer<SplashWindow> splash_;
    LazyWindow<VideoWindow> video_;
    LazyWindow<FileWindow> fileWindow_;
    LazyWindow<QWidget> settingsPanel_;
    bool shutDown_ = false;
};

} // namespace velto
