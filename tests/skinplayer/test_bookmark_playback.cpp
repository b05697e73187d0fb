// End to end with the real libvlc player: a bookmark added while the generated clip plays is still there
// after a restart (a new composition root on the same settings folder) and brings the clip back at its
// place; a bookmarked file deleted meanwhile gives the missing-file message and leaves no video window.
#include "core/platform/settings_store.h"
#include "skinplayer/app/command_windows.h"
#include "skinplayer/app/skin_player_app.h"
#include "skinplayer/engine/vlc_player_engine.h"
#include "skinplayer/windows/control_window.h"
#include "skinplayer/windows/video_window.h"
#include "support/fake_drives.h"
#include "support/fake_engines.h"
#include "support/test_media.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

struct PlayerRig {
    explicit PlayerRig(const QString& folder) : settings(folder) {
        commands.setMessageSink([this](const UserMessage& m) { messages << m; });
        app.start();
    }
    ~PlayerRig() { engine.stop(); }

    VlcPlayerEngine engine;
    FakeCdDevice cd; // no CD open: the status tick follows the file
    FakeDrives drives;
    SettingsStore settings;
    SkinPlayerApp app{engine, cd, drives, settings};
    CommandWindows commands{app};
    QList<UserMessage> messages;

    QAction* item(const char* name) { return commands.menus().item(QString::fromLatin1(name)); }
    // What the file window's confirm button does with a chosen file.
    void playFile(const QString& path) {
        engine.setSourceFile(path);
        engine.play();
        app.applyVideoCheck(engine.sourceFile());
    }
};

} // namespace

class TestBookmarkPlayback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo::exists(mediaPath("clip_mpeg1.mpg")),
                 "generated media missing (tools/make_test_media.sh)");
    }

    void bookmarkSurvivesARestart() {
        QTemporaryDir settingsDir, mediaCopy;
        const QString clip = mediaPath("clip_mpeg1.mpg");
        const QString doomed = mediaCopy.filePath("doomed clip.mpg");
        QVERIFY(QFile::copy(clip, doomed));
        double stored = 0;
        QString time;
        {
            PlayerRig first(settingsDir.path());
            first.playFile(clip);
            QTRY_VERIFY_WITH_TIMEOUT(first.engine.position() >= 1.6, 10000);
            first.app.controlWindow()->statusTick(); // the display the bookmark copies
            time = first.app.videoWindow(false)->timeText();
            first.item("shuqian")->trigger();
            QCOMPARE(first.settings.read("sqs", "pfm", "yx1"), clip);
            QCOMPARE(first.settings.read("sqs", "file", "yx1"), QString("clip_mpeg1.mpg"));
            QCOMPARE(first.settings.read("sqs", "tim", "yx1"), time);
            QVERIFY2(time == "00:02" || time == "00:03", qPrintable(time));
            stored = first.settings.read("sqs", "didian", "yx1").toDouble();
            QVERIFY2(stored >= 1.6 && stored < 4.5, qPrintable(QString::number(stored)));

            first.playFile(doomed);
            QTRY_VERIFY_WITH_TIMEOUT(first.engine.position() > 0.3, 10000);
            first.item("shu")->trigger();
            QCOMPARE(first.item("qian2")->text().section("  ", 0, 0), QString("doomed clip.mpg"));
            QVERIFY(first.messages.isEmpty());
        }
        QVERIFY(QFile::remove(doomed));

        PlayerRig second(settingsDir.path());
        QCOMPARE(second.item("shu1")->text(), "clip_mpeg1.mpg  " + time);
        QVERIFY(second.item("qian1")->isVisible() && second.item("shu2")->isVisible());
        second.item("shu1")->trigger();
        QCOMPARE(second.engine.sourceFile(), clip);
        QVERIFY(second.app.isVideoWindowVisible()); // an .mpg through slot 1: the video check shows it
        // Playback goes on from the bookmark, not from the start.
        QTRY_VERIFY_WITH_TIMEOUT(second.engine.position() >= stored + 0.4, 10000);
        QVERIFY2(second.engine.position() < stored + 2.5,
                 qPrintable(QString::number(second.engine.position())));
        QCOMPARE(second.app.notices().board().notice("Form3")->mark(), QString("1"));
        QVERIFY(second.messages.isEmpty());

        second.item("qian2")->trigger();
        QCOMPARE(second.messages.size(), 1);
        QCOMPARE(second.messages.first().text, "请确认文件是否存在 ? " + doomed);
        QVERIFY(!second.app.videoWindow(false));
        QVERIFY(second.engine.sourceFile().isEmpty());
    }
};

QTEST_MAIN(TestBookmarkPlayback)
#include "test_bookmark_playback.moc"
