// Where the full-screen bar stands at the top edge of the screen, and how it gets there. The bar waits parked
// above the screen with a 2-pixel band showing; touching the band slides it down (36 one-pixel steps) and
// makes it topmost; once the pointer leaves it (more than 10 pixels below it, or beside it) the hide timer's
// next tick slides it up again (37 steps) and parks it.
//
// Plain geometry in screen pixels: the window moves and the hide timer are reached through a Port, so tests
// drive it with made-up pointer positions and call the timer's tick themselves.
#pragma once

#include <QPoint>
#include <QRect>

namespace velto {

class DvdBarSlide {
public:
    static constexpr int kOpenHeight = 42;
    static constexpr int kParkedHeight = 44; // 42 above the screen + the 2-pixel band
    static constexpr int kParkedTop = -42;
    static constexpr int kOpenSlideFrom = -36; // opening: -36 .. -1, then 0
    static constexpr int kHideSlideTo = -37;   // closing: -1 .. -37, then parked
    static constexpr int kBelowMargin = 10;    // the bar stays open this far below its bottom edge

    struct Placement {
        QRect rect;           // screen pixels
        bool topmost = false; // made topmost by this move
        bool show = false;    // shown by this move
        bool operator==(const Placement&) const = default;
    };

    // What the slide does to the world: one window move per step, and the bar's 1 ms hide timer.
    class Port {
    public:
        virtual ~Port() = default;
        virtual void place(const Placement& placement) = 0;
        virtual void startHideTimer() = 0;
        virtual void stopHideTimer() = 0;
    };

    explicit DvdBarSlide(Port& port) : port_(port) {}

    // Creation: the bar is parked across the top of `screen` (pixels) and the hide timer starts.
    void create(const QRect& screen);
    // Placement again (the screen changed): parked across `screen`; the timer is left as it is.
    void placeParked(const QRect& screen);

    // The pointer moved over the bar's background. A bar above the screen slides down, becomes topmost, is
    // shown and starts its hide timer; returns whether it did.
    bool pointerOverBackground();
    // One tick of the hide timer with the pointer at `pointer` (screen pixels). Unless the pointer is on the
    // bar or up to 10 pixels below it, the bar slides up, parks and the timer stops; returns whether it did.
    bool hideTick(const QPoint& pointer);

    // The bar's place now (screen pixels).
    QRect rect() const { return QRect(left_, top_, width_, height_); }
    int top() const { return top_; }
    bool isOpen() const { return top_ >= screenTop_; }
    // Whether `pointer` keeps the bar where it is (the tick's test).
    bool keepsBar(const QPoint& pointer) const;

private:
    void move(int offset, int height, bool topmost, bool show); // offset from the screen's top

    Port& port_;
    int screenTop_ = 0; // the steps are counted from the screen's top edge
    int left_ = 0;
    int width_ = 0;
    int top_ = 0;
    int height_ = 0;
};

} // namespace velto
