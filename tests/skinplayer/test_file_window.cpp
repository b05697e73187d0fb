/*
 * Tests FileWindow, the window that builds the play list. It covers the control names and
 * captions, the 18-entry type filter table, joining folder and file names, adding files, removing
 * rows, the rules for OK, Cancel and unload, the drive search that refills the list, and saving
 * and opening .plf list files. Fixture builds the window on a FakePlayerEngine and a real
 * PlayList. Its hooks record each call as text in order and return whatever roots and list file
 * name the test sets. SearchTree and HeldSearch give a search a known tree and a point where it
 * waits, so stopping, other buttons and unload can be tested while a walk is under way.
 */
#include "skinplayer/model/play_list.h"
#include "skinplayer/windows/drive_search.h"
#include "skinplayer/windows/file_window.h"
#include "support/fake_engines.h"
#include "support/search_gate.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace velto;
using velto::testing::FakePlayerEngine;
using velto::testing::SearchGate;

namespace {

// Writes content (empty by default) to a new file, creating its parent folders first.
void makeFile(const QString& path, const QByteArray& content = {}) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The window with its collaborators; every hook records what it was asked to do, in order.
struct Fixture {
    FakePlayerEngine engine;
    PlayList playList;
    QStringList hookCalls;
    QStringList roots;
    QString listFile; // what the list-file dialog "returns"; empty = cancelled
    // Each mode the window asked the list-file dialog for, in order of asking.
    QList<ListDialogMode> dialogModes;
    // Declared last, so it is destroyed first, before the play list and engine it was built on.
    std::unique_ptr<FileWindow> window;

    Fixture() {
        FileWindowHooks hooks;
        hooks.setVideoCdPending = [this](const QString& v) { hookCalls << "videoCdPending:" + v; };
        // Records the engine's source at the moment of the call. A test can then see whether the
        // file was set before the check ran.
        hooks.runVideoCheck = [this] { hookCalls << "videoCheck:" + engine.sourceFile(); };
        hooks.showPlayNotice = [this](const QString& mark) { hookCalls << "playNotice:" + mark; };
        hooks.searchRoots = [this] { return roots; };
        hooks.askListFile = [this](ListDialogMode mode) {
            dialogModes << mode;
            return listFile;
        };
        // The window receives the hooks by move; each lambda captures this, so the fixture must
        // outlive the window, which its member order ensures.
        window = std::make_unique<FileWindow>(engine, playList, std::move(hooks));
    }
    // qFatal ends the whole run when a control is missing, so a renamed control fails loudly
    // instead of causing a null dereference later.
    template <typename T> T* child(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("missing control %s", name);
        return found;
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    // "List1" is the view that shows the play list.
    QListView* list() const { return child<QListView>("List1"); }
    // Reads column 0 of the view's model, so it returns the rows as the view shows them, not as
    // the PlayList holds them.
    QStringList shownRows() const {
        QStringList rows;
        const auto* model = list()->model();
        for (int i = 0; i < model->rowCount(); ++i)
            rows << model->index(i, 0).data().toString();
        return rows;
    }
};

// Search tree: a root with two matches, a dot-folder and a link loop, and a sub-folder.
struct SearchTree {
    QTemporaryDir dir;
    QString root;
    SearchTree() {
        root = dir.path() + "/";
        // A "*.wav" search of this tree gives a.WAV and B.wav from the root, then sub/c.wav and
        // zz/f.wav. ".hide" is skipped and the avi files do not match.
        for (const char* name : {"B.wav", "a.WAV", "x.avi", "sub/c.wav", "sub/d.avi", ".hide/e.wav", "zz/f.wav"})
            makeFile(root + name);
        // A loop back to the root, which the search must not follow.
        QFile::link(dir.path(), root + "sub/loop");
    }
};

// The window searching the search tree, started with "开始搜索" and held while the walk waits at its
// second folder.
struct HeldSearch {
    SearchTree tree;
    Fixture f;
    // Declared after the tree and fixture because it is built from the window's "driveSearch"
    // child. It must exist before the click below starts the walk.
    SearchGate gate{*f.window->findChild<DriveSearch*>("driveSearch")};
    HeldSearch() {
        f.roots = {tree.root};
        // "Command7" is the search button; the search roots come from the searchRoots hook, set
        // just above.
        f.button("Command7")->click();
        gate.waitUntilHeld();
    }
};

} // namespace

class TestFileWindow : public QObject {
    Q_OBJECT
private slots:
    void controlsCarryTheirDesignNames() {
        Fixture f;
        QCOMPARE(f.window->objectName(), "fileslist");
        QCOMPARE(f.window->windowTitle(), "文件选择窗口");
        QCOMPARE(f.window->size(), QSize(617, 458));
        // The window offers no close, minimize or maximize button of its own.
        QVERIFY(!(f.window->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(f.window->windowFlags() & Qt::WindowMinMaxButtonsHint));
        const QList<std::pair<const char*, const char*>> buttons = {
            {"Command8", "全部选择"}, {"Command3", "删除文件"}, {"Command4", "全部删除"},
            {"Command7", "开始搜索"}, {"Command1", "保存列表"}, {"Command2", "打开列表"},
            {"Command5", "确   定"},   {"Command6", "取   消"}};
        for (const auto& [name, caption] : buttons)
            QCOMPARE(f.button(name)->text(), QString::fromUtf8(caption));
        QVERIFY(f.child<QTreeView>("ExplorerTree1"));
        QVERIFY(f.child<QListWidget>("File1"));
        QVERIFY(f.child<QStatusBar>("StatusBar1"));
        // Dir1 stays hidden; it still carries the chosen folder as its text, as
        // fileListAddsToThePlayList shows.
        QVERIFY(f.child<QLabel>("Dir1")->isHidden());
        QCOMPARE(f.window->statusText(), QString());
        // The tree lists folders only.
        auto* model = qobject_cast<QFileSystemModel*>(f.child<QTreeView>("ExplorerTree1")->model());
        QVERIFY(model);
        // The tree's model lists folders and leaves out files; files are listed in File1.
        QVERIFY(model->filter() & QDir::AllDirs);
        QVERIFY(!(model->filter() & QDir::Files));
    }

    void typeFilterTable() {
        Fixture f;
        auto* combo = f.child<QComboBox>("Combo1");
        const auto& table = FileWindow::typeFilters();
        // Entry 0, "*.wav", is the default pattern. The entry texts show patterns in upper case,
        // while the search pattern is lower case.
        QCOMPARE(combo->count(), 18);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(f.window->searchPattern(), "*.wav");
        // Entries 10 and 13 differ in text but both search for AVI files.
        QCOMPARE(combo->itemText(9), "MPEG-4 视频文件 (*.AVI)");
        QCOMPARE(combo->itemText(12), "Windows 的视频文件 (*.AVI)");
        QCOMPARE(QString(table[9].pattern), "*.avi");
        QCOMPARE(QString(table[12].pattern), "*.avi");
        const QStringList patterns = {"*.wav", "*.mid", "*.rmi", "*.mp2", "*.mp3", "*.m1v", "*.mpeg", "*.mpg", "*.m2v",
                                      "*.avi", "*.mov", "*.qt",  "*.avi", "*.asf", "*.wm",  "*.wma", "*.wmv", "*.dat"};
        // Each entry's text comes from the same table, and choosing that entry sets the pattern
        // shown in the list above.
        for (int i = 0; i < 18; ++i) {
            QCOMPARE(combo->itemText(i), QString::fromUtf8(table[i].entry));
            combo->setCurrentIndex(i);
            QCOMPARE(f.window->searchPattern(), patterns[i]);
        }
        QCOMPARE(combo->itemText(17), "视频 CD 文件 (*.DAT)");
    }

    // A folder that already ends in a separator, including the root "/", gets no second one.
    void joinFolderAndName_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("root") << "/" << "a.wav" << "/a.wav";
        QTest::newRow("one-letter folder at the root") << "/c" << "a.wav" << "/c/a.wav";
        QTest::newRow("folder") << "/home/u/音乐" << "歌.mp3" << "/home/u/音乐/歌.mp3";
        QTest::newRow("folder with separator") << "/media/cd/" << "x.dat" << "/media/cd/x.dat";
    }
    void joinFolderAndName() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(velto::joinFolderAndName(folder, name), path);
    }

    void fileListAddsToThePlayList() {
        Fixture f;
        // Before any choice in the tree, the folder is the process's current folder.
        QCOMPARE(f.window->currentFolder(), QDir::currentPath());
        QTemporaryDir dir;
        for (const char* name : {"b.MP3", "a.avi", "notes.txt", "c.rmvb", "d.flac", "e.M1V"})
            makeFile(dir.path() + "/" + name);
        // A folder with a media-like name must not be listed as a file.
        QDir().mkpath(dir.path() + "/folder.avi");
        // Choosing the folder in the tree lists its media files.
        auto* tree = f.child<QTreeView>("ExplorerTree1");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        tree->setCurrentIndex(model->index(dir.path()));
        QCOMPARE(f.window->currentFolder(), dir.path());
        QCOMPARE(f.child<QLabel>("Dir1")->text(), dir.path());
        auto* files = f.child<QListWidget>("File1");
        QStringList names;
        for (int i = 0; i < files->count(); ++i)
            names << files->item(i)->text();
        // Only media files are listed: notes.txt and d.flac are left out, and the rest are sorted
        // by name regardless of case.
        QCOMPARE(names, (QStringList{"a.avi", "b.MP3", "c.rmvb", "e.M1V"}));

        // A click adds the file; the same file twice gives two rows.
        const QRect second = files->visualItemRect(files->item(1));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, second.center());
        // Clicking the same row twice appends it twice; the play list allows duplicates.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(f.playList.rows(), (QStringList{dir.path() + "/b.MP3", dir.path() + "/b.MP3"}));

        // "Command8" appends every listed file after the rows already there: 2 + 4 = 6.
        f.button("Command8")->click();
        QCOMPARE(f.playList.count(), 6);
        QCOMPARE(f.playList.rows().mid(2), (QStringList{dir.path() + "/a.avi", dir.path() + "/b.MP3",
                                                       dir.path() + "/c.rmvb", dir.path() + "/e.M1V"}));
        QCOMPARE(f.shownRows(), f.playList.rows());
    }

    void removeRows() {
        Fixture f;
        f.playList.append(QStringList{"/a.wav", "/b.wav", "/c.wav"});
        // "Command3" removes the selected row; with no row selected it does nothing.
        f.button("Command3")->click(); // nothing selected: nothing happens
        QCOMPARE(f.playList.count(), 3);
        f.list()->setCurrentIndex(f.list()->model()->index(1, 0));
        f.button("Command3")->click();
        QCOMPARE(f.playList.rows(), (QStringList{"/a.wav", "/c.wav"}));
        QCOMPARE(f.shownRows(), f.playList.rows());
        // "Command4" empties the whole list.
        f.button("Command4")->click();
        QVERIFY(f.playList.isEmpty());
        QCOMPARE(f.list()->model()->rowCount(), 0);
    }

    // Others change the list while the window shows it (the video-CD builder refills it).
    void listFollowsThePlayList() {
        Fixture f;
        // The view must follow changes made straight to the PlayList, not only changes made
        // through the window.
        f.playList.setRows({"/cd/mpegav/avseq01.dat", "/cd/mpegav/avseq02.dat"});
        QCOMPARE(f.shownRows(), f.playList.rows());
        f.playList.append("/x.avi");
        f.playList.removeAt(0);
        QCOMPARE(f.shownRows(), f.playList.rows());
        f.playList.clear();
        QCOMPARE(f.list()->model()->rowCount(), 0);
    }

    void okPlaysTheFirstRow() {
        Fixture f;
        f.window->open();
        QSignalSpy unloaded(f.window.get(), &FileWindow::unloaded);
        f.playList.append(QStringList{"/v/film.MPG", "/v/song.mp3"});
        f.button("Command5")->click();
        // OK sets the first row as the engine's source and plays it; the second row is not
        // touched.
        QCOMPARE(f.engine.calls, (QStringList{"setSourceFile:/v/film.MPG", "play"}));
        // The hooks run in this order, with the check seeing the source already set. The "6" and
        // "1" are the values the window passes.
        QCOMPARE(f.hookCalls, (QStringList{"videoCdPending:6", "videoCheck:/v/film.MPG", "playNotice:1"}));
        QVERIFY(!f.window->isVisible());
        QCOMPARE(unloaded.size(), 0);
        QCOMPARE(f.playList.count(), 2); // the list stays for the video window
    }

    void okAndCancelWithAnEmptyListUnload_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("ok") << "Command5";
        QTest::newRow("cancel") << "Command6";
    }
    // With an empty list, OK and Cancel both unload: one unloaded signal, no engine or hook calls,
    // and the filter goes back to entry 0.
    void okAndCancelWithAnEmptyListUnload() {
        QFETCH(QString, button);
        Fixture f;
        f.window->open();
        // Entry 4 ("*.mp3") is chosen so the reset to "*.wav" is visible afterwards.
        f.child<QComboBox>("Combo1")->setCurrentIndex(4);
        QSignalSpy unloaded(f.window.get(), &FileWindow::unloaded);
        f.button(button.toLatin1().constData())->click();
        QCOMPARE(unloaded.size(), 1);
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.engine.calls.isEmpty());
        QVERIFY(f.hookCalls.isEmpty());
        // Unloading forgets the chosen filter.
        QCOMPARE(f.window->searchPattern(), "*.wav");
    }

    // Cancel with rows only hides the window; the rows stay and no unloaded is sent.
    void cancelKeepsANonEmptyList() {
        Fixture f;
        f.window->open();
        QSignalSpy unloaded(f.window.get(), &FileWindow::unloaded);
        f.playList.append("/a.wav");
        f.button("Command6")->click();
        QVERIFY(!f.window->isVisible());
        QCOMPARE(unloaded.size(), 0);
        QCOMPARE(f.playList.rows(), QStringList{"/a.wav"});
        // Opening again shows the kept list in the normal state.
        f.window->showMinimized();
        // open() must restore a minimized window to the normal state as well as show it.
        f.window->open();
        QVERIFY(f.window->isVisible());
        QVERIFY(!(f.window->windowState() & Qt::WindowMinimized));
        QCOMPARE(f.shownRows(), QStringList{"/a.wav"});
        // A close request from the window manager is a Cancel.
        QVERIFY(!f.window->close());
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.playList.count(), 1);
    }

    void unloadDiscardsTheList() {
        Fixture f;
        f.playList.append("/a.wav");
        QSignalSpy unloaded(f.window.get(), &FileWindow::unloaded);
        // Unlike Cancel, unload empties the play list.
        f.window->unload();
        QCOMPARE(unloaded.size(), 1);
        QVERIFY(f.playList.isEmpty());
    }

    void searchReplacesTheListWithMatches_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("default filter") << 0 << QStringList{"a.WAV", "B.wav", "sub/c.wav", "zz/f.wav"} << "*.wav";
        QTest::newRow("entry 10") << 9 << QStringList{"x.avi", "sub/d.avi"} << "*.avi";
        QTest::newRow("entry 13") << 12 << QStringList{"x.avi", "sub/d.avi"} << "*.avi";
        QTest::newRow("nothing found") << 17 << QStringList{} << "*.dat";
    }
    // A search replaces the old rows, "/old.wav" included, with the matches in walk order: a.WAV
    // before B.wav regardless of case, then sub/ and zz/.
    void searchReplacesTheListWithMatches() {
        QFETCH(int, entry);
        QFETCH(QStringList, names);
        QFETCH(QString, pattern);
        SearchTree tree;
        Fixture f;
        f.roots = {tree.root};
        f.playList.append("/old.wav");
        f.child<QComboBox>("Combo1")->setCurrentIndex(entry);
        auto* search = f.button("Command7");
        search->click();
        // While the search runs, the button reads "停止搜索" and a second click stops it.
        QVERIFY(f.window->isSearching());
        QCOMPARE(search->text(), "停止搜索");
        QTRY_VERIFY(!f.window->isSearching());
        QStringList expected;
        for (const QString& name : names)
            expected << tree.root + name;
        QCOMPARE(f.playList.rows(), expected);
        QCOMPARE(f.shownRows(), expected);
        QCOMPARE(search->text(), "开始搜索");
        // The count is the number of rows found, and the pattern is the lower-case one in use, not
        // the entry's text.
        QCOMPARE(f.window->statusText(),
                 QString("Find File(s): %1 items found matching \"%2\"").arg(names.size()).arg(pattern));
    }

    void stopKeepsTheRowsFoundSoFar() {
        HeldSearch held;
        Fixture& f = held.f;
        const SearchTree& tree = held.tree;
        auto* search = f.button("Command7");
        // The status names each folder as it is entered. This one is the second folder, where the
        // gate holds the walk.
        QTRY_COMPARE(f.window->statusText(), "Searching " + tree.root + "sub/");
        search->click(); // stop
        held.gate.release();
        QTRY_COMPARE(search->text(), "开始搜索");
        // Only the root's two matches, reported before the hold, are kept.
        QCOMPARE(f.playList.rows(), (QStringList{tree.root + "a.WAV", tree.root + "B.wav"}));
        QCOMPARE(f.window->statusText(), "Find File(s): 2 items found matching \"*.wav\"");
    }

    void otherButtonsWorkDuringASearch() {
        HeldSearch held;
        Fixture& f = held.f;
        const SearchTree& tree = held.tree;
        // The root's rows reach the list before the walk goes on, so they can be cleared during
        // the search.
        QTRY_COMPARE(f.playList.count(), 2); // the root's rows reached the list while the walk waits
        f.button("Command4")->click();        // "全部删除" empties the partly filled list
        held.gate.release();
        QTRY_VERIFY(!f.window->isSearching());
        // Later rows are still added; the result counts the rows the list holds.
        QCOMPARE(f.playList.rows(), (QStringList{tree.root + "sub/c.wav", tree.root + "zz/f.wav"}));
        // The result counts the rows the list now holds (2), not every match the walk made (4).
        QCOMPARE(f.window->statusText(), "Find File(s): 2 items found matching \"*.wav\"");
    }

    void unloadDuringASearchEndsItQuietly() {
        HeldSearch held;
        Fixture& f = held.f;
        // Unloading while the walk is held empties the list. The rows found later must not refill
        // it, and the status and button go back to their idle state.
        f.window->unload();
        held.gate.release();
        QTRY_VERIFY(!f.window->isSearching());
        QVERIFY(f.playList.isEmpty());
        QCOMPARE(f.window->statusText(), QString());
        QCOMPARE(f.button("Command7")->text(), "开始搜索");
    }

    void listFileRoundTrip_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("duplicates") << QStringList{"/a.wav", "/a.wav", "/b.avi"};
        // Braces and backslashes in paths must survive the save and open without change.
        QTest::newRow("chinese paths") << QStringList{"/home/用户/音乐/歌曲.mp3", "/媒体/{影片}\\1.avi"};
        QTest::newRow("empty rows") << QStringList{"/a.wav", "", "/b.wav"};
    }
    void listFileRoundTrip() {
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        Fixture f;
        f.playList.setRows(rows);
        // A non-ASCII file name for the list file must work too.
        f.listFile = dir.path() + "/列表.plf";
        f.button("Command1")->click();
        QVERIFY(QFile::exists(f.listFile));
        QCOMPARE(f.playList.rows(), rows); // saving leaves the list alone

        // A second window has its own state; opening replaces its stale row with the saved rows.
        Fixture other; // a fresh window, as after a restart
        other.playList.append("/stale.wav");
        other.listFile = f.listFile;
        other.button("Command2")->click();
        QCOMPARE(other.playList.rows(), rows);
        QCOMPARE(other.shownRows(), rows);
        QCOMPARE(other.dialogModes, QList<ListDialogMode>{ListDialogMode::Open});
        QCOMPARE(f.dialogModes, QList<ListDialogMode>{ListDialogMode::Save});
    }

    void listFileCancelAndFailures() {
        QTemporaryDir dir;
        Fixture f;
        f.playList.setRows({"/a.wav", "/b.wav"});
        // Cancelled save: nothing written.
        f.listFile.clear();
        f.button("Command1")->click();
        QVERIFY(QDir(dir.path()).isEmpty());
        // A name that cannot be written: nothing written, nothing else happens.
        f.listFile = dir.path() + "/no/such/folder/x.plf";
        f.button("Command1")->click();
        QVERIFY(!QFile::exists(f.listFile));
        QCOMPARE(f.playList.count(), 2);
        // Cancelled open: the list stays.
        f.listFile.clear();
        f.button("Command2")->click();
        QCOMPARE(f.playList.rows(), (QStringList{"/a.wav", "/b.wav"}));

        // A file that is not a list, or cannot be read, refills the list from the transfer buffer, which
        // still holds the last saved text.
        f.playList.setRows({"/other.wav"});
        // Neither a save that was cancelled nor one that could not be written created a file. Yet
        // after either of them the buffer holds "/a.wav" and "/b.wav".
        for (const QString& bad : {dir.path() + "/plain.plf", dir.path() + "/missing.plf"}) {
            if (bad.endsWith("plain.plf"))
                makeFile(bad, "/x.wav\n/y.wav\n");
            f.listFile = bad;
            f.button("Command2")->click();
            QCOMPARE(f.playList.rows(), (QStringList{"/a.wav", "/b.wav"}));
        }
        // In a fresh window the buffer is empty: the list is emptied.
        Fixture fresh;
        fresh.playList.append("/keep.wav");
        fresh.listFile = dir.path() + "/missing.plf";
        fresh.button("Command2")->click();
        QVERIFY(fresh.playList.isEmpty());
    }

    void listFilesFromElsewhere_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("rows");
        // As the old Windows version wrote it: GBK code page, Chinese as \'hh byte pairs.
        QTest::newRow("old version")
            << QByteArray("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil"
                          "\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 "
                          "C:\\\\\\'d2\\'f4\\'c0\\'d6\\\\\\'b8\\'e8.mp3\\par\r\nC:\\\\a.avi\\par\r\n\\par\r\n}\r\n")
            << QStringList{u"C:\\音乐\\歌.mp3"_qs, "C:\\a.avi"};
        // Only "/a.wav" comes back. "/c.wav" has no \par after it, and "/b.wav" stands where the
        // final empty paragraph would be, so it is dropped too.
        QTest::newRow("without the final empty paragraph")
            << QByteArray("{\\rtf1\\ansi /a.wav\\par /b.wav\\par /c.wav}") << QStringList{"/a.wav"};
    }
    void listFilesFromElsewhere() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        Fixture f;
        f.listFile = dir.path() + "/list.plf";
        makeFile(f.listFile, content);
        f.button("Command2")->click();
        QCOMPARE(f.playList.rows(), rows);
    }

    void listDialogSetup_data() {
        QTest::addColumn<ListDialogMode>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("acceptMode");
        QTest::newRow("save") << ListDialogMode::Save << "保存列表" << int(QFileDialog::AcceptSave);
        QTest::newRow("open") << ListDialogMode::Open << "打开列表" << int(QFileDialog::AcceptOpen);
    }
    void listDialogSetup() {
        QFETCH(ListDialogMode, mode);
        QFETCH(QString, title);
        QFETCH(int, acceptMode);
        QFileDialog dialog;
        // The dialog setup is static, so it is tested on a plain QFileDialog without a window.
        FileWindow::configureListDialog(dialog, mode);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(int(dialog.acceptMode()), acceptMode);
        QCOMPARE(dialog.defaultSuffix(), "plf");
        QCOMPARE(dialog.nameFilters(), QStringList{"数字媒体文件播放列表 (*.plf)"});
        QVERIFY(dialog.testOption(QFileDialog::HideNameFilterDetails));
        // Both paths are made canonical so that links or a trailing separator cannot make equal
        // folders differ.
        QCOMPARE(QDir(dialog.directory()).canonicalPath(),
                 QDir(QCoreApplication::applicationDirPath()).canonicalPath());
    }
};

// The window needs widgets, so a full application object is created.
QTEST_MAIN(TestFileWindow)
#include "test_file_window.moc"
