// The PlayerEngine over real libvlc: duration, seeking, rate, the end of stream (natural and by jumping
// to the end) and replaying from its handler, unplayable files, the channel split and the volume curve
// measured on the decoded sound, the picture and its mouse events, full screen and the adapter's records.
#include "core/media/video_surface.h"
#include "core/media/volume_scale.h"
#include "skinplayer/engine/vlc_player_engine.h"
#include "support/test_media.h"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>

using namespace velto;
using velto::testing::mediaPath;

namespace {

constexpr int kRate = 44100;

// Power of one frequency in one channel of interleaved stereo samples (Goertzel filter).
double tonePower(const QVector<qint16>& samples, int channel, double frequency) {
    const double coeff = 2.0 * std::cos(2.0 * M_PI * frequency / kRate);
    double s1 = 0, s2 = 0;
    for (qsizetype i = channel; i < samples.size(); i += 2) {
        const double s0 = samples[i] / 32768.0 + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

double rms(const QVector<qint16>& samples) {
    double sum = 0;
    for (qint16 s : samples)
        sum += double(s) * s;
    return samples.isEmpty() ? 0 : std::sqrt(sum / samples.size());
}

// Starts tone.wav on an engine whose sound goes to memory and returns the last `seconds` of the first
// two seconds that reached the output. libvlc hands its pre-roll (about 1.4 s of this file) to the output
// at once, before the adapter has seen the start; settings made at the start show only after it, in the
// part that comes in real time.
// The last `seconds` of the first `upTo` seconds of tone.wav (5 s) as it reached the output. libvlc hands
// over its first ~1.4 s at once, before the output has taken the player's settings: measure well after that.
QVector<qint16> captureTone(VlcPlayerEngine& engine, double seconds, double upTo = 2.0) {
    engine.setSourceFile(mediaPath("tone.wav"));
    QVector<qint16> all;
    const qsizetype want = qsizetype(upTo * kRate) * 2;
    QElapsedTimer clock;
    clock.start();
    while (all.size() < want && clock.elapsed() < 8000) {
        QTest::qWait(20);
        all += engine.mediaPlayer().takeCapturedAudio();
    }
    if (all.size() < want)
        return {};
    const qsizetype keep = qsizetype(seconds * kRate) * 2;
    return all.mid(want - keep, keep);
}

} // namespace

class TestVlcPlayerEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void reportsDuration_data();
    void reportsDuration();
    void seeksAndReadsThePositionBack();
    void stopThenPositionWaitsForPlay_data();
    void stopThenPositionWaitsForPlay();
    void rateSpeedsPlaybackUp();
    void endOfStreamAtTheNaturalEnd();
    void endOfStreamWhenPositionIsSetToDuration();
    void playInsideTheEndHandlerReplaysTheFile();
    void unplayableFilesReadBackEmpty_data();
    void unplayableFilesReadBackEmpty();
    void brokenButPlayableFilesDoNotHang_data();
    void brokenButPlayableFilesDoNotHang();
    void balanceChoosesTheChannel_data();
    void balanceChoosesTheChannel();
    void volumeFollowsTheDecibelCurve();
    void recordsVolumeMuteRateBalance();
    void pictureFramesAndMouseUp();
    void displaySizeFullScreenAndBack();
};

void TestVlcPlayerEngine::initTestCase() {
    QVERIFY2(QFileInfo::exists(mediaPath("clip_mpeg1.mpg")),
             "generated media missing (tools/make_test_media.sh)");
}

void TestVlcPlayerEngine::reportsDuration_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("seconds");
    QTest::newRow("mpeg1 program stream") << "clip_mpeg1.mpg" << 5.0;
    QTest::newRow("h264 mp4") << "clip_720p.mp4" << 10.0;
    QTest::newRow("video-CD track by path") << "vcd/MPEGAV/AVSEQ01.DAT" << 2.2;
    QTest::newRow("wave") << "tone.wav" << 5.0;
}

void TestVlcPlayerEngine::reportsDuration() {
    QFETCH(QString, file);
    QFETCH(double, seconds);
    VlcPlayerEngine engine;
    engine.setSourceFile(mediaPath(file));
    QCOMPARE(engine.sourceFile(), mediaPath(file));
    QTRY_VERIFY(engine.duration() > 0);
    QVERIFY2(std::abs(engine.duration() - seconds) < 0.3, qPrintable(QString::number(engine.duration())));
}

void TestVlcPlayerEngine::seeksAndReadsThePositionBack() {
    VlcPlayerEngine engine;
    engine.setSourceFile(mediaPath("clip_720p.mp4"));
    QTRY_VERIFY(engine.position() > 0);
    engine.setPosition(7.0);
    QTRY_VERIFY2(std::abs(engine.position() - 7.2) < 0.5, qPrintable(QString::number(engine.position())));
    // A seek of an MPEG program stream (avformat demuxer) lands too.
    engine.setSourceFile(mediaPath("clip_mpeg1.mpg"));
    engine.setPosition(3.0); // still opening: applied once it plays
    QTRY_VERIFY2(std::abs(engine.position() - 3.2) < 0.5, qPrintable(QString::number(engine.position())));
}

void TestVlcPlayerEngine::stopThenPositionWaitsForPlay_data() {
    QTest::addColumn<double>("at");
    QTest::newRow("stop key: position 0") << 0.0;
    QTest::newRow("a position set while stopped") << 3.0;
}

void TestVlcPlayerEngine::stopThenPositionWaitsForPlay() {
    QFETCH(double, at);
    VlcPlayerEngine engine;
    engine.setSourceFile(mediaPath("clip_mpeg1.mpg"));
    QTRY_VERIFY(engine.position() > 0.5);
    engine.stop();
    QCOMPARE(engine.position(), 0.0);
    engine.setPosition(at);
    QCOMPARE(engine.position(), at);
    QCoreApplication::processEvents();
    QCOMPARE(engine.mediaPlayer().state(), PlayerState::Stopped); // setting the position starts nothing
    engine.play();
    QTRY_COMPARE(engine.mediaPlayer().state(), PlayerState::Playing);
    QTRY_VERIFY2(engine.position() >= at && engine.position() < at + 1.0,
                 qPrintable(QString::number(engine.position())));
    QCOMPARE(engine.sourceFile(), mediaPath("clip_mpeg1.mpg"));
}

void TestVlcPlayerEngine::rateSpeedsPlaybackUp() {
    VlcPlayerEngine engine;
    engine.setRate(2.0);
    engine.setSourceFile(mediaPath("clip_720p.mp4"));
    QTRY_VERIFY(engine.position() > 0.5);
    const double from = engine.position();
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY(engine.position() >= from + 2.0);
    // 2 s of the file in about 1 s; at normal speed it would take 2 s.
    QVERIFY2(clock.elapsed() < 1700, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(engine.rate(), 2.0);
}

void TestVlcPlayerEngine::endOfStreamAtTheNaturalEnd() {
    VlcPlayerEngine engine;
    QSignalSpy ends(&engine, &VlcPlayerEngine::endOfStream);
    engine.setSourceFile(mediaPath("clip_mpeg1.mpg"));
    QTRY_VERIFY(engine.duration() > 0);
    engine.setPosition(engine.duration() - 0.8);
    QVERIFY(ends.wait(5000));
    QCOMPARE(ends.count(), 1);
    QCOMPARE(engine.position(), engine.duration());
    QCOMPARE(engine.sourceFile(), mediaPath("clip_mpeg1.mpg"));
}

void TestVlcPlayerEngine::endOfStreamWhenPositionIsSetToDuration() {
    VlcPlayerEngine engine;
    QSignalSpy ends(&engine, &VlcPlayerEngine::endOfStream);
    engine.setSourceFile(mediaPath("clip_720p.mp4"));
    QTRY_VERIFY(engine.duration() > 0);
    engine.setPosition(engine.duration());
    QCOMPARE(ends.count(), 0); // raised after the caller's handler, not inside it
    QElapsedTimer clock;
    clock.start();
    QVERIFY(ends.wait(1000));
    QVERIFY(clock.elapsed() < 200);
    QCOMPARE(engine.position(), engine.duration());
    QCoreApplication::processEvents();
    QCOMPARE(ends.count(), 1);
}

void TestVlcPlayerEngine::playInsideTheEndHandlerReplaysTheFile() {
    VlcPlayerEngine engine;
    int handled = 0;
    connect(&engine, &VlcPlayerEngine::endOfStream, &engine, [&] {
        ++handled;
        engine.play();
    });
    engine.setSourceFile(mediaPath("clip_mpeg1.mpg"));
    auto* surface = qobject_cast<VideoSurface*>(engine.videoWidget());
    QVERIFY(surface);
    QTRY_VERIFY(engine.duration() > 0);

    // Jumping to the end: the handler's play() starts the same file from its beginning.
    engine.setPosition(engine.duration());
    QTRY_COMPARE(handled, 1);
    QTRY_VERIFY(engine.position() > 0 && engine.position() < 2.0);
    const quint64 frames = surface->framesReceived();
    QTRY_VERIFY(surface->framesReceived() > frames + 5);

    // A natural end: the same again.
    engine.setPosition(engine.duration() - 0.5);
    QTRY_COMPARE_WITH_TIMEOUT(handled, 2, 5000);
    QTRY_VERIFY(engine.position() > 0 && engine.position() < 2.0);
    QCOMPARE(engine.sourceFile(), mediaPath("clip_mpeg1.mpg"));
}

void TestVlcPlayerEngine::unplayableFilesReadBackEmpty_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing file") << mediaPath("bad/no_such_file.avi");
    QTest::newRow("text renamed .avi") << mediaPath("bad/not_video.avi");
    QTest::newRow("a folder") << mediaPath("bad");
    QTest::newRow("empty text") << QString();
}

void TestVlcPlayerEngine::unplayableFilesReadBackEmpty() {
    QFETCH(QString, path);
    VlcPlayerEngine engine;
    QSignalSpy ends(&engine, &VlcPlayerEngine::endOfStream);
    // Something plays first: an unplayable file replaces it and leaves nothing loaded.
    engine.setSourceFile(mediaPath("clip_mpeg1.mpg"));
    QCOMPARE(engine.sourceFile(), mediaPath("clip_mpeg1.mpg"));

    QElapsedTimer clock;
    clock.start();
    engine.setSourceFile(path);
    QCOMPARE(engine.sourceFile(), QString());
    QVERIFY2(clock.elapsed() < VlcPlayerEngine::OpenDecisionMs + 50,
             qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(engine.mediaPlayer().state() != PlayerState::Playing);
    QCOMPARE(engine.sourceFile(), QString());
    QCOMPARE(engine.position(), 0.0);
    QCOMPARE(engine.duration(), 0.0);
    // Transport calls on nothing are harmless, and no end of stream is raised for a file that never opened.
    engine.play();
    engine.setPosition(3);
    engine.pause();
    QCoreApplication::processEvents();
    QCOMPARE(ends.count(), 0);
    QCOMPARE(engine.sourceFile(), QString());
}

void TestVlcPlayerEngine::brokenButPlayableFilesDoNotHang_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("random bytes .mpg") << "bad/random.mpg";
    QTest::newRow("truncated .mpg") << "bad/truncated.mpg";
}

void TestVlcPlayerEngine::brokenButPlayableFilesDoNotHang() {
    QFETCH(QString, file);
    VlcPlayerEngine engine;
    QElapsedTimer clock;
    clock.start();
    engine.setSourceFile(mediaPath(file));
    const QString readBack = engine.sourceFile();
    QVERIFY2(clock.elapsed() < VlcPlayerEngine::OpenDecisionMs + 50,
             qPrintable(QString::number(clock.elapsed())));
    // Either refused (empty) or played as far as it goes; whichever, it settles and the engine still works.
    QVERIFY(readBack.isEmpty() || readBack == mediaPath(file));
    QTRY_VERIFY_WITH_TIMEOUT(engine.sourceFile().isEmpty() ||
                                 engine.mediaPlayer().state() == PlayerState::Playing ||
                                 engine.mediaPlayer().state() == PlayerState::Ended,
                             5000);
    engine.setSourceFile(mediaPath("clip_mpeg1.mpg"));
    QCOMPARE(engine.sourceFile(), mediaPath("clip_mpeg1.mpg"));
    QTRY_VERIFY(engine.position() > 0);
}

void TestVlcPlayerEngine::balanceChoosesTheChannel_data() {
    // tone.wav: left 440 Hz, right 1000 Hz. Columns: which tone each speaker must carry.
    QTest::addColumn<int>("balance");
    QTest::addColumn<bool>("setWhilePlaying");
    QTest::addColumn<double>("leftTone");
    QTest::addColumn<double>("rightTone");
    QTest::newRow("stereo") << 0 << false << 440.0 << 1000.0;
    QTest::newRow("right channel on both") << 9640 << false << 1000.0 << 1000.0;
    QTest::newRow("left channel on both") << -9640 << false << 440.0 << 440.0;
    QTest::newRow("left channel, switched while playing") << -9640 << true << 440.0 << 440.0;
}

void TestVlcPlayerEngine::balanceChoosesTheChannel() {
    QFETCH(int, balance);
    QFETCH(bool, setWhilePlaying);
    QFETCH(double, leftTone);
    QFETCH(double, rightTone);
    VlcPlayerEngine engine;
    engine.mediaPlayer().captureAudio(kRate, 2);
    if (!setWhilePlaying)
        engine.setBalance(balance);
    else
        QTimer::singleShot(0, &engine, [&] { engine.setBalance(balance); });
    const QVector<qint16> sound = captureTone(engine, 0.5);
    QVERIFY2(!sound.isEmpty(), "no sound reached the output");
    QCOMPARE(engine.balance(), balance);
    for (int channel = 0; channel < 2; ++channel) {
        const double wanted = channel == 0 ? leftTone : rightTone;
        const double other = wanted == 440.0 ? 1000.0 : 440.0;
        const double pWanted = tonePower(sound, channel, wanted), pOther = tonePower(sound, channel, other);
        QVERIFY2(pWanted > 100 * pOther, qPrintable(QStringLiteral("channel %1: %2 Hz %3, %4 Hz %5")
                                                        .arg(channel)
                                                        .arg(wanted)
                                                        .arg(pWanted)
                                                        .arg(other)
                                                        .arg(pOther)));
    }
}

void TestVlcPlayerEngine::volumeFollowsTheDecibelCurve() {
    struct Level {
        int volume;
        bool mute;
        double amplitude; // relative to volume 0
    };
    // -600 hundredths of a dB = half the amplitude, -2000 = a tenth; -10000 and mute are silent.
    const Level levels[] = {
        {0, false, 1.0}, {-600, false, 0.501}, {-2000, false, 0.1}, {-10000, false, 0}, {0, true, 0}};
    double loudest = 0;
    for (const Level& level : levels) {
        VlcPlayerEngine engine;
        engine.mediaPlayer().captureAudio(kRate, 2);
        engine.setVolume(level.volume);
        engine.setMute(level.mute);
        // Late in the tone: on a slow machine (sanitizer builds) the output takes the volume later.
        const double level_rms = rms(captureTone(engine, 0.3, 4.0));
        if (level.volume == 0 && !level.mute) {
            loudest = level_rms;
            QVERIFY2(loudest > 1000, qPrintable(QString::number(loudest)));
            continue;
        }
        const double ratio = level_rms / loudest;
        QVERIFY2(std::abs(ratio - level.amplitude) < 0.05 + 0.1 * level.amplitude,
                 qPrintable(QStringLiteral("volume %1 mute %2: amplitude ratio %3")
                                .arg(level.volume)
                                .arg(level.mute)
                                .arg(ratio)));
    }
}

void TestVlcPlayerEngine::recordsVolumeMuteRateBalance() {
    VlcPlayerEngine engine;
    QCOMPARE(engine.volume(), 0);
    QCOMPARE(engine.rate(), 1.0);
    QCOMPARE(engine.displaySize(), int(PlayerEngine::DisplayFit));
    engine.setVolume(-1500);
    engine.setMute(true);
    engine.setRate(0.8);
    engine.setBalance(-9640);
    engine.setProperty1021(false);
    // Kept across files and before any file.
    engine.setSourceFile(mediaPath("tone.wav"));
    QTRY_COMPARE(engine.mediaPlayer().state(), PlayerState::Playing);
    QCOMPARE(engine.volume(), -1500);
    QVERIFY(engine.mute());
    QCOMPARE(engine.rate(), 0.8);
    QCOMPARE(engine.balance(), -9640);
    QCOMPARE(engine.property1021(), false);
    QCOMPARE(engine.mediaPlayer().volume(), engineVolumeToPercent(-1500));
    QCOMPARE(engine.mediaPlayer().channel(), AudioChannel::Left);
    engine.setVolume(300); // above the loudest: taken as the loudest
    QCOMPARE(engine.volume(), 0);
    engine.setVolume(-12000);
    QCOMPARE(engine.volume(), int(PlayerEngine::VolumeSilent));
    engine.setRate(0); // refused
    QCOMPARE(engine.rate(), 0.8);
}

void TestVlcPlayerEngine::pictureFramesAndMouseUp() {
    VlcPlayerEngine engine;
    engine.setSize(480 * 15, 360 * 15);
    auto* surface = qobject_cast<VideoSurface*>(engine.videoWidget());
    QVERIFY(surface);
    QCOMPARE(surface->size(), QSize(480, 360));
    QCOMPARE(engine.width(), 480 * 15);
    QCOMPARE(engine.height(), 360 * 15);
    QSignalSpy first(surface, &VideoSurface::firstFrame);
    engine.setSourceFile(mediaPath("clip_mpeg1.mpg"));
    QVERIFY(first.wait(5000));
    QCOMPARE(surface->currentFrame().size(), QSize(320, 240));

    QSignalSpy ups(&engine, &VlcPlayerEngine::mouseUp);
    QTest::mouseRelease(surface, Qt::RightButton, {}, QPoint(240, 180));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(ups.count(), 2);
    QCOMPARE(ups.at(0), (QList<QVariant>{2, 160, 120}));
    QCOMPARE(ups.at(1), (QList<QVariant>{1, 0, 0}));
}

void TestVlcPlayerEngine::displaySizeFullScreenAndBack() {
    QWidget window;
    window.resize(400, 300);
    VlcPlayerEngine engine;
    QWidget* picture = engine.videoWidget();
    picture->setParent(&window);
    picture->setGeometry(0, 20, 400, 260);
    window.show();

    engine.setDisplaySize(PlayerEngine::DisplayFullScreen);
    QCOMPARE(engine.displaySize(), int(PlayerEngine::DisplayFullScreen));
    QVERIFY(picture->isWindow());
    QTRY_VERIFY(picture->isFullScreen());
    QCOMPARE(window.geometry().size(), QSize(400, 300)); // the window itself is left alone

    QTest::keyClick(picture, Qt::Key_Escape);
    QCOMPARE(engine.displaySize(), int(PlayerEngine::DisplayFit));
    QCOMPARE(picture->parentWidget(), &window);
    QCOMPARE(picture->geometry(), QRect(0, 20, 400, 260));

    engine.setDisplaySize(PlayerEngine::DisplayFullScreen);
    engine.setDisplaySize(PlayerEngine::DisplayFit);
    QCOMPARE(picture->parentWidget(), &window);
    QVERIFY(picture->isVisible());
}

QTEST_MAIN(TestVlcPlayerEngine)
#include "test_vlc_player_engine.moc"
