// VideoWindow (form2): the window that shows the playing picture. A black strip of keys runs across its
// top (transport, loop, bookmarks, file window, settings, control window, move handle); under the picture
// sit the time display, the seek and volume sliders, a progress bar and the status bar. It walks the play
// list at the end of each file, keeps the screen saver off while it exists, and takes the engine's
// picture widget as its video area's child for as long as it lives.
#pragma once

#include "core/platform/screen_saver_inhibitor.h"
#include "skinplayer/windows/end_of_file_handler.h"
#include "skinplayer/windows/status_ticker.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QProgressBar;
class QSlider;
class QStatusBar;

namespace velto {

class ControlState;
class DragHandle;
class OutlineShape;
class PlayerEngine;
class PlayerWindows;
class PlayList;
class SkinNotices;

class VideoWindow : public QWidget, public VideoStatusView {
    Q_OBJECT
public:
    static constexpr int kDesignWidthTwips = 6990;
    static constexpr int kDesignHeightTwips = 4425;
    static constexpr unsigned kFrameColorBgr = 0x00FFFFFF;   // white
    static constexpr unsigned kPressedColorBgr = 0x0080C0FF; // orange

    // Places of the parts below the picture for a client area of the given size (twips).
    struct Layout {
        QRect videoArea, timeDisplay, progressBar, seekSlider, volumeSlider, backdrop;
    };
    static Layout layoutFor(const QSize& clientTwips);

    // inhibitor: held for the window's whole life (nullptr: the screen saver is left alone).
    VideoWindow(PlayerEngine& engine, ControlState& state, PlayList& playList, SkinNotices& notices,
                PlayerWindows& windows, std::unique_ptr<ScreenSaverInhibitor> inhibitor,
                QWidget* parent = nullptr);
    ~VideoWindow() override;

    // Before an unload: the engine's events stop reaching this window and its picture widget is given back,
    // so a new video window can take it even while this one waits for deletion.
    void detachFromEngine();

    int playIndex() const { return endOfFile_.playIndex(); }
    EndOfFileHandler& endOfFileHandler() { return endOfFile_; }

    void showPlaybackStatus(const QString& timeText, double duration, double position) override;
    // The time display's value (Label1): the control window's elapsed text of the last status tick.
    QString timeText() const;
    void setVolumeSliderValue(int value);

    // What the mouse does on the strip, public so owners and tests can drive it.
    void hoverKey(const QString& name);
    void pressKey(const QString& name);
    void releaseKey(const QString& name, const QPoint& globalPos);
    void hoverMoveHandle();
    void hoverStripBackground();
    void hoverVideoArea();
    bool moveHandleInstalled() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildStrip();
    void buildLowerParts();
    void adoptEngineWidget();
    void releaseEngineWidget();
    void showOnlyFrame(OutlineShape* frame);
    void runKey(const QString& name, const QPoint& globalPos);
    void applyLayout();

    PlayerEngine& engine_;
    ControlState& state_;
    PlayerWindows& windows_;
    SkinNotices& notices_;
    EndOfFileHandler endOfFile_;
    std::unique_ptr<ScreenSaverInhibitor> inhibitor_;

    QWidget* strip_ = nullptr;      // Picture4
    QWidget* moveHandle_ = nullptr; // Picture6
    DragHandle* drag_ = nullptr;
    QWidget* videoArea_ = nullptr;         // Picture2
    QWidget* backdrop_ = nullptr;          // Picture1
    QWidget* timeDisplay_ = nullptr;       // Picture3
    QLabel* timeValue_ = nullptr;          // Label1
    QSlider* seekSlider_ = nullptr;        // Slider1
    QSlider* volumeSlider_ = nullptr;      // Slider2
    QProgressBar* progress_ = nullptr;     // ProgressBar1
    QStatusBar* statusBar_ = nullptr;      // StatusBar1
    QHash<QString, QLabel*> keys_;         // strip key areas by design name
    QHash<QString, OutlineShape*> frames_; // their frames, by the key's design name
    OutlineShape* handleFrame_ = nullptr;  // Shape14
    QPointer<QWidget> engineWidget_;
    bool detached_ = false;
};

} // namespace velto
