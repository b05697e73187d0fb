// A whole skinplayer composition root with its menus, bookmarks, about box and settings panel, over fake
// engines and drives and a settings store in a folder of the test's choice (a temporary one by default).
// Message boxes and started tools are recorded instead of shown or run.
#pragma once

#include "core/platform/settings_store.h"
#include "skinplayer/app/command_windows.h"
#include "skinplayer/app/skin_player_app.h"
#include "support/fake_drives.h"
#include "support/fake_engines.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace velto::testing {

struct CommandWindowsRig {
    explicit CommandWindowsRig(const QString& settingsFolder = {})
        : settings(settingsFolder.isEmpty() ? dir.path() : settingsFolder) {
        commands.setMessageSink([this](const UserMessage& m) { messages << m; });
        commands.setLauncher([this](const QList<LaunchCandidate>& candidates) {
            QStringList programs;
            for (const LaunchCandidate& c : candidates)
                programs << c.program;
            launches << programs;
            return launcherSucceeds;
        });
    }

    QTemporaryDir dir;
    FakePlayerEngine engine;
    FakeCdDevice cd;
    FakeDrives drives;
    SettingsStore settings;
    SkinPlayerApp app{engine, cd, drives, settings};
    CommandWindows commands{app};
    QList<UserMessage> messages;
    QList<QStringList> launches;
    bool launcherSucceeds = false;

    QAction* item(const char* designName) { return commands.menus().item(QString::fromLatin1(designName)); }
    QStringList cdCommands() const {
        QStringList out;
        for (const QString& c : cd.calls)
            if (c.startsWith("command:"))
                out << c.mid(8);
        return out;
    }
    // Runs the deletions windows asked for (unloaded windows go at the next return to the event loop).
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace velto::testing
