/*
 * Builds the ordered list of skin folders and resolves a relative skin path against it, returning
 * the first existing file.
 */
#include "core/skin/skin_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velto {

QStringList skinSearchDirs() {
    QStringList dirs;
    const QString fromEnv = qEnvironmentVariable("VELTO_SKINS_DIR");
    if (!fromEnv.isEmpty())
        dirs << fromEnv;
    // applicationDirPath needs an application object; without one only the other folders are searched.
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        // cleanPath folds the ".." so the parent's skins folder reads as a plain path.
        dirs << QDir(appDir).filePath("skins") << QDir::cleanPath(appDir + "/../skins");
    }
#ifdef VELTO_SOURCE_SKINS_DIR
    dirs << QStringLiteral(VELTO_SOURCE_SKINS_DIR);
#endif
    return dirs;
}

QString skinFile(const QString& relativePath) {
    if (QFileInfo(relativePath).isAbsolute())
        return relativePath;
    QString candidate = relativePath;
    for (const QString& dir : skinSearchDirs()) {
        candidate = QDir(dir).filePath(relativePath);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // With no folders searched this is relativePath itself; otherwise it is the path in the last
    // folder.
    return candidate;
}

} // namespace velto
