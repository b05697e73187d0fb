/*
 * Tests the drive search: the mount-table parser that picks which volumes to search, the
 * case-insensitive name matcher, the FolderWalker walk with its order, skips, volume boundary and
 * stop flag, and the threaded DriveSearch that reports rows through its progress and finished
 * signals. The walk helper runs a FolderWalker on the calling thread, recording each folder it
 * enters and each match, and can raise the shared stop flag after a given number of matches. Tree
 * builds the temporary folder tree most walk and search tests use, and knows the rows a "*.wav"
 * walk must give. SearchGate holds a running search until released, so stopping can be tested at a
 * known point.
 */
#include "skinplayer/windows/drive_search.h"
#include "support/search_gate.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace velto;
using velto::testing::SearchGate;

namespace {

// Creates an empty file, making its parent folders first. On failure QVERIFY records it and
// returns only from this helper, so the calling test keeps running.
void makeFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// A small tree with everything the walk must get right: mixed case, a dot-folder, a dot-file, a folder named
// like a match, links to a file, to a folder and back to the root (a loop).
struct Tree {
    QTemporaryDir dir;
    QString root;
    Tree() {
        root = dir.path() + "/";
        // Only ".dotfile.wav" among the dot-names is expected back: files in ".hidden" and
        // "sub1/deep/.cache" must be skipped with their folders. "folder.wav" is a folder, so only
        // its inner file counts.
        for (const char* name : {"b.wav", "A.WAV", "c.mp3", ".dotfile.wav", "sub1/x.wav", "sub1/x.mp3",
                                 "sub1/deep/d.wav", "Sub0/y.Wav", ".hidden/z.wav", "folder.wav/inner.wav",
                                 "sub1/deep/.cache/w.wav"})
            makeFile(root + name);
        // A link to a file is reported like a file ("linkfile.wav" is in the expected rows).
        QFile::link(root + "b.wav", root + "linkfile.wav");
        // A link to a folder is neither reported, although its name matches, nor entered.
        QFile::link(root + "sub1", root + "dirlink.wav");
        QFile::link(root + "sub1", root + "linkedfolder");
        // This link leads back to the root; the walk must not follow it or it would never end.
        QFile::link(dir.path(), root + "sub1/loop");
        // A link to nothing must not be reported.
        QFile::link(root + "missing.wav", root + "dangling.wav");
    }
    // Walk order: a folder's matches by name (case-insensitive), then its sub-folders in the same order.
    QStringList expectedWavs() const {
        // Case-insensitive order explains the sequence: ".dotfile.wav" sorts before "A.WAV"
        // because '.' comes before 'a', and "Sub0" before "sub1". The root's own four matches come
        // before "folder.wav/inner.wav", the first sub-folder's match.
        QStringList rows;
        for (const char* name : {".dotfile.wav", "A.WAV", "b.wav", "linkfile.wav", "folder.wav/inner.wav",
                                 "Sub0/y.Wav", "sub1/x.wav", "sub1/deep/d.wav"})
            rows << root + name;
        return rows;
    }
};

struct WalkResult {
    QStringList folders;
    QStringList found;
};

// mounts lists paths the walker treats as other volumes. The default stopAfterMatches of -1 never
// equals a list size, so the walk runs to the end.
WalkResult walk(const QString& root, const QString& pattern, std::unordered_set<std::string> mounts = {},
                int stopAfterMatches = -1) {
    WalkResult result;
    std::atomic<bool> stop{false};
    FolderWalker::Callbacks callbacks;
    callbacks.folderEntered = [&](const std::string& f) { result.folders << QString::fromStdString(f); };
    callbacks.found = [&](const std::string& p) {
        result.found << QString::fromStdString(p);
        // The flag is raised inside the callback. walkStopsAtOnce shows that the walker checks it
        // before reporting the next match, even within the same folder.
        if (result.found.size() == stopAfterMatches)
            stop = true;
    };
    // The stop flag is passed by reference and read by the walker while it runs; the callbacks and
    // mounts are moved in.
    FolderWalker walker(pattern, stop, std::move(callbacks), std::move(mounts));
    walker.walk(root);
    return result;
}

} // namespace

class TestDriveSearch : public QObject {
    Q_OBJECT
private slots:
    // The table covers every kind of line the parser must sort. With user volumes only, the proc,
    // sysfs, devtmpfs, tmpfs, cgroup2 and fuse.portal lines are dropped, overlay and the real
    // disks are kept, and the \040 escape becomes a space.
    void mountTableKeepsUserVolumes() {
        const QByteArray table = "/dev/sda1 / ext4 rw,relatime 0 0\n"
                                 "proc /proc proc rw,nosuid 0 0\n"
                                 "sysfs /sys sysfs rw 0 0\n"
                                 "udev /dev devtmpfs rw 0 0\n"
                                 "tmpfs /run tmpfs rw 0 0\n"
                                 "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                                 "/dev/sdb1 /media/u/USB\\040DISK vfat rw 0 0\n"
                                 "overlay /var/lib/x overlay rw 0 0\n"
                                 "portal /run/user/1000/doc fuse.portal rw 0 0\n"
                                 "/dev/sda2 /home ext4 rw 0 0\n"
                                 "broken-line-without-fields\n";
        QCOMPARE(mountPointsFromTable(table, true),
                 (QStringList{"/", "/media/u/USB DISK", "/var/lib/x", "/home"}));
        // Without filtering, every well-formed line is kept: 10 of the 11 lines, because the line
        // without fields is skipped either way.
        QCOMPARE(mountPointsFromTable(table, false).size(), 10);
        // This machine's table yields something to search, sorted and without repeats.
        const QStringList roots = mountedSearchRoots();
        QVERIFY(!roots.isEmpty());
        QVERIFY(std::is_sorted(roots.begin(), roots.end()));
        QCOMPARE(QSet<QString>(roots.begin(), roots.end()).size(), roots.size());
        QVERIFY(!roots.contains("/proc"));
    }

    // The pattern must match the whole name, ignoring case even for non-ASCII letters such as É
    // against é. '?' stands for exactly one character.
    void matcherIgnoresCase_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("match");
        QTest::newRow("same case") << "*.wav" << "a.wav" << true;
        QTest::newRow("upper name") << "*.wav" << "SONG.WAV" << true;
        QTest::newRow("chinese name") << "*.avi" << "影片.AvI" << true;
        QTest::newRow("only the ending") << "*.wav" << ".wav" << true;
        QTest::newRow("longer ending") << "*.wav" << "a.wave" << false;
        QTest::newRow("ending inside") << "*.wav" << "a.wav.txt" << false;
        QTest::newRow("no dot") << "*.wav" << "wav" << false;
        QTest::newRow("mpeg is not mpg") << "*.mpg" << "a.mpeg" << false;
        QTest::newRow("question mark") << "song?.mp*" << "SONG1.MP3" << true;
        QTest::newRow("question mark needs one") << "song?.mp*" << "song.mp3" << false;
        QTest::newRow("non-ascii pattern") << "É*.avi" << "été.AVI" << true;
        QTest::newRow("everything") << "*" << "anything" << true;
    }
    void matcherIgnoresCase() {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, match);
        // NameMatcher takes UTF-8 bytes as a string_view, so the name is encoded first and the
        // QByteArray kept alive for as long as the view is used.
        const QByteArray bytes = name.toUtf8();
        QCOMPARE(NameMatcher(pattern).matches(std::string_view(bytes.constData(), bytes.size())), match);
    }

    // Folders appear in the order they are entered. Neither "linkedfolder", "dirlink.wav",
    // "sub1/loop" nor any dot-folder appears among them.
    void walkOrderSkipsDotFoldersAndLinks() {
        Tree tree;
        const WalkResult result = walk(tree.root, "*.wav");
        QCOMPARE(result.found, tree.expectedWavs());
        QCOMPARE(result.folders, (QStringList{tree.root, tree.root + "folder.wav/", tree.root + "Sub0/",
                                              tree.root + "sub1/", tree.root + "sub1/deep/"}));
        // Without the trailing separator the rows are the same.
        QCOMPARE(walk(tree.dir.path(), "*.WAV").found, tree.expectedWavs());
    }

    // encodeName gives the local 8-bit form of the path. The walker is expected to compare the
    // mount set against that form.
    void walkDoesNotEnterOtherVolumes() {
        Tree tree;
        const std::string sub1 = QFile::encodeName(tree.root + "sub1").toStdString();
        const WalkResult result = walk(tree.root, "*.wav", {sub1});
        QVERIFY(!result.found.contains(tree.root + "sub1/x.wav"));
        QVERIFY(result.found.contains(tree.root + "Sub0/y.Wav"));
        // A mount point given as the root is walked.
        QCOMPARE(walk(tree.root + "sub1", "*.wav", {sub1}).found,
                 (QStringList{tree.root + "sub1/x.wav", tree.root + "sub1/deep/d.wav"}));
    }

    // Stopping after the second match ends the walk inside the root: no sub-folder is entered.
    void walkStopsAtOnce() {
        Tree tree;
        const WalkResult result = walk(tree.root, "*.wav", {}, 2);
        QCOMPARE(result.found, tree.expectedWavs().mid(0, 2));
        QCOMPARE(result.folders, QStringList{tree.root});
    }

    // 150 nested folders plus the root make 151 entered folders, and the file at the bottom is
    // still found.
    void walkReachesDeepFolders() {
        QTemporaryDir dir;
        QString path = dir.path();
        for (int i = 0; i < 150; ++i)
            path += "/d";
        makeFile(path + "/bottom.wav");
        const WalkResult result = walk(dir.path(), "*.wav");
        QCOMPARE(result.found, QStringList{path + "/bottom.wav"});
        QCOMPARE(result.folders.size(), 151);
    }

    // A missing folder, a file given as the root, and an empty path each give no rows and must not
    // fail the walk.
    void unreadableRootsAddNothing() {
        QTemporaryDir dir;
        makeFile(dir.path() + "/file.wav");
        QVERIFY(walk(dir.path() + "/missing", "*.wav").found.isEmpty());
        QVERIFY(walk(dir.path() + "/file.wav", "*.wav").found.isEmpty());
        QVERIFY(walk(QString(), "*.wav").found.isEmpty());
    }

    // Both roots are searched in the order given, in one run. The progress signal carries the
    // folder first and that folder's rows second. finished carries false because nobody asked the
    // search to stop.
    void searchDeliversRowsInWalkOrder() {
        Tree tree;
        Tree other;
        DriveSearch search;
        QSignalSpy progress(&search, &DriveSearch::progress);
        QSignalSpy finished(&search, &DriveSearch::finished);
        QVERIFY(search.start({tree.root, other.dir.path()}, "*.wav"));
        QVERIFY(!search.start({tree.root}, "*.wav")); // one walk at a time
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(!search.isRunning());
        QStringList rows;
        for (const auto& report : progress)
            rows += report.at(1).toStringList();
        QCOMPARE(rows, tree.expectedWavs() + other.expectedWavs());
        QVERIFY(progress.first().first().toString() == tree.root);
    }

    // The gate holds the worker as it reaches its second folder, after the root's rows have
    // already been reported.
    void stopKeepsRowsFoundSoFar() {
        Tree tree;
        DriveSearch search;
        SearchGate gate(search);
        QSignalSpy progress(&search, &DriveSearch::progress);
        QSignalSpy finished(&search, &DriveSearch::finished);
        QVERIFY(search.start({tree.root}, "*.wav"));
        gate.waitUntilHeld();
        // The stop is requested while the worker is held, so the walk sees it before it searches
        // further. finished then carries true.
        search.requestStop();
        gate.release();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QStringList rows;
        for (const auto& report : progress)
            rows += report.at(1).toStringList();
        QCOMPARE(rows, tree.expectedWavs().mid(0, 4)); // the root folder's own matches
    }

    // The folder observer blocks the worker inside its first folder until goOn is released.
    void destroyingARunningSearchWaitsForIt() {
        Tree tree;
        QSemaphore inside, goOn;
        auto search = std::make_unique<DriveSearch>();
        search->setFolderObserver([&](const QString&) {
            inside.release();
            goOn.acquire();
        });
        QVERIFY(search->start({tree.root}, "*.wav"));
        // Returns only once the worker is inside the observer, so the search is surely running
        // when it is destroyed.
        inside.acquire();
        // 100 permits are more than the tree's five walkable folders, so no later observer call
        // can block the worker.
        goOn.release(100);
        search.reset(); // must stop the worker and join it, not crash or hang
        QVERIFY(!search);
    }
};

// No widgets are needed; the core event loop delivers the queued signals that the spies and QTRY
// macros wait for.
QTEST_GUILESS_MAIN(TestDriveSearch)
#include "test_drive_search.moc"
