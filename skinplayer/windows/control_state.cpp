/*
 * Holds the control window's shown texts, flags and indicators together with its animation and
 * status timers. Every setter writes through assign and emits its change signal only when the
 * stored value differs, so setting the same value again is silent. The constructor only sets the
 * timer intervals and starts neither timer.
 */
#include "skinplayer/windows/control_state.h"

namespace velto {

namespace {
// Writes value into field and reports whether it changed, so the setters only signal real changes.
template <typename T> bool assign(T& field, const T& value) {
    // Compares with T's operator==; for the double thumb position only an exactly equal value
    // counts as no change.
    if (field == value)
        return false;
    field = value;
    return true;
}
} // namespace

ControlState::ControlState(QObject* parent) : QObject(parent) {
    animationTimer.setInterval(kAnimationIntervalMs);
    statusTimer.setInterval(kStatusIntervalMs);
}

void ControlState::setTitleText(const QString& text) {
    if (assign(titleText_, text))
        emit titleTextChanged(text);
}

void ControlState::setCurrentCdTrackText(const QString& text) {
    if (assign(currentCdTrackText_, text))
        emit currentCdTrackTextChanged(text);
}

void ControlState::setElapsedText(const QString& text) {
    if (assign(elapsedText_, text))
        emit elapsedTextChanged(text);
}

void ControlState::setLengthText(const QString& text) {
    if (assign(lengthText_, text))
        emit lengthTextChanged(text);
}

void ControlState::setCdElapsedText(const QString& text) {
    if (assign(cdElapsedText_, text))
        emit cdElapsedTextChanged(text);
}

void ControlState::setTrackCountText(const QString& text) {
    if (assign(trackCountText_, text))
        emit trackCountTextChanged(text);
}

void ControlState::setMarqueeOn(const QString& value) {
    if (assign(marqueeOn_, value))
        emit marqueeOnChanged(value);
}

void ControlState::setTitleStripVisible(bool visible) {
    if (assign(titleStripVisible_, visible))
        emit titleStripVisibleChanged(visible);
}

void ControlState::setThumbLeft(double twips) {
    if (assign(thumbLeft_, twips))
        emit thumbLeftChanged(twips);
}

void ControlState::setSeekBarEnabled(bool enabled) {
    if (assign(seekBarEnabled_, enabled))
        emit seekBarEnabledChanged(enabled);
}

bool ControlState::indicator(Indicator which) const {
    // Each Indicator value is used directly as an index, so every one must lie inside indicators_.
    return indicators_[static_cast<int>(which)];
}

void ControlState::setIndicator(Indicator which, bool shown) {
    // The signal names which indicator changed, so one slot can follow all of them.
    if (assign(indicators_[static_cast<int>(which)], shown))
        emit indicatorChanged(which, shown);
}

} // namespace velto
