// The eight DVD notices: their design values, where they stand on the screen, one window per notice, and
// unloading when their timer ends.
#include "core/text/twips.h"
#include "core/windows/topmost.h"
#include "dvdplayer/windows/dvd_notices.h"
#include "support/notice_lookup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace velto;

Q_DECLARE_METATYPE(velto::DvdNotice)

namespace {

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

NoticeSpec specOf(DvdNotice notice) {
    return testing::noticeSpecNamed(dvdNoticeSpecs(), dvdNoticeDesignName(notice));
}

} // namespace

class TestDvdNotices : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { flushDeletes(); }

    // Left edge = design width - K: 660 and 675 twips for the wide notices, 775 to 805 for the others;
    // top = screen height - design height - 500.
    void placement_data() {
        QTest::addColumn<DvdNotice>("notice");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("designHeight");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("play") << DvdNotice::Play << "Form5"
                              << "播放" << 790 << 720 << QSize(83, 46);
        QTest::newRow("rewind") << DvdNotice::Rewind << "Form6"
                                << "快退" << 790 << 735 << QSize(83, 46);
        QTest::newRow("previous") << DvdNotice::Previous << "Form7"
                                  << "上一章节" << 660 << 540 << QSize(142, 34);
        QTest::newRow("next") << DvdNotice::Next << "Form8"
                              << "下一章节" << 675 << 540 << QSize(142, 34);
        QTest::newRow("forward") << DvdNotice::FastForward << "Form9"
                                 << "快进" << 775 << 705 << QSize(83, 46);
        QTest::newRow("pause") << DvdNotice::Pause << "Form10"
                               << "暂停" << 805 << 750 << QSize(83, 46);
        QTest::newRow("stop") << DvdNotice::Stop << "Form11"
                              << "停止" << 805 << 735 << QSize(83, 46);
        QTest::newRow("eject") << DvdNotice::Eject << "Form12"
                               << "推出" << 775 << 720 << QSize(83, 46);
    }
    void placement() {
        QFETCH(DvdNotice, notice);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, left);
        QFETCH(int, designHeight);
        QFETCH(QSize, pixels);
        const NoticeSpec spec = specOf(notice);
        QCOMPARE(spec.designName, name);
        QCOMPARE(spec.text, text);
        QVERIFY(!spec.topmost);
        QVERIFY(!spec.hideOnTimeout);
        QCOMPARE(spec.intervalMs, 2000);
        const QSize screenTwips(1024 * kTwipsPerPixel, 768 * kTwipsPerPixel);
        QCOMPARE(noticePlacementTwips(spec, screenTwips), QPoint(left, 768 * 15 - designHeight - 500));

        // The loaded window: at that place on this screen, sized to its mask picture, cut to the letters,
        // an ordinary (not topmost) window.
        DvdNotices notices;
        notices.show(notice);
        NoticeWindow* w = notices.window(notice);
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(w->pos(),
                 QPoint(twipsToPixels(left), twipsToPixels(screen.height() * 15 - designHeight - 500)));
        QCOMPARE(w->size(), pixels);
        QVERIFY(!w->shapeRegion().isEmpty());
        QVERIFY(!w->shapeRegion().contains(QPoint(0, 0)));
        QVERIFY(!isTopmost(w));
    }

    // Play then pause within 2 s: both show; each unloads on its own timer; showing again while up makes no
    // second window and does not move it.
    void notices() {
        DvdNotices notices;
        notices.show(DvdNotice::Play);
        NoticeWindow* play = notices.window(DvdNotice::Play);
        notices.show(DvdNotice::Pause);
        QVERIFY(notices.isShowing(DvdNotice::Play) && notices.isShowing(DvdNotice::Pause));
        play->move(play->pos() + QPoint(3, 0));
        const QPoint moved = play->pos();
        notices.show(DvdNotice::Play);
        QCOMPARE(notices.window(DvdNotice::Play), play);
        QCOMPARE(play->pos(), moved);

        QPointer<NoticeWindow> guard(play);
        play->timeoutForTest();
        QVERIFY(!notices.window(DvdNotice::Play));
        flushDeletes();
        QVERIFY(guard.isNull());
        QVERIFY(notices.isShowing(DvdNotice::Pause));
        // The next showing loads a new window.
        notices.show(DvdNotice::Play);
        QVERIFY(notices.isShowing(DvdNotice::Play));
    }
};

QTEST_MAIN(TestDvdNotices)
#include "test_dvd_notices.moc"
