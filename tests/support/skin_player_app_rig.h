// A skinplayer composition root over fake engines and drives, with a settings store in a folder of the
// test's choice (a temporary one by default).
#pragma once

#include "core/platform/settings_store.h"
#include "skinplayer/app/skin_player_app.h"
#include "support/fake_drives.h"
#include "support/fake_engines.h"

#include <QTemporaryDir>

namespace velto::testing {

struct SkinPlayerAppRig {
    explicit SkinPlayerAppRig(const QString& settingsFolder = {})
        : settings(settingsFolder.isEmpty() ? dir.path() : settingsFolder) {}

    QTemporaryDir dir;
    FakePlayerEngine engine;
    FakeCdDevice cd;
    FakeDrives drives;
    SettingsStore settings;
    SkinPlayerApp app{engine, cd, drives, settings};
};

} // namespace velto::testing
