// A stand-in for starting desktop tools: it starts nothing, keeps the programs of every launch asked for
// and answers as the test says.
#pragma once

#include "core/platform/launcher.h"

#include <QList>
#include <QStringList>

namespace velto::testing {

// The program names of a launch's candidates, in order.
inline QStringList programsOf(const QList<LaunchCandidate>& candidates) {
    QStringList programs;
    for (const LaunchCandidate& c : candidates)
        programs << c.program;
    return programs;
}

// A launcher that appends each launch's programs to `launches` and answers `succeeds` as it is at that
// launch. Both must outlive the launcher.
inline auto recordingLauncher(QList<QStringList>& launches, const bool& succeeds) {
    return [&launches, &succeeds](const QList<LaunchCandidate>& candidates) {
        launches << programsOf(candidates);
        return succeeds;
    };
}

} // namespace velto::testing
