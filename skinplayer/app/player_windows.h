// PlayerWindows: how one part of skinplayer reaches the other windows. The composition root implements
// it: it creates each window on first use, unloads it on request and knows whether it exists, so no
// window holds another window. Tests implement it with a recorder.
#pragma once

#include <QPoint>
#include <QString>

namespace velto {

class VideoStatusView;

class PlayerWindows {
public:
    virtual ~PlayerWindows() = default;

    // --- Control window (Form1) ---
    virtual void minimiseControlWindow() = 0;
    // Makes the control window normal when minimised and gives it the focus.
    virtual void activateControlWindow() = 0;
    // Shows the extension panel (Picture5) when hidden and returns true; hides it and returns false.
    virtual bool toggleExtensionPanel() = 0;
    virtual void setControlWindowHeightTwips(int twips) = 0;
    // Close-down: the skin surface's own handling back, the control, video and settings windows hidden,
    // the process ends. The device and engine are stopped by the caller first.
    virtual void closeProgram() = 0;

    // --- Video window (form2), created on first use ---
    virtual bool isVideoWindowVisible() const = 0;
    virtual void showVideoWindow() = 0;
    // Hides the video window, then shows it in the normal state when `file` is a video file.
    virtual void applyVideoCheck(const QString& file) = 0;
    // The video window's displays, nullptr while it does not exist.
    virtual VideoStatusView* videoStatusView() = 0;
    // The video window's volume slider value (Slider2); nothing while it does not exist.
    virtual void setVideoVolumeSlider(int value) = 0;

    // --- File window (fileslist) ---
    // Shows it in the normal state (created on first use).
    virtual void openFileWindow() = 0;
    // Hides it when it exists.
    virtual void hideFileWindow() = 0;

    // --- Settings panel (Form5) ---
    // Shows it in the normal state; withInformation copies the title and the two elapsed texts into it.
    virtual void openSettingsPanel(bool withInformation) = 0;

    // --- Menus owned by Form9 ---
    virtual void popupContextMenu(const QPoint& globalPos) = 0;
    virtual void popupBookmarkMenu(const QPoint& globalPos) = 0;
};

} // namespace velto
