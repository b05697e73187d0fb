#include "skinplayer/windows/disc_probes.h"

#include "core/platform/drives.h"
#include "skinplayer/windows/control_state.h"

#include <QDir>

namespace velto {

QString videoCdFolderName(const QString& root) {
    const QString wanted = QStringLiteral("mpegav");
    // Linux names are case-sensitive, and discs are mounted with either case: the paths handed to the
    // engine and the play list must name the folder as it is.
    const QDir dir(root.isEmpty() ? QStringLiteral(".") : root);
    if (dir.exists(wanted))
        return wanted;
    QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& name : std::as_const(folders))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return wanted;
}

bool probeAudioCd(ControlState& state, const Drives& drives) {
    state.cdProbe = state.cdDriveRoot + drives.firstMatch(state.cdDriveRoot, QStringLiteral("*01*.cda"));
    return state.cdProbe == state.cdDriveRoot + QStringLiteral("Track01.cda");
}

bool probeVideoCd(ControlState& state, const Drives& drives) {
    state.vcdFolder = state.cdDriveRoot + videoCdFolderName(state.cdDriveRoot) + QLatin1Char('/');
    state.vcdProbe = state.vcdFolder + drives.firstMatch(state.vcdFolder, QStringLiteral("*1*.dat"));
    return state.vcdProbe != state.vcdFolder && !state.vcdProbe.isEmpty();
}

} // namespace velto
