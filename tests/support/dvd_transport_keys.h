// The eight DVD transport keys as both the button strip and the full-screen bar carry them, for data-driven
// tests: each row is the key's design name ("key", QString) and the engine calls a click gives while a title
// plays ("calls", QStringList).
#pragma once

#include <QStringList>
#include <QTest>

namespace velto::testing {

// Adds the rows to the current test's data table, whose first two columns are "key" and "calls".
inline void addDvdTransportKeyRows() {
    QTest::newRow("快退") << "Label23" << QStringList{"scanBackward:5"};
    QTest::newRow("上一章节") << "Label22" << QStringList{"previousChapter"};
    QTest::newRow("播放") << "Label21" << QStringList{"playDisc"};
    QTest::newRow("快进") << "Label6" << QStringList{"scanForward:5"};
    QTest::newRow("下一章节") << "Label7" << QStringList{"nextChapter"};
    QTest::newRow("暂停") << "Label8" << QStringList{"pauseDisc"};
    QTest::newRow("停止") << "Label9" << QStringList{"stopDisc"};
    QTest::newRow("推出") << "Label10" << QStringList{"stopDisc", "ejectDisc"};
}

} // namespace velto::testing
