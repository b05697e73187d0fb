/*
 * Resolves each candidate program to an executable path and starts the first one that launches,
 * detached from this process. The two candidate lists are fixed tables in order of preference, and
 * both are handed to launchFirstAvailable.
 */
#include "core/platform/launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace velto {

namespace {

QString findProgram(const QString& program) {
    // A name with a slash is checked as a path, relative to the working folder if not absolute. A
    // bare name is searched on PATH. Either way, an empty result means the candidate is skipped.
    if (program.contains('/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

} // namespace

QList<LaunchCandidate> volumeMixerCandidates() {
    return {
        {"pavucontrol", {}},
        {"pavucontrol-qt", {}},
        {"pwvucontrol", {}},
        {"gnome-control-center", {"sound"}},
        {"mate-volume-control", {}},
        {"xfce4-mixer", {}},
        {"kcmshell6", {"kcm_pulseaudio"}},
        {"kcmshell5", {"kcm_pulseaudio"}},
    };
}

QList<LaunchCandidate> systemInformationCandidates() {
    return {
        {"hardinfo", {}},
        {"kinfocenter", {}},
        {"gnome-control-center", {"info-overview"}},
        {"gnome-system-monitor", {}},
        {"mate-system-monitor", {}},
        {"xfce4-taskmanager", {}},
    };
}

bool launchFirstAvailable(const QList<LaunchCandidate>& candidates) {
    for (const LaunchCandidate& candidate : candidates) {
        const QString path = findProgram(candidate.program);
        if (path.isEmpty())
            continue;
        if (QProcess::startDetached(path, candidate.arguments))
            return true;
    }
    return false;
}

} // namespace velto
