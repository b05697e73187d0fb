#include "skinplayer/windows/animation_ticker.h"

#include "skinplayer/windows/control_state.h"

namespace velto {

AnimationTicker::AnimationTicker(ControlState& state, double marqueeInnerWidthTwips)
    : state_(state), innerWidth_(marqueeInnerWidthTwips), marqueeX_(marqueeInnerWidthTwips) {}

AnimationTicker::Step AnimationTicker::tick(double titleWidthTwips) {
    Step step;
    // 1. The disc turns one cell (2, 3, 4, 5, 0, 1, ... after load).
    frame_ = frame_ == kCellCount - 1 ? 0 : frame_ + 1;
    step.cell = frame_;

    // 2. Nothing to show: the indicators go and the animation stops after this tick.
    const bool noTitle = state_.titleText().isEmpty();
    if (noTitle) {
        state_.setIndicator(Indicator::Playing, false);
        state_.setIndicator(Indicator::Paused, false);
        state_.animationTimer.stop();
    }

    // 3. A title standing still (or none) does not scroll.
    if (state_.marqueeOn() != QLatin1String("1") || noTitle)
        return step;

    // 4. Scroll.
    marqueeX_ -= kStepTwips;
    step.titleMoved = true;
    step.titleX = marqueeX_;

    // 5. Once the title has left the area by the margin it comes back from the right edge next tick.
    if (marqueeX_ < -(titleWidthTwips + kWrapMarginTwips))
        marqueeX_ = innerWidth_;
    return step;
}

} // namespace velto
