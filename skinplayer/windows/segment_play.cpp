/*
 * Runs a segment loop. setStart and setEnd record the playing position as time texts, and the
 * start is also kept as an exact number. toggleLoop seeks to the start, plays and starts the
 * timer; each tick then compares ControlState's elapsed text with the end text and jumps back when
 * they match. While the loop runs, the seek bar is disabled and the Segment indicator is shown.
 * textsChanged asks the showing panel to refresh.
 */
#include "skinplayer/windows/segment_play.h"

#include "core/text/time_text.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_state.h"

#include <QLocale>

namespace velto {

namespace {
QString timeTextOf(double seconds) {
    // The position is rounded half to even before formatting; jumpToStart uses the same conversion
    // when it writes the elapsed text.
    return formatSeconds(roundHalfEven(seconds));
}
} // namespace

SegmentPlay::SegmentPlay(PlayerEngine& engine, ControlState& state, QObject* parent)
    : QObject(parent), engine_(engine), state_(state) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &SegmentPlay::tick);
}

SegmentPlay::~SegmentPlay() {
    // The panel that shows the texts is going away with this object: end the loop without telling it.
    blockSignals(true);
    if (isRunning())
        endLoop();
}

void SegmentPlay::setStart() {
    if (engine_.sourceFile().isEmpty())
        return;
    const double position = engine_.position();
    startText_ = timeTextOf(position);
    startPosition_ = QString::number(position, 'g', QLocale::FloatingPointShortest);
    emit textsChanged();
}

void SegmentPlay::setEnd() {
    if (engine_.sourceFile().isEmpty())
        return;
    endText_ = timeTextOf(engine_.position());
    emit textsChanged();
}

void SegmentPlay::toggleLoop() {
    // 1.
    if (engine_.sourceFile().isEmpty())
        return;
    // 2.
    if (startPosition_.isEmpty()) {
        deliverMessage(message_, {kNoStartText, kMessageTitle, MessageIcon::None});
        return;
    }
    // 3.
    if (loopCaption_ == kLoopOffCaption) {
        engine_.setPosition(startPosition_.toDouble());
        engine_.play();
        // From here on, tick checks the elapsed text every kIntervalMs.
        timer_.start();
        loopCaption_ = kLoopOnCaption;
        state_.setSeekBarEnabled(false);
        state_.setIndicator(Indicator::Segment, true);
        emit textsChanged();
        return;
    }
    // 4.
    endLoop();
}

void SegmentPlay::endLoop() {
    loopCaption_ = kLoopOffCaption;
    timer_.stop();
    state_.setSeekBarEnabled(true);
    state_.setIndicator(Indicator::Segment, false);
    emit textsChanged();
}

void SegmentPlay::tick() {
    // The jump depends on exact text equality, so the elapsed text must show the end text at the
    // moment a tick looks at it.
    if (state_.elapsedText() == endText_)
        jumpToStart();
}

void SegmentPlay::jumpToStart() {
    engine_.setPosition(startPosition_.toDouble());
    engine_.play();
    // One jump per pass: the elapsed text shows where playback is now, not the end time it left.
    state_.setElapsedText(timeTextOf(engine_.position()));
}

} // namespace velto
