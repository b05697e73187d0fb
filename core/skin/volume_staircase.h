// The volume area: dragging the pointer up and down over it sets the volume from the pointer's height,
// and at 13 fixed heights it redraws a staircase of level bars (lit from the pressed skin picture, unlit
// from the normal one). The bar rectangles are entries of the window's hot-spot table. The area writes
// nothing itself: it reports the volume (and, for the control window, the slider value) by signal.
#pragma once

#include "core/skin/hot_spot_table.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace velto {

struct VolumeVariant {
    enum class Formula {
        NegatedHeight, // volume = -y
        DvdScale,      // volume = floor(-3.5 * y)
    };
    int firstBar = 24;                          // table index of the lowest bar; 13 bars follow it
    int drawXTwips = 75;                        // where bars are drawn inside the area
    int offsetTwips = 115;                      // bar i is drawn at y = top_i - offsetTwips inside the area
    QRect areaTwips{840, 120, 885, 750};        // the area's place on the skin
    Formula formula = Formula::NegatedHeight;
    bool linksSlider = true;                    // the video window's volume slider follows (720 - y)

    static VolumeVariant controlWindow() { return {}; }
    static VolumeVariant dvdMain() {
        return {33, 75, 5060, QRect(140, 5060, 885, 750), Formula::DvdScale, false};
    }
};

inline constexpr int kVolumeBarCount = 13;

// Volume written for pointer height y (twips, area coordinates).
int volumeForHeight(const VolumeVariant& variant, int yTwips);
// k when y is exactly the level 645 - 45k (k = 0..12), otherwise -1.
int volumeLevelAt(int yTwips);

class VolumeStaircase : public QWidget {
    Q_OBJECT
public:
    // The table and pictures are the skin's (same as the skin surface's). The widget places itself at the
    // variant's area (in pixels) inside its parent and starts with the normal picture's drawing of the area.
    VolumeStaircase(const VolumeVariant& variant, const HotSpotTable& table, const QPixmap& normal,
                    const QPixmap& pressed, QWidget* parent = nullptr);

    const VolumeVariant& variant() const { return variant_; }
    // What the area shows now (the normal picture's part at first, then the last staircase).
    const QPixmap& canvas() const { return canvas_; }
    // Table index of the highest lit bar after the last redraw; -1 when nothing was drawn yet.
    int litTop() const { return litTop_; }

    // One drag-over notice at height y (twips, area coordinates; may lie outside the area on a leave).
    void dragOver(int yTwips);

signals:
    void volumeRequested(int volume);
    void sliderRequested(int value); // control window only

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawBar(int index, const QPixmap& from);

    VolumeVariant variant_;
    HotSpotTable table_;
    QPixmap normal_;
    QPixmap pressed_;
    QPixmap canvas_;
    int litTop_ = -1;
    bool dragging_ = false;
    bool pointerInside_ = false;
};

} // namespace velto
