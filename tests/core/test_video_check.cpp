/*
 * Table-driven check of isVideoFile. Each entry of videoEndings() after a dot is expected to count
 * as video, and case is ignored. Audio, CD-track, mp4, bare and empty names are expected not to. A
 * second test pins the list at fifteen endings of three characters each, so adding one fails until
 * the count here changes.
 */
#include "core/text/video_check.h"

#include <QtTest>

using namespace velto;

class TestVideoCheck : public QObject {
    Q_OBJECT
private slots:
    void endings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("video");
        for (const QString& ending : videoEndings())
            QTest::newRow(qPrintable("ending " + ending)) << "/discs/x." + ending << true;
        QTest::newRow("upper case") << "/media/AVSEQ01.DAT" << true;
        QTest::newRow("mpeg through peg") << "movie.mpeg" << true;
        QTest::newRow("quicktime through .qt") << "clip.QT" << true;
        QTest::newRow("audio") << "song.mp3" << false;
        QTest::newRow("cd track") << "Track01.cda" << false;
        QTest::newRow("ending inside the name") << "avi.txt" << false;
        // Bare "qt" is expected to be false while "clip.QT" is true, so a name needs more than the
        // ending's letters alone.
        QTest::newRow("shorter than three") << "qt" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("Chinese name") << "/home/用户/电影.MPG" << true;
        QTest::newRow("mp4 is not in the list") << "film.mp4" << false;
    }
    void endings() {
        QFETCH(QString, name);
        QFETCH(bool, video);
        QCOMPARE(isVideoFile(name), video);
    }

    void listHasFifteenEndingsOfThreeCharacters() {
        QCOMPARE(videoEndings().size(), 15);
        for (const QString& ending : videoEndings())
            QCOMPARE(ending.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestVideoCheck)
#include "test_video_check.moc"
