/*
 * Checks SettingsStore, which keeps one INI file per application name in a folder and reads and
 * writes string values by section and key. Each test uses its own QTemporaryDir, so no file
 * carries over between tests. The contents and putFile helpers read and plant raw bytes, to
 * compare files or to fake damaged ones. The cases cover defaults, round trips of awkward strings,
 * corrupt files, an unusable folder, and whether a write replaces the file as a whole, including a
 * writer killed with SIGKILL in a forked child.
 */
#include "core/platform/settings_store.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velto;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file compares equal to
    // empty contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QVERIFY inside a void helper returns only from the helper, not from the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void missingKeyGivesTheDefault() {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        // The fourth argument is the default. Without it, a missing key reads as an empty QString.
        QCOMPARE(store.read("sqs", "pfm", "yx1", "empty"), QString("empty"));
        QCOMPARE(store.read("sqs", "pfm", "yx1"), QString());
        QVERIFY(!QFile::exists(store.filePath("sqs"))); // reading creates nothing
        QVERIFY(store.write("sqs", "pfm", "yx2", "a"));
        QCOMPARE(store.read("sqs", "pfm", "yx1", "d"), QString("d"));
        QCOMPARE(store.read("sqs", "file", "yx2", "d"), QString("d")); // another section
        QCOMPARE(store.read("dvd", "pfm", "yx2", "d"), QString("d"));  // another application
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "12.5";
        QTest::newRow("empty") << "";
        // The rows pick characters that INI syntax treats specially (commas, a leading @, quotes,
        // semicolons, brackets, equals, newlines, backslashes), plus blanks and non-ASCII text.
        // Each must come back unchanged.
        QTest::newRow("Chinese path") << "/home/用户/视频/第一集.mpg";
        QTest::newRow("commas") << "a, b,c";
        QTest::newRow("leading at") << "@Variant(x)";
        QTest::newRow("quotes and semicolon") << "say \"hi\"; bye";
        QTest::newRow("blanks kept") << "  padded  ";
        QTest::newRow("equals and brackets") << "[x]=y";
        QTest::newRow("newline") << "two\nlines";
        QTest::newRow("backslashes") << "D:\\mpegav\\avseq01.dat";
    }
    void roundTrip() {
        QFETCH(QString, value);
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        QVERIFY(store.write("sqs", "didian", "yx3", value));
        QCOMPARE(store.read("sqs", "didian", "yx3", "default"), value);
        // A second read through a fresh store shows that the value reached the file and was not
        // only kept in memory.
        QCOMPARE(SettingsStore(dir.path()).read("sqs", "didian", "yx3", "default"), value);
    }

    void sectionsAndAppsAreSeparateFiles() {
        QTemporaryDir dir;
        SettingsStore store(dir.path() + "/nested/folder");
        QVERIFY(store.write("sqs", "shuqian", "yx", "3"));
        QVERIFY(store.write("dvd", "shuqian", "yx", "7"));
        QVERIFY(store.write("sqs", "tim", "yx", "9"));
        QCOMPARE(store.read("sqs", "shuqian", "yx"), QString("3"));
        QCOMPARE(store.read("dvd", "shuqian", "yx"), QString("7"));
        QCOMPARE(store.read("sqs", "tim", "yx"), QString("9"));
        // The file name is the application name with ".ini" appended. The write created the nested
        // folders, which did not exist before.
        QCOMPARE(store.filePath("dvd"), dir.path() + "/nested/folder/dvd.ini");
        // Plain QSettings reads the same file as section/key, so the stored format is ordinary
        // INI.
        QSettings ini(store.filePath("sqs"), QSettings::IniFormat);
        QCOMPARE(ini.value("shuqian/yx").toString(), QString("3"));
        // A default-constructed store still chooses some folder.
        QVERIFY(!SettingsStore().folder().isEmpty());
    }

    void corruptFileReadsAsDefaultsAndIsKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("yx1");
        // Each row gives the raw file bytes and what yx1 should read back afterwards. Only the
        // unclosed-section row still yields its value.
        QTest::newRow("unclosed section") << QByteArray("[pfm\nyx1=kept\n") << "kept";
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01[pfm]\x00yx1=\xff\n", 16) << "default";
        QTest::newRow("foreign typed value") << QByteArray("[pfm]\nyx1=@Variant(\\0\\0\\0\\x7f\\0)\n")
                                             << "default";
    }
    void corruptFileReadsAsDefaultsAndIsKept() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, yx1);
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        putFile(store.filePath("sqs"), bytes);
        QCOMPARE(store.read("sqs", "pfm", "yx1", "default"), yx1);
        QCOMPARE(store.read("sqs", "pfm", "yx2", "default"), QString("default"));
        // Reading must leave a damaged file byte for byte as it was.
        QCOMPARE(contents(store.filePath("sqs")), bytes); // untouched by reading
        QVERIFY(store.write("sqs", "pfm", "yx2", "新值"));
        QCOMPARE(store.read("sqs", "pfm", "yx2", "default"), QString("新值"));
        // A write keeps whatever could be read from the damaged file, rather than starting from an
        // empty one.
        QCOMPARE(store.read("sqs", "pfm", "yx1", "default"), yx1); // what could be read survives the write
        QSettings check(store.filePath("sqs"), QSettings::IniFormat);
        QCOMPARE(check.status(), QSettings::NoError); // the write left a readable file
    }

    void damagedLineHidesNothingElseAndTheOriginalIsKept() {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        // The broken "[tim" line sits between intact sections; keys both before and after it must
        // still read.
        const QByteArray bytes("[shuqian]\nyx=3\n[tim\nyx1=12.5\n[file]\nyx1=/a.mpg\nyx2=/b.mpg\n");
        putFile(store.filePath("sqs"), bytes);
        QCOMPARE(store.read("sqs", "shuqian", "yx", "0"), QString("3"));
        QCOMPARE(store.read("sqs", "file", "yx2", "0"), QString("/b.mpg"));
        QVERIFY(store.write("sqs", "file", "yx4", "/d.mpg"));
        // After the write, the original bytes are found beside the file with ".damaged" appended
        // to its name.
        QCOMPARE(contents(store.filePath("sqs") + ".damaged"), bytes);
        QCOMPARE(store.read("sqs", "file", "yx1", "0"), QString("/a.mpg"));
        QCOMPARE(store.read("sqs", "shuqian", "yx", "0"), QString("3"));
        QCOMPARE(store.read("sqs", "file", "yx4", "0"), QString("/d.mpg"));
    }

    void unreadableLocationFailsQuietly() {
        QTemporaryDir dir;
        putFile(dir.filePath("plain-file"), "x");
        // The folder path names an existing file, so the store cannot create its folder: write
        // returns false and read falls back to the default.
        SettingsStore store(dir.filePath("plain-file")); // a file where the folder should be
        QVERIFY(!store.write("sqs", "pfm", "yx1", "v"));
        QCOMPARE(store.read("sqs", "pfm", "yx1", "d"), QString("d"));
        QCOMPARE(contents(dir.filePath("plain-file")), QByteArray("x"));
    }

    void writeReplacesTheFileInsteadOfRewritingIt() {
        // A write that rewrote the file in place could be cut off halfway; one that writes a new file and
        // renames it over the old one cannot. A hard link to the old file tells the two apart: after a
        // replacing write it still holds the old contents.
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        QVERIFY(store.write("sqs", "pfm", "yx1", "old"));
        const QByteArray before = contents(store.filePath("sqs"));
        const QString link = dir.filePath("old-link");
        // A hard link shares the file's inode. ::link returns 0 on success.
        QCOMPARE(::link(QFile::encodeName(store.filePath("sqs")).constData(), QFile::encodeName(link).constData()),
                 0);
        QVERIFY(store.write("sqs", "pfm", "yx1", "new"));
        QCOMPARE(contents(link), before);
        QCOMPARE(store.read("sqs", "pfm", "yx1"), QString("new"));
        struct stat oldFile {}, newFile {};
        QCOMPARE(::stat(QFile::encodeName(link).constData(), &oldFile), 0);
        QCOMPARE(::stat(QFile::encodeName(store.filePath("sqs")).constData(), &newFile), 0);
        // Different inode numbers show that the second write put a new file in place of the old
        // one.
        QVERIFY(oldFile.st_ino != newFile.st_ino);
    }

    void killedWriterLeavesAWholeFile() {
        QTemporaryDir dir;
        const QString folder = dir.path();
        // Values large enough that writing the file takes a while, each made of one repeated letter.
        const int length = 200000;
        // The child loops forever and never returns into the test. Each round writes both keys
        // with the next letter a to z, so every complete value is a single letter repeated 200000
        // times.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            SettingsStore store(folder);
            for (int round = 0;; ++round) {
                const QString letter(QChar('a' + round % 26));
                store.write("sqs", "file", "yx1", letter.repeated(length));
                store.write("sqs", "file", "yx2", letter.repeated(length));
            }
        }
        // Let the child complete some writes, then kill it at an arbitrary moment.
        SettingsStore store(folder);
        // Waits up to 20 s until the child has finished writing yx2 at least once.
        QTRY_VERIFY_WITH_TIMEOUT(store.read("sqs", "file", "yx2").size() == length, 20000);
        QTest::qWait(150);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status));

        QSettings check(store.filePath("sqs"), QSettings::IniFormat);
        QCOMPARE(check.status(), QSettings::NoError);
        // Each key is checked on its own, since the kill may fall between the two writes of a
        // round. A torn file would show up as a shorter value or one with mixed letters.
        for (const QString key : {"yx1", "yx2"}) {
            const QString value = store.read("sqs", "file", key);
            QCOMPARE(value.size(), length);
            QCOMPARE(value, QString(value.at(0)).repeated(length));
        }
        // The store goes on working after the stale lock of the killed writer.
        QVERIFY(store.write("sqs", "file", "yx1", "after"));
        QCOMPARE(store.read("sqs", "file", "yx1"), QString("after"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
