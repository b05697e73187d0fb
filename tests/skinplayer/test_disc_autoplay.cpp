// Start-up with a disc, end to end through the real engines: the generated audio-CD image starts playing
// and the title names its track; the generated video CD becomes a five-track play list whose first track
// plays and whose end goes on to the second.
#include "core/platform/drives.h"
#include "core/platform/settings_store.h"
#include "skinplayer/app/skin_player_app.h"
#include "skinplayer/engine/cd_audio_device.h"
#include "skinplayer/engine/vlc_player_engine.h"
#include "skinplayer/windows/control_window.h"
#include "skinplayer/windows/video_window.h"
#include "support/fake_engines.h"
#include "support/test_media.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

class TestDiscAutoplay : public QObject {
    Q_OBJECT
private slots:
    void audioCdImageStartsAndNamesItsTrack() {
        const QString cue = mediaPath("cdda/disc.cue");
        if (!QFileInfo::exists(cue))
            QSKIP("generated media missing (tools/make_test_media.sh)");
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        SystemDrives drives(parseDriveOption({"skinplayer", "--drive", cue}));
        FakePlayerEngine engine;
        CdAudioDevice cd(drives.cdDevicePath(firstCdRomRoot(drives)));
        SkinPlayerApp app(engine, cd, drives, settings);
        app.start();
        QCOMPARE(app.state().cdProbe, QString("null"));
        QTRY_COMPARE_WITH_TIMEOUT(cd.mode(), int(CdDevice::ModePlaying), 5000);
        app.controlWindow()->statusTick();
        QCOMPARE(app.state().titleText(), QString("Player CD Audio Track:1"));
        QCOMPARE(app.state().trackCountText(), QString("3"));
        QCOMPARE(app.state().currentCdTrackText(), QString("1"));
        app.shutdown();
        QCOMPARE(cd.mode(), int(CdDevice::ModeNotOpen));
    }

    void videoCdFolderBuildsAndPlaysItsList() {
        const QString disc = mediaPath("vcd");
        if (!QFileInfo::exists(disc + "/MPEGAV/AVSEQ01.DAT"))
            QSKIP("generated media missing (tools/make_test_media.sh)");
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        SystemDrives drives(parseDriveOption({"skinplayer", "--drive", disc}));
        VlcPlayerEngine engine;
        FakeCdDevice cd;
        SkinPlayerApp app(engine, cd, drives, settings);
        app.start();
        QVERIFY(app.videoCdList().isActive());
        app.videoCdList().tick(); // the builder's second, without waiting for it
        QCOMPARE(app.playList().count(), 5);
        QCOMPARE(app.state().vcdProbe, app.state().vcdFolder);
        QCOMPARE(engine.sourceFile(), app.playList().at(0));
        QVERIFY(app.isVideoWindowVisible());
        // The "next" key's way to the end of the track: the second entry follows.
        QTRY_VERIFY_WITH_TIMEOUT(engine.duration() > 0, 5000);
        app.controlWindow()->dispatch().click(ControlDispatch::Next);
        QTRY_COMPARE_WITH_TIMEOUT(app.videoWindow()->playIndex(), 1, 5000);
        QCOMPARE(engine.sourceFile(), app.playList().at(1));
        app.unloadVideoWindow();
        QVERIFY(engine.sourceFile().isEmpty());
    }
};

QTEST_MAIN(TestDiscAutoplay)
#include "test_disc_autoplay.moc"
