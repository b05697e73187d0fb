#include "dvdplayer/windows/dvd_bar_slide.h"

namespace velto {

void DvdBarSlide::move(int offset, int height, bool topmost, bool show) {
    top_ = screenTop_ + offset;
    height_ = height;
    port_.place({rect(), topmost, show});
}

void DvdBarSlide::create(const QRect& screen) {
    placeParked(screen);
    port_.startHideTimer();
}

void DvdBarSlide::placeParked(const QRect& screen) {
    screenTop_ = screen.top();
    left_ = screen.left();
    width_ = screen.width();
    move(kParkedTop, kParkedHeight, false, false);
}

bool DvdBarSlide::pointerOverBackground() {
    if (isOpen())
        return false;
    // 1. Down one pixel at a time, without a pause: each step is one window move.
    for (int y = kOpenSlideFrom; y <= -1; ++y)
        move(y, kOpenHeight, false, false);
    // 2. Open, above every other window, and watched by the hide timer.
    move(0, kOpenHeight, true, true);
    port_.startHideTimer();
    return true;
}

bool DvdBarSlide::keepsBar(const QPoint& pointer) const {
    const int right = left_ + width_;
    const int bottom = top_ + height_;
    return left_ <= pointer.x() && pointer.x() <= right && top_ <= pointer.y() &&
           pointer.y() <= bottom + kBelowMargin;
}

bool DvdBarSlide::hideTick(const QPoint& pointer) {
    if (keepsBar(pointer))
        return false;
    // Up one pixel at a time, then parked with the band showing, still topmost.
    for (int y = -1; y >= kHideSlideTo; --y)
        move(y, kOpenHeight, false, false);
    move(kParkedTop, kParkedHeight, true, false);
    port_.stopHideTimer();
    return true;
}

} // namespace velto
