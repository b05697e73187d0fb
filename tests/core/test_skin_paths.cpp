/*
 * Checks the skin folder search: skinSearchDirs lists candidate folders in a fixed order, and
 * skinFile returns the first candidate that holds a given relative file. Tests set VELTO_SKINS_DIR
 * as needed, and cleanup(), which QtTest runs after each test, clears it so that no test sees
 * another's setting.
 */
#include "core/skin/skin_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velto;

class TestSkinPaths : public QObject {
    Q_OBJECT

    static void touch(const QString& path) {
        // Creates any missing parent folders first, so that nested names such as
        // "control/skin.png" can be written.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void cleanup() { qunsetenv("VELTO_SKINS_DIR"); }

    void searchOrder() {
        qputenv("VELTO_SKINS_DIR", "/tmp/velto-skins-from-env");
        const QString appDir = QCoreApplication::applicationDirPath();
        // The expected order is the environment folder, then skins beside the executable, then
        // skins one level up (with the ".." resolved by cleanPath), and last the folder fixed at
        // build time.
        const QStringList dirs = skinSearchDirs();
        QCOMPARE(dirs.value(0), QString("/tmp/velto-skins-from-env"));
        QCOMPARE(dirs.value(1), appDir + "/skins");
        QCOMPARE(dirs.value(2), QDir::cleanPath(appDir + "/../skins"));
        QCOMPARE(dirs.value(3), QString(VELTO_SOURCE_SKINS_DIR));
        QCOMPARE(dirs.size(), 4);
        qunsetenv("VELTO_SKINS_DIR");
        // With the variable unset, the environment entry drops out and the folder beside the
        // executable comes first.
        QCOMPARE(skinSearchDirs().value(0), appDir + "/skins");
    }

    void environmentFolderComesFirst() {
        QTemporaryDir dir;
        touch(dir.filePath("control/skin.png"));
        qputenv("VELTO_SKINS_DIR", dir.path().toUtf8());
        QCOMPARE(skinFile("control/skin.png"), dir.filePath("control/skin.png"));
    }

    void folderWithoutTheFileIsSkipped() {
        QTemporaryDir dir; // exists, but lacks the file: the search goes on
        qputenv("VELTO_SKINS_DIR", dir.path().toUtf8());
        const QString name = "no-such-folder-anywhere/nothing.png";
        // None exists: the last candidate, so that loading it fails cleanly.
        QCOMPARE(skinFile(name), QDir(VELTO_SOURCE_SKINS_DIR).filePath(name));
        QVERIFY(!QFile::exists(skinFile(name)));
    }

    void absolutePathIsKept() {
        // An absolute name comes back unchanged, without any search.
        QCOMPARE(skinFile("/opt/elsewhere/a.png"), QString("/opt/elsewhere/a.png"));
    }
};

QTEST_GUILESS_MAIN(TestSkinPaths)
#include "test_skin_paths.moc"
