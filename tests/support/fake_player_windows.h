// A PlayerWindows for skinplayer window tests: records every request in order and answers the questions
// (is the video window visible, was the extension panel hidden) from fields the test sets.
#pragma once

#include "core/text/video_check.h"
#include "skinplayer/app/player_windows.h"
#include "skinplayer/windows/status_ticker.h"

#include <QStringList>

namespace velto::testing {

// Keeps the last status it was shown and counts the calls, so a test can check both what was shown
// and how often.
class FakeVideoStatusView : public VideoStatusView {
public:
    QString timeText;
    // Both values start at -1 until the first status arrives.
    double duration = -1, position = -1;
    int calls = 0;
    void showPlaybackStatus(const QString& t, double d, double p) override {
        timeText = t;
        duration = d;
        position = p;
        ++calls;
    }
};

class FakePlayerWindows : public PlayerWindows {
public:
    QStringList calls;
    bool videoVisible = false;
    bool extensionPanelShown = false;
    bool videoWindowExists = false;
    FakeVideoStatusView videoView;

    void minimiseControlWindow() override { calls << "minimiseControlWindow"; }
    void activateControlWindow() override { calls << "activateControlWindow"; }
    // Flips the panel state before recording, so the entry and the return value both give the
    // state after the toggle.
    bool toggleExtensionPanel() override {
        extensionPanelShown = !extensionPanelShown;
        calls << QString("toggleExtensionPanel:") + (extensionPanelShown ? "shown" : "hidden");
        return extensionPanelShown;
    }
    void setControlWindowHeightTwips(int t) override { calls << "height:" + QString::number(t); }
    void closeProgram() override { calls << "closeProgram"; }
    bool isVideoWindowVisible() const override { return videoVisible; }
    void showVideoWindow() override {
        calls << "showVideoWindow";
        // Showing the window also makes it exist, so videoStatusView stops returning null.
        videoVisible = videoWindowExists = true;
    }
    // Makes the window exist, but its visibility follows isVideoFile for the file, so a non-video
    // file leaves it hidden.
    void applyVideoCheck(const QString& file) override {
        calls << "videoCheck:" + file;
        videoWindowExists = true;
        videoVisible = isVideoFile(file);
    }
    // Returns null until showVideoWindow or applyVideoCheck has created the window.
    VideoStatusView* videoStatusView() override { return videoWindowExists ? &videoView : nullptr; }
    void setVideoVolumeSlider(int v) override { calls << "volumeSlider:" + QString::number(v); }
    void openFileWindow() override { calls << "openFileWindow"; }
    void hideFileWindow() override { calls << "hideFileWindow"; }
    void openSettingsPanel(bool info) override {
        calls << QString("openSettingsPanel:") + (info ? "info" : "plain");
    }
    // The position is ignored, so only the request itself is recorded.
    void popupContextMenu(const QPoint&) override { calls << "contextMenu"; }
    void popupBookmarkMenu(const QPoint&) override { calls << "bookmarkMenu"; }
};

} // namespace velto::testing
