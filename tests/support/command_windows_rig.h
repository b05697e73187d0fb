// A whole skinplayer composition root with its menus, bookmarks, about box and settings panel, over fake
// engines and drives and a settings store in a folder of the test's choice (a temporary one by default).
// Message boxes and started tools are recorded instead of shown or run.
#pragma once

#include "skinplayer/app/command_windows.h"
#include "support/recording_launcher.h"
#include "support/skin_player_app_rig.h"

#include <QCoreApplication>

namespace velto::testing {

struct CommandWindowsRig : SkinPlayerAppRig {
    explicit CommandWindowsRig(const QString& settingsFolder = {}) : SkinPlayerAppRig(settingsFolder) {
        commands.setMessageSink([this](const UserMessage& m) { messages << m; });
        commands.setLauncher(recordingLauncher(launches, launcherSucceeds));
    }

    CommandWindows commands{app};
    QList<UserMessage> messages;
    QList<QStringList> launches;
    bool launcherSucceeds = false;

    QAction* item(const char* designName) { return commands.menus().item(QString::fromLatin1(designName)); }
    // Runs the deletions windows asked for (unloaded windows go at the next return to the event loop).
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace velto::testing
