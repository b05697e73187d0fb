/*
 * Checks time formatting: formatSeconds prints minutes and seconds as two-digit MM:SS, with
 * minutes growing past 59 rather than rolling into hours. wholeSeconds rounds milliseconds to
 * whole seconds, with exact halves going to the even neighbour, and formatMilliseconds must equal
 * formatSeconds of that rounded value.
 */
#include "core/text/time_text.h"

#include <QtTest>

using namespace velto;

class TestTimeText : public QObject {
    Q_OBJECT
private slots:
    void formatSeconds_data() {
        QTest::addColumn<long long>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0LL << "00:00";
        QTest::newRow("75") << 75LL << "01:15";
        QTest::newRow("over an hour") << 3725LL << "62:05";
        // The expected texts take minutes and seconds by truncating division and remainder: -61
        // gives -1 minute and -1 second, "-01:-01", and -1 gives "00:-01".
        QTest::newRow("minus one") << -1LL << "00:-01";
        QTest::newRow("minus 61") << -61LL << "-01:-01";
        QTest::newRow("three-digit minutes") << 6000LL << "100:00";
    }
    void formatSeconds() {
        QFETCH(long long, seconds);
        QFETCH(QString, text);
        QCOMPARE(velto::formatSeconds(seconds), text);
    }

    void halvesGoToEven_data() {
        QTest::addColumn<double>("ms");
        QTest::addColumn<long long>("seconds");
        QTest::newRow("0.5 s") << 500.0 << 0LL;
        QTest::newRow("1.5 s") << 1500.0 << 2LL;
        // 2.5 s goes to the even 2, as 0.5 goes to 0 and 125.5 to 126. 2500.1 ms lies just above
        // half, so it rounds up to 3.
        QTest::newRow("2.5 s") << 2500.0 << 2LL;
        QTest::newRow("125.5 s") << 125500.0 << 126LL;
        QTest::newRow("-0.5 s") << -500.0 << 0LL;
        QTest::newRow("-1.5 s") << -1500.0 << -2LL;
        QTest::newRow("65.4 s") << 65400.0 << 65LL;
        QTest::newRow("just over half") << 2500.1 << 3LL;
    }
    void halvesGoToEven() {
        QFETCH(double, ms);
        QFETCH(long long, seconds);
        QCOMPARE(wholeSeconds(ms), seconds);
        QCOMPARE(formatMilliseconds(ms), velto::formatSeconds(seconds));
    }
};

QTEST_GUILESS_MAIN(TestTimeText)
#include "test_time_text.moc"
