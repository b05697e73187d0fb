// Bookmarks: the store's texts (slot rotation, slot 10 in whole seconds, the name part, damaged pointers and
// files), adding one from the playing file, and going to one: the video window by slot, the stored position,
// the marked play notice, and a file that is gone (exact message, nothing playing, no video window left).
#include "skinplayer/model/bookmark_captions.h"
#include "skinplayer/model/bookmark_store.h"
#include "skinplayer/windows/bookmark_commands.h"
#include "skinplayer/windows/video_window.h"
#include "support/command_windows_rig.h"

#include <QAction>
#include <QFile>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

// The engine calls that load and seek (the video window's own layout calls left out).
QStringList loadAndSeek(const FakePlayerEngine& engine) {
    // The recorded order is kept, so a test can check that the load came before the seek.
    QStringList out;
    for (const QString& c : engine.calls)
        if (c.startsWith("setSourceFile:") || c.startsWith("setPosition:"))
            out << c;
    return out;
}

// A slot written as the program writes it.
void storeSlot(SettingsStore& s, int slot, const QString& path, const QString& position,
               const QString& time) {
    // All four values of a slot sit under one key, e.g. slot 3 under yx3, while the pointer uses
    // yx.
    const QString key = BookmarkStore::keyFor(slot);
    s.write("sqs", "pfm", key, path);
    s.write("sqs", "didian", key, position);
    s.write("sqs", "tim", key, time);
    // The file value is the name part of the path, the same text that opens each menu caption.
    s.write("sqs", "file", key, BookmarkStore::namePart(path));
}

} // namespace

// A CommandWindowsRig pairs the command windows with fakes; its engine records each call as text
// such as "setSourceFile:/m/a.avi", and messages collects what would be shown to the user.
class TestBookmarks : public QObject {
    Q_OBJECT
private slots:
    // Slot 10 keeps whole seconds only and rounds halves to the even number: 59.5 gives 60, 58.5
    // gives 58, 0.5 gives 0. The other slots keep the fraction.
    void positionTexts_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("slot 10, 59.5 to even 60") << 10 << 59.5 << "60";
        QTest::newRow("slot 10, 58.5 to even 58") << 10 << 58.5 << "58";
        // 60.4 is not a half, so it rounds down to 60.
        QTest::newRow("slot 10, 60.4") << 10 << 60.4 << "60";
        QTest::newRow("slot 10, 0.5") << 10 << 0.5 << "0";
        QTest::newRow("slot 1 keeps 59.5") << 1 << 59.5 << "59.5";
        QTest::newRow("slot 9 keeps 58.5") << 9 << 58.5 << "58.5";
        QTest::newRow("slot 3, whole") << 3 << 12.0 << "12";
        // All twelve decimals written here come back in the text unchanged.
        QTest::newRow("slot 2, long fraction") << 2 << 727.123456789012 << "727.123456789012";
    }
    void positionTexts() {
        QFETCH(int, slot);
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(BookmarkStore::positionText(slot, seconds), text);
        // What is written reads back as the value it stands for.
        const auto back = BookmarkStore::positionValue(slot, text);
        QVERIFY(back.has_value());
        // For slot 10 the value read back is the rounded one (60 for 59.5), so the round trip
        // loses the fraction; any other slot gives back exactly the seconds written.
        QCOMPARE(*back, slot == 10 ? text.toDouble() : seconds);
    }

    void positionsThatAreNotNumbers() {
        // Empty text, hex text, nan, inf and a comma as decimal mark are all refused, so a comma
        // written by some locale is not read as a decimal point.
        for (const char* text : {"abc", "", "0x", "nan", "inf", "1,5"})
            QVERIFY2(!BookmarkStore::positionValue(1, QString::fromLatin1(text)).has_value(), text);
    }

    void nameParts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("ordinary") << "/home/user/films/holiday.avi"
                                  << "holiday.avi";
        QTest::newRow("no separator: the whole path") << "holiday.avi"
                                                      << "holiday.avi";
        QTest::newRow("root") << "/song.mp3"
                              << "song.mp3";
        // 150 "/d" parts make a 300-character folder part, and only the last part is kept.
        QTest::newRow("deep") << QString("/d").repeated(150) + "/x.mpg"
                              << "x.mpg";
    }
    void nameParts() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(BookmarkStore::namePart(path), name);
    }

    // Slots fill 1..10, then the oldest is overwritten: the eleventh add writes slot 1 and sets the pointer
    // to "1"; the other nine stay.
    void slotsRotate() {
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        BookmarkStore store(settings);
        // Each add returns the slot it wrote and sets the pointer to that slot; nextSlot is the
        // slot after the pointer.
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(store.nextSlot(), n);
            // With n * 10.25 as the position, slot 9 stores 92.25 as it is and slot 10 turns 102.5
            // into 102, as checked below.
            QCOMPARE(store.add(QString("/f/file%1.avi").arg(n), n * 10.25,
                               QString("00:%1").arg(n, 2, 10, QChar('0'))),
                     n);
            QCOMPARE(settings.read("sqs", "shuqian", "yx"), QString::number(n));
        }
        // After slot 10 comes slot 1 again.
        QCOMPARE(store.nextSlot(), 1);
        QCOMPARE(store.add("/f/eleventh.avi", 3.5, "00:03"), 1);
        QCOMPARE(settings.read("sqs", "shuqian", "yx"), QString("1"));
        const BookmarkStore::Slot first = store.read(1);
        QCOMPARE(first.path, QString("/f/eleventh.avi"));
        QCOMPARE(first.position, QString("3.5"));
        QCOMPARE(first.time, QString("00:03"));
        QCOMPARE(first.file, QString("eleventh.avi"));
        for (int n = 2; n <= 10; ++n)
            QCOMPARE(store.read(n).path, QString("/f/file%1.avi").arg(n));
        QCOMPARE(store.read(10).position, QString("102")); // 102.5 to the even 102
        QCOMPARE(store.read(9).position, QString("92.25"));
    }

    // Only a damaged file holds another pointer; it counts as 0, so the next add writes slot 1.
    void damagedPointer_data() {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<int>("next");
        // A null QString means no pointer is written at all, which is not the same as writing an
        // empty value.
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("text") << "abc" << 1;
        QTest::newRow("negative") << "-3" << 1;
        QTest::newRow("past the last slot") << "11" << 1;
        QTest::newRow("too large") << "70000" << 1;
        // A pointer of 10 is valid and wraps round to slot 1, like the rotation.
        QTest::newRow("10") << "10" << 1;
        // The blanks are trimmed, so " 4 " counts as 4 and the next add writes slot 5.
        QTest::newRow("4 with blanks") << " 4 " << 5;
    }
    void damagedPointer() {
        QFETCH(QString, pointer);
        QFETCH(int, next);
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        if (!pointer.isNull())
            settings.write("sqs", "shuqian", "yx", pointer);
        BookmarkStore store(settings);
        QCOMPARE(store.nextSlot(), next);
        QCOMPARE(store.add("/f/a.avi", 1, "00:01"), next);
        // After the add, the pointer holds the slot just used, whatever it held before.
        QCOMPARE(settings.read("sqs", "shuqian", "yx"), QString::number(next));
    }

    void absentSlotReadsZeros() {
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        BookmarkStore store(settings);
        const BookmarkStore::Slot s = store.read(7);
        // An absent slot reads "0", not empty text, for path and position; isPresent is false for
        // it, and also for slot 0 and slot 11, which lie outside 1..10.
        QCOMPARE(s.path, QString("0"));
        QCOMPARE(s.position, QString("0"));
        QVERIFY(!s.isPresent());
        QVERIFY(!store.read(0).isPresent() && !store.read(11).isPresent());
    }

    // A file with a line the settings reader cannot take: nothing crashes, an add still works, and the
    // slots the file held are all still there afterwards.
    void damagedFileKeepsTheOtherSlots() {
        QTemporaryDir dir;
        {
            SettingsStore settings(dir.path());
            // These writes sit in a block of their own, so the store is done with the file before
            // raw bytes are appended to it.
            storeSlot(settings, 2, "/f/two.avi", "20", "00:20");
            storeSlot(settings, 3, "/f/three.avi", "30", "00:30");
        }
        QFile file(QDir(dir.path()).filePath("sqs.ini"));
        QVERIFY(file.open(QIODevice::Append));
        // An unclosed section header followed by control bytes.
        file.write("\n[tim\n\x01\x02 garbage\n");
        file.close();

        CommandWindowsRig rig(dir.path());
        rig.app.start(); // reads the damaged file without failing
        rig.engine.source = QStringLiteral("/f/new.avi");
        rig.engine.pos = 5;
        // storeSlot never writes the pointer, so it is missing and the add writes slot 1.
        QCOMPARE(rig.commands.bookmarks().add(), 1);

        CommandWindowsRig restarted(dir.path());
        restarted.app.start();
        // No video window has shown a time here, so the stored time is 00:00. Captions read name,
        // two spaces, time, and the shu and qian items carry the same caption for each slot.
        QCOMPARE(restarted.item("shu1")->text(), QString("new.avi  00:00"));
        QCOMPARE(restarted.item("shu2")->text(), QString("two.avi  00:20"));
        QCOMPARE(restarted.item("qian3")->text(), QString("three.avi  00:30"));
    }

    // Damaged values: a slot without a time stays hidden, a position that is no number leaves the file at its
    // start, a damaged pointer restarts at slot 1; the other slots work.
    void damagedValues() {
        CommandWindowsRig rig;
        storeSlot(rig.settings, 1, "/f/one.avi", "10", "00:10");
        // Slot 2 gets a position that is no number, slot 3 a path only with no time, and the
        // pointer gets "zz".
        storeSlot(rig.settings, 2, "/f/two.avi", "abc", "00:20");
        rig.settings.write("sqs", "pfm", "yx3", "/f/three.avi");
        rig.settings.write("sqs", "shuqian", "yx", "zz");
        rig.app.start();
        QVERIFY(rig.item("shu1")->isVisible() && rig.item("shu2")->isVisible());
        QVERIFY(!rig.item("shu3")->isVisible());
        rig.item("shu2")->trigger();
        // Only the load happens: the bad position makes no seek and no message.
        QCOMPARE(loadAndSeek(rig.engine), QStringList{"setSourceFile:/f/two.avi"});
        QVERIFY(rig.messages.isEmpty());
        rig.engine.source = QStringLiteral("/f/new.avi");
        // "zz" counts as 0, so slot 1 is overwritten while slot 2 stays as stored.
        QCOMPARE(rig.commands.bookmarks().add(), 1);
        QCOMPARE(rig.settings.read("sqs", "pfm", "yx2"), QString("/f/two.avi"));
    }

    void addWithoutFileStoresNothing() {
        CommandWindowsRig rig;
        rig.app.start();
        // The spy proves that no caption was updated.
        QSignalSpy captions(&rig.app.bookmarkCaptions(), &BookmarkCaptions::slotChanged);
        rig.item("shuqian")->trigger();
        rig.item("shu")->trigger();
        // No file is playing, so neither command writes anything and the settings file is never
        // made.
        QVERIFY(!QFile::exists(rig.settings.filePath("sqs")));
        QCOMPARE(captions.count(), 0);
        QVERIFY(!rig.item("shu1")->isVisible());
    }

    void addStoresThePlayingFile() {
        CommandWindowsRig rig;
        rig.app.start();
        rig.engine.source = QStringLiteral("/home/user/films/holiday.avi");
        rig.engine.pos = 727.3;
        // The time text is what the video window shows now, which may lag the position.
        rig.app.videoWindow()->showPlaybackStatus(QStringLiteral("12:06"), 900, 726);
        rig.item("shu")->trigger();
        QCOMPARE(rig.settings.read("sqs", "pfm", "yx1"), QString("/home/user/films/holiday.avi"));
        QCOMPARE(rig.settings.read("sqs", "didian", "yx1"), QString("727.3"));
        QCOMPARE(rig.settings.read("sqs", "tim", "yx1"), QString("12:06"));
        QCOMPARE(rig.settings.read("sqs", "file", "yx1"), QString("holiday.avi"));
        QCOMPARE(rig.settings.read("sqs", "shuqian", "yx"), QString("1"));
        // The name part of the last add is kept by the commands too.
        QCOMPARE(rig.commands.bookmarks().lastNamePart(), QString("holiday.avi"));
        for (const char* name : {"shu1", "qian1"}) {
            QVERIFY(rig.item(name)->isVisible());
            QCOMPARE(rig.item(name)->text(), QString("holiday.avi  12:06"));
        }
    }

    void addWithoutVideoWindowReadsTheUnrefreshedTime() {
        CommandWindowsRig rig;
        rig.engine.source = QStringLiteral("/music/song.mp3");
        rig.engine.pos = 3;
        QCOMPARE(rig.commands.bookmarks().add(), 1);
        // Without a video window the time stays at its initial 00:00. videoWindow(false) only
        // returns a window that exists and does not make one.
        QCOMPARE(rig.settings.read("sqs", "tim", "yx1"), QString("00:00"));
        QVERIFY(!rig.app.videoWindow(false)); // reading the time did not make the window
    }

    // Slots 1 and 2 follow the file type, 3..10 always show the picture, even for sound.
    void videoWindowBySlot_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("shown");
        // Upper-case extensions are still read: MPG in slot 2 counts as video and is shown.
        QTest::newRow("slot 1, sound") << 1 << "/m/song.MP3" << false;
        QTest::newRow("slot 2, video") << 2 << "/m/film.MPG" << true;
        QTest::newRow("slot 3, sound") << 3 << "/m/song.mp3" << true;
        QTest::newRow("slot 10, sound") << 10 << "/m/song.wav" << true;
    }
    void videoWindowBySlot() {
        QFETCH(int, slot);
        QFETCH(QString, path);
        QFETCH(bool, shown);
        CommandWindowsRig rig;
        storeSlot(rig.settings, slot, path, "1", "00:01");
        rig.commands.bookmarks().goTo(slot);
        // A window is made in every row; only its visibility depends on slot and type.
        QVERIFY(rig.app.videoWindow(false));
        QCOMPARE(rig.app.isVideoWindowVisible(), shown);
        QCOMPARE(rig.engine.source, path);
    }

    void goToJumpsAndMarksThePlayNotice_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("slot 1") << 1 << "59.5" << QStringList{"setSourceFile:/m/a.avi", "setPosition:59.5"};
        QTest::newRow("slot 10") << 10 << "60" << QStringList{"setSourceFile:/m/a.avi", "setPosition:60"};
        // A position that is no number gives the load without a seek.
        QTest::newRow("not a number") << 4 << "x1" << QStringList{"setSourceFile:/m/a.avi"};
    }
    void goToJumpsAndMarksThePlayNotice() {
        QFETCH(int, slot);
        QFETCH(QString, stored);
        QFETCH(QStringList, calls);
        CommandWindowsRig rig;
        storeSlot(rig.settings, slot, "/m/a.avi", stored, "00:59");
        rig.app.start();
        // The calls made during start are dropped, so only those of the jump are compared.
        rig.engine.calls.clear();
        // The qian items go to a slot just as the shu items do.
        rig.item(qPrintable(QString("qian%1").arg(slot)))->trigger();
        QCOMPARE(loadAndSeek(rig.engine), calls);
        NoticeWindow* play = rig.app.notices().board().notice("Form3");
        QVERIFY(play && play->isVisible());
        QCOMPARE(play->mark(), QString("1"));
        // Its end puts the control window into the playing state.
        play->timeoutForTest();
        QCOMPARE(rig.app.state().titleText(), QString("Ready"));
        QVERIFY(rig.app.state().indicator(Indicator::Playing));
        QVERIFY(rig.app.state().statusTimer.isActive());
        QVERIFY(rig.messages.isEmpty());
    }

    void goToAFileThatIsGone() {
        CommandWindowsRig rig;
        const QString gone = QStringLiteral("/home/user/films/gone.avi");
        storeSlot(rig.settings, 3, gone, "12.5", "00:12");
        rig.engine.unplayableFiles << gone;
        rig.app.start();
        ControlState& state = rig.app.state();
        // A file appears to be playing with both timers running, so the checks below prove that
        // the failed jump resets all of it.
        state.setTitleText(QStringLiteral("/m/previous.avi"));
        state.showPlaying();
        state.animationTimer.start();
        state.statusTimer.start();

        rig.item("shu3")->trigger();
        QCOMPARE(rig.messages.size(), 1);
        QCOMPARE(rig.messages.first().text, QString("请确认文件是否存在 ? /home/user/films/gone.avi"));
        QCOMPARE(rig.messages.first().icon, MessageIcon::Warning);
        QVERIFY(!rig.app.videoWindow(false));
        // The window is already detached from the app; pending deletions are run before its
        // visibility is asked.
        CommandWindowsRig::flushDeletes();
        QVERIFY(!rig.app.isVideoWindowVisible());
        QVERIFY(rig.engine.source.isEmpty());
        // The missing file is never sought into.
        QVERIFY(!rig.engine.calls.contains("setPosition:12.5"));
        QCOMPARE(state.titleText(), QString());
        QVERIFY(!state.indicator(Indicator::Playing) && !state.indicator(Indicator::Paused));
        QVERIFY(!state.animationTimer.isActive() && !state.statusTimer.isActive());
        // The play notice is not even loaded, so none is left waiting to switch to the playing
        // state.
        QVERIFY(!rig.app.notices().board().isLoaded("Form3"));
        // Nothing stored changed.
        QCOMPARE(rig.settings.read("sqs", "pfm", "yx3"), gone);
    }

    void bookmarksSurviveARestart() {
        QTemporaryDir dir;
        {
            // The first rig is gone before the second opens the same folder, so only what reached
            // the files carries over.
            CommandWindowsRig first(dir.path());
            first.app.start();
            first.engine.source = QStringLiteral("/m/film.mpg");
            first.engine.pos = 42.75;
            first.app.videoWindow()->showPlaybackStatus(QStringLiteral("00:42"), 100, 42);
            first.item("shuqian")->trigger();
        }
        CommandWindowsRig second(dir.path());
        second.app.start();
        QCOMPARE(second.item("shu1")->text(), QString("film.mpg  00:42"));
        second.item("shu1")->trigger();
        // Slot 1 keeps the fraction, so the seek goes to exactly 42.75.
        QCOMPARE(loadAndSeek(second.engine), (QStringList{"setSourceFile:/m/film.mpg", "setPosition:42.75"}));
        QVERIFY(second.app.isVideoWindowVisible());
        // The pointer was stored as 1, so the next add after the restart goes to slot 2.
        QCOMPARE(second.commands.bookmarkStore().nextSlot(), 2);
    }
};

// QTEST_MAIN makes the application object that the windows need and runs every test slot.
QTEST_MAIN(TestBookmarks)
#include "test_bookmarks.moc"
