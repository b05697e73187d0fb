// AnimationTicker: what the control window's 90 ms animationTimer does on each tick: turn the disc one
// cell and scroll the title marquee 50 twips to the left, bringing it back from the right edge once it
// has left the area by 200 twips. An empty title hides the playing and paused indicators and stops the
// animation timer. The window draws what the tick reports.
#pragma once

namespace velto {

class ControlState;

class AnimationTicker {
public:
    static constexpr int kCellCount = 6;     // cells 0..5 of the disc strip
    static constexpr int kCellAtLoad = 5;    // what the disc area shows after load
    static constexpr double kStepTwips = 50; // marquee movement per tick
    static constexpr double kWrapMarginTwips = 200;
    static constexpr double kTitleTopTwips = 20;

    struct Step {
        int cell = 0;            // the disc cell to show now
        bool titleMoved = false; // place the title label at (titleX, kTitleTopTwips)
        double titleX = 0;
    };

    // marqueeInnerWidthTwips: the inner width of the marquee area, where the title starts and wraps to.
    AnimationTicker(ControlState& state, double marqueeInnerWidthTwips);

    // titleWidthTwips: the title label's current width (it is sized to its text).
    Step tick(double titleWidthTwips);

    int animationFrame() const { return frame_; }
    double marqueeX() const { return marqueeX_; }

private:
    ControlState& state_;
    double innerWidth_;
    int frame_ = 1;
    double marqueeX_;
};

} // namespace velto
