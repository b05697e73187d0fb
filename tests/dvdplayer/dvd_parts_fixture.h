// A dvdplayer composition root on a fake engine with the lists, bookmark menu and window modes installed, and
// a settings store in a folder of its own. Nothing is shown until a test shows it.
#pragma once

#include "core/platform/settings_store.h"
#include "dvdplayer/app/dvd_player_app.h"
#include "dvdplayer/app/dvd_player_parts.h"
#include "dvdplayer/windows/dvd_main_window.h"
#include "support/fake_engines.h"

#include <QTemporaryDir>

namespace velto::testing {

struct DvdPartsFixture {
    QTemporaryDir folder;
    FakeDvdEngine engine;
    SettingsStore settings{folder.path()};
    DvdPlayerApp app{engine, settings};
    DvdPlayerParts parts = installDvdPlayerParts(app);
    int closeSignals = 0;

    DvdPartsFixture() {
        app.setCloseSignal([this] { ++closeSignals; });
        app.setReporter([](QWidget*, const QString&) {});
    }

    DvdMainWindow& window() { return *app.mainWindow(); }
    DvdCommands& commands() { return app.commands(); }

    // A title plays: the refresh tick takes the title length off "00:00:00".
    void startPlaying(const QString& elapsed = QStringLiteral("00:12:34")) {
        engine.length = QStringLiteral("01:30:00");
        engine.elapsed = elapsed;
        window().refreshTick();
    }
    // Back in a disc menu (or no disc): idle.
    void stopPlaying() {
        engine.length = QStringLiteral("00:00:00");
        window().refreshTick();
    }
};

} // namespace velto::testing
