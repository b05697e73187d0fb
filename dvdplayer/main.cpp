// dvdplayer: DVD-Video with disc-menu navigation through the skinned main window.
#include "core/platform/drives.h"
#include "core/platform/settings_store.h"
#include "core/platform/single_instance.h"
#include "core/platform/termination.h"
#include "dvdplayer/app/dvd_player_app.h"
#include "dvdplayer/app/dvd_player_parts.h"
#include "dvdplayer/engine/vlc_dvd_engine.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dvdplayer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velto DVD"));

    // 1. A second copy ends here, silently, before anything is shown.
    velto::SingleInstance instance(QStringLiteral("dvdplayer"));
    if (!instance.isOnlyInstance())
        return 0;

    velto::TerminationWatcher termination;
    // `--drive PATH` (DVD folder, .iso or device); a path that does not exist is reported on stderr by the
    // parser and leaves no drive, which the start-up reports as a missing disc.
    const velto::SystemDrives drives(velto::parseDriveOption(QApplication::arguments()));
    velto::SettingsStore settings;
    velto::VlcDvdEngine engine(drives.dvdPath());

    int exitCode = 0;
    {
        velto::DvdPlayerApp player(engine, settings);
        // Lists, bookmark menu, window modes, strips and the full-screen bar.
        velto::installDvdPlayerParts(player);
        QObject::connect(&player, &velto::DvdPlayerApp::quitRequested, &app, &QCoreApplication::exit,
                         Qt::QueuedConnection);
        // Ending is the close commands' business; hiding the main window must not end the program early.
        QApplication::setQuitOnLastWindowClosed(false);
        // The start-up runs inside the event loop, so that SIGTERM ends the program even while a start-up
        // message waits for its OK.
        QTimer::singleShot(0, &player, [&player] { player.start(); });
        exitCode = QApplication::exec();
        // The windows go before the engine stops: the engine's picture widget is handed back to it first.
    }
    engine.stopDisc();
    return exitCode;
}
