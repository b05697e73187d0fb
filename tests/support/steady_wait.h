// Waits for a condition that must hold for a while, not just once. libvlc's readings of a DVD (time,
// chapter) can show a stale or estimated value for a few milliseconds around a jump, and a paused player
// may still deliver a frame it had queued, so a single true reading may be one of those.
#pragma once

#include <QElapsedTimer>
#include <QTest>

namespace velto::testing {

// True once `condition` has held for `holdMs` without a break, within `timeoutMs`.
template <typename Condition> bool holdsSteadily(Condition condition, int timeoutMs, int holdMs = 250) {
    QElapsedTimer held;
    return QTest::qWaitFor(
        [&] {
            if (!condition()) {
                held.invalidate();
                return false;
            }
            if (!held.isValid())
                held.start();
            return held.elapsed() >= holdMs;
        },
        timeoutMs);
}

} // namespace velto::testing
