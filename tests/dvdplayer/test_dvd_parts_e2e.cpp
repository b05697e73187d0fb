// The lists, bookmarks and full-screen bar end to end: the composition root with its parts on the real libvlc
// engine and the generated DVD (title 1: 12 s, 3 chapters, audio en 440 Hz + fr 880 Hz; title 2: 8 s,
// 2 chapters). The full-screen band is checked on a real X server: under the offscreen platform the test
// runs itself again under xvfb-run.
#include "core/media/media_player.h"
#include "core/platform/settings_store.h"
#include "dvdplayer/app/dvd_player_app.h"
#include "dvdplayer/app/dvd_player_parts.h"
#include "dvdplayer/engine/vlc_dvd_engine.h"
#include "dvdplayer/windows/dvd_bookmarks.h"
#include "dvdplayer/windows/dvd_button_strip.h"
#include "dvdplayer/windows/dvd_commands.h"
#include "dvdplayer/windows/dvd_full_screen_bar.h"
#include "dvdplayer/windows/dvd_full_screen_bar_host.h"
#include "dvdplayer/windows/dvd_main_window.h"
#include "dvdplayer/windows/dvd_mode_switcher.h"
#include "dvdplayer/windows/dvd_selection_lists.h"
#include "support/steady_wait.h"
#include "support/test_media.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace velto;

namespace {

constexpr int kWaitMs = 10000;

// Seconds of an "hh:mm:ss..." text.
int secondsOf(const QString& text) {
    const QStringList parts = text.left(8).split(':');
    return parts.size() == 3 ? parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt() : -1;
}

// Frequency of the left channel from its zero crossings.
double toneFrequency(const QVector<qint16>& interleaved, int sampleRate) {
    int crossings = 0;
    const qsizetype frames = interleaved.size() / 2;
    for (qsizetype i = 1; i < frames; ++i)
        crossings += (interleaved[2 * (i - 1)] < 0) != (interleaved[2 * i] < 0) ? 1 : 0;
    return frames > 0 ? crossings / 2.0 / (double(frames) / sampleRate) : 0;
}

void clickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// One run of the program: engine, composition root and its parts over a settings folder.
struct Player {
    VlcDvdEngine engine{testing::mediaPath(QStringLiteral("dvd"))};
    SettingsStore settings;
    DvdPlayerApp app{engine, settings};
    DvdPlayerParts parts = installDvdPlayerParts(app);

    explicit Player(const QString& settingsFolder) : settings(settingsFolder) {
        app.setCloseSignal([] {});
        app.setReporter(
            [](QWidget*, const QString& text) { qWarning("start-up report: %s", qPrintable(text)); });
    }
    DvdMainWindow& window() { return *app.mainWindow(); }
    QListWidget* list(DvdList which) { return parts.lists->list(which); }

    bool waitForTitle(int title) {
        return QTest::qWaitFor(
            [&] {
                return window().titleNumberLabel()->text() == QString::number(title) && !window().isIdle();
            },
            kWaitMs);
    }
    // Title `row + 1` chosen from the skin's title list.
    bool playTitleFromList(int row) {
        app.commands().dispatchSkin(7);
        if (list(DvdList::Titles)->isHidden())
            return false;
        clickRow(list(DvdList::Titles), row);
        return waitForTitle(row + 1);
    }
};

} // namespace

class TestDvdPartsE2e : public QObject {
    Q_OBJECT
private slots:
    void init() { folder_.reset(new QTemporaryDir); }

    void titleListPlaysTitleTwoAndOpensItsChapters() {
        Player p(folder_->path());
        QVERIFY(p.app.start());
        p.app.commands().dispatchSkin(7);
        QListWidget* titles = p.list(DvdList::Titles);
        QCOMPARE(rows(titles), (QStringList{"影片1", "影片2"}));
        clickRow(titles, 1);
        QVERIFY(p.waitForTitle(2));
        QCOMPARE(p.window().titleLengthText(), QStringLiteral("00:00:08"));
        QListWidget* chapters = p.list(DvdList::Chapters);
        QVERIFY(!chapters->isHidden());
        QVERIFY(titles->isHidden());
        QCOMPARE(rows(chapters), (QStringList{"章节1", "章节2"}));

        clickRow(chapters, 1);
        QVERIFY(chapters->isHidden());
        QVERIFY(QTest::qWaitFor([&] { return p.window().chapterNumberLabel()->text() == QLatin1String("2"); },
                                kWaitMs));
        QCOMPARE(p.window().titleNumberLabel()->text(), QStringLiteral("2"));
    }

    void audioListSwitchesTheAudioStream() {
        constexpr int rate = 48000;
        Player p(folder_->path());
        p.engine.mediaPlayer().captureAudio(rate, 2, 4);
        QVERIFY(p.app.start());
        QVERIFY(p.playTitleFromList(0));
        MediaPlayer& player = p.engine.mediaPlayer();
        QTRY_COMPARE_WITH_TIMEOUT(player.currentTrack(TrackKind::Audio), 0xbd80, kWaitMs);

        // From the settings strip of the free window, as a user reaches it.
        p.app.commands().dispatchSkin(29);
        p.app.commands().openSettingsStrip(DvdSource::Strip);
        QWidget* audioKey = p.parts.modes->settingsStrip()->findChild<QWidget*>(QStringLiteral("Label25"));
        QTest::mouseClick(audioKey, Qt::LeftButton);
        QListWidget* audio = p.list(DvdList::Audio);
        QVERIFY(!audio->isHidden());
        QCOMPARE(rows(audio), (QStringList{"音频控制1", "音频控制2"}));
        clickRow(audio, 1);
        QVERIFY(audio->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(player.currentTrack(TrackKind::Audio), 0xbd81, kWaitMs);

        // What a speaker gets now is the French stream's 880 Hz.
        QTest::qWait(300);
        player.takeCapturedAudio();
        QVector<qint16> samples;
        QVERIFY(QTest::qWaitFor(
            [&] {
                samples += player.takeCapturedAudio();
                return samples.size() >= rate;
            },
            kWaitMs));
        const double hz = toneFrequency(samples, rate);
        QVERIFY2(qAbs(hz - 880) < 60, qPrintable(QString::number(hz)));
    }

    void bookmarkOfTitleOneIsRecalledAfterARestart() {
        QString stored;
        {
            Player first(folder_->path());
            QVERIFY(first.app.start());
            QVERIFY(first.playTitleFromList(0));
            // libvlc estimates a DVD's time and has been seen to step back by two seconds under load:
            // bookmark a reading that holds, in the middle of chapter 2.
            QVERIFY(velto::testing::holdsSteadily(
                [&] { return secondsOf(first.engine.elapsedTimeText()) >= 6; }, kWaitMs));
            first.parts.bookmarks->addAction()->trigger();
            stored =
                first.settings.read(QStringLiteral("dvd"), QStringLiteral("dvdfm"), QStringLiteral("yx1"));
            QVERIFY2(secondsOf(stored) >= 5, qPrintable(stored));
            QCOMPARE(
                first.settings.read(QStringLiteral("dvd"), QStringLiteral("shuqian"), QStringLiteral("yx")),
                QStringLiteral("1"));
        }

        Player second(folder_->path());
        QVERIFY(second.app.start());
        QAction* item = second.parts.bookmarks->slotAction(1);
        QVERIFY(item->isVisible());
        QCOMPARE(item->text(), DvdBookmarks::slotLabel(1) + stored);
        // Elsewhere on the disc first: title 2.
        QVERIFY(second.playTitleFromList(1));
        item->trigger();
        QVERIFY(second.waitForTitle(1));
        // The title starts at its beginning and the stored time follows once it has settled: within 5 s,
        // sooner than playing from the start could reach it.
        const bool landed = velto::testing::holdsSteadily(
            [&] {
                const int at = secondsOf(second.engine.elapsedTimeText());
                return at >= secondsOf(stored) && at <= secondsOf(stored) + 2;
            },
            5000);
        QVERIFY2(landed, qPrintable(second.engine.elapsedTimeText() + " for " + stored));
        // 4..8 s is chapter 2.
        QTRY_COMPARE_WITH_TIMEOUT(second.window().chapterNumberLabel()->text(), QStringLiteral("2"), kWaitMs);
    }

    void fullScreenBandOpensWhenThePointerTouchesIt() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            runUnderXvfb("fullScreenBandOpensWhenThePointerTouchesIt");
        else
            fullScreenBandOnX11();
    }

private:
    // Runs one test function of this program on a virtual X server of its own.
    void runUnderXvfb(const char* function) {
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (xvfbRun.isEmpty())
            QSKIP("xvfb-run is not installed");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("VELTO_MEDIA_DIR"), testing::mediaDir());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(xvfbRun,
                    {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24"),
                     QCoreApplication::applicationFilePath(), QString::fromLatin1(function)});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestDvdPartsE2e::fullScreenBandOpensWhenThePointerTouchesIt"),
                 output.constData());
    }

    void fullScreenBandOnX11() {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->geometry();
        QCursor::setPos(area.center());
        Player p(folder_->path());
        QVERIFY(p.app.start());
        QVERIFY(p.playTitleFromList(0));
        DvdFullScreenBarHost& host = p.parts.modes->barHost();
        QVERIFY(host.bar()); // the time writes have made it, hidden
        QVERIFY(!host.isShowing());

        p.app.commands().dispatchSkin(3);
        DvdFullScreenBar* bar = host.bar();
        QVERIFY(host.isShowing());
        // Its hide timer parks it at once: the pointer is far below.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->hideTimer().isActive(), kWaitMs);
        QCOMPARE(bar->geometry(), QRect(area.left(), -42, area.width(), 44));
        QVERIFY(QTest::qWaitForWindowExposed(bar));
        QTest::qWait(300);

        // The screen shows the band's two rows at its top edge, and the picture below them.
        const QImage artwork = bar->face()->pixmap().toImage();
        QImage shot = screen->grabWindow(0).toImage();
        saveShot(shot, "dvd_bar_parked.png");
        QCOMPARE(QColor(shot.pixel(300, 0)), QColor(artwork.pixel(300, 42)));
        QCOMPARE(QColor(shot.pixel(300, 1)), QColor(artwork.pixel(300, 43)));
        QVERIFY(QColor(shot.pixel(300, 3)) != QColor(artwork.pixel(300, 43)));

        // Touching the band opens the bar over the picture, topmost.
        QCursor::setPos(300, 0);
        QTRY_COMPARE_WITH_TIMEOUT(bar->geometry(), QRect(area.left(), 0, area.width(), 42), kWaitMs);
        QVERIFY(bar->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QTest::qWait(300);
        shot = screen->grabWindow(0).toImage();
        saveShot(shot, "dvd_bar_open.png");
        for (const QPoint at : {QPoint(90, 10), QPoint(500, 20), QPoint(700, 5)})
            QCOMPARE(QColor(shot.pixel(at)), QColor(artwork.pixel(at)));

        // Just below it the bar stays; further down it slides away and parks again.
        QCursor::setPos(300, 52);
        QTest::qWait(200);
        QCOMPARE(bar->geometry().top(), 0);
        QCursor::setPos(300, 400);
        QTRY_COMPARE_WITH_TIMEOUT(bar->geometry().top(), -42, kWaitMs);
    }

    static void saveShot(const QImage& shot, const char* name) {
        const QByteArray folder = qgetenv("VELTO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            shot.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_MAIN(TestDvdPartsE2e)
#include "test_dvd_parts_e2e.moc"
