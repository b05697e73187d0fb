// DvdFullScreenBar (Form20): the control bar of full-screen mode, a borderless window across the top edge of
// the screen. It waits parked above the screen with a 2-pixel band showing, slides down when the pointer
// touches the band and slides back up once the pointer leaves it (DvdBarSlide). Its 18 buttons run the main
// window's commands from the catalogue; a label shows the elapsed time; the volume label starts the desktop's
// volume mixer.
//
// The desktop has no application-bar service: the bar is a frameless, topmost tool window that keeps out of
// the task bar and never takes the focus. Nothing of the screen is reserved for it.
#pragma once

#include "dvdplayer/windows/dvd_bar_slide.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace velto {

class DvdButtonStrip;
class DvdCommands;

class DvdFullScreenBar : public QWidget, private DvdBarSlide::Port {
    Q_OBJECT
public:
    static constexpr int kHideIntervalMs = 1;
    static inline const QColor kLabelColor{224, 224, 224};    // &H00E0E0E0&
    static inline const QColor kLabelHotColor{255, 192, 128}; // &H0080C0FF&

    // Creation ("load"): the bar is placed parked across `screen` (pixels), hidden, and its hide timer runs.
    DvdFullScreenBar(DvdCommands& commands, const QRect& screen, QWidget* parent = nullptr);
    ~DvdFullScreenBar() override;

    // The time label (Label18).
    void setElapsedText(const QString& text);
    QString elapsedText() const;
    // The return picture (Picture7), over the "菜单" button.
    void setReturnPictureVisible(bool visible);
    bool isReturnPictureVisible() const;

    // Starting the volume mixer; the desktop's mixers unless replaced (tests). A failure is ignored.
    void setVolumeMixerLauncher(std::function<bool()> launch) { launchMixer_ = std::move(launch); }
    void clickVolumeLabel();

    // A button's place in screen pixels (what the lists open under); empty for an unknown name.
    QRect buttonGlobalRect(const QString& name) const;

    DvdBarSlide& slide() { return slide_; }
    QTimer& hideTimer() { return hideTimer_; }
    // The hide timer's tick with the pointer at `pointer` (screen pixels); the timer itself passes the
    // pointer's position now.
    void hideTickAt(const QPoint& pointer);
    // The pointer moved over the bar's background (picFrame): the bar opens when it is parked; the outlines
    // are hidden and the volume label gets its plain colour.
    void backgroundHovered();

    DvdButtonStrip* face() const { return face_; } // picFrame
    QLabel* volumeLabel() const { return volumeLabel_; }
    QLabel* returnPicture() const { return return_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // DvdBarSlide::Port
    void place(const DvdBarSlide::Placement& placement) override;
    void startHideTimer() override { hideTimer_.start(); }
    void stopHideTimer() override { hideTimer_.stop(); }

    void setVolumeLabelColor(const QColor& color);

    DvdBarSlide slide_;
    QTimer hideTimer_;
    std::function<bool()> launchMixer_;
    DvdButtonStrip* face_ = nullptr;
    QWidget* volumeHolder_ = nullptr;
    QLabel* volumeLabel_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* return_ = nullptr;
};

} // namespace velto
