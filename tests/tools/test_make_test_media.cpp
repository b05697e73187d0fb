// Checks the generated media tree through the libraries the players use, so a generator change that
// breaks a fixture fails here with a plain message instead of as a puzzling engine-test failure.
#include "support/test_media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cdio/cdio.h>
#include <dvdnav/dvdnav.h>

#include <cmath>
#include <set>

using velto::testing::mediaPath;

namespace {

// Power of one frequency in a block of samples (Goertzel), enough to tell two sines apart.
double tonePower(const std::vector<double>& samples, double hz, double rate) {
    // Goertzel recurrence: coeff is 2cos(2π·hz/rate), and each sample feeds s0 = x + coeff·s1 −
    // s2. For 440 Hz at 44100 Hz, coeff ≈ 1.996. After the last sample, s1² + s2² − coeff·s1·s2 is
    // the squared magnitude at that one frequency. It is only compared between two frequencies on
    // the same block, so it is never scaled.
    const double coeff = 2.0 * std::cos(2.0 * M_PI * hz / rate);
    double s1 = 0, s2 = 0;
    for (double x : samples) {
        const double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

// Turns a libdvdnav language code into its two letters: the high byte is the first letter and the
// low byte the second, so 0x656e gives "en". 0xffff is what libdvdnav reports for a stream that is
// not there, and it maps to an empty string; the DVD test compares against QString() for a missing
// stream.
QString langOf(int code) {
    if (code == 0xffff)
        return QString();
    return QString(QLatin1Char(char((code >> 8) & 0xff))) + QLatin1Char(char(code & 0xff));
}

// What one walk of the disc saw, from the first menu to the next time the menu came back.
struct TitleVisit {
    // Last title number seen at a cell change; it stays 0 until a real title (above 0) plays, and
    // followTitle counts a menu still as the return only once this is set.
    int title = 0;
    // Every chapter (part) number seen at a cell change; a set, so repeated cell changes within
    // one chapter add nothing.
    std::set<int> parts;
    QStringList audioLangs; // of the title's streams 0 and 1
    QString spuLang;        // of subtitle stream 0
    bool backInMenu = false;
};

// Blocks until the menu still with its buttons shows; false if it never does within `budget` blocks.
bool runToMenu(dvdnav_t* nav, pci_t** pci, int budget = 20000) {
    // One DVD logical block; its contents are not examined, only the event that comes with it.
    uint8_t buf[DVD_VIDEO_LB_LEN];
    // `budget` counts blocks, not time, so a disc that never reaches the menu ends the loop
    // instead of hanging the test.
    while (budget-- > 0) {
        int32_t event = 0, len = 0;
        if (dvdnav_get_next_block(nav, buf, &event, &len) != DVDNAV_STATUS_OK)
            return false;
        // A WAIT event must be acknowledged with dvdnav_wait_skip, or libdvdnav keeps reporting
        // WAIT and playback does not advance.
        if (event == DVDNAV_WAIT)
            dvdnav_wait_skip(nav);
        // The start menu is recognised as a still in the VMGM domain whose highlight table has at
        // least one button. Any other still is skipped so the walk moves on. On success *pci stays
        // pointing at that menu's PCI for the caller's button calls.
        if (event == DVDNAV_STILL_FRAME) {
            *pci = dvdnav_get_current_nav_pci(nav);
            if (dvdnav_is_domain_vmgm(nav) && (*pci)->hli.hl_gi.btn_ns > 0)
                return true;
            dvdnav_still_skip(nav);
        }
        // STOP means the disc finished without showing the menu, so this is reported as a failure.
        if (event == DVDNAV_STOP)
            return false;
    }
    return false;
}

// Plays on from an activated button until the disc is back in the menu (or gives up).
TitleVisit followTitle(dvdnav_t* nav, bool rootMenuInPart2 = false) {
    TitleVisit visit;
    uint8_t buf[DVD_VIDEO_LB_LEN];
    // The budget is larger than runToMenu's because a whole title, up to 12 s of video, is read
    // block by block before the menu returns.
    for (int budget = 100000; budget > 0; --budget) {
        int32_t event = 0, len = 0;
        if (dvdnav_get_next_block(nav, buf, &event, &len) != DVDNAV_STATUS_OK || event == DVDNAV_STOP)
            break;
        if (event == DVDNAV_WAIT)
            dvdnav_wait_skip(nav);
        if (event == DVDNAV_CELL_CHANGE) {
            int32_t title = 0, part = 0;
            // Title 0 is reported while still in a menu domain; only cell changes inside a title
            // count. The language codes are read again at every cell change, so they describe the
            // title being played.
            if (dvdnav_current_title_info(nav, &title, &part) == DVDNAV_STATUS_OK && title > 0) {
                visit.title = title;
                visit.parts.insert(part);
                visit.audioLangs = {langOf(dvdnav_audio_stream_to_lang(nav, 0)),
                                    langOf(dvdnav_audio_stream_to_lang(nav, 1))};
                visit.spuLang = langOf(dvdnav_spu_stream_to_lang(nav, 0));
                // With rootMenuInPart2, a root-menu call is made once the title reaches chapter 2.
                // The walk then goes on until the VMGM menu still appears, which shows that the
                // title set's root menu forwards there.
                if (rootMenuInPart2 && part == 2)
                    dvdnav_menu_call(nav, DVD_MENU_Root);
            }
        }
        if (event == DVDNAV_STILL_FRAME) {
            pci_t* pci = dvdnav_get_current_nav_pci(nav);
            // visit.title > 0 keeps a menu still seen before any title started from counting as
            // the return.
            if (dvdnav_is_domain_vmgm(nav) && pci->hli.hl_gi.btn_ns > 0 && visit.title > 0) {
                visit.backInMenu = true;
                break;
            }
            dvdnav_still_skip(nav);
        }
    }
    return visit;
}

} // namespace

class TestMakeTestMedia : public QObject {
    Q_OBJECT
private slots:
    // Rows list each expected file with a minimum size: 10 bytes for plain files, 1000 for ext
    // samples, 50000 for the five VCD tracks and 10000 for each one-second vcd25 track.
    void everyFileIsThere_data();
    void everyFileIsThere();
    void toneChannelsAreSplitByFrequency();
    void cdImageHasThreeWholeSectorAudioTracks();
    void cueWithoutItsBinIsRefused();
    void dvdMenuLeadsToEachTitleAndBack_data();
    void dvdMenuLeadsToEachTitleAndBack();
    void brokenInputsAreWhatTheyClaim();
    void secondRunReusesTheTree();
    void missingToolStopsWithItsName();
};

void TestMakeTestMedia::everyFileIsThere_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("minSize");
    const QStringList plain = {"clip_mpeg1.mpg", "clip_720p.mp4", "tone.mp3", "tone.wav", "demo/demo.mpg",
                               "dvd/VIDEO_TS/VIDEO_TS.IFO", "dvd/VIDEO_TS/VIDEO_TS.VOB",
                               "dvd/VIDEO_TS/VTS_01_0.IFO", "dvd/VIDEO_TS/VTS_01_1.VOB",
                               "dvd/VIDEO_TS/VTS_02_0.IFO", "dvd/VIDEO_TS/VTS_02_1.VOB", "dvd.iso",
                               "bad/not_video.avi", "bad/truncated.mpg", "bad/no_video_ts/readme.txt"};
    for (const QString& p : plain)
        QTest::newRow(qPrintable(p)) << p << qint64(10);
    // One row per sample extension, fifteen in all, matching the ext list in the media layout.
    for (const char* e : {"dat", "mvb", "avi", "mov", "gif", "m1v", "qt", "vob", "mpg", "mpeg", "mpe", "mp2",
                          "pv2", "p2v", "mpa"}) {
        const QString p = QStringLiteral("ext/sample.") + e;
        QTest::newRow(qPrintable(p)) << p << qint64(1000);
    }
    for (int n = 1; n <= 5; ++n) {
        // Zero-padded to two digits, so n = 1 gives "AVSEQ01.DAT" and n = 25 gives "AVSEQ25.DAT".
        const QString p = QStringLiteral("vcd/MPEGAV/AVSEQ%1.DAT").arg(n, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(p)) << p << qint64(50000);
    }
    for (int n = 1; n <= 25; ++n) {
        const QString p = QStringLiteral("vcd25/MPEGAV/AVSEQ%1.DAT").arg(n, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(p)) << p << qint64(10000);
    }
}

void TestMakeTestMedia::everyFileIsThere() {
    QFETCH(QString, path);
    QFETCH(qint64, minSize);
    const QFileInfo info(mediaPath(path));
    QVERIFY2(info.isFile(), qPrintable(info.filePath() + " is missing"));
    QVERIFY2(info.size() >= minSize, qPrintable(info.filePath() + " is too small"));
}

void TestMakeTestMedia::toneChannelsAreSplitByFrequency() {
    QFile file(mediaPath("tone.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");

    // 1. Walk the chunks for the format and the samples.
    QByteArray fmt, data;
    // RIFF chunk walk: each chunk is a 4-byte id and a little-endian 4-byte size, then the body.
    // Odd sizes carry one pad byte, so a 17-byte chunk advances 8 + 17 + 1 = 26. The walk stops
    // when fewer than 8 bytes are left for a header.
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (id == "fmt ")
            fmt = wav.mid(at + 8, size);
        if (id == "data")
            data = wav.mid(at + 8, size);
        at += 8 + size + (size & 1);
    }
    QVERIFY(fmt.size() >= 16);
    // Standard WAV fmt fields: format tag at offset 0 (1 = PCM), channels at 2, sample rate at 4,
    // bits per sample at 14.
    QCOMPARE(qFromLittleEndian<quint16>(fmt.constData()), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(fmt.constData() + 2), quint16(2));
    QCOMPARE(qFromLittleEndian<quint32>(fmt.constData() + 4), quint32(44100));
    QCOMPARE(qFromLittleEndian<quint16>(fmt.constData() + 14), quint16(16));
    // 5 s × 44100 frames × 2 channels × 2 bytes = 882000 bytes.
    QCOMPARE(data.size(), qsizetype(5 * 44100 * 4));

    // 2. One second from the middle of each channel: 440 Hz lives left, 1000 Hz right.
    std::vector<double> left, right;
    // Frames 88200..132299 (seconds 2 to 3). Each 4-byte frame holds the left sample at +0 and the
    // right at +2.
    for (int i = 2 * 44100; i < 3 * 44100; ++i) {
        left.push_back(qFromLittleEndian<qint16>(data.constData() + i * 4));
        right.push_back(qFromLittleEndian<qint16>(data.constData() + i * 4 + 2));
    }
    // A ratio of 1000 asks each channel to carry its own tone and almost nothing of the other's,
    // so crossed or mixed channels fail.
    QVERIFY(tonePower(left, 440, 44100) > 1000 * tonePower(left, 1000, 44100));
    QVERIFY(tonePower(right, 1000, 44100) > 1000 * tonePower(right, 440, 44100));
}

void TestMakeTestMedia::cdImageHasThreeWholeSectorAudioTracks() {
    const QByteArray cue = QFile::encodeName(mediaPath("cdda/disc.cue"));
    CdIo_t* cd = cdio_open_cue(cue.constData());
    QVERIFY2(cd, "libcdio cannot open cdda/disc.cue");
    // The guard runs cdio_destroy on every exit path, including a failed QCOMPARE that returns
    // early.
    const auto close = qScopeGuard([cd] { cdio_destroy(cd); });
    QCOMPARE(int(cdio_get_first_track_num(cd)), 1);
    QCOMPARE(int(cdio_get_num_tracks(cd)), 3);
    const int sectors[] = {300, 375, 450}; // 4, 5 and 6 s at 75 sectors a second
    for (track_t t = 1; t <= 3; ++t) {
        QCOMPARE(int(cdio_get_track_format(cd, t)), int(TRACK_FORMAT_AUDIO));
        // The last track's length comes from the lead-out's start, so track 3 spans from its LSN
        // to the lead-out.
        const track_t next = t == 3 ? track_t(CDIO_CDROM_LEADOUT_TRACK) : track_t(t + 1);
        QCOMPARE(int(cdio_get_track_lsn(cd, next) - cdio_get_track_lsn(cd, t)), sectors[t - 1]);
    }
    // 300 + 375 + 450 = 1125 sectors of 2352 raw bytes each (2646000 bytes), so the bin holds
    // exactly the three tracks.
    QCOMPARE(QFileInfo(mediaPath("cdda/disc.bin")).size(), qint64(1125) * CDIO_CD_FRAMESIZE_RAW);
}

void TestMakeTestMedia::cueWithoutItsBinIsRefused() {
    const QByteArray cue = QFile::encodeName(mediaPath("bad/missing_bin.cue"));
    // The cue file's existence is checked first, so a refusal means the missing bin caused it and
    // not a missing sheet.
    QVERIFY(QFileInfo::exists(mediaPath("bad/missing_bin.cue")));
    CdIo_t* cd = cdio_open_cue(cue.constData());
    // The handle is freed before the check, so a wrongly opened disc is not leaked when QVERIFY2
    // returns.
    if (cd)
        cdio_destroy(cd);
    QVERIFY2(!cd, "a cue sheet without its data file must not open");
}

void TestMakeTestMedia::dvdMenuLeadsToEachTitleAndBack_data() {
    QTest::addColumn<QString>("disc");
    // The same walk runs on the folder and on the UDF image, so both forms of the disc must agree.
    QTest::newRow("folder") << mediaPath("dvd");
    QTest::newRow("iso image") << mediaPath("dvd.iso");
}

void TestMakeTestMedia::dvdMenuLeadsToEachTitleAndBack() {
    QFETCH(QString, disc);
    dvdnav_t* nav = nullptr;
    QVERIFY2(dvdnav_open(&nav, QFile::encodeName(disc).constData()) == DVDNAV_STATUS_OK,
             "libdvdnav cannot open the disc");
    const auto close = qScopeGuard([nav] { dvdnav_close(nav); });
    // Turns off libdvdnav's read-ahead cache for this handle.
    dvdnav_set_readahead_flag(nav, 0);

    // 1. Structure: two titles of 3 and 2 four-second chapters.
    int32_t titles = 0;
    QCOMPARE(dvdnav_get_number_of_titles(nav, &titles), DVDNAV_STATUS_OK);
    QCOMPARE(titles, 2);
    // Chapter end times in 90 kHz ticks: 360000 / 90000 = 4 s, so title 1's chapters end at 4, 8
    // and 12 s and title 2's at 4 and 8 s.
    const QList<QList<quint64>> chapterEnds = {{360000, 720000, 1080000}, {360000, 720000}}; // 90 kHz
    for (int t = 1; t <= 2; ++t) {
        uint64_t* times = nullptr;
        uint64_t duration = 0;
        // libdvdnav allocates `times` with n entries, and the caller frees it with free().
        const uint32_t n = dvdnav_describe_title_chapters(nav, t, &times, &duration);
        QList<quint64> ends;
        for (uint32_t i = 0; i < n; ++i)
            ends << times[i];
        free(times);
        QCOMPARE(ends, chapterEnds[t - 1]);
    }

    // 2. The disc starts in the menu with two buttons, button 1 highlighted, down leading to 2.
    pci_t* pci = nullptr;
    QVERIFY2(runToMenu(nav, &pci), "no menu with buttons at start");
    QCOMPARE(int(pci->hli.hl_gi.btn_ns), 2);
    int32_t button = 0;
    dvdnav_get_current_highlight(nav, &button);
    QCOMPARE(button, 1);
    // btnit is indexed from 0, so btnit[0] is button 1 and its `down` names button 2; btnit[1].up
    // leads back to 1.
    QCOMPARE(int(pci->hli.btnit[0].down), 2);
    QCOMPARE(int(pci->hli.btnit[1].up), 1);

    // 3. Down + activate plays title 2 (en audio only, no subtitles), which ends in the menu.
    QCOMPARE(dvdnav_lower_button_select(nav, pci), DVDNAV_STATUS_OK);
    dvdnav_get_current_highlight(nav, &button);
    QCOMPARE(button, 2);
    QCOMPARE(dvdnav_button_activate(nav, pci), DVDNAV_STATUS_OK);
    const TitleVisit second = followTitle(nav);
    QCOMPARE(second.title, 2);
    QCOMPARE(second.parts, (std::set<int>{1, 2}));
    // Title 2 has one audio stream, so stream 1 has no language and gives an empty string.
    QCOMPARE(second.audioLangs, (QStringList{"en", QString()}));
    QCOMPARE(second.spuLang, QString());
    QVERIFY2(second.backInMenu, "title 2 does not return to the menu");

    // 4. Button 1 plays title 1 (en + fr audio, en subtitles); the root menu from inside it shows
    //    the same menu again.
    pci = dvdnav_get_current_nav_pci(nav);
    QCOMPARE(dvdnav_button_select(nav, pci, 1), DVDNAV_STATUS_OK);
    QCOMPARE(dvdnav_button_activate(nav, pci), DVDNAV_STATUS_OK);
    const TitleVisit first = followTitle(nav, true);
    QCOMPARE(first.title, 1);
    // Only chapter 2 is required, since the root-menu call made there ends the visit before
    // chapter 3.
    QVERIFY(first.parts.count(2));
    QCOMPARE(first.audioLangs, (QStringList{"en", "fr"}));
    QCOMPARE(first.spuLang, QStringLiteral("en"));
    QVERIFY2(first.backInMenu, "the root menu call from title 1 does not reach the menu");
}

void TestMakeTestMedia::brokenInputsAreWhatTheyClaim() {
    QCOMPARE(QFileInfo(mediaPath("bad/random.mpg")).size(), qint64(300 * 1024));
    const qint64 whole = QFileInfo(mediaPath("clip_mpeg1.mpg")).size();
    // Integer arithmetic, matching the truncated file only if it was cut to the floor of 40 % of
    // the whole clip.
    QCOMPARE(QFileInfo(mediaPath("bad/truncated.mpg")).size(), whole * 40 / 100);

    QFile text(mediaPath("bad/not_video.avi"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    QVERIFY(!text.readAll().startsWith("RIFF"));

    const QDir noDvd(mediaPath("bad/no_video_ts"));
    QVERIFY(noDvd.exists());
    QVERIFY(!noDvd.exists("VIDEO_TS"));
    QCOMPARE(noDvd.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

void TestMakeTestMedia::secondRunReusesTheTree() {
    const QByteArray source = qgetenv("VELTO_SOURCE_DIR");
    if (source.isEmpty())
        QSKIP("VELTO_SOURCE_DIR is not set (CTest sets it)");
    QProcess run;
    // Runs the generator again on the tree the tests already use. Its stdout must say "up to
    // date", so it must not rebuild unchanged media. It has 120 s to finish.
    run.start("bash", {QString::fromLocal8Bit(source) + "/tools/make_test_media.sh", velto::testing::mediaDir()});
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitCode(), 0);
    QVERIFY2(run.readAllStandardOutput().contains("up to date"), "an unchanged tree was generated again");
}

void TestMakeTestMedia::missingToolStopsWithItsName() {
    const QByteArray source = qgetenv("VELTO_SOURCE_DIR");
    if (source.isEmpty())
        QSKIP("VELTO_SOURCE_DIR is not set (CTest sets it)");
    // A PATH holding only what the script needs before its tool check, so ffmpeg is "missing".
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    // readlink is the only tool put on the PATH. bash is started by absolute path, so the script
    // runs but finds no ffmpeg.
    QVERIFY(QFile::link("/usr/bin/readlink", bin.filePath("readlink")));
    QTemporaryDir target;
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", bin.path());
    run.setProcessEnvironment(env);
    run.start("/bin/bash", {QString::fromLocal8Bit(source) + "/tools/make_test_media.sh", target.filePath("media")});
    QVERIFY(run.waitForFinished(30000));
    // Besides exit code 1 and the tool's name on stderr, the media folder must not exist, so
    // nothing is created before the check fails.
    QCOMPARE(run.exitCode(), 1);
    QVERIFY(run.readAllStandardError().contains("missing tool 'ffmpeg'"));
    QVERIFY(!QFileInfo::exists(target.filePath("media")));
}

QTEST_GUILESS_MAIN(TestMakeTestMedia)
#include "test_make_test_media.moc"
