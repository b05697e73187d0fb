#include "skinplayer/app/skin_player_app.h"

#include "core/platform/drives.h"
#include "core/platform/screen_saver_inhibitor.h"
#include "core/platform/settings_store.h"
#include "core/text/video_check.h"
#include "skinplayer/engine/cd_device.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_window.h"
#include "skinplayer/windows/disc_probes.h"
#include "skinplayer/windows/file_window.h"
#include "skinplayer/windows/splash_window.h"
#include "skinplayer/windows/video_window.h"

namespace velto {

SkinPlayerApp::SkinPlayerApp(PlayerEngine& engine, CdDevice& cd, const Drives& drives,
                             SettingsStore& settings, QObject* parent)
    : QObject(parent), engine_(engine), cd_(cd), drives_(drives), settings_(settings),
      videoCdList_(state_, engine, drives, playList_, *this) {
    video_.setFactory([this] {
        auto* w = new VideoWindow(engine_, state_, playList_, notices_, *this,
                                  makeInhibitor_ ? makeInhibitor_() : nullptr);
        return w;
    });
    fileWindow_.setFactory([this] {
        FileWindowHooks hooks;
        hooks.setVideoCdPending = [this](const QString& value) { state_.videoCdPending = value; };
        hooks.runVideoCheck = [this] { applyVideoCheck(engine_.sourceFile()); };
        hooks.showPlayNotice = [this](const QString& mark) {
            if (mark == QLatin1String(SkinNotices::kFileStartMark))
                notices_.showPlayWithFileStartMark();
            else
                notices_.show(Notice::Play);
        };
        auto* w = new FileWindow(engine_, playList_, std::move(hooks));
        // The window unloads itself (OK or Cancel with an empty list, eject): it is deleted and made anew.
        connect(w, &FileWindow::unloaded, this, [this, w] {
            if (fileWindow_.get() == w)
                fileWindow_.unload();
        });
        return w;
    });

    connect(&notices_, &SkinNotices::ejectNoticeEnded, this, &SkinPlayerApp::onEjectNoticeEnded);
    connect(&notices_, &SkinNotices::fileStartNoticeEnded, this, &SkinPlayerApp::onFileStartNoticeEnded);
}

SkinPlayerApp::~SkinPlayerApp() {
    shutdown();
}

void SkinPlayerApp::start() {
    // 2. The splash, above other windows (shown last so that it lies over the control window).
    splash_ = new SplashWindow;

    // 3. Control window load: outline, topmost, drive scan, drag areas, hot-spot table, place, disc cell.
    control_ = std::make_unique<ControlWindow>(state_, engine_, cd_, drives_, notices_, videoCdList_, *this);
    state_.cdDriveRoot = firstCdRomRoot(drives_, state_.cdDriveRoot);
    control_->placeOnScreen();
    control_->show();
    // 4.-6. Placed again, the same scan again (same result), normal state.
    control_->placeOnScreen();
    state_.cdDriveRoot = firstCdRomRoot(drives_, state_.cdDriveRoot);
    control_->showNormal();

    // 7. A video CD: its play list is built and started a second later.
    if (probeVideoCd(state_, drives_)) {
        videoCdList_.start();
        state_.statusTimer.start();
    }

    // 8. An audio CD (only under its exact first-track name) starts at once.
    if (probeAudioCd(state_, drives_)) {
        state_.setTitleText(QStringLiteral("Ready"));
        cd_.command(QStringLiteral("open"));
        cd_.command(QStringLiteral("play"));
        state_.cdProbe = QStringLiteral("null");
        state_.statusTimer.start();
        state_.animationTimer.start();
        state_.setIndicator(Indicator::Playing, true);
    }

    // 9. The menu window (the rewind notice) is loaded hidden; its timer hides it again.
    notices_.loadRewindNoticeHidden();

    // 10. Bookmark entries of the menus.
    bookmarks_.loadFrom(settings_);

    splash_->show();
    splash_->raise();
}

void SkinPlayerApp::shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    state_.animationTimer.stop();
    state_.statusTimer.stop();
    videoCdList_.stop();
    // The control window's close-down: an open device is closed.
    if (cd_.mode() != CdDevice::ModeNotOpen)
        cd_.command(QStringLiteral("close"));
}

SplashWindow* SkinPlayerApp::splash() const {
    return splash_.data();
}

VideoWindow* SkinPlayerApp::videoWindow(bool create) {
    return create ? video_.ensure() : video_.get();
}

FileWindow* SkinPlayerApp::fileWindow(bool create) {
    return create ? fileWindow_.ensure() : fileWindow_.get();
}

void SkinPlayerApp::unloadVideoWindow() {
    VideoWindow* w = video_.get();
    if (!w)
        return;
    // The picture comes back from full screen before its window goes.
    if (engine_.displaySize() == PlayerEngine::DisplayFullScreen)
        engine_.setDisplaySize(PlayerEngine::DisplayFit);
    w->detachFromEngine();
    // What the window played ends with it; its video-CD timer and pending start go too.
    engine_.stop();
    engine_.setSourceFile(QString());
    videoCdList_.stop();
    state_.videoCdPending.clear();
    video_.unload();
}

void SkinPlayerApp::unloadFileWindow() {
    // The window empties the play list and reports unloaded(), which deletes it.
    if (FileWindow* w = fileWindow_.get())
        w->unload();
}

void SkinPlayerApp::unloadSettingsPanel() {
    settingsPanel_.unload();
}

void SkinPlayerApp::minimiseControlWindow() {
    if (control_)
        control_->showMinimized();
}

void SkinPlayerApp::activateControlWindow() {
    if (!control_)
        return;
    if (control_->isMinimized())
        control_->showNormal();
    control_->raise();
    control_->activateWindow();
}

bool SkinPlayerApp::toggleExtensionPanel() {
    return control_ && control_->toggleExtensionPanel();
}

void SkinPlayerApp::setControlWindowHeightTwips(int twips) {
    if (control_)
        control_->setHeightTwips(twips);
}

void SkinPlayerApp::closeProgram() {
    if (control_) {
        control_->prepareClose();
        control_->hide();
    }
    if (VideoWindow* w = video_.get())
        w->hide();
    if (QWidget* panel = settingsPanel_.get())
        panel->hide();
    shutdown();
    emit quitRequested();
}

bool SkinPlayerApp::isVideoWindowVisible() const {
    const VideoWindow* w = video_.get();
    return w && w->isVisible();
}

void SkinPlayerApp::showVideoWindow() {
    if (VideoWindow* w = video_.ensure())
        w->show();
}

void SkinPlayerApp::applyVideoCheck(const QString& file) {
    VideoWindow* w = video_.ensure();
    if (!w)
        return;
    w->hide();
    if (isVideoFile(file))
        w->showNormal();
}

VideoStatusView* SkinPlayerApp::videoStatusView() {
    return video_.get();
}

void SkinPlayerApp::setVideoVolumeSlider(int value) {
    if (VideoWindow* w = video_.get())
        w->setVolumeSliderValue(value);
}

void SkinPlayerApp::openFileWindow() {
    if (FileWindow* w = fileWindow_.ensure())
        w->open();
}

void SkinPlayerApp::hideFileWindow() {
    if (FileWindow* w = fileWindow_.get())
        w->hide();
}

void SkinPlayerApp::openSettingsPanel(bool withInformation) {
    QWidget* panel = settingsPanel_.ensure();
    if (!panel)
        return;
    if (panel->isMinimized())
        panel->showNormal();
    panel->show();
    panel->raise();
    emit settingsPanelOpened(panel, withInformation);
}

void SkinPlayerApp::onEjectNoticeEnded() {
    // Closed even when the user opened them again after the eject.
    unloadSettingsPanel();
    unloadFileWindow();
    unloadVideoWindow();
}

void SkinPlayerApp::onFileStartNoticeEnded() {
    // A file started from a bookmark or the file window: the control window shows a playing file, and an
    // audio CD that still plays gives way to it.
    state_.vcdTrackFile.clear();
    state_.setTitleText(QStringLiteral("Ready"));
    state_.showPlaying();
    state_.animationTimer.start();
    state_.statusTimer.start();
    if (cd_.mode() == CdDevice::ModePlaying) {
        for (const char* command : {"stop", "eject", "close"})
            cd_.command(QString::fromLatin1(command));
    }
}

} // namespace velto
