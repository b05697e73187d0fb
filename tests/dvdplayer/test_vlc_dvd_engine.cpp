// VlcDvdEngine on the generated DVD-Video (menu with two buttons, title 1: 12 s, 3 chapters, audio en
// 440 Hz + fr 880 Hz, one subtitle stream; title 2: 8 s, 2 chapters), real libvlc and libdvdread.
#include "core/media/media_player.h"
#include "core/media/video_surface.h"
#include "dvdplayer/engine/vlc_dvd_engine.h"
#include "support/steady_wait.h"
#include "support/test_media.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using velto::DvdStartResult;
using velto::MediaPlayer;
using velto::TrackKind;
using velto::VlcDvdEngine;
using velto::testing::holdsSteadily;

namespace {

constexpr int kWaitMs = 5000;

QString discPath() {
    return velto::testing::mediaPath(QStringLiteral("dvd"));
}

qint64 timeOf(const QString& text) {
    const QStringList parts = text.left(8).split(QLatin1Char(':'));
    if (parts.size() != 3)
        return -1;
    return ((parts[0].toLongLong() * 60 + parts[1].toLongLong()) * 60 + parts[2].toLongLong()) * 1000;
}

// Zero crossings per second of the left channel: the frequency of a pure tone.
double toneFrequency(const QVector<qint16>& interleaved, int sampleRate) {
    int crossings = 0;
    const qsizetype frames = interleaved.size() / 2;
    for (qsizetype i = 1; i < frames; ++i)
        if ((interleaved[2 * (i - 1)] < 0) != (interleaved[2 * i] < 0))
            ++crossings;
    return frames > 0 ? crossings / 2.0 / (double(frames) / sampleRate) : 0;
}

// The test disc's menu is dark blue and highlights its button with a yellow frame; once that is in the
// picture, the menu's buttons take the menu keys.
bool menuHighlightShown(const QImage& frame) {
    if (frame.isNull())
        return false;
    const QRgb corner = frame.pixel(8, 8); // the menu's dark blue, not a title's picture
    if (qBlue(corner) < qRed(corner) + 30 || qBlue(corner) < qGreen(corner) + 10)
        return false;
    int yellow = 0;
    for (int y = 0; y < frame.height(); y += 2)
        for (int x = 0; x < frame.width(); x += 2) {
            const QRgb p = frame.pixel(x, y);
            if (qRed(p) > 190 && qGreen(p) > 190 && qBlue(p) < 90)
                ++yellow;
        }
    return yellow > 50;
}

bool waitForMenuHighlight(VlcDvdEngine& engine) {
    return QTest::qWaitFor(
        [&] {
            return engine.mediaPlayer().currentTitle() == 0 &&
                   menuHighlightShown(engine.surface()->currentFrame());
        },
        kWaitMs);
}

} // namespace

class TestVlcDvdEngine : public QObject {
    Q_OBJECT
private slots:
    void startFailures_data();
    void startFailures();
    void discDescription_data();
    void discDescription();
    void menuShowsFirstFrameAndIdleTexts();
    void menuKeysEnterTitleTwo();
    void titlesAndChapters();
    void audioAndSubtitleStreams();
    void discMenuAndResume();
    void playFromTimeTakesElapsedTexts();
    void pauseStopAndPlayAgain();
    void scanning();
    void snapshotWritesPicture();
    void volumeZoomAndDisplayRect();
    void angleSelection();
    void angleSwitchKeepsTitleAndTime();

private:
    std::unique_ptr<VlcDvdEngine> startedEngine(VlcDvdEngine::Options options = {});
    static bool waitForTitle(VlcDvdEngine& engine, int title);
    // Runs the command and waits until the title's time has moved at least 1.5 s further than the wall
    // clock meanwhile: a jump forward, not playing on.
    static bool leapsAhead(VlcDvdEngine& engine, const std::function<void()>& command);
};

std::unique_ptr<VlcDvdEngine> TestVlcDvdEngine::startedEngine(VlcDvdEngine::Options options) {
    auto engine = std::make_unique<VlcDvdEngine>(discPath(), options);
    if (engine->playDisc() != DvdStartResult::Ok)
        return nullptr;
    return engine;
}

bool TestVlcDvdEngine::leapsAhead(VlcDvdEngine& engine, const std::function<void()>& command) {
    const qint64 from = engine.mediaPlayer().timeMs();
    QElapsedTimer wall;
    wall.start();
    command();
    return QTest::qWaitFor([&] { return engine.mediaPlayer().timeMs() - from - wall.elapsed() >= 1500; },
                           kWaitMs);
}

bool TestVlcDvdEngine::waitForTitle(VlcDvdEngine& engine, int title) {
    // A title counts as reached once it plays, i.e. its time moved on.
    return QTest::qWaitFor([&] { return engine.titleNumber() == title && engine.mediaPlayer().timeMs() > 0; },
                           kWaitMs);
}

void TestVlcDvdEngine::startFailures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("noPlugins");
    QTest::addColumn<int>("expected");
    const QString noVideoTs = velto::testing::mediaPath("bad/no_video_ts");
    QTest::newRow("folder without VIDEO_TS") << noVideoTs << false << int(DvdStartResult::NoDiscInDrive);
    QTest::newRow("missing drive") << QStringLiteral("/nonexistent/sr9") << false
                                   << int(DvdStartResult::NoDiscInDrive);
    QTest::newRow("no drive at all") << QString() << false << int(DvdStartResult::NoDiscInDrive);
    QTest::newRow("no decoder, good disc") << discPath() << true << int(DvdStartResult::DecoderMissing);
    QTest::newRow("no decoder is told before no disc")
        << noVideoTs << true << int(DvdStartResult::DecoderMissing);
}

void TestVlcDvdEngine::startFailures() {
    QFETCH(QString, path);
    QFETCH(bool, noPlugins);
    QFETCH(int, expected);
    QTemporaryDir emptyPluginFolder;
    VlcDvdEngine::Options options;
    if (noPlugins)
        options.pluginFolders = {emptyPluginFolder.path()};
    VlcDvdEngine engine(path, options);
    QCOMPARE(int(engine.playDisc()), expected);
    QVERIFY(!engine.mediaPlayer().hasMedium());
    QCOMPARE(engine.titleLengthText(), QStringLiteral("00:00:00"));
    QCOMPARE(engine.titleCount(), 0);
    // The other calls of a window that goes on regardless do nothing and do not crash.
    engine.menuDown();
    engine.nextChapter();
    engine.playChapter(1);
    engine.showDiscMenu(VlcDvdEngine::RootMenu);
    engine.takeSnapshot();
    QCOMPARE(engine.titleNumber(), 0);
    QVERIFY(engine.lastSnapshotPath().isEmpty());
}

void TestVlcDvdEngine::discDescription_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("DVD folder") << discPath();
    QTest::newRow("ISO image") << velto::testing::mediaPath("dvd.iso");
}

void TestVlcDvdEngine::discDescription() {
    QFETCH(QString, path);
    VlcDvdEngine engine(path);
    QCOMPARE(int(engine.playDisc()), int(DvdStartResult::Ok));
    QCOMPARE(engine.titleCount(), 2);
    QCOMPARE(engine.chapterCount(1), 3);
    QCOMPARE(engine.chapterCount(2), 2);
    QCOMPARE(engine.chapterCount(3), 0);
    QCOMPARE(engine.chapterCount(0), 0);
    // In the menu the lists describe title 1.
    QCOMPARE(engine.audioStreamCount(), 2);
    QCOMPARE(engine.subtitleStreamCount(), 1);
    QCOMPARE(engine.angleCount(), 1);
    QCOMPARE(engine.subtitleLanguageName(0), QStringLiteral("English"));
    QCOMPARE(engine.subtitleLanguageName(1), QString()); // one past the last stream fails
    QCOMPARE(engine.subtitleLanguageName(-1), QString());
}

void TestVlcDvdEngine::menuShowsFirstFrameAndIdleTexts() {
    VlcDvdEngine engine(discPath());
    QSignalSpy firstFrame(engine.surface(), &velto::VideoSurface::firstFrame);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(int(engine.playDisc()), int(DvdStartResult::Ok));
    QVERIFY(firstFrame.wait(kWaitMs));
    qInfo("playDisc() to the first menu frame: %lld ms", static_cast<long long>(clock.elapsed()));
    QCOMPARE(engine.surface()->frameSize(), QSize(720, 576));
    QCOMPARE(engine.titleNumber(), 0);
    QCOMPARE(engine.chapterNumber(), 0);
    QCOMPARE(engine.titleLengthText(), QStringLiteral("00:00:00"));
    QCOMPARE(engine.elapsedTimeText(), QStringLiteral("00:00:00"));
    // playDisc() on a running disc changes nothing.
    QCOMPARE(int(engine.playDisc()), int(DvdStartResult::Ok));
    QCOMPARE(engine.titleNumber(), 0);
}

void TestVlcDvdEngine::menuKeysEnterTitleTwo() {
    VlcDvdEngine engine(discPath());
    QCOMPARE(int(engine.playDisc()), int(DvdStartResult::Ok));
    QVERIFY(waitForMenuHighlight(engine));
    engine.menuDown();
    engine.menuActivate();
    QVERIFY(waitForTitle(engine, 2));
    QCOMPARE(engine.titleLengthText(), QStringLiteral("00:00:08"));
    QCOMPARE(engine.chapterNumber(), 1);
    // The lists now describe title 2.
    QCOMPARE(engine.audioStreamCount(), 1);
    QCOMPARE(engine.subtitleStreamCount(), 0);
    QVERIFY(engine.elapsedTimeText().startsWith(QStringLiteral("00:00:0")));
    QVERIFY(engine.elapsedTimeText().endsWith(QStringLiteral("影片2")));
}

void TestVlcDvdEngine::titlesAndChapters() {
    auto engine = startedEngine();
    QVERIFY(engine);
    engine->playTitle(1); // straight after the start, before the disc menu even shows
    QVERIFY(waitForTitle(*engine, 1));
    QVERIFY(holdsSteadily([&] { return engine->chapterNumber() == 1; }, 2 * kWaitMs));
    QCOMPARE(engine->titleLengthText(), QStringLiteral("00:00:12"));

    // A chapter jump moves the time ahead faster than playing could. (libvlc estimates a DVD's time: it
    // shows the start of chapter 2, 4 s, as about 3.5 s, and a loaded machine plays slowly, so the check
    // is the leap, not a reading of 4 s.)
    QVERIFY(leapsAhead(*engine, [&] { engine->nextChapter(); }));
    QTRY_COMPARE_WITH_TIMEOUT(engine->chapterNumber(), 2, kWaitMs);

    QVERIFY(leapsAhead(*engine, [&] { engine->playChapter(3); }));
    QTRY_COMPARE_WITH_TIMEOUT(engine->chapterNumber(), 3, kWaitMs);

    engine->previousChapter();
    QTRY_COMPARE_WITH_TIMEOUT(engine->chapterNumber(), 2, kWaitMs);

    engine->playChapter(4); // title 1 has 3 chapters: ignored
    engine->playChapter(0);
    QTest::qWait(200);
    QCOMPARE(engine->chapterNumber(), 2);

    engine->playTitle(2);
    QVERIFY(waitForTitle(*engine, 2));
    QCOMPARE(engine->titleLengthText(), QStringLiteral("00:00:08"));
    engine->playTitle(3); // no such title: ignored
    engine->playTitle(0);
    QTest::qWait(200);
    QCOMPARE(engine->titleNumber(), 2);
}

void TestVlcDvdEngine::audioAndSubtitleStreams() {
    constexpr int rate = 48000;
    VlcDvdEngine engine(discPath());
    engine.mediaPlayer().captureAudio(rate, 2, 4);
    QCOMPARE(int(engine.playDisc()), int(DvdStartResult::Ok));
    engine.playTitle(1);
    QVERIFY(waitForTitle(engine, 1));
    QCOMPARE(engine.audioStreamCount(), 2);

    auto frequencyAfterASecond = [&] {
        engine.mediaPlayer().takeCapturedAudio();
        QVector<qint16> samples;
        const bool enough = QTest::qWaitFor(
            [&] {
                samples += engine.mediaPlayer().takeCapturedAudio();
                return samples.size() >= rate; // half a second of stereo
            },
            kWaitMs);
        return enough ? toneFrequency(samples, rate) : 0.0;
    };

    QTRY_COMPARE_WITH_TIMEOUT(engine.mediaPlayer().currentTrack(TrackKind::Audio), 0xbd80, kWaitMs);
    const double english = frequencyAfterASecond();
    QVERIFY2(qAbs(english - 440) < 40, qPrintable(QString::number(english)));

    engine.setAudioStreamNumber(1);
    QTRY_COMPARE_WITH_TIMEOUT(engine.mediaPlayer().currentTrack(TrackKind::Audio), 0xbd81, kWaitMs);
    QTest::qWait(300); // the decoder's queue of the first stream drains
    const double french = frequencyAfterASecond();
    QVERIFY2(qAbs(french - 880) < 60, qPrintable(QString::number(french)));

    engine.setAudioStreamNumber(2); // no third stream: unchanged
    QCOMPARE(engine.mediaPlayer().currentTrack(TrackKind::Audio), 0xbd81);

    QCOMPARE(engine.subtitleStreamCount(), 1);
    QCOMPARE(engine.mediaPlayer().currentTrack(TrackKind::Subtitle), -1); // off by default
    engine.setSubtitleStreamNumber(0);
    QTRY_COMPARE_WITH_TIMEOUT(engine.mediaPlayer().currentTrack(TrackKind::Subtitle), 0xbd20, kWaitMs);
    engine.setSubtitleStreamNumber(1);
    QCOMPARE(engine.mediaPlayer().currentTrack(TrackKind::Subtitle), 0xbd20);
}

void TestVlcDvdEngine::discMenuAndResume() {
    auto engine = startedEngine();
    QVERIFY(engine);
    engine->playFromTime(QStringLiteral("00:00:06 影片1"));
    QVERIFY(waitForTitle(*engine, 1));
    QVERIFY(holdsSteadily( // the chapter follows a jump a moment later
        [&] { return timeOf(engine->elapsedTimeText()) >= 6000 && engine->chapterNumber() == 2; },
        2 * kWaitMs));

    // The menu opened over a title suspends it: the texts keep describing it, frozen, so the window can
    // offer the way back.
    const QString before = engine->elapsedTimeText();
    engine->showDiscMenu(VlcDvdEngine::RootMenu);
    QTRY_COMPARE_WITH_TIMEOUT(engine->mediaPlayer().currentTitle(), 0, kWaitMs);
    QCOMPARE(engine->titleNumber(), 1);
    QCOMPARE(engine->chapterNumber(), 2);
    QCOMPARE(engine->titleLengthText(), QStringLiteral("00:00:12"));
    const QString inMenu = engine->elapsedTimeText();
    QVERIFY(inMenu.endsWith(QStringLiteral("影片1")));
    QVERIFY(qAbs(timeOf(inMenu) - timeOf(before)) <= 1000);
    QTest::qWait(300);
    QCOMPARE(engine->elapsedTimeText(), inMenu);

    engine->resumeFromMenu();
    QVERIFY(waitForTitle(*engine, 1));
    // The disc's resume lands on the start of the cell it left and the exact time follows; on a loaded
    // machine that second jump can come late, so allow twice the usual wait (the upper bound still holds).
    QTRY_VERIFY_WITH_TIMEOUT(timeOf(engine->elapsedTimeText()) >= 6000, 2 * kWaitMs);
    QVERIFY(timeOf(engine->elapsedTimeText()) < 9000);

    // Resuming twice, or with nothing to resume, does nothing.
    const int chapter = engine->chapterNumber();
    engine->resumeFromMenu();
    QCOMPARE(engine->titleNumber(), 1);
    QCOMPARE(engine->chapterNumber(), chapter);

    // The menu key in a sub-menu goes back to the root menu; during a title it does nothing.
    engine->menuReturn();
    QTest::qWait(200);
    QCOMPARE(engine->titleNumber(), 1);

    // Leaving the menu for another title gives the suspended one up: no way back to it any more.
    engine->showDiscMenu(VlcDvdEngine::RootMenu);
    QVERIFY(waitForMenuHighlight(*engine)); // keys act once the menu's buttons are up
    engine->menuDown();
    engine->menuActivate();
    QVERIFY(waitForTitle(*engine, 2));
    engine->resumeFromMenu();
    QTest::qWait(200);
    QCOMPARE(engine->titleNumber(), 2);
}

void TestVlcDvdEngine::playFromTimeTakesElapsedTexts() {
    auto engine = startedEngine();
    QVERIFY(engine);
    engine->playTitle(1);
    QVERIFY(waitForTitle(*engine, 1));
    engine->playChapter(2);
    QTRY_VERIFY_WITH_TIMEOUT(timeOf(engine->elapsedTimeText()) >= 5000, kWaitMs);
    const QString bookmark = engine->elapsedTimeText();
    QVERIFY(bookmark.endsWith(QStringLiteral("影片1")));

    // Recalled while the other title plays: back to the title and time of the bookmark.
    engine->playTitle(2);
    QVERIFY(waitForTitle(*engine, 2));
    engine->playFromTime(bookmark);
    QVERIFY(waitForTitle(*engine, 1));
    QTRY_VERIFY_WITH_TIMEOUT(timeOf(engine->elapsedTimeText()) >= timeOf(bookmark), kWaitMs);

    // A bare time means the title now playing.
    engine->playFromTime(QStringLiteral("00:00:10"));
    QTRY_VERIFY_WITH_TIMEOUT(timeOf(engine->elapsedTimeText()) >= 10000, kWaitMs);
    QCOMPARE(engine->titleNumber(), 1);

    // Texts that are no time are rejected: playback goes on where it was.
    engine->playFromTime(QStringLiteral("0"));
    engine->playFromTime(QString());
    engine->playFromTime(QStringLiteral("00:00:01 影片9"));
    QTest::qWait(200);
    QCOMPARE(engine->titleNumber(), 1);
    QVERIFY(timeOf(engine->elapsedTimeText()) >= 10000);
}

void TestVlcDvdEngine::pauseStopAndPlayAgain() {
    auto engine = startedEngine();
    QVERIFY(engine);
    engine->playTitle(1);
    QVERIFY(waitForTitle(*engine, 1));
    engine->pauseDisc();
    QTRY_COMPARE_WITH_TIMEOUT(engine->mediaPlayer().state(), velto::PlayerState::Paused, kWaitMs);
    const qint64 pausedAt = engine->mediaPlayer().timeMs();
    QTest::qWait(300);
    QCOMPARE(engine->mediaPlayer().timeMs(), pausedAt);
    QCOMPARE(engine->titleLengthText(), QStringLiteral("00:00:12")); // a paused title still counts

    QCOMPARE(int(engine->playDisc()), int(DvdStartResult::Ok));
    QTRY_VERIFY_WITH_TIMEOUT(engine->mediaPlayer().timeMs() > pausedAt, kWaitMs);
    QCOMPARE(engine->titleNumber(), 1);

    engine->stopDisc();
    QCOMPARE(engine->titleLengthText(), QStringLiteral("00:00:00"));
    QCOMPARE(engine->titleNumber(), 0);
    QVERIFY(!engine->mediaPlayer().isPlaying());

    // Played again, the disc starts over in its menu.
    QSignalSpy firstFrame(engine->surface(), &velto::VideoSurface::firstFrame);
    QCOMPARE(int(engine->playDisc()), int(DvdStartResult::Ok));
    QVERIFY(firstFrame.wait(kWaitMs));
    QCOMPARE(engine->titleNumber(), 0);

    engine->ejectDisc(); // a folder has no tray: the disc is closed all the same
    QCOMPARE(engine->titleCount(), 0);
    QVERIFY(!engine->mediaPlayer().hasMedium());
}

void TestVlcDvdEngine::scanning() {
    auto engine = startedEngine();
    QVERIFY(engine);
    engine->playFromTime(QStringLiteral("00:00:07 影片1"));
    QVERIFY(waitForTitle(*engine, 1));
    QTRY_VERIFY_WITH_TIMEOUT(engine->mediaPlayer().timeMs() >= 7000, kWaitMs);

    engine->scanBackward(5.0);
    QVERIFY(engine->isScanningBackward());
    QTRY_VERIFY_WITH_TIMEOUT(engine->mediaPlayer().timeMs() < 5000, kWaitMs);

    engine->scanForward(5.0);
    QVERIFY(!engine->isScanningBackward());
    QCOMPARE(engine->mediaPlayer().rate(), 5.0);

    QCOMPARE(int(engine->playDisc()), int(DvdStartResult::Ok)); // back to normal speed
    QCOMPARE(engine->mediaPlayer().rate(), 1.0);

    engine->showDiscMenu(VlcDvdEngine::RootMenu);
    QTRY_COMPARE_WITH_TIMEOUT(engine->mediaPlayer().currentTitle(), 0, kWaitMs);
    engine->scanBackward(5.0); // nothing to scan in a menu
    QVERIFY(!engine->isScanningBackward());
}

void TestVlcDvdEngine::snapshotWritesPicture() {
    QTemporaryDir pictures;
    VlcDvdEngine::Options options;
    options.picturesFolder = pictures.path() + QStringLiteral("/Pictures"); // made when missing
    VlcDvdEngine engine(discPath(), options);
    QSignalSpy firstFrame(engine.surface(), &velto::VideoSurface::firstFrame);
    QSignalSpy saved(&engine, &VlcDvdEngine::snapshotSaved);
    QCOMPARE(int(engine.playDisc()), int(DvdStartResult::Ok));
    QVERIFY(firstFrame.wait(kWaitMs));
    engine.takeSnapshot();
    engine.takeSnapshot(); // twice within the same millisecond must not overwrite the first
    QCOMPARE(saved.count(), 2);
    const QString first = saved.at(0).at(0).toString();
    const QString second = saved.at(1).at(0).toString();
    QVERIFY(first != second);
    QVERIFY(first.startsWith(options.picturesFolder + QStringLiteral("/VeltoDVD_")));
    QVERIFY(first.endsWith(QStringLiteral(".png")));
    const QImage picture(first);
    QCOMPARE(picture.size(), QSize(720, 576));
    QVERIFY(!QImage(second).isNull());
    QCOMPARE(engine.lastSnapshotPath(), second);
}

void TestVlcDvdEngine::volumeZoomAndDisplayRect() {
    VlcDvdEngine engine(discPath());
    QCOMPARE(engine.dvdVolume(), 0);
    QCOMPARE(engine.mediaPlayer().volume(), 100);
    engine.setDvdVolume(-2000);
    QCOMPARE(engine.dvdVolume(), -2000);
    QVERIFY(engine.mediaPlayer().volume() > 0 && engine.mediaPlayer().volume() < 100);
    const int quieter = engine.mediaPlayer().volume();
    engine.setDvdVolume(-4000);
    QVERIFY(engine.mediaPlayer().volume() < quieter);
    engine.setDvdVolume(-10000);
    QCOMPARE(engine.mediaPlayer().volume(), 0);
    engine.setDvdVolume(300); // above the loudest: the loudest
    QCOMPARE(engine.dvdVolume(), 0);

    QCOMPARE(engine.pointerMode(), 0);
    engine.setPointerMode(1);
    QCOMPARE(engine.surface()->zoom(), 1.5);
    engine.setPointerMode(1);
    QCOMPARE(engine.surface()->zoom(), 2.25);
    engine.setPointerMode(2);
    QCOMPARE(engine.pointerMode(), 2);
    QCOMPARE(engine.surface()->zoom(), 1.5);
    engine.setPointerMode(2);
    engine.setPointerMode(2); // never smaller than the whole picture
    QCOMPARE(engine.surface()->zoom(), 1.0);
    engine.setPointerMode(1);
    engine.setPointerMode(0);
    QCOMPARE(engine.surface()->zoom(), 1.0);
    engine.setPointerMode(7); // not a mode: ignored
    QCOMPARE(engine.pointerMode(), 0);

    QWidget window;
    engine.videoWidget()->setParent(&window);
    engine.setDisplayRect(QRect(240, 360, 5955, 4620));
    QCOMPARE(engine.displayRect(), QRect(240, 360, 5955, 4620));
    QCOMPARE(engine.videoWidget()->geometry(), QRect(16, 24, 397, 308));
    engine.videoWidget()->setParent(nullptr); // the engine keeps its widget
}

void TestVlcDvdEngine::angleSelection() {
    auto engine = startedEngine();
    QVERIFY(engine);
    engine->playFromTime(QStringLiteral("00:00:05 影片1"));
    QVERIFY(waitForTitle(*engine, 1));
    QCOMPARE(engine->angleCount(), 1);
    // The only angle is the one playing, and angles the title does not have are ignored.
    engine->setAngleNumber(0);
    engine->setAngleNumber(1);
    engine->setAngleNumber(-1);
    QCOMPARE(engine->currentAngle(), 1);
    QVERIFY(!engine->playsOneAngle());
    QCOMPARE(engine->titleNumber(), 1);
}

void TestVlcDvdEngine::angleSwitchKeepsTitleAndTime() {
    // dvdauthor writes no angle blocks, so the test disc is copied and its title table made to declare
    // two angles for title 1. The pictures of both angles are the same cells; what is checked is that
    // choosing an angle replays the title where the chosen angle is taken, at the same time, and that the
    // disc menu and the way back still work from there.
    QTemporaryDir copy;
    const QString videoTs = copy.path() + QStringLiteral("/VIDEO_TS");
    QVERIFY(QDir().mkpath(videoTs));
    const QDir source(discPath() + QStringLiteral("/VIDEO_TS"));
    for (const QString& name : source.entryList(QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), videoTs + QLatin1Char('/') + name));
    for (const char* name : {"VIDEO_TS.IFO", "VIDEO_TS.BUP"}) {
        QFile ifo(videoTs + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(ifo.open(QIODevice::ReadWrite));
        QVERIFY(ifo.seek(0xc4)); // sector of the title table
        const QByteArray pointer = ifo.read(4);
        const qint64 sector = (quint32(quint8(pointer[0])) << 24) | (quint32(quint8(pointer[1])) << 16) |
                              (quint32(quint8(pointer[2])) << 8) | quint32(quint8(pointer[3]));
        QVERIFY(ifo.seek(sector * 2048 + 8 + 1)); // title 1's angle count
        QVERIFY(ifo.write(QByteArray(1, char(2))) == 1);
    }

    VlcDvdEngine engine(copy.path());
    QCOMPARE(int(engine.playDisc()), int(DvdStartResult::Ok));
    engine.playFromTime(QStringLiteral("00:00:05 影片1"));
    QVERIFY(waitForTitle(engine, 1));
    QTRY_VERIFY_WITH_TIMEOUT(engine.mediaPlayer().timeMs() >= 5000, kWaitMs);
    QCOMPARE(engine.angleCount(), 2);

    engine.setAngleNumber(1);
    QCOMPARE(engine.currentAngle(), 2);
    QVERIFY(engine.playsOneAngle());
    QVERIFY(waitForTitle(engine, 1));
    QTRY_VERIFY_WITH_TIMEOUT(timeOf(engine.elapsedTimeText()) >= 5000, kWaitMs);
    QVERIFY(timeOf(engine.elapsedTimeText()) < 8000);
    QVERIFY(holdsSteadily([&] { return engine.chapterNumber() == 2; }, 2 * kWaitMs));
    QCOMPARE(engine.titleLengthText(), QStringLiteral("00:00:12"));
    QVERIFY(engine.mediaPlayer().source().options().contains(QStringLiteral(":dvdread-angle=2")));

    engine.nextChapter(); // chapters and titles go on working in that way of playing
    QTRY_COMPARE_WITH_TIMEOUT(engine.chapterNumber(), 3, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(timeOf(engine.elapsedTimeText()) >= 8000, kWaitMs);

    engine.showDiscMenu(VlcDvdEngine::RootMenu); // back to the access with menus
    QVERIFY(!engine.playsOneAngle());
    QTRY_COMPARE_WITH_TIMEOUT(engine.mediaPlayer().isPlaying(), true, kWaitMs);
    QCOMPARE(engine.mediaPlayer().currentTitle(), 0);
    QCOMPARE(engine.titleNumber(), 1); // suspended under the menu

    engine.resumeFromMenu(); // the chosen angle again, at the time the menu was opened
    QVERIFY(engine.playsOneAngle());
    QVERIFY(waitForTitle(engine, 1));
    QTRY_VERIFY_WITH_TIMEOUT(timeOf(engine.elapsedTimeText()) >= 8000, kWaitMs);

    engine.playTitle(2);
    QVERIFY(waitForTitle(engine, 2));
    QCOMPARE(engine.titleLengthText(), QStringLiteral("00:00:08"));
}

QTEST_MAIN(TestVlcDvdEngine)
#include "test_vlc_dvd_engine.moc"
