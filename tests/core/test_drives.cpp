/*
 * Checks how SystemDrives finds files below disc roots and how parseDriveOption turns a --drive
 * argument into a DriveOverride. initTestCase builds a video-CD-like tree in a temporary folder.
 * The case-insensitive wildcard tests and the --drive tests both reuse that tree. makeCdImage
 * writes a cue/bin pair so the root of a CD image can be checked for its audio track names. parse
 * captures what parseDriveOption prints to its C stream, so each row can count error lines.
 * Further tests cover mount-table escapes, a scan of the real machine, and FakeDrives, which is
 * expected to follow the same matching rules.
 */
#include "core/platform/drives.h"
#include "support/fake_drives.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace velto;

namespace {

// Creates an empty file. If it cannot be opened, the current test fails with the path as the
// message; QVERIFY2 returns only from this void helper, so the caller carries on.
void touch(const QString& path) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
}

// A CD image of silent 3-second tracks: each entry of formats is one track ("AUDIO", "MODE1/2352").
QString makeCdImage(const QString& folder, const QString& baseName, const QStringList& formats) {
    // At 75 sectors per second, each 3-second track takes 225 sectors of 2352 bytes, which is
    // 529200 bytes. A three-track image is therefore 1587600 zero bytes.
    constexpr int sectorBytes = 2352, sectorsPerTrack = 3 * 75;
    QFile bin(folder + "/" + baseName + ".bin");
    if (!bin.open(QIODevice::WriteOnly))
        return {};
    bin.write(QByteArray(sectorBytes * sectorsPerTrack * formats.size(), '\0'));
    QFile cue(folder + "/" + baseName + ".cue");
    if (!cue.open(QIODevice::WriteOnly))
        return {};
    // The FILE line names the bin by base name only, so the cue refers to it relative to its own
    // folder.
    QByteArray text = "FILE \"" + baseName.toUtf8() + ".bin\" BINARY\n";
    for (int i = 0; i < formats.size(); ++i) {
        // Numbers are zero-padded to two digits, and the middle INDEX field is seconds. For
        // example, track 2 (i = 1) gives "TRACK 02 AUDIO" and "INDEX 01 00:03:00", starting right
        // after the 225 sectors of track 1.
        text += QString("  TRACK %1 %2\n    INDEX 01 00:%3:00\n")
                    .arg(i + 1, 2, 10, QChar('0'))
                    .arg(formats[i])
                    .arg(3 * i, 2, 10, QChar('0'))
                    .toUtf8();
    }
    cue.write(text);
    // An empty return tells the caller that either file could not be opened; otherwise the cue's
    // path is returned.
    return cue.fileName();
}

// Runs parseDriveOption and hands back what it wrote to its error stream.
DriveOverride parse(const QStringList& args, QString* errorText) {
    // parseDriveOption writes to a C stream, so a temporary file collects the text. The rewind is
    // needed so reading starts from the beginning rather than from where writing stopped.
    std::FILE* errors = std::tmpfile();
    const DriveOverride result = parseDriveOption(args, errors);
    std::rewind(errors);
    QByteArray text;
    char buffer[512];
    // fgets stops at each newline or after 511 bytes, so longer lines arrive in pieces that are
    // joined again here.
    while (std::fgets(buffer, sizeof buffer, errors))
        text += buffer;
    std::fclose(errors);
    *errorText = QString::fromLocal8Bit(text);
    return result;
}

} // namespace

class TestDrives : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;
    QString disc_; // a video-CD-like folder tree: <tmp>/disc/MPEGAV/AVSEQ01.DAT ...

private slots:
    void initTestCase() {
        QVERIFY(tmp_.isValid());
        disc_ = tmp_.path() + "/disc";
        // mkpath creates a folder named Sub1.dat inside MPEGAV, so a wildcard matching that name
        // must still skip it (row "folders do not count").
        QVERIFY(QDir().mkpath(disc_ + "/MPEGAV/Sub1.dat"));
        // Twelve files, AVSEQ01 to AVSEQ12, make the digit cases ambiguous: *1* matches AVSEQ01,
        // AVSEQ10, AVSEQ11 and AVSEQ12, and the rows expect the first by name.
        for (int n = 1; n <= 12; ++n)
            touch(QString("%1/MPEGAV/AVSEQ%2.DAT").arg(disc_).arg(n, 2, 10, QChar('0')));
        // [7].dat checks that brackets are literal, not a character class. music.mpg is a file
        // that is not a folder, and it also serves as a disc image path in driveOption.
        touch(disc_ + "/MPEGAV/[7].dat");
        touch(disc_ + "/MPEGAV/music.mpg");
        QVERIFY(QDir().mkpath(disc_ + "/Mixed"));
        // b.txt and B.txt differ only by case, and a2.txt sorts before both when case is ignored.
        // The rows expect names ordered without case, with ties broken by exact comparison, where
        // B comes before b.
        touch(disc_ + "/Mixed/b.txt");
        touch(disc_ + "/Mixed/B.txt");
        touch(disc_ + "/Mixed/a2.txt");
    }

    void firstMatchInFolders_data() {
        QTest::addColumn<QString>("folder"); // relative to the temporary folder
        QTest::addColumn<QString>("wildcard");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("folder in another case") << "disc/mpegav/" << "*1*.dat" << "AVSEQ01.DAT";
        QTest::newRow("both parts in another case") << "DISC/MpegAv/" << "*2*.dat" << "AVSEQ02.DAT";
        // Among AVSEQ01 to AVSEQ12, *11* matches only AVSEQ11.
        QTest::newRow("two digits") << "disc/mpegav/" << "*11*.dat" << "AVSEQ11.DAT";
        QTest::newRow("no slash at the end") << "disc/MPEGAV" << "*5*.DAT" << "AVSEQ05.DAT";
        QTest::newRow("no file matches") << "disc/mpegav/" << "*20*.dat" << "";
        QTest::newRow("folders do not count") << "disc/mpegav/" << "sub*" << "";
        QTest::newRow("brackets are plain characters") << "disc/mpegav/" << "[7]*" << "[7].dat";
        // ? stands for one character, so AVSEQ01 to AVSEQ09 match and the first by name is
        // AVSEQ01.
        QTest::newRow("question mark") << "disc/mpegav/" << "AVSEQ0?.dat" << "AVSEQ01.DAT";
        QTest::newRow("missing folder") << "disc/vcd/" << "*1*.dat" << "";
        // A path that runs through a file counts as a missing folder, so even * gives no match.
        QTest::newRow("a file is no folder") << "disc/MPEGAV/music.mpg/" << "*" << "";
        QTest::newRow("by name, ignoring case") << "disc/mixed/" << "*.txt" << "a2.txt";
        QTest::newRow("case ties by exact case") << "disc/mixed/" << "b*" << "B.txt";
        // clang-format on
    }
    void firstMatchInFolders() {
        QFETCH(QString, folder);
        QFETCH(QString, wildcard);
        QFETCH(QString, expected);
        SystemDrives drives;
        // The row's folder is appended to the real temporary path, so only the parts from the row
        // onward may differ in case from what is on disk.
        QCOMPARE(drives.firstMatch(tmp_.path() + "/" + folder, wildcard), expected);
    }

    // With no drive the probes look in the current folder, as "mpegav/" is then relative.
    void relativeFolderIsTakenFromTheCurrentFolder() {
        const QString before = QDir::currentPath();
        // The current folder is restored before QCOMPARE. That way a failing compare cannot leave
        // later tests running inside disc_.
        QVERIFY(QDir::setCurrent(disc_));
        SystemDrives drives;
        const QString found = drives.firstMatch("mpegav/", "*3*.dat");
        QDir::setCurrent(before);
        QCOMPARE(found, QString("AVSEQ03.DAT"));
    }

    void driveOption_data() {
        QTest::addColumn<QStringList>("args"); // "<tmp>" stands for the temporary folder
        QTest::addColumn<bool>("given");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("errorLines");
        // Kinds are carried as ints, so the enum needs no registered test metatype.
        const int none = int(DriveKind::None);
        QTest::newRow("not given") << QStringList{"prog", "-x"} << false << none << 0;
        // Whenever --drive appears, given is expected to be true, even with a missing or empty
        // path. Each such failure prints exactly one line and leaves kind None.
        QTest::newRow("missing path")
            << QStringList{"prog", "--drive", "<tmp>/nothing-here"} << true << none << 1;
        QTest::newRow("no path after it") << QStringList{"prog", "--drive"} << true << none << 1;
        QTest::newRow("empty with =") << QStringList{"prog", "--drive="} << true << none << 1;
        QTest::newRow("folder") << QStringList{"prog", "--drive", "<tmp>/disc"} << true
                                << int(DriveKind::Folder) << 0;
        QTest::newRow("folder with =")
            << QStringList{"prog", "--drive=<tmp>/disc"} << true << int(DriveKind::Folder) << 0;
        // /dev/null exists and is neither a folder nor a regular file, and it is expected to count
        // as a device.
        QTest::newRow("device") << QStringList{"prog", "--drive", "/dev/null"} << true
                                << int(DriveKind::Device) << 0;
        // An existing regular file counts as a disc image whatever its extension, here .mpg.
        QTest::newRow("disc image") << QStringList{"prog", "--drive", "<tmp>/disc/MPEGAV/music.mpg"} << true
                                    << int(DriveKind::DiscImage) << 0;
        // Only the last --drive counts: the earlier missing path is expected to print no error
        // line, since errorLines is 0.
        QTest::newRow("last one wins") << QStringList{"prog", "--drive", "/nowhere", "--drive", "<tmp>/disc"}
                                       << true << int(DriveKind::Folder) << 0;
    }
    void driveOption() {
        QFETCH(QStringList, args);
        QFETCH(bool, given);
        QFETCH(int, kind);
        QFETCH(int, errorLines);
        // Replaces the placeholder inside each argument, which also covers the --drive=<tmp>/disc
        // form.
        args.replaceInStrings("<tmp>", tmp_.path());
        QString errors;
        const DriveOverride parsed = parse(args, &errors);
        QCOMPARE(parsed.given, given);
        QCOMPARE(int(parsed.kind), kind);
        // Error lines are counted by newlines, so each message must end with one.
        QCOMPARE(int(errors.count('\n')), errorLines);
        // A path is kept exactly when a kind was found; an absent or failed option leaves it
        // empty.
        QCOMPARE(parsed.path.isEmpty(), kind == int(DriveKind::None));
    }

    // A path that does not exist leaves the program with no disc at all, not with the machine's drives.
    void missingDriveMeansNoDisc() {
        QString errors;
        // Built from an override, SystemDrives uses only that override. Here the error names the
        // missing file, and neither roots nor a DVD path remain.
        const SystemDrives drives(parse({"prog", "--drive", tmp_.path() + "/gone.cue"}, &errors));
        QVERIFY(errors.contains("gone.cue"));
        QVERIFY(drives.cdRomRoots().isEmpty());
        QCOMPARE(drives.dvdPath(), QString());
        // With no root, firstCdRomRoot returns its second argument, here an empty string.
        QCOMPARE(firstCdRomRoot(drives, ""), QString());
    }

    void givenFolderIsTheOnlyDrive() {
        QString errors;
        // The trailing slash given is kept as a single one in the root, while dvdPath is expected
        // without it.
        const SystemDrives drives(parse({"prog", "--drive", disc_ + "/"}, &errors));
        QCOMPARE(drives.cdRomRoots(), QStringList{disc_ + "/"});
        const QString root = firstCdRomRoot(drives);
        // The root already ends in /, so appending mpegav/ builds a path the case-insensitive
        // lookup resolves to MPEGAV.
        QCOMPARE(drives.firstMatch(root + "mpegav/", "*1*.dat"), QString("AVSEQ01.DAT"));
        QCOMPARE(drives.dvdPath(), disc_);
        QCOMPARE(drives.cdDevicePath(root), QString()); // a plain folder has no CD device behind it
    }

    void givenDeviceWithoutDiscListsNothing() {
        QString errors;
        const SystemDrives drives(parse({"prog", "--drive", "/dev/null"}, &errors));
        // A device root is the device path plus /. /dev/null holds no disc, so neither track names
        // nor video files are found, and cdDevicePath maps the root back to the device.
        QCOMPARE(drives.cdRomRoots(), QStringList{"/dev/null/"});
        QCOMPARE(drives.firstMatch("/dev/null/", "*01*.cda"), QString());
        QCOMPARE(drives.firstMatch("/dev/null/mpegav/", "*1*.dat"), QString());
        QCOMPARE(drives.cdDevicePath("/dev/null/"), QString("/dev/null"));
        QCOMPARE(drives.dvdPath(), QString("/dev/null"));
    }

    // The root of a CD image lists its audio tracks by number, as the old platform showed an audio CD.
    void cueImageRootListsAudioTracks_data() {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("given"); // "cue" or "bin"
        QTest::addColumn<QStringList>("names");
        QTest::newRow("three audio tracks") << QStringList{"AUDIO", "AUDIO", "AUDIO"} << "cue"
                                            << QStringList{"Track01.cda", "Track02.cda", "Track03.cda"};
        QTest::newRow("given as .bin")
            << QStringList{"AUDIO", "AUDIO"} << "bin" << QStringList{"Track01.cda", "Track02.cda"};
        QTest::newRow("data track is not listed")
            << QStringList{"MODE1/2352", "AUDIO"} << "cue" << QStringList{"Track02.cda"};
    }
    void cueImageRootListsAudioTracks() {
        QFETCH(QStringList, formats);
        QFETCH(QString, given);
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        // Each row gets its own temporary folder, so the Disc.cue/Disc.bin pair never clashes
        // between rows.
        const QString cue = makeCdImage(dir.path(), "Disc", formats);
        QVERIFY(!cue.isEmpty());
        // Only AUDIO tracks are named, and they keep their track number: with a data track first,
        // the single name is Track02.cda.
        QCOMPARE(SystemDrives::audioTrackNames(cue), names);

        QString errors;
        // Even when given the .bin, the root is expected to be the cue path plus /, so the drive
        // resolves to the cue beside it.
        const QString path = given == "bin" ? dir.path() + "/Disc.bin" : cue;
        const SystemDrives drives(parse({"prog", "--drive", path}, &errors));
        QCOMPARE(errors, QString());
        const QString root = firstCdRomRoot(drives);
        QCOMPARE(root, cue + "/");
        // *01*.cda finds a name only when track 1 is audio. *.CDA differs from the names in case
        // and still returns the first name.
        QCOMPARE(drives.firstMatch(root, "*01*.cda"),
                 QString(names.contains("Track01.cda") ? "Track01.cda" : ""));
        QCOMPARE(drives.firstMatch(root, "*.CDA"), names.first());
        // An image root has no video-CD folders and no DVD path, and cdDevicePath returns the cue
        // itself.
        QCOMPARE(drives.firstMatch(root + "mpegav/", "*1*.dat"), QString());
        QCOMPARE(drives.cdDevicePath(root), cue);
        QCOMPARE(drives.dvdPath(), QString());
    }

    // The generated test media, when present: the audio CD image, a cue whose bin is missing, the video-CD
    // folders (5 and 25 tracks) and the DVD in both its forms.
    void generatedMedia() {
        // The environment variable names the folder of generated media. Without it, or without its
        // cue, the test is skipped rather than failed.
        const QString media = qEnvironmentVariable("VELTO_MEDIA_DIR");
        const QString cue = media + "/cdda/disc.cue";
        if (media.isEmpty() || !QFile::exists(cue))
            QSKIP("no generated media");
        QCOMPARE(SystemDrives::audioTrackNames(cue),
                 (QStringList{"Track01.cda", "Track02.cda", "Track03.cda"}));
        QString errors;
        const SystemDrives cd(parse({"prog", "--drive", cue}, &errors));
        QCOMPARE(cd.firstMatch(firstCdRomRoot(cd), "*01*.cda"), QString("Track01.cda"));
        // A cue whose bin is missing yields no track names.
        QCOMPARE(SystemDrives::audioTrackNames(media + "/bad/missing_bin.cue"), QStringList());

        const SystemDrives vcd(parse({"prog", "--drive", media + "/vcd"}, &errors));
        const QString vcdFolder = firstCdRomRoot(vcd) + "mpegav/";
        QCOMPARE(vcd.firstMatch(vcdFolder, "*1*.dat"), QString("AVSEQ01.DAT"));
        QCOMPARE(vcd.firstMatch(vcdFolder, "*5*.dat"), QString("AVSEQ05.DAT"));
        // The five-track video CD has no AVSEQ06, and its root lists no audio tracks.
        QCOMPARE(vcd.firstMatch(vcdFolder, "*6*.dat"), QString());
        QCOMPARE(vcd.firstMatch(firstCdRomRoot(vcd), "*01*.cda"), QString());
        const SystemDrives vcd25(parse({"prog", "--drive", media + "/vcd25"}, &errors));
        QCOMPARE(vcd25.firstMatch(firstCdRomRoot(vcd25) + "mpegav/", "*20*.dat"), QString("AVSEQ20.DAT"));

        const SystemDrives dvdFolder(parse({"prog", "--drive", media + "/dvd"}, &errors));
        // dvdPath is expected as an absolute path with . and .. removed, whichever form was given.
        QCOMPARE(dvdFolder.dvdPath(), QDir::cleanPath(QFileInfo(media + "/dvd").absoluteFilePath()));
        const SystemDrives dvdImage(parse({"prog", "--drive", media + "/dvd.iso"}, &errors));
        QCOMPARE(dvdImage.dvdPath(), QDir::cleanPath(QFileInfo(media + "/dvd.iso").absoluteFilePath()));
        QCOMPARE(dvdImage.cdDevicePath(firstCdRomRoot(dvdImage)), QString());
        // parse replaces errors on each call, so this checks only the last parse, the one of
        // dvd.iso.
        QCOMPARE(errors, QString());
    }

    void mountTableEscapes() {
        // \040 and \134 are octal escapes for a space and a backslash in the mount point. The
        // empty last line yields no entry, so three lines give three entries.
        const QByteArray text = "proc /proc proc rw 0 0\n"
                                "/dev/sr0 /media/user/My\\040Disc iso9660 ro,nosuid 0 0\n"
                                "/dev/sr1 /mnt/back\\134slash udf ro 0 0\n"
                                "\n";
        const auto table = detail::parseMountTable(text);
        QCOMPARE(table.size(), 3);
        // Each entry pairs the device, as first, with its decoded mount point, as second.
        QCOMPARE(table[1].first, QString("/dev/sr0"));
        QCOMPARE(table[1].second, QString("/media/user/My Disc"));
        QCOMPARE(table[2].second, QString("/mnt/back\\slash"));
    }

    // Whatever libcdio finds on this machine (usually nothing), the scan ends and gives folder roots.
    void systemScanGivesRoots() {
        // Built without an override, SystemDrives scans the machine, and every root it gives must
        // end in /.
        const SystemDrives drives;
        const QStringList roots = drives.cdRomRoots();
        for (const QString& root : roots)
            QVERIFY2(root.endsWith('/'), qPrintable(root));
        // With no roots, firstCdRomRoot returns the fallback "previous"; otherwise it returns the
        // first root.
        QCOMPARE(firstCdRomRoot(drives, "previous"), roots.isEmpty() ? QString("previous") : roots.first());
    }

    void firstDriveWins() {
        // FakeDrives exposes its roots directly; with none, the fallback kept/ comes back
        // unchanged.
        testing::FakeDrives drives;
        QCOMPARE(firstCdRomRoot(drives, "kept/"), QString("kept/"));
        drives.roots = {"/media/cdrom0/", "/media/cdrom1/"};
        QCOMPARE(firstCdRomRoot(drives, "kept/"), QString("/media/cdrom0/"));
    }

    void fakeFollowsTheSameRules() {
        testing::FakeDrives drives;
        // Files are added as 10 and then 01, so getting AVSEQ01 shows the fake orders by name, not
        // by insertion.
        drives.addFile("/media/cd/MPEGAV/AVSEQ10.DAT");
        drives.addFile("/media/cd/MPEGAV/AVSEQ01.DAT");
        QCOMPARE(drives.firstMatch("/media/cd/mpegav/", "*1*.dat"), QString("AVSEQ01.DAT"));
        QCOMPARE(drives.firstMatch("/media/cd/", "*01*.cda"), QString());
        // The fake records each call as name:folder|wildcard, with the folder exactly as passed.
        QCOMPARE(drives.calls.first(), QString("firstMatch:/media/cd/mpegav/|*1*.dat"));
    }
};

QTEST_GUILESS_MAIN(TestDrives)
#include "test_drives.moc"
