// skinplayer: files, audio CDs and video CDs through the skinned control window.
#include "core/platform/drives.h"
#include "core/platform/screen_saver_inhibitor.h"
#include "core/platform/settings_store.h"
#include "core/platform/single_instance.h"
#include "core/platform/termination.h"
#include "skinplayer/app/command_windows.h"
#include "skinplayer/app/skin_player_app.h"
#include "skinplayer/engine/cd_audio_device.h"
#include "skinplayer/engine/vlc_player_engine.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skinplayer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velto Quorin"));

    // A second copy ends here, silently, before anything is shown.
    velto::SingleInstance instance(QStringLiteral("skinplayer"));
    if (!instance.isOnlyInstance())
        return 0;

    velto::TerminationWatcher termination;
    velto::SystemDrives drives(velto::parseDriveOption(QApplication::arguments()));
    velto::SettingsStore settings;
    velto::VlcPlayerEngine engine;
    // The CD device plays the first CD-ROM drive (or the image given with --drive); it is read on "open".
    velto::CdAudioDevice cd(drives.cdDevicePath(velto::firstCdRomRoot(drives)));

    velto::SkinPlayerApp player(engine, cd, drives, settings);
    player.setInhibitorFactory([] { return std::make_unique<velto::ScreenSaverInhibitor>(); });
    // The menus, bookmarks, about box and settings panel (before start: it loads the bookmark captions).
    velto::CommandWindows commands(player);
    QObject::connect(&player, &velto::SkinPlayerApp::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // Closing is the close key's business; windows hidden on the way must not end the program early.
    QApplication::setQuitOnLastWindowClosed(false);
    player.start();

    const int result = QApplication::exec();
    player.shutdown();
    engine.stop();
    return result;
}
