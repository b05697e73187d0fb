// MediaModules: which libvlc plugins are installed, so that a player can tell "this build cannot play
// DVDs" (no DVD access or MPEG-2 decoder plugin) from "there is no disc". libvlc 3 has no call that lists
// its modules, so the plugin folders libvlc loads from are listed instead, once, at construction.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace velto {

class MediaModules {
public:
    // libvlc's own plugin folder (beside the loaded libvlc) and those of VLC_PLUGIN_PATH.
    static QStringList defaultPluginFolders();

    explicit MediaModules(const QStringList& pluginFolders = defaultPluginFolders());

    // True when a plugin of that module name ("dvdnav", "avcodec", "cdda") is installed.
    bool has(const QString& module) const { return modules_.contains(module); }

    // DVD-Video with menus: the dvdnav access and an MPEG-2 video decoder.
    bool canPlayDvdVideo() const;
    // Audio CDs: the cdda access.
    bool canPlayAudioCd() const { return has(QStringLiteral("cdda")); }

private:
    QSet<QString> modules_;
};

} // namespace velto
