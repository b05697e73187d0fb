/*
 * Turns plugin file names into a set of module names. Folders come from VLC_PLUGIN_PATH first,
 * then the plugins folder beside the loaded libvlc. The constructor scans them once, and the
 * capability checks only look names up in that set.
 */
#include "core/media/media_modules.h"

#include <vlc/vlc.h>

#include <QDirIterator>
#include <QFileInfo>

#include <dlfcn.h>

namespace velto {

QStringList MediaModules::defaultPluginFolders() {
    QStringList folders;
    for (const QString& extra :
         qEnvironmentVariable("VLC_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << extra;
    // libvlc looks for "vlc/plugins" beside its own library, wherever that was installed.
    Dl_info info{};
    // dladdr reports the file of the shared object that holds libvlc_new, which is the libvlc
    // actually loaded.
    if (dladdr(reinterpret_cast<void*>(&libvlc_new), &info) && info.dli_fname) {
        const QString libraryFolder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
        folders << libraryFolder + QStringLiteral("/vlc/plugins");
    }
    return folders;
}

MediaModules::MediaModules(const QStringList& pluginFolders) {
    static const QString prefix = QStringLiteral("lib");
    static const QString suffix = QStringLiteral("_plugin.so");
    for (const QString& folder : pluginFolders) {
        // The search descends into subfolders. A module found in several folders is kept once by
        // the set.
        QDirIterator it(folder, {QStringLiteral("lib*_plugin.so")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.nextFileInfo().fileName();
            // "libdvdnav_plugin.so" (19 characters) loses 3 leading and 10 trailing characters,
            // leaving "dvdnav".
            modules_.insert(name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()));
        }
    }
}

bool MediaModules::canPlayDvdVideo() const {
    const bool mpeg2Decoder = has(QStringLiteral("avcodec")) || has(QStringLiteral("libmpeg2"));
    return has(QStringLiteral("dvdnav")) && mpeg2Decoder;
}

} // namespace velto
