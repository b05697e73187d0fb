// CdAudioDevice on the generated three-track CD image (4 s, 5 s and 6 s of tone), real libcdio and libvlc.
#include "core/media/media_player.h"
#include "skinplayer/engine/cd_audio_device.h"
#include "support/test_media.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using velto::CdAudioDevice;
using velto::CdDevice;

namespace {

QString discPath() {
    return velto::testing::mediaPath(QStringLiteral("cdda/disc.cue"));
}

int trackOf(CdAudioDevice& device) {
    device.setTimeFormat(CdDevice::TimeFormatTmsf);
    const int track = device.cdPosition() & 127;
    device.setTimeFormat(CdDevice::TimeFormatMilliseconds);
    return track;
}

bool anyNonZero(const QVector<qint16>& samples) {
    return std::any_of(samples.begin(), samples.end(), [](qint16 s) { return s != 0; });
}

// Waits until captured output holds a sample that is not silence (each check consumes what it read).
bool soundArrives(CdAudioDevice& device) {
    return QTest::qWaitFor([&] { return anyNonZero(device.mediaPlayer().takeCapturedAudio()); }, 3000);
}

} // namespace

class TestCdAudioDevice : public QObject {
    Q_OBJECT
private slots:
    void tableOfContents_data();
    void tableOfContents();
    void unusableDeviceIgnoresCommands_data();
    void unusableDeviceIgnoresCommands();
    void modeTransitions();
    void playFromPositions_data();
    void playFromPositions();
    void tmsfPositionAndFrom();
    void nextAndPrevious();
    void playsThroughIntoNextTrack();
    void endOfDiscStopsAtFirstTrack();
    void silentMutesTheSound();
};

void TestCdAudioDevice::tableOfContents_data() {
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("track 1") << 1 << 0 << 4000;
    QTest::newRow("track 2") << 2 << 4000 << 5000;
    QTest::newRow("track 3") << 3 << 9000 << 6000;
    QTest::newRow("no such track") << 4 << 0 << 0;
}

void TestCdAudioDevice::tableOfContents() {
    QFETCH(int, track);
    QFETCH(int, start);
    QFETCH(int, length);
    CdAudioDevice device(discPath());
    QCOMPARE(device.tracks(), 0); // nothing is read before "open"
    device.command("open");
    QCOMPARE(device.mode(), CdDevice::ModeStopped);
    QCOMPARE(device.tracks(), 3);
    device.setTrack(track);
    QCOMPARE(device.trackStart(), start);
    QCOMPARE(device.trackLength(), length);
}

void TestCdAudioDevice::unusableDeviceIgnoresCommands_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("cue sheet without its data file") << velto::testing::mediaPath("bad/missing_bin.cue");
    QTest::newRow("missing drive") << QStringLiteral("/nonexistent/sr9");
    QTest::newRow("no device") << QString();
}

void TestCdAudioDevice::unusableDeviceIgnoresCommands() {
    QFETCH(QString, path);
    CdAudioDevice device(path);
    for (const char* command : {"open", "play", "next", "prev", "pause", "stop", "eject", "close"}) {
        device.setFrom(5000);
        device.command(command);
        QCOMPARE(device.mode(), CdDevice::ModeNotOpen);
        QCOMPARE(device.cdPosition(), 0);
        QCOMPARE(device.tracks(), 0);
        QCOMPARE(device.trackLength(), 0);
    }
    QVERIFY(!device.mediaPlayer().hasMedium());
}

void TestCdAudioDevice::modeTransitions() {
    CdAudioDevice device(discPath());
    QCOMPARE(device.mode(), CdDevice::ModeNotOpen);
    device.command("play"); // not open yet: ignored
    QCOMPARE(device.mode(), CdDevice::ModeNotOpen);

    device.command("OPEN"); // command texts are not case-sensitive
    QCOMPARE(device.mode(), CdDevice::ModeStopped);
    device.command("pause"); // nothing plays: stays stopped
    QCOMPARE(device.mode(), CdDevice::ModeStopped);

    device.command("play");
    QCOMPARE(device.mode(), CdDevice::ModePlaying);
    QTRY_VERIFY_WITH_TIMEOUT(device.cdPosition() >= 300, 3000); // the sound really runs

    device.command("pause");
    QCOMPARE(device.mode(), CdDevice::ModePaused);
    const int pausedAt = device.cdPosition();
    QVERIFY(pausedAt >= 300);
    QTest::qWait(300);
    QCOMPARE(device.cdPosition(), pausedAt);
    QVERIFY(!device.mediaPlayer().isPlaying());

    device.command("play"); // resumes where it paused, not at the start of the track
    QCOMPARE(device.mode(), CdDevice::ModePlaying);
    QCOMPARE(device.cdPosition(), pausedAt);
    QTRY_VERIFY_WITH_TIMEOUT(device.cdPosition() > pausedAt, 3000);

    device.command("stop");
    QCOMPARE(device.mode(), CdDevice::ModeStopped);
    QVERIFY(device.cdPosition() >= pausedAt); // a stopped device keeps its place

    device.command("close");
    QCOMPARE(device.mode(), CdDevice::ModeNotOpen);
    device.command("play");
    QCOMPARE(device.mode(), CdDevice::ModeNotOpen);
    QCOMPARE(device.cdPosition(), 0);

    // Opened again it starts from the first track, like a freshly inserted disc.
    device.command("open");
    QCOMPARE(device.mode(), CdDevice::ModeStopped);
    QCOMPARE(device.cdPosition(), 0);

    // Eject of an image closes the device (there is no tray to open).
    device.command("eject");
    QCOMPARE(device.mode(), CdDevice::ModeNotOpen);
}

void TestCdAudioDevice::playFromPositions_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("track");
    QTest::newRow("disc start") << 0 << int(CdDevice::ModePlaying) << 0 << 1;
    QTest::newRow("start of track 2") << 4000 << int(CdDevice::ModePlaying) << 4000 << 2;
    QTest::newRow("inside track 3") << 11500 << int(CdDevice::ModePlaying) << 11500 << 3;
    QTest::newRow("before the disc: its start") << -3000 << int(CdDevice::ModePlaying) << 0 << 1;
    QTest::newRow("past the end: play fails") << 20000 << int(CdDevice::ModeStopped) << 0 << 1;
}

void TestCdAudioDevice::playFromPositions() {
    QFETCH(int, from);
    QFETCH(int, mode);
    QFETCH(int, position);
    QFETCH(int, track);
    CdAudioDevice device(discPath());
    device.command("open");
    device.setFrom(from);
    device.command("play");
    QCOMPARE(device.mode(), mode);
    QCOMPARE(device.cdPosition(), position);
    QCOMPARE(trackOf(device), track);
    device.setTrack(track);
    QVERIFY(device.cdPosition() >= device.trackStart());
    if (mode == CdDevice::ModePlaying) // the position moves on from there
        QTRY_VERIFY_WITH_TIMEOUT(device.cdPosition() > position, 3000);
}

void TestCdAudioDevice::tmsfPositionAndFrom() {
    CdAudioDevice device(discPath());
    device.command("open");
    device.setTimeFormat(CdDevice::TimeFormatTmsf);
    // Track 3, 0 minutes, 2 seconds, 0 frames.
    device.setFrom(3 | (0 << 8) | (2 << 16));
    device.command("play");
    const int tmsf = device.cdPosition();
    QCOMPARE(tmsf & 0xff, 3);
    QCOMPARE((tmsf >> 8) & 0xff, 0);
    QCOMPARE((tmsf >> 16) & 0xff, 2);
    device.setTrack(3);
    QCOMPARE(device.trackStart(), 3);       // TMSF of the track's first frame
    QCOMPARE(device.trackLength(), 6 << 8); // MSF: 0 min 6 s
    device.setTimeFormat(CdDevice::TimeFormatMilliseconds);
    QCOMPARE(device.cdPosition(), 11000);
    QCOMPARE(device.trackLength(), 6000);

    // A From naming a track that is not on the disc makes the play fail: it goes on where it was.
    device.setTimeFormat(CdDevice::TimeFormatTmsf);
    device.setFrom(9);
    device.command("play");
    QCOMPARE(device.cdPosition() & 0xff, 3);
    QCOMPARE(device.mode(), CdDevice::ModePlaying);
}

void TestCdAudioDevice::nextAndPrevious() {
    CdAudioDevice device(discPath());
    device.command("open");
    device.command("play");
    device.command("next");
    QCOMPARE(device.mode(), CdDevice::ModePlaying);
    QCOMPARE(trackOf(device), 2);
    QCOMPARE(device.cdPosition(), 4000);
    device.command("next");
    QCOMPARE(trackOf(device), 3);
    device.command("next"); // no track after the last: stays
    QCOMPARE(trackOf(device), 3);
    QCOMPARE(device.mode(), CdDevice::ModePlaying);

    device.command("prev"); // at the start of track 3: goes to track 2
    QCOMPARE(trackOf(device), 2);
    QCOMPARE(device.cdPosition(), 4000);

    // More than 3 s into track 2, "prev" returns to the start of track 2 first, then to track 1.
    device.setFrom(4000 + 3500);
    device.command("play");
    QCOMPARE(device.cdPosition(), 7500);
    device.command("prev");
    QCOMPARE(trackOf(device), 2);
    QCOMPARE(device.cdPosition(), 4000);
    device.command("prev");
    QCOMPARE(trackOf(device), 1);
    QCOMPARE(device.cdPosition(), 0);
    device.command("prev"); // first track: its own start again
    QCOMPARE(trackOf(device), 1);
    QCOMPARE(device.mode(), CdDevice::ModePlaying);
    QTRY_VERIFY_WITH_TIMEOUT(device.cdPosition() > 0, 3000);

    // Stepping while stopped moves without sound and keeps the mode.
    device.command("stop");
    device.command("next");
    QCOMPARE(device.mode(), CdDevice::ModeStopped);
    QCOMPARE(device.cdPosition(), 4000);
    QVERIFY(!device.mediaPlayer().isPlaying());
    device.command("play"); // plays from the track stepped to
    QCOMPARE(trackOf(device), 2);
    QCOMPARE(device.mode(), CdDevice::ModePlaying);
}

void TestCdAudioDevice::playsThroughIntoNextTrack() {
    CdAudioDevice device(discPath());
    device.command("open");
    device.setFrom(4000 - 600);
    device.command("play");
    QCOMPARE(trackOf(device), 1);
    QTRY_COMPARE_WITH_TIMEOUT(trackOf(device), 2, 4000);
    QCOMPARE(device.mode(), CdDevice::ModePlaying);
    QVERIFY(device.cdPosition() >= 4000);
    QTRY_VERIFY_WITH_TIMEOUT(device.cdPosition() > 4000, 3000);
}

void TestCdAudioDevice::endOfDiscStopsAtFirstTrack() {
    CdAudioDevice device(discPath());
    device.command("open");
    device.setFrom(15000 - 500);
    device.command("play");
    QCOMPARE(trackOf(device), 3);
    QTRY_COMPARE_WITH_TIMEOUT(device.mode(), int(CdDevice::ModeStopped), 4000);
    QCOMPARE(device.cdPosition(), 0);
    device.command("play");
    QCOMPARE(trackOf(device), 1);
    QCOMPARE(device.mode(), CdDevice::ModePlaying);
}

void TestCdAudioDevice::silentMutesTheSound() {
    CdAudioDevice device(discPath());
    device.mediaPlayer().captureAudio(44100, 2, 5);
    device.command("open");
    device.command("play");
    QVERIFY(soundArrives(device));

    device.setSilent(true);
    QVERIFY(device.silent());
    // Samples decoded before the switch may still arrive; after a moment everything is silence, also on
    // the next track, which is a medium of its own (the capturing output is made anew for each medium).
    QTRY_VERIFY_WITH_TIMEOUT(device.cdPosition() >= 1000, 3000);
    device.mediaPlayer().takeCapturedAudio();
    device.command("next");
    QTRY_VERIFY_WITH_TIMEOUT(device.cdPosition() > 4000, 3000); // track 2 sounds
    device.mediaPlayer().takeCapturedAudio();
    QTRY_VERIFY_WITH_TIMEOUT(device.cdPosition() >= 5000, 3000);
    const QVector<qint16> silentPart = device.mediaPlayer().takeCapturedAudio();
    QVERIFY(silentPart.size() > 4410);
    QVERIFY(!anyNonZero(silentPart));

    device.setSilent(false);
    QVERIFY(soundArrives(device));
}

QTEST_GUILESS_MAIN(TestCdAudioDevice)
#include "test_cd_audio_device.moc"
