// skinplayer's eight notices as its table describes them: names, texts, pictures, sizes, K, where each stands
// on a 1024 x 768 screen, and the rewind notice's own design size, gap and hiding.
#include "core/skin/skin_paths.h"
#include "core/text/twips.h"
#include "skinplayer/windows/skin_notices.h"
#include "support/notice_lookup.h"

#include <QFile>
#include <QtTest>

using namespace velto;

// Registering Notice as a metatype is required before it can be used as a QTest data column and
// fetched with QFETCH.
Q_DECLARE_METATYPE(velto::Notice)

namespace {

// Looks a spec up by its design name, so this only succeeds if noticeDesignName and the skin's
// spec table agree on that name.
NoticeSpec specOf(Notice notice) {
    return testing::noticeSpecNamed(skinPlayerNoticeSpecs(), noticeDesignName(notice));
}

} // namespace

class TestSkinNotices : public QObject {
    Q_OBJECT
private slots:
    void designs_data() {
        QTest::addColumn<Notice>("notice");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("mask");
        QTest::addColumn<int>("k");
        QTest::addColumn<QPoint>("placed"); // twips, on a 1024 x 768 pixel screen
        // The screen height in twips at 15 per pixel: 768 × 15 = 11520.
        const int h = 768 * 15;
        // The expected y is the screen height minus the notice's height minus the bottom gap. For
        // play this is 11520 − 690 − 1000 = 9830.
        QTest::newRow("play") << Notice::Play << "Form3"
                              << "播放"
                              << "play" << QSize(83, 46) << 500 << QPoint(745, h - 690 - 1000);
        // The rewind notice uses its own design height of 705 and a gap of 750, giving 11520 − 705
        // − 750 = 10065.
        QTest::newRow("rewind") << Notice::Rewind << "Form9"
                                << "快退"
                                << "rewind" << QSize(83, 46) << 500 << QPoint(775, h - 705 - 750);
        // Previous and next are shorter: 11520 − 510 − 1000 = 10010.
        QTest::newRow("previous") << Notice::Previous << "Form10"
                                  << "上一章节"
                                  << "previous" << QSize(142, 34) << 1500 << QPoint(630, h - 510 - 1000);
        QTest::newRow("next") << Notice::Next << "Form11"
                              << "下一章节"
                              << "next" << QSize(142, 34) << 1500 << QPoint(630, h - 510 - 1000);
        QTest::newRow("forward") << Notice::FastForward << "Form12"
                                 << "快进"
                                 << "forward" << QSize(83, 46) << 500 << QPoint(745, h - 690 - 1000);
        QTest::newRow("pause") << Notice::Pause << "Form13"
                               << "暂停"
                               << "pause" << QSize(83, 46) << 500 << QPoint(745, h - 690 - 1000);
        QTest::newRow("stop") << Notice::Stop << "Form14"
                              << "停止"
                              << "stop" << QSize(83, 46) << 500 << QPoint(745, h - 690 - 1000);
        QTest::newRow("eject") << Notice::Eject << "Form15"
                               << "推出"
                               << "eject" << QSize(83, 46) << 500 << QPoint(745, h - 690 - 1000);
    }
    void designs() {
        QFETCH(Notice, notice);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, picture);
        QFETCH(QSize, mask);
        QFETCH(int, k);
        QFETCH(QPoint, placed);
        const NoticeSpec spec = specOf(notice);
        QCOMPARE(noticeDesignName(notice), name);
        QCOMPARE(spec.designName, name);
        QCOMPARE(spec.text, text);
        // The picture and mask paths are both built from the row's picture name, and the mask must
        // also exist as a real skin file.
        QCOMPARE(spec.picturePath, "skinplayer/notices/" + picture + ".png");
        QCOMPARE(spec.maskPath, "skinplayer/notices/" + picture + "_mask.png");
        QVERIFY2(QFile::exists(skinFile(spec.maskPath)), qPrintable(spec.maskPath));
        QCOMPARE(spec.maskSize, mask);
        QCOMPARE(spec.marginTwips, k);
        QVERIFY(spec.topmost);
        // Every notice is topmost and shares the same 2000 ms interval, whatever its size or
        // margin.
        QCOMPARE(spec.intervalMs, 2000);
        // Form9 is also the menu window: the menu window's design size, 750 twips up, hidden when it ends.
        const bool rewind = notice == Notice::Rewind;
        QCOMPARE(spec.designSizeTwips, rewind ? QSize(1275, 705) : QSize());
        QCOMPARE(spec.bottomGapTwips, rewind ? 750 : 1000);
        QCOMPARE(spec.hideOnTimeout, rewind);
        // The placement is computed for a 1024 × 768 pixel screen converted to twips, so it can be
        // compared with the twip values in the table.
        QCOMPARE(noticePlacementTwips(spec, QSize(1024, 768) * kTwipsPerPixel), placed);
    }
};

QTEST_MAIN(TestSkinNotices)
#include "test_skin_notices.moc"
