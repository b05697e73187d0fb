/*
 * Tests the timed notice windows: where a notice spec places its window in twips, how a window
 * loads its picture, mask, shape and timer, and how a NoticeBoard shows, hides and unloads windows
 * by design name. Board tests drive expiry through timeoutForTest instead of waiting for the
 * timer. Ended windows are removed through deferred deletion, so those tests call flushDeletes
 * before checking that a QPointer has gone null. A few helpers build specs whose picture files do
 * not exist, so the text-drawing fallback is used unless a test writes real pictures.
 */
#include "core/text/twips.h"
#include "core/windows/notice_window.h"
#include "core/windows/topmost.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Lets NoticeSpec travel through QVariant, which QTest::addColumn needs for the placement data
// rows.
Q_DECLARE_METATYPE(velto::NoticeSpec)

using namespace velto;

namespace {

// Builds a spec with picture and mask paths that never exist, so the window falls back to drawing
// the text; mask is the size in pixels, k the margin and gap the bottom gap, both in twips.
NoticeSpec skinNotice(const QString& name, const QString& text, QSize mask, int k, int gap = 1000) {
    NoticeSpec spec;
    spec.designName = name;
    spec.text = text;
    spec.picturePath = "notices/does-not-exist-" + name + ".png";
    spec.maskPath = "notices/does-not-exist-" + name + "-mask.png";
    spec.maskSize = mask;
    spec.marginTwips = k;
    spec.bottomGapTwips = gap;
    return spec;
}

// Like skinNotice with a 500 twip bottom gap, but with an explicit design size in twips and
// topmost turned off.
NoticeSpec dvdNotice(const QString& name, QSize designTwips, int k) {
    NoticeSpec spec = skinNotice(name, "播放", QSize(83, 46), k, 500);
    spec.designSizeTwips = designTwips;
    spec.topmost = false;
    return spec;
}

// Deletes windows queued with deleteLater, so QPointer checks after an unload see the window
// really gone.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Primary screen size in twips, for computing the same placement a window would use on the real
// screen.
QSize screenTwips() { return QGuiApplication::primaryScreen()->geometry().size() * kTwipsPerPixel; }

} // namespace

class TestNoticeWindow : public QObject {
    Q_OBJECT
private slots:
    // Each row's expected x is the design width minus the margin; for example 83 px * 15 = 1245
    // twips - 500 = 745. Its expected y is the screen height minus the design height minus the
    // bottom gap. DVD rows use their explicit design size instead of the mask size.
    void placement_data() {
        QTest::addColumn<NoticeSpec>("spec");
        QTest::addColumn<QPoint>("expected"); // for a 1024 x 768 pixel screen
        // 768 pixels at 15 twips each.
        const int h = 768 * 15;
        QTest::newRow("play") << skinNotice("Form3", "播放", {83, 46}, 500) << QPoint(745, h - 690 - 1000);
        QTest::newRow("rewind sits lower") << skinNotice("Form9", "快退", {83, 46}, 500, 750)
                                           << QPoint(745, h - 690 - 750);
        QTest::newRow("previous chapter") << skinNotice("Form10", "上一章节", {142, 34}, 1500)
                                          << QPoint(630, h - 510 - 1000);
        QTest::newRow("dvd play") << dvdNotice("Form5", {1290, 720}, 500) << QPoint(790, h - 720 - 500);
        QTest::newRow("dvd previous") << dvdNotice("Form7", {2160, 540}, 1500) << QPoint(660, h - 540 - 500);
        QTest::newRow("dvd next") << dvdNotice("Form8", {2175, 540}, 1500) << QPoint(675, h - 540 - 500);
        QTest::newRow("dvd forward") << dvdNotice("Form9", {1275, 705}, 500) << QPoint(775, h - 705 - 500);
        QTest::newRow("dvd pause") << dvdNotice("Form10", {1305, 750}, 500) << QPoint(805, h - 750 - 500);
    }
    // Uses a fixed 1024 x 768 pixel screen, so the result does not depend on the test machine.
    void placement() {
        QFETCH(NoticeSpec, spec);
        QFETCH(QPoint, expected);
        QCOMPARE(noticePlacementTwips(spec, QSize(1024 * 15, 768 * 15)), expected);
    }

    // Writes an 83 x 46 picture and a matching mask with a 30 x 20 white rectangle, then checks
    // that the window takes its size from the mask file, its shape from the mask's white pixels
    // and its look from the picture.
    void loadPlacesSizesAndShapes() {
        QTemporaryDir dir;
        QImage shown(83, 46, QImage::Format_RGB32);
        shown.fill(Qt::black);
        QImage mask = shown;
        QPainter(&shown).fillRect(10, 10, 30, 20, Qt::green);
        QPainter(&mask).fillRect(10, 10, 30, 20, Qt::white);
        QVERIFY(shown.save(dir.filePath("play.png")));
        QVERIFY(mask.save(dir.filePath("play-mask.png")));
        // The spec's 10 x 10 mask size is deliberately wrong, to prove the loaded mask's own size
        // wins.
        NoticeSpec spec = skinNotice("Form3", "播放", {10, 10}, 500);
        spec.picturePath = dir.filePath("play.png");
        spec.maskPath = dir.filePath("play-mask.png");

        NoticeWindow notice(spec);
        QCOMPARE(notice.objectName(), QString("Form3"));
        QCOMPARE(notice.size(), QSize(83, 46)); // the mask's size, not the design-size fallback
        // Placement used the design size: the mask picture's size in twips when none is given.
        spec.maskSize = QSize(83, 46);
        const QPoint twips = noticePlacementTwips(spec, screenTwips());
        QCOMPARE(notice.pos(), QPoint(twipsToPixels(twips.x()), twipsToPixels(twips.y())));
        QCOMPARE(notice.shapeRegion(), QRegion(10, 10, 30, 20));
        QCOMPARE(notice.picture().toImage().pixel(20, 20), qRgb(0, 255, 0));
        QVERIFY(isTopmost(&notice));
        QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
        // Loading does not start the timer; only showing does. The default interval is 2000 ms.
        QVERIFY(!notice.timer()->isActive());
        QCOMPARE(notice.timer()->interval(), 2000);
    }

    // With no picture files, the text is drawn in a green colour, and the shape follows the drawn
    // letters, so it is narrower than the full 83 pixel width.
    void missingPicturesDrawTheText() {
        NoticeWindow notice(skinNotice("Form13", "暂停", {83, 46}, 500));
        QCOMPARE(notice.size(), QSize(83, 46));
        const QImage shown = notice.picture().toImage();
        bool green = false;
        for (int y = 0; y < shown.height() && !green; ++y)
            for (int x = 0; x < shown.width() && !green; ++x)
                green = qGreen(shown.pixel(x, y)) > 128 && qRed(shown.pixel(x, y)) < 64;
        QVERIFY(green);
        QVERIFY(!notice.shapeRegion().isEmpty()); // cut to the drawn letters
        QVERIFY(notice.shapeRegion().boundingRect().width() < 83);
    }

    // dvdNotice turns topmost off; its window is still placed from the explicit design size.
    void dvdNoticeIsNotTopmost() {
        NoticeWindow notice(dvdNotice("Form5", {1290, 720}, 500));
        QVERIFY(!isTopmost(&notice));
        const QPoint twips = noticePlacementTwips(notice.spec(), screenTwips());
        QCOMPARE(notice.pos(), QPoint(twipsToPixels(twips.x()), twipsToPixels(twips.y())));
    }

    // Two loaded notices run their own timers: ending one emits unloaded with its name, unloads
    // only it and deletes only its window.
    void twoNoticesEndSeparately() {
        NoticeBoard board({skinNotice("Form3", "播放", {83, 46}, 500), skinNotice("Form13", "暂停", {83, 46}, 500)});
        QSignalSpy unloaded(&board, &NoticeBoard::unloaded);
        QPointer<NoticeWindow> play = board.show("Form3");
        QPointer<NoticeWindow> pause = board.show("Form13");
        QVERIFY(play && pause && play != pause);
        QVERIFY(play->isVisible() && pause->isVisible());
        QVERIFY(play->timer()->isActive() && pause->timer()->isActive());

        play->timeoutForTest();
        QCOMPARE(unloaded.count(), 1);
        // The first argument of unloaded is the design name.
        QCOMPARE(unloaded.at(0).at(0).toString(), QString("Form3"));
        QVERIFY(!board.isLoaded("Form3"));
        flushDeletes();
        QVERIFY(play.isNull());
        QVERIFY(pause && pause->isVisible() && pause->timer()->isActive());

        pause->timeoutForTest();
        flushDeletes();
        QVERIFY(pause.isNull());
        QCOMPARE(unloaded.count(), 2);
    }

    // After an unload, showing the same name builds a new window; the ended window's mark is sent
    // as the second argument of unloaded.
    void showAgainLoadsAFreshWindow() {
        NoticeBoard board({skinNotice("Form3", "播放", {83, 46}, 500)});
        QSignalSpy unloaded(&board, &NoticeBoard::unloaded);
        NoticeWindow* first = board.show("Form3");
        first->setMark("1");
        first->timeoutForTest();
        QCOMPARE(unloaded.at(0).at(1).toString(), QString("1")); // the showing's mark goes with it
        NoticeWindow* second = board.show("Form3");
        QVERIFY(second != nullptr && board.notice("Form3") == second);
        QCOMPARE(second->mark(), QString()); // a new load is unmarked
        QVERIFY(second->isVisible());
        flushDeletes();
        QCOMPARE(board.notice("Form3"), second);
    }

    // Switches the timer to precise and restarts it, so that after 120 ms the remaining time
    // (about 1880 ms) shows whether a second show restarted it.
    void repeatedShowKeepsTheRunningTimer() {
        NoticeBoard board({skinNotice("Form12", "快进", {83, 46}, 500)});
        NoticeWindow* notice = board.show("Form12");
        notice->timer()->setTimerType(Qt::PreciseTimer);
        notice->timer()->start(); // measure from a precise start
        const QPoint place = notice->pos();
        QTest::qWait(120);
        QCOMPARE(board.show("Form12"), notice); // no second window ...
        QCOMPARE(notice->pos(), place);         // ... and it does not move
        QVERIFY(notice->timer()->isActive());
        // A restart would leave close to 2000 ms; anything under 1950 means the original countdown
        // kept running.
        QVERIFY2(notice->timer()->remainingTime() < 1950, "the running timer was restarted");

        // A stopped timer starts again from 0.
        notice->timer()->stop();
        board.show("Form12");
        QVERIFY(notice->timer()->isActive());
        QVERIFY(notice->timer()->remainingTime() > 1950);
    }

    // Changes the running interval to 1000 ms; a timeout fired at that interval is ignored:
    // nothing unloads and the window stays visible.
    void otherIntervalIsIgnored() {
        NoticeBoard board({skinNotice("Form14", "停止", {83, 46}, 500)});
        QSignalSpy unloaded(&board, &NoticeBoard::unloaded);
        NoticeWindow* notice = board.show("Form14");
        notice->timer()->setInterval(1000);
        notice->timeoutForTest();
        QCOMPARE(unloaded.count(), 0);
        QVERIFY(notice->isVisible());
    }

    // With hideOnTimeout set, a timeout hides the window, stops its timer and emits
    // hiddenAfterTimeout, but the board keeps the same window loaded and shows it again.
    void hideVariantStaysLoaded() {
        NoticeSpec rewind = skinNotice("Form9", "快退", {83, 46}, 500, 750);
        rewind.hideOnTimeout = true;
        NoticeBoard board({rewind});
        QSignalSpy unloaded(&board, &NoticeBoard::unloaded);
        NoticeWindow* notice = board.show("Form9");
        QSignalSpy hidden(notice, &NoticeWindow::hiddenAfterTimeout);
        notice->timeoutForTest();
        flushDeletes();
        QCOMPARE(board.notice("Form9"), notice);
        QVERIFY(!notice->isVisible());
        QVERIFY(!notice->timer()->isActive());
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(unloaded.count(), 0);
        QCOMPARE(board.show("Form9"), notice);
        QVERIFY(notice->isVisible() && notice->timer()->isActive());
    }

    void ownerStepsRunWhileTheWindowExists() {
        NoticeBoard board({skinNotice("Form15", "推出", {83, 46}, 500)});
        QPointer<NoticeWindow> first = board.show("Form15");
        bool firstAlive = false;
        QPointer<NoticeWindow> second;
        // The owner's steps run with the ended window still there, and may show the notice again: that
        // loads a new window (the eject notice closes windows the user may have reopened meanwhile).
        connect(&board, &NoticeBoard::unloaded, this, [&](const QString& name) {
            firstAlive = !first.isNull();
            second = board.show(name);
        });
        first->timeoutForTest();
        QVERIFY(firstAlive);
        QVERIFY(second && second != first);
        QCOMPARE(board.notice("Form15"), second.data());
        flushDeletes();
        QVERIFY(first.isNull());
        QVERIFY(second && second->isVisible());
    }

    // A program's design table: each row's own values over the shared ones, pictures under the folder,
    // and the row of a notice (the first row for one the table lacks).
    void specsFromADesignTable() {
        // Missing has no row, to test the fallback of noticeDesignOf.
        enum class Key { A, B, Missing };
        // Row fields in order: key, design name, text, picture base name, mask size, margin and an
        // optional design size in twips.
        const NoticeDesign<Key> designs[] = {
            {Key::A, "Form3", "播放", "play", {83, 46}, 500},
            {Key::B, "Form10", "上一章节", "previous", {142, 34}, 1500, {2160, 540}},
        };
        // Shared values copied into every generated spec.
        NoticeSpec common;
        common.bottomGapTwips = 500;
        common.topmost = false;
        common.hideOnTimeout = true;
        common.intervalMs = 1000;
        const QList<NoticeSpec> specs = noticeSpecsFromDesigns(designs, "prog/notices", common);
        QCOMPARE(specs.size(), 2);
        const NoticeSpec& b = specs[1];
        QCOMPARE(specs[0].designName, QString("Form3"));
        QCOMPARE(b.designName, QString("Form10"));
        QCOMPARE(b.text, QString("上一章节"));
        // The picture is folder/base.png and the mask is folder/base_mask.png.
        QCOMPARE(b.picturePath, QString("prog/notices/previous.png"));
        QCOMPARE(b.maskPath, QString("prog/notices/previous_mask.png"));
        QCOMPARE(b.maskSize, QSize(142, 34));
        QCOMPARE(b.marginTwips, 1500);
        QCOMPARE(b.designSizeTwips, QSize(2160, 540));
        // A row without a design size leaves it empty, so placement falls back to the mask size.
        QVERIFY(specs[0].designSizeTwips.isEmpty());
        for (const NoticeSpec& spec : specs) {
            QCOMPARE(spec.bottomGapTwips, 500);
            QVERIFY(!spec.topmost);
            QVERIFY(spec.hideOnTimeout);
            QCOMPARE(spec.intervalMs, 1000);
        }
        QCOMPARE(QString(noticeDesignOf(designs, Key::B).designName), QString("Form10"));
        // A key missing from the table gives the first row.
        QCOMPARE(QString(noticeDesignOf(designs, Key::Missing).designName), QString("Form3"));
    }

    // Unknown names show nothing, and unloading a name that is not loaded does nothing.
    void unknownAndExplicitUnload() {
        NoticeBoard board({skinNotice("Form3", "播放", {83, 46}, 500)});
        QCOMPARE(board.show("Form99"), nullptr);
        QPointer<NoticeWindow> notice = board.show("Form3");
        board.unload("Form3");
        QVERIFY(!board.isLoaded("Form3"));
        flushDeletes();
        QVERIFY(notice.isNull());
        board.unload("Form3"); // nothing loaded: nothing happens
    }
};

QTEST_MAIN(TestNoticeWindow)
#include "test_notice_window.moc"
