// ControlWindow (Form1): skinplayer's main window, a picture cut to its outline. The skin surface turns
// presses on its 41 hot spots into clicks for the dispatch; over the skin lie the volume area, the disc
// animation, the title marquee, the time labels, the seek bar, the indicators and the extension panel.
// The window owns no state of its own: it shows ControlState and runs its two timers' ticks.
#pragma once

#include "core/windows/shaped_window.h"
#include "skinplayer/windows/animation_ticker.h"
#include "skinplayer/windows/control_dispatch.h"
#include "skinplayer/windows/status_ticker.h"

#include <QHash>
#include <QPixmap>

class QLabel;

namespace velto {

class CdDevice;
class ControlState;
class DragHandle;
class Drives;
class ExtensionPanel;
class PlayerEngine;
class PlayerWindows;
class SeekBar;
class SkinNotices;
class SkinSurface;
class VideoCdListBuilder;
class VolumeStaircase;

class ControlWindow : public ShapedWindow {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 8625;
    static constexpr int kHeightTwips = 1440;
    static constexpr int kBottomGapTwips = 1000;
    static constexpr unsigned kMarqueeColorBgr = 0x00E99578;

    ControlWindow(ControlState& state, PlayerEngine& engine, CdDevice& cd, const Drives& drives,
                  SkinNotices& notices, VideoCdListBuilder& videoCdList, PlayerWindows& windows,
                  QWidget* parent = nullptr);
    ~ControlWindow() override;

    // top = screen height - window height - 1000 twips; centred horizontally.
    void placeOnScreen();
    // Shows the extension panel when hidden (true) or hides it (false).
    bool toggleExtensionPanel();
    void setHeightTwips(int twips);
    // Gives the skin surface its ordinary press handling back (before the program ends).
    void prepareClose();

    // The two timers' handlers, public so tests drive them.
    void animationTick();
    void statusTick();

    SkinSurface* surface() const { return surface_; }
    ControlDispatch& dispatch() { return dispatch_; }
    const AnimationTicker& animation() const { return animation_; }
    SeekBar* seekBar() const { return seekBar_; }
    ExtensionPanel* extensionPanel() const { return extension_; }
    VolumeStaircase* volumeArea() const { return volume_; }
    // The disc cell shown now (5 after load).
    int discCell() const { return discCell_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSkin();
    void buildDisplay();
    void showDiscCell(int cell);
    QLabel* makeTextLabel(const char* name, int xTwips, int yTwips, const QString& text);

    ControlState& state_;
    PlayerEngine& engine_;
    PlayerWindows& windows_;
    ControlDispatch dispatch_;
    StatusTicker status_;
    AnimationTicker animation_;

    SkinSurface* surface_ = nullptr;      // Picture1
    VolumeStaircase* volume_ = nullptr;   // Picture8
    QLabel* disc_ = nullptr;              // Picture4
    QWidget* marquee_ = nullptr;          // Picture6
    QLabel* title_ = nullptr;             // Label12
    SeekBar* seekBar_ = nullptr;          // Picture3
    ExtensionPanel* extension_ = nullptr; // Picture5
    QHash<int, QLabel*> indicators_;      // Image1, Image2, Image4, Image6 by Indicator
    QPixmap discStrip_;
    int discCell_ = AnimationTicker::kCellAtLoad;
};

} // namespace velto
