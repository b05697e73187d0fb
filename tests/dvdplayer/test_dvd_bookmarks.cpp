/*
 * Checks the ten-slot bookmark rotation of DvdBookmarks against a fake engine and a recording
 * store. Each test builds a Fixture that hands a SpyStore to DvdBookmarks and keeps a raw pointer
 * to it. Through that pointer a test seeds or reads the slot texts under "dvdfm/yxN" and the
 * counter under "shuqian/yx", and it controls the idle flag read through a lambda. Tests then call
 * add, fillCaptions or recall, or trigger actions, and check the stored text, the counter and the
 * slot actions' visibility and captions. The last test uses a SettingsStore in a temporary folder
 * instead, to show that slots carry over between two DvdBookmarks instances.
 */
#include "core/platform/settings_store.h"
#include "dvdplayer/windows/dvd_bookmarks.h"
#include "support/fake_engines.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace velto;
using velto::testing::FakeDvdEngine;

namespace {

// A store that remembers every access (the idle rule forbids even a read).
struct SpyStore : DvdBookmarkStore {
    // Keys join section and key with a slash. A key that was never written reads back as the
    // caller's default.
    QHash<QString, QString> values; // "section/key" -> text
    // Every read and write is appended in call order, so a test can prove that no access happened
    // at all, or that a given access came first.
    QStringList accesses;
    QString read(const QString& section, const QString& key, const QString& defaultValue) override {
        accesses << "read " + section + "/" + key;
        return values.value(section + "/" + key, defaultValue);
    }
    // Writes always succeed and overwrite, so no test here exercises a failing store.
    bool write(const QString& section, const QString& key, const QString& value) override {
        accesses << "write " + section + "/" + key;
        values.insert(section + "/" + key, value);
        return true;
    }
};

// Members initialise in declaration order, so engine, store and idle exist before the DvdBookmarks
// constructor receives them. bookmarks owns the store through its unique_ptr, so the raw store
// pointer stays valid exactly as long as the fixture and must never be deleted here.
struct Fixture {
    FakeDvdEngine engine;
    SpyStore* store = new SpyStore;
    bool idle = false;
    // The lambda reads idle at each call rather than capturing its value, so a test can flip
    // f.idle between two adds.
    DvdBookmarks bookmarks{engine, std::unique_ptr<DvdBookmarkStore>(store), [this] { return idle; }};

    // Returns an empty string for a slot that was never written, which lets tests tell an
    // unwritten slot from a stored one.
    QString slot(int n) const { return store->values.value("dvdfm/yx" + QString::number(n)); }
    QString counter() const { return store->values.value("shuqian/yx"); }
    QAction* item(int n) const { return bookmarks.slotAction(n); }
};

} // namespace

class TestDvdBookmarks : public QObject {
    Q_OBJECT
private slots:
    // The menu holds twelve actions: the add action, a separator, then slots 1 to 10 at indices 2
    // to 11, hence the n + 1 offset.
    void menuHoldsAddASeparatorAndTenHiddenSlots() {
        Fixture f;
        QCOMPARE(f.bookmarks.owner()->objectName(), QString("Form3"));
        QVERIFY(!f.bookmarks.owner()->isVisible());
        QMenu* menu = f.bookmarks.menu();
        QCOMPARE(menu->objectName(), QString("zhuti"));
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 12);
        QCOMPARE(actions[0]->objectName(), QString("tian"));
        QCOMPARE(actions[0]->text(), QString("添加书签"));
        QVERIFY(actions[1]->isSeparator());
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(actions[n + 1]->objectName(), QString("zhuti%1").arg(n));
            QCOMPARE(actions[n + 1]->text(), QString("书签 - %1 :").arg(n));
            QVERIFY(!actions[n + 1]->isVisible());
        }
    }

    // On a store with no counter the first add writes slot 1 and counter "1", and the caption is
    // the slot prefix followed by the full elapsed text.
    void firstAddOnAFreshStoreWritesSlotOne() {
        Fixture f;
        f.engine.elapsed = "00:03:07 影片1";
        f.bookmarks.addAction()->trigger();
        QCOMPARE(f.slot(1), QString("00:03:07 影片1")); // the whole text, not cut to 8 characters
        QCOMPARE(f.counter(), QString("1"));
        QVERIFY(f.item(1)->isVisible());
        QCOMPARE(f.item(1)->text(), QString("书签 - 1 :00:03:07 影片1"));
        QVERIFY(!f.item(2)->isVisible());
    }

    // After ten adds the counter reads "10". The eleventh add wraps: it overwrites slot 1, sets
    // the counter to "1" and leaves slot 2 untouched.
    void eleventhAddGoesBackToSlotOne() {
        Fixture f;
        for (int n = 1; n <= 10; ++n) {
            f.engine.elapsed = QString("00:00:%1").arg(n, 2, 10, QChar('0'));
            f.bookmarks.add();
            QCOMPARE(f.counter(), QString::number(n));
        }
        f.engine.elapsed = "01:00:00";
        f.bookmarks.add();
        QCOMPARE(f.counter(), QString("1"));
        QCOMPARE(f.slot(1), QString("01:00:00"));
        QCOMPARE(f.slot(2), QString("00:00:02"));
        QCOMPARE(f.item(1)->text(), QString("书签 - 1 :01:00:00"));
    }

    void counterOutsideTheSlotsAddsNothing_data() {
        QTest::addColumn<QString>("counter");
        QTest::newRow("11") << "11";
        QTest::newRow("250") << "250";
        QTest::newRow("-1") << "-1";
        QTest::newRow("-5") << "-5";
    }
    // Each row seeds a counter above ten or below zero. Both adds must then leave that counter
    // text as it was, write no slot and show no item.
    void counterOutsideTheSlotsAddsNothing() {
        QFETCH(QString, counter);
        Fixture f;
        f.store->values.insert("shuqian/yx", counter);
        f.engine.elapsed = "00:10:00";
        f.bookmarks.add();
        f.bookmarks.add(); // every add, not only the first
        QCOMPARE(f.counter(), counter);
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(!f.store->values.contains("dvdfm/yx" + QString::number(n)));
            QVERIFY(!f.item(n)->isVisible());
        }
    }

    void counterThatIsNoNumberKeepsTheCountOfThisRun_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("too large for 16 bits") << "40000";
    }
    // Two adds give an in-run count of 2. The stored counter is then replaced with text that does
    // not parse, and the third add still goes to slot 3 with counter "3", using the in-run count.
    void counterThatIsNoNumberKeepsTheCountOfThisRun() {
        QFETCH(QString, text);
        Fixture f;
        f.bookmarks.add();
        f.bookmarks.add(); // counter 2 in this run
        f.store->values.insert("shuqian/yx", text);
        f.engine.elapsed = "00:20:00";
        f.bookmarks.add();
        QCOMPARE(f.counter(), QString("3"));
        QCOMPARE(f.slot(3), QString("00:20:00"));
    }

    void counterWithAFractionIsRounded_data() {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("next");
        QTest::newRow("2.5 rounds to 2") << "2.5"
                                         << "3";
        QTest::newRow("3.5 rounds to 4") << "3.5"
                                         << "5";
        QTest::newRow("9.6 rounds to 10") << "9.6"
                                          << "1";
        QTest::newRow("spaces") << " 4 "
                                << "5";
    }
    // A stored "2.5" gives 2 and then slot 3, and "3.5" gives 4 and then slot 5, which matches
    // rounding halves to even. "9.6" gives 10 and wraps to slot 1, and surrounding spaces are
    // ignored. The slot named by the new counter must have been written.
    void counterWithAFractionIsRounded() {
        QFETCH(QString, counter);
        QFETCH(QString, next);
        Fixture f;
        f.store->values.insert("shuqian/yx", counter);
        f.bookmarks.add();
        QCOMPARE(f.counter(), next);
        QVERIFY(f.store->values.contains("dvdfm/yx" + next));
    }

    // Unparsable text with no earlier add in this run counts from zero, so the first slot is 1.
    void counterThatIsNoNumberAtTheFirstAddStartsFromZero() {
        Fixture f;
        f.store->values.insert("shuqian/yx", "x");
        f.bookmarks.add();
        QCOMPARE(f.counter(), QString("1"));
    }

    // While idle, an add touches neither the store nor the items. Once idle is cleared, the first
    // access is the counter read, which comes before any slot write.
    void whileIdleAddingDoesNotEvenReadTheStore() {
        Fixture f;
        f.idle = true;
        f.bookmarks.add();
        QVERIFY(f.store->accesses.isEmpty());
        QVERIFY(!f.item(1)->isVisible());
        f.idle = false;
        f.bookmarks.add();
        QCOMPARE(f.store->accesses.first(), QString("read shuqian/yx"));
    }

    // fillCaptions reads each of the ten slots once, so there are exactly ten accesses. A slot
    // holding "0" stays hidden, and filled slots get the prefix plus their text.
    void startUpShowsTheFilledSlots() {
        Fixture f;
        f.store->values.insert("dvdfm/yx2", "00:01:00 影片2");
        f.store->values.insert("dvdfm/yx7", "0"); // stored empty
        f.store->values.insert("dvdfm/yx10", "02:00:00");
        f.bookmarks.fillCaptions();
        QVERIFY(f.item(2)->isVisible());
        QCOMPARE(f.item(2)->text(), QString("书签 - 2 :00:01:00 影片2"));
        QVERIFY(!f.item(7)->isVisible());
        QCOMPARE(f.item(10)->text(), QString("书签 - 10 :02:00:00"));
        QCOMPARE(f.store->accesses.size(), 10);
    }

    // Triggering slot 4 passes its stored text to playFromTime with no trimming.
    void recallPassesTheStoredTextUnchanged() {
        Fixture f;
        f.store->values.insert("dvdfm/yx4", "00:00:05 影片1");
        f.bookmarks.slotAction(4)->trigger();
        QCOMPARE(f.engine.calls, QStringList{"playFromTime:00:00:05 影片1"});
        // An empty slot passes its default; the engine rejects what it cannot use.
        f.bookmarks.recall(5);
        QCOMPARE(f.engine.calls.last(), QString("playFromTime:0"));
    }

    void itemsAreChosenWithEitherMouseButton_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    // The menu pops up at (100, 100), the test waits until it is exposed, then moves to the centre
    // of slot 1 before clicking so that the item is active when the button goes down.
    void itemsAreChosenWithEitherMouseButton() {
        QFETCH(Qt::MouseButton, button);
        Fixture f;
        f.store->values.insert("dvdfm/yx1", "00:00:09");
        f.bookmarks.fillCaptions();
        QMenu* menu = f.bookmarks.menu();
        f.bookmarks.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QPoint at = menu->actionGeometry(f.item(1)).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, button, {}, at);
        QCOMPARE(f.engine.calls, QStringList{"playFromTime:00:00:09"});
    }

    // run1 and its SettingsStore live in an inner scope, so both are destroyed before the store is
    // reopened from the same folder. The bookmark data is then read back from the "dvd" file, and
    // run2 continues the counter from 1 to 2.
    void slotsLastAcrossRunsInTheSettingsStore() {
        QTemporaryDir folder;
        FakeDvdEngine engine;
        {
            SettingsStore settings(folder.path());
            DvdBookmarks run1(engine, settings, [] { return false; });
            engine.elapsed = "00:00:03 影片1";
            run1.add();
        }
        SettingsStore settings(folder.path());
        QCOMPARE(settings.read("dvd", "dvdfm", "yx1"), QString("00:00:03 影片1"));
        QCOMPARE(settings.read("dvd", "shuqian", "yx"), QString("1"));
        DvdBookmarks run2(engine, settings, [] { return false; });
        run2.fillCaptions();
        QCOMPARE(run2.slotAction(1)->text(), QString("书签 - 1 :00:00:03 影片1"));
        engine.elapsed = "00:00:04";
        run2.add(); // the rotation goes on where it stopped
        QCOMPARE(settings.read("dvd", "shuqian", "yx"), QString("2"));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT test class is
// declared in this source file.
QTEST_MAIN(TestDvdBookmarks)
#include "test_dvd_bookmarks.moc"
