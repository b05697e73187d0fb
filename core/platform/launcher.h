// Launcher: starts a desktop tool the program offers (the volume mixer, the system-information program).
// Each tool is a fixed list of candidates, each a program name and a fixed argument list; the first
// candidate that is installed and starts wins. Programs are started directly (QProcess::startDetached),
// never through a shell, so nothing outside can change what runs.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velto {

struct LaunchCandidate {
    QString program; // a name looked up on PATH, or an absolute path
    QStringList arguments;
};

// The desktops' volume controls, most common first.
QList<LaunchCandidate> volumeMixerCandidates();

// The desktops' system-information programs, most informative first.
QList<LaunchCandidate> systemInformationCandidates();

// Starts the first candidate that exists and starts; a candidate that exists but fails to start gives way
// to the next. Returns whether one started.
bool launchFirstAvailable(const QList<LaunchCandidate>& candidates);

} // namespace velto
