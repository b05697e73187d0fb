// MediaPlayer and VideoSurface against real libvlc and generated media: open outcomes, frames of the
// visible size with the right aspect, frame hand-out, mouse positions in picture pixels, and a surface
// that goes away while its player draws into it.
#include "core/media/media_instance.h"
#include "core/media/media_player.h"
#include "core/media/video_surface.h"
#include "support/steady_wait.h"
#include "support/test_media.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using namespace velto;

namespace {

QString media(const QString& name) {
    return velto::testing::mediaPath(name);
}

// Share of pixels that are not (near) black: a decoded test pattern is mostly coloured.
double colouredShare(const QImage& image) {
    qsizetype coloured = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            coloured += qGray(image.pixel(x, y)) > 24;
    return double(coloured) / ((image.height() + 3) / 4 * ((image.width() + 3) / 4));
}

// The smallest rectangle holding every pixel that is not (near) black: where a picture was painted on
// the black of the surface.
QRect paintedBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 24)
                box |= QRect(x, y, 1, 1);
    return box;
}

MediaSource sourceOf(const QString& name) {
    // The generated DVD folder goes through libvlc's DVD access with menus, the way the DVD engine opens it.
    if (name == "dvd")
        return MediaSource::fromLocation("dvd://" + media(name));
    MediaSource source = MediaSource::fromPath(media(name));
    if (name.endsWith(".mpg"))
        source.addOption(":demux=avformat");
    return source;
}

} // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensPlayableMediaAndDrawsVisibleSizedFrames_data();
    void opensPlayableMediaAndDrawsVisibleSizedFrames();
    void showsThePictureWithItsDisplayAspect_data();
    void showsThePictureWithItsDisplayAspect();
    void decidesUnplayableMediaQuickly_data();
    void decidesUnplayableMediaQuickly();
    void reportsMouseReleasesInPicturePixels();
    void paintsTheFrameItHandsOut();
    void stopDropsLateEventsAndClearsThePicture();
    void surfaceDestroyedWhilePlayingStopsThePlayer();
};

void TestMediaPlayer::initTestCase() {
    QVERIFY2(MediaInstance::get().isValid(), "libvlc did not start");
    QVERIFY(!MediaInstance::get().audioOutput().isEmpty());
    QVERIFY2(QFileInfo::exists(media("clip_mpeg1.mpg")),
             "generated media missing (tools/make_test_media.sh)");
}

void TestMediaPlayer::opensPlayableMediaAndDrawsVisibleSizedFrames_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QSize>("visible");
    // MPEG-1 is offered padded (320x256) by the decoder; H.264 720p too (1280x736).
    QTest::newRow("mpeg1 program stream") << "clip_mpeg1.mpg"
                                          << ":demux=avformat" << QSize(320, 240);
    QTest::newRow("h264 720p") << "clip_720p.mp4" << QString() << QSize(1280, 720);
}

void TestMediaPlayer::opensPlayableMediaAndDrawsVisibleSizedFrames() {
    QFETCH(QString, file);
    QFETCH(QString, option);
    QFETCH(QSize, visible);
    VideoSurface surface;
    surface.resize(640, 640);
    MediaPlayer player;
    player.setVideoSurface(&surface);
    QSignalSpy first(&surface, &VideoSurface::firstFrame);
    QSignalSpy decided(&player, &MediaPlayer::openDecided);

    MediaSource source = MediaSource::fromPath(media(file));
    if (!option.isEmpty())
        source.addOption(option);
    QVERIFY(player.open(source));
    player.play();
    QCOMPARE(player.waitOpenStatus(2000), OpenStatus::Playable);
    QVERIFY(first.wait(5000));
    QTRY_COMPARE(decided.count(), 1);
    QCOMPARE(decided.at(0).at(0).value<OpenStatus>(), OpenStatus::Playable);

    QCOMPARE(surface.frameSize(), visible);
    const QImage frame = surface.currentFrame();
    QCOMPARE(frame.size(), visible);
    QCOMPARE(frame.format(), QImage::Format_RGB32);
    QVERIFY2(colouredShare(frame) > 0.5, "the frame is mostly black: no picture was decoded into it");
    QVERIFY(surface.framesReceived() >= 1);

    // Letterboxed: full width of the square widget, centred vertically, with the picture's aspect.
    QCOMPARE(surface.displayAspect(), double(visible.width()) / visible.height());
    const QRect shown = surface.pictureRect();
    QCOMPARE(shown.width(), 640);
    QCOMPARE(shown.height(), qRound(640.0 * visible.height() / visible.width()));
    QCOMPARE(shown.center().y(), surface.rect().center().y());
    QCOMPARE(player.videoSize(), visible);
    QTRY_VERIFY(player.lengthMs() > 0);
}

void TestMediaPlayer::showsThePictureWithItsDisplayAspect_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<double>("aspect");
    // The DVD's 720x576 MPEG-2 picture declares 4:3 (pixels of 16:15); libvlc knows that only after its
    // decoder ran, later than the video output and the first frame appear. Square pixels would show it at
    // 5:4.
    QTest::newRow("dvd menu 720x576 4:3") << "dvd" << QSize(720, 576) << 4.0 / 3;
    QTest::newRow("mpeg1 320x240") << "clip_mpeg1.mpg" << QSize(320, 240) << 4.0 / 3;
    QTest::newRow("h264 1280x720") << "clip_720p.mp4" << QSize(1280, 720) << 16.0 / 9;
}

void TestMediaPlayer::showsThePictureWithItsDisplayAspect() {
    QFETCH(QString, name);
    QFETCH(QSize, frame);
    QFETCH(double, aspect);
    VideoSurface surface;
    surface.resize(640, 640);
    MediaPlayer player;
    player.setVideoSurface(&surface);
    QSignalSpy first(&surface, &VideoSurface::firstFrame);
    QVERIFY(player.open(sourceOf(name)));
    player.play();
    QVERIFY(first.wait(10000));
    QCOMPARE(surface.frameSize(), frame);

    auto near = [aspect](double value) { return qAbs(value / aspect - 1) < 0.01; };
    QTRY_VERIFY2_WITH_TIMEOUT(near(surface.displayAspect()),
                              qPrintable(QString::number(surface.displayAspect())), 3000);
    const QRect shown = surface.pictureRect();
    QVERIFY2(near(double(shown.width()) / shown.height()),
             qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    QCOMPARE(shown.width(), 640); // full width, bars above and below

    // What was painted: the picture fills exactly that rectangle, black around it.
    player.setPaused(true);
    const QImage painted = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect box = paintedBox(painted);
    QVERIFY2(near(double(box.width()) / box.height()),
             qPrintable(QStringLiteral("painted %1x%2").arg(box.width()).arg(box.height())));
    QCOMPARE(box, shown);
}

void TestMediaPlayer::decidesUnplayableMediaQuickly_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("text renamed .avi") << "bad/not_video.avi";
    QTest::newRow("missing file") << "bad/no_such_file.mpg";
}

void TestMediaPlayer::decidesUnplayableMediaQuickly() {
    QFETCH(QString, file);
    VideoSurface surface;
    MediaPlayer player;
    player.setVideoSurface(&surface);
    QSignalSpy ends(&player, &MediaPlayer::endReached);
    QSignalSpy errors(&player, &MediaPlayer::encounteredError);
    QVERIFY(player.open(MediaSource::fromPath(media(file))));
    player.play();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(player.waitOpenStatus(1000), OpenStatus::Failed);
    QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(ends.count() + errors.count() >= 1);
    QCOMPARE(surface.framesReceived(), quint64(0));
}

void TestMediaPlayer::reportsMouseReleasesInPicturePixels() {
    VideoSurface surface;
    surface.resize(640, 640); // picture 640x480 at y = 80
    MediaPlayer player;
    player.setVideoSurface(&surface);
    QSignalSpy first(&surface, &VideoSurface::firstFrame);
    player.open(MediaSource::fromPath(media("clip_mpeg1.mpg")).addOption(":demux=avformat"));
    player.play();
    QVERIFY(first.wait(5000));

    QSignalSpy released(&surface, &VideoSurface::mouseReleased);
    QTest::mouseRelease(&surface, Qt::RightButton, {}, QPoint(320, 320));
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(0, 80));
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(639, 5)); // on the black bar: clamped
    QCOMPARE(released.count(), 3);
    QCOMPARE(released.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(released.at(0).at(1).toPoint(), QPoint(160, 120));
    QCOMPARE(released.at(1).at(1).toPoint(), QPoint(0, 0));
    QCOMPARE(released.at(2).at(1).toPoint(), QPoint(319, 0));

    // Zoomed twice into the middle, the widget's centre is still the picture's centre, its corner a quarter.
    surface.setZoom(2.0);
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(0, 80));
    QCOMPARE(released.at(3).at(1).toPoint(), QPoint(80, 60));
}

void TestMediaPlayer::paintsTheFrameItHandsOut() {
    VideoSurface surface;
    surface.resize(320, 240);
    MediaPlayer player;
    player.setVideoSurface(&surface);
    QSignalSpy first(&surface, &VideoSurface::firstFrame);
    player.open(MediaSource::fromPath(media("clip_mpeg1.mpg")).addOption(":demux=avformat"));
    player.play();
    QVERIFY(first.wait(5000));
    player.setPaused(true);
    QTRY_COMPARE(player.state(), PlayerState::Paused);
    // libvlc may still show a frame it had queued after reporting the pause (and goes on redisplaying
    // the paused one): compare once the picture stays the same.
    QImage shown = surface.currentFrame();
    QVERIFY(velto::testing::holdsSteadily(
        [&] {
            const QImage now = surface.currentFrame();
            const bool still = now == shown;
            shown = now;
            return still;
        },
        5000, 300));
    const QImage frame = surface.currentFrame();

    // Unscaled: the frame is written straight into the painter's image, at the painter's offset.
    QImage shot(340, 250, QImage::Format_RGB32);
    shot.fill(Qt::magenta);
    surface.render(&shot, QPoint(20, 10));
    QCOMPARE(shot.copy(20, 10, 320, 240), frame);
    QCOMPARE(shot.pixel(5, 5), qRgb(255, 0, 255)); // nothing outside the widget was touched

    // Scaled twice as large inside a wider widget: black bars left and right, the picture in between.
    surface.resize(800, 480);
    const QImage scaled = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(surface.pictureRect(), QRect(80, 0, 640, 480));
    QCOMPARE(scaled.pixel(40, 240), qRgb(0, 0, 0));
    QCOMPARE(scaled.pixel(760, 240), qRgb(0, 0, 0));
    // Brought back to the frame's size, the picture is the frame (up to the two resamplings).
    const QImage back =
        scaled.copy(80, 0, 640, 480).scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const QRgb a = frame.pixel(x, y), b = back.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    difference /= 320.0 * 240 * 3;
    QVERIFY2(difference < 8, qPrintable(QString::number(difference)));

    // Repainting part of the widget (Qt clips the paint engine to it, as it does for a window partly
    // exposed or a sibling lying over the picture) converts the picture into an image of its own and
    // copies it: the same pixels as converted straight into the painter's image, nothing outside the part.
    QImage direct(800, 480, QImage::Format_RGB32);
    surface.render(&direct);
    QImage clipped(800, 480, QImage::Format_RGB32);
    clipped.fill(Qt::magenta);
    surface.render(&clipped, QPoint(), QRegion(0, 0, 400, 480));
    QCOMPARE(clipped.copy(0, 0, 400, 480), direct.copy(0, 0, 400, 480));
    QCOMPARE(clipped.pixel(500, 240), qRgb(255, 0, 255));
}

void TestMediaPlayer::stopDropsLateEventsAndClearsThePicture() {
    VideoSurface surface;
    MediaPlayer player;
    player.setVideoSurface(&surface);
    QSignalSpy first(&surface, &VideoSurface::firstFrame);
    player.open(MediaSource::fromPath(media("clip_mpeg1.mpg")).addOption(":demux=avformat"));
    player.play();
    QVERIFY(first.wait(5000));
    QTRY_COMPARE(player.state(), PlayerState::Playing);

    QSignalSpy times(&player, &MediaPlayer::timeChanged);
    QSignalSpy states(&player, &MediaPlayer::stateChanged);
    player.stop();
    QCOMPARE(player.state(), PlayerState::Stopped);
    QVERIFY(surface.currentFrame().isNull());
    // Events libvlc posted before stop() returned must not arrive afterwards.
    const int statesAfterStop = states.count();
    QCoreApplication::processEvents();
    QCOMPARE(times.count(), 0);
    QCOMPARE(states.count(), statesAfterStop);

    // The same medium plays again from its start.
    QSignalSpy again(&surface, &VideoSurface::firstFrame);
    player.play();
    QVERIFY(again.wait(5000));
    QTRY_COMPARE(player.state(), PlayerState::Playing);
    QVERIFY(player.timeMs() < 2000);
}

void TestMediaPlayer::surfaceDestroyedWhilePlayingStopsThePlayer() {
    MediaPlayer player;
    auto* surface = new VideoSurface;
    player.setVideoSurface(surface);
    QSignalSpy first(surface, &VideoSurface::firstFrame);
    player.open(MediaSource::fromPath(media("clip_720p.mp4")));
    player.play();
    QVERIFY(first.wait(5000));
    delete surface; // libvlc is still decoding into it
    QCOMPARE(player.videoSurface(), nullptr);
    QCOMPARE(player.state(), PlayerState::Stopped);
    // Without a surface the next medium plays without video and nothing draws anywhere.
    QSignalSpy playing(&player, &MediaPlayer::playing);
    player.open(MediaSource::fromPath(media("clip_720p.mp4")));
    player.play();
    QVERIFY(playing.wait(5000));
    QVERIFY(!player.hasVideoOutput());
}

QTEST_MAIN(TestMediaPlayer)
#include "test_media_player.moc"
