#include "core/text/rtf_list_codec.h"

#include <QtTest>

using namespace velto;

namespace {

// A document textFromRtf rejects turns into a single marker row, so a comparison fails with a
// readable value instead of crashing.
QStringList rowsOfDocument(const QByteArray& rtf) {
    const auto text = textFromRtf(rtf);
    return text ? rowsFromListText(*text) : QStringList{QStringLiteral("<not rtf>")};
}

QStringList roundTrip(const QStringList& rows) {
    return rowsOfDocument(rtfFromText(listTextFromRows(rows)));
}

} // namespace

class TestRtfListCodec : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsRows_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty list") << QStringList{};
        QTest::newRow("one row") << QStringList{"/home/a/x.mp3"};
        QTest::newRow("duplicates in order") << QStringList{"/m/b.avi", "/m/a.avi", "/m/b.avi", "/m/b.avi"};
        QTest::newRow("chinese paths") << QStringList{"/home/用户/音乐/歌曲 一.mp3", "/媒体/影片（高清）.avi"};
        QTest::newRow("rtf specials") << QStringList{"C:\\music\\{x}.wav", "/a\\b/c}{.mpg", "\\"};
        QTest::newRow("empty rows inside") << QStringList{"/a.mp3", "", "", "/b.mp3"};
        QTest::newRow("empty row at the end") << QStringList{"/a.mp3", ""};
        QTest::newRow("spaces and tabs") << QStringList{" /lead.wav", "/trail.wav ", "/tab\there.wav"};
        QTest::newRow("outside the code page")
            << QStringList{u"/songs/🎵 한국어 é ñ.mp3"_qs, u"/x/\u00A0\u20AC\u2603.avi"_qs};
        QTest::newRow("control characters") << QStringList{QStringLiteral("/a\rb.wav"), QStringLiteral("/c\x01.wav")};
    }
    void roundTripKeepsRows() {
        QFETCH(QStringList, rows);
        QCOMPARE(roundTrip(rows), rows);
    }

    void writerProducesRichEditDocument() {
        const QByteArray empty = rtfFromText(listTextFromRows({}));
        // The writer's header declares code page 936 and a font table with the font name as hex
        // escapes.
        QVERIFY(empty.startsWith("{\\rtf1\\ansi\\ansicpg936\\deff0"));
        QVERIFY(empty.contains("{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"));
        // An empty list is one empty paragraph.
        QVERIFY(empty.endsWith("\\fs18 \\par\r\n}\r\n"));
        // An empty list still has one empty paragraph, which rowsFromListText later drops.
        QCOMPARE(empty.count("\\par\r\n"), 1);

        const QByteArray doc = rtfFromText(listTextFromRows({u"C:\\中\\{a}.avi"_qs, u"/🎵"_qs}));
        // N rows give N + 1 paragraph breaks.
        QCOMPARE(doc.count("\\par\r\n"), 3);
        // Backslashes are doubled, braces escaped, and the Chinese character written as \' hex
        // escapes of its code-page bytes.
        QVERIFY(doc.contains("C:\\\\\\'d6\\'d0\\\\\\{a\\}.avi\\par\r\n"));
        QVERIFY(doc.contains("/\\u-10180?\\u-8267?\\par\r\n"));
        QVERIFY(doc.endsWith("\\par\r\n\\par\r\n}\r\n"));
    }

    // Documents as the old Windows version and other writers left them, written here byte by byte.
    void readsForeignDocuments_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("rows");
        // The appended NUL after the closing brace must be ignored.
        QTest::newRow("old version, GBK escapes")
            << QByteArray("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil"
                          "\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 "
                          "C:\\\\\\'d2\\'f4\\'c0\\'d6\\\\\\'b8\\'e8.mp3\\par\r\nD:\\\\a.avi\\par\r\n\\par\r\n}\r\n",
                          -1)
                   .append('\0')
            << QStringList{u"C:\\音乐\\歌.mp3"_qs, "D:\\a.avi"};
        // Bytes above 0x7F written raw, not escaped, are decoded with the document's code page.
        QTest::newRow("raw GBK bytes in the text")
            << QByteArray("{\\rtf1\\ansi\\ansicpg936 C:\\\\\xd3\xb0\xc6\xac.avi\\par\\par}")
            << QStringList{u"C:\\影片.avi"_qs};
        // \'xx escapes under font f1 are decoded with its charset, while f0 text uses the western
        // code page.
        QTest::newRow("font charset under a western code page")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset134 "
                          "SimSun;}}{\\colortbl ;\\red255\\green0\\blue0;}\\f1 \\'d6\\'d0\\f0 x\\'e9\\par\\par}")
            << QStringList{u"中xé"_qs};
        QTest::newRow("big5 document")
            << QByteArray("{\\rtf1\\ansi\\ansicpg950 /\\'a4\\'a4.avi\\par\\par}") << QStringList{u"/中.avi"_qs};
        QTest::newRow("unicode with two fallback bytes")
            << QByteArray("{\\rtf1\\ansi\\uc2 \\u20013\\'d6\\'d0/\\u-10180\\'3f\\'3f\\u-8267??.mp3\\par\\par}")
            << QStringList{u"中/🎵.mp3"_qs};
        QTest::newRow("uc0 and uc scoped to its group")
            << QByteArray("{\\rtf1{\\uc0\\u20013}\\u25991?\\par\\par}") << QStringList{u"中文"_qs};
        QTest::newRow("skipped destinations")
            << QByteArray("{\\rtf1{\\*\\generator Writer 1.0;}{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 "
                          "Normal;}}{\\pict\\pngblip 89504e47}{\\*\\unknowndest junk}"
                          "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt /link.avi}}\\par\\par}")
            << QStringList{"/link.avi"};
        // \bin5 takes the five raw bytes after its space, braces and backslash included, so they
        // neither open groups nor become text.
        QTest::newRow("binary data holding braces")
            << QByteArray("{\\rtf1 a{\\pict\\bin5 }}{\\x}b\\par\\par}") << QStringList{"ab"};
        QTest::newRow("line breaks and symbols")
            << QByteArray("{\\rtf1 a\\line b\\tab c\\~d\\par\r\n\\par}")
            << QStringList{"a", u"b\tc\u00A0d"_qs};
        // The text is "/a.mp3\n/b.mp3\n"; dropping the last two lines leaves only the first row.
        QTest::newRow("no final empty paragraph loses the last row")
            << QByteArray("{\\rtf1 /a.mp3\\par /b.mp3\\par}") << QStringList{"/a.mp3"};
        QTest::newRow("empty lines become empty rows")
            << QByteArray("{\\rtf1 a\\par\\par b\\par\\par}") << QStringList{"a", "", "b"};
        QTest::newRow("raw line feeds are not text") << QByteArray("{\\rtf1 /a\r\n.mp3\\par\n\\par}")
                                                      << QStringList{"/a.mp3"};
        // Text read before the document stops is kept; "a\nb\n\nc" gives a and b once the last two
        // lines are dropped.
        QTest::newRow("truncated document keeps what it read")
            << QByteArray("{\\rtf1 a\\par b\\par\\par c") << QStringList{"a", "b"};
        QTest::newRow("text after the document is ignored")
            << QByteArray("{\\rtf1 a\\par\\par}b\\par\\par") << QStringList{"a"};
        QTest::newRow("unknown code page reads as western")
            << QByteArray("{\\rtf1\\ansi\\ansicpg99999 caf\\'e9\\par\\par}") << QStringList{u"café"_qs};
        // Bytes the code page does not define each become U+FFFD.
        QTest::newRow("undefined GBK bytes become replacement characters")
            << QByteArray("{\\rtf1\\ansicpg936 \\'ff\\'ffok\\par\\par}") << QStringList{u"\uFFFD\uFFFDok"_qs};
        // A UTF-8 byte-order mark and whitespace before the opening brace are skipped.
        QTest::newRow("byte-order mark and leading space")
            << QByteArray("\xEF\xBB\xBF \r\n{\\rtf1 x\\par\\par}") << QStringList{"x"};
    }
    void readsForeignDocuments() {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, rows);
        QCOMPARE(rowsOfDocument(rtf), rows);
    }

    void rejectsWhatIsNotRtf_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("/home/a.mp3\n/home/b.mp3\n");
        QTest::newRow("cut header") << QByteArray("{\\rt");
        QTest::newRow("other brace document") << QByteArray("{\"rows\": []}");
    }
    void rejectsWhatIsNotRtf() {
        QFETCH(QByteArray, data);
        QVERIFY(!textFromRtf(data).has_value());
    }

    // Damaged documents: each must finish with what was readable, never crash or hang.
    void survivesDamagedDocuments_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        // Text inside groups nested this deep is dropped, while the text around them is read
        // normally.
        const QByteArray deep = QByteArray("{\\rtf1 a") + QByteArray(10000, '{') + "lost" + QByteArray(10000, '}') +
                                "b\\par}";
        QTest::newRow("groups nested 10000 deep") << deep << "ab\n";
        QTest::newRow("more closing than opening") << QByteArray("{\\rtf1 a}}}}}}b") << "a";
        QTest::newRow("only openings") << (QByteArray("{\\rtf1 x") + QByteArray(200000, '{')) << "x";
        QTest::newRow("escape cut at the end") << QByteArray("{\\rtf1 a\\'d") << "ad";
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\") << "a";
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
        // A \bin count beyond the data ends the read and keeps what came before.
        QTest::newRow("bin longer than the data") << QByteArray("{\\rtf1 a\\bin999999999 xyz") << "a";
        QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << "ab";
        QTest::newRow("huge uc") << QByteArray("{\\rtf1\\uc2000000000 \\u20013 abcdef}") << u"中"_qs;
        QTest::newRow("u without number") << QByteArray("{\\rtf1 \\u x}") << "x";
        QTest::newRow("huge number") << QByteArray("{\\rtf1\\fs99999999999999999999 z}") << "z";
        QTest::newRow("very long control word") << (QByteArray("{\\rtf1 \\") + QByteArray(100000, 'x') + " y}")
                                                << "y";
        // A code-page lead byte with no trail byte gives one replacement character.
        QTest::newRow("lead byte without trail") << QByteArray("{\\rtf1\\ansicpg936 \\'d6}") << u"\uFFFD"_qs;
    }
    void survivesDamagedDocuments() {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        const auto read = textFromRtf(data);
        QVERIFY(read.has_value());
        QCOMPARE(*read, text);
    }

    // The text is split on line breaks and the last two lines are dropped; for example "a\nb\n\n"
    // splits into a, b, "", "" and keeps a, b, while "a\nb" keeps nothing.
    void rowsFromListTextDropsTheLastTwoLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("nothing") << "" << QStringList{};
        QTest::newRow("one break") << "\n" << QStringList{};
        QTest::newRow("saved two rows") << "a\nb\n\n" << QStringList{"a", "b"};
        QTest::newRow("no final empty line") << "a\nb" << QStringList{};
        QTest::newRow("three lines") << "a\nb\nc" << QStringList{"a"};
    }
    void rowsFromListTextDropsTheLastTwoLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QCOMPARE(rowsFromListText(text), rows);
    }
};

QTEST_GUILESS_MAIN(TestRtfListCodec)
#include "test_rtf_list_codec.moc"
