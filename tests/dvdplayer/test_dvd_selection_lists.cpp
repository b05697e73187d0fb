/*
 * Tests for the DVD selection lists: the five list widgets for titles, chapters, subtitles, audio
 * and angles. Each test builds a fresh `Lists` fixture, opens lists through the command layer the
 * way a skin, strip or full-screen bar button would, and checks the rows the fake engine yields,
 * the enabled and shown state, and the geometry for each source. Opening a list toggles it and
 * closes any other shown list. Choosing a title plays it and moves to that title's chapter list.
 * Geometry checks convert twips to pixels at 15 twips per pixel.
 */
#include "dvd_parts_fixture.h"

#include "dvdplayer/windows/dvd_button_strip.h"
#include "dvdplayer/windows/dvd_commands.h"
#include "dvdplayer/windows/dvd_full_screen_bar.h"
#include "dvdplayer/windows/dvd_full_screen_bar_host.h"
#include "dvdplayer/windows/dvd_mode_switcher.h"
#include "dvdplayer/windows/dvd_selection_lists.h"

#include <QLabel>
#include <QListWidget>
#include <QtTest>

using namespace velto;
using velto::testing::DvdPartsFixture;

// Registers DvdList with the meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(velto::DvdList)

namespace {

// Collects the visible text of every row in order, so a whole list can be compared with one
// QCOMPARE.
QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Fixture that reaches the selection lists held by the shared DVD parts fixture and opens any list
// through the same command calls the buttons use.
struct Lists : DvdPartsFixture {
    // Bound once at construction to the lists object the fixture owns, so it stays valid for the
    // fixture's lifetime.
    DvdSelectionLists& lists = *parts.lists;
    QListWidget* list(DvdList which) { return lists.list(which); }
    QListWidget* titles() { return list(DvdList::Titles); }
    QListWidget* chapters() { return list(DvdList::Chapters); }
    // Maps each list to its own command, so data-driven tests can open any list by enum value with
    // a chosen source.
    void open(DvdList which, DvdSource source) {
        switch (which) {
        case DvdList::Titles:
            commands().titleList(source);
            break;
        case DvdList::Chapters:
            commands().chapterList(source);
            break;
        case DvdList::Subtitles:
            commands().subtitleList(source);
            break;
        case DvdList::Audio:
            commands().audioList(source);
            break;
        case DvdList::Angles:
            commands().angleList(source);
            break;
        }
    }
    // Counts the lists that are not hidden by casting indices 0 to 4 to DvdList, which relies on
    // the enum having exactly these five consecutive values.
    int shownCount() {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += list(static_cast<DvdList>(i))->isHidden() ? 0 : 1;
        return n;
    }
};

} // namespace

class TestDvdSelectionLists : public QObject {
    Q_OBJECT
private slots:
    // The widgets keep their designer object names: list index i is found as "List(5+i)", so
    // Titles is List5 and Angles is List9.
    void listsStartHiddenWithTheirDesignNames() {
        Lists f;
        for (int i = 0; i < 5; ++i) {
            QListWidget* list = f.window().findChild<QListWidget*>(QString("List%1").arg(5 + i));
            QVERIFY(list);
            QCOMPARE(list, f.list(static_cast<DvdList>(i)));
            QVERIFY(list->isHidden());
        }
    }

    void openingFillsAndToggles_data() {
        QTest::addColumn<DvdList>("which");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("titles") << DvdList::Titles << QStringList{"影片1", "影片2"};
        QTest::newRow("subtitles") << DvdList::Subtitles << QStringList{"en"};
        QTest::newRow("audio") << DvdList::Audio << QStringList{"音频控制1", "音频控制2"};
        QTest::newRow("angles") << DvdList::Angles << QStringList{"视角选择1"};
    }
    // Chapters are opened first so the check that only one list is shown proves that opening a
    // second list closes the first.
    void openingFillsAndToggles() {
        QFETCH(DvdList, which);
        QFETCH(QStringList, expected);
        Lists f;
        f.open(DvdList::Chapters, DvdSource::Skin); // another list is open
        f.open(which, DvdSource::Skin);
        QListWidget* list = f.list(which);
        QCOMPARE(rows(list), expected);
        QVERIFY(list->isEnabled());
        QVERIFY(!list->isHidden());
        // The skin-sourced geometry is the same for every list.
        QCOMPARE(f.shownCount(), 1);
        // From the skin: over the right part of the picture, as high as DisplayRect.
        QCOMPARE(list->geometry(), QRect(334, 24, 81, 308));

        // Opening it again refills it and closes it.
        f.engine.audio = 3;
        f.engine.titles = 3;
        f.engine.angles = 2;
        f.engine.subtitles = 2;
        f.engine.subtitleNames = {"en", "fr"};
        f.open(which, DvdSource::Skin);
        QVERIFY(list->isHidden());
        QCOMPARE(list->count(), expected.size() + 1);
    }

    void countOfZeroGivesOneDisabledRow_data() {
        QTest::addColumn<DvdList>("which");
        QTest::addColumn<QString>("emptyText");
        QTest::newRow("titles") << DvdList::Titles << "影片禁用";
        QTest::newRow("subtitles") << DvdList::Subtitles << "字幕禁用";
        QTest::newRow("audio") << DvdList::Audio << "音频禁用";
        QTest::newRow("angles") << DvdList::Angles << "视角禁用";
    }
    // With every count at zero and every subtitle name query failing, each list falls back to a
    // single disabled placeholder row and is still shown.
    void countOfZeroGivesOneDisabledRow() {
        QFETCH(DvdList, which);
        QFETCH(QString, emptyText);
        Lists f;
        f.engine.titles = f.engine.audio = f.engine.angles = f.engine.subtitles = 0;
        f.engine.subtitleNames.clear(); // every name query fails
        f.open(which, DvdSource::Skin);
        QCOMPARE(rows(f.list(which)), QStringList{emptyText});
        QVERIFY(!f.list(which)->isEnabled());
        QVERIFY(!f.list(which)->isHidden());
        // The next opening enables it before refilling.
        f.engine.titles = f.engine.audio = f.engine.angles = 1;
        f.engine.subtitleNames = {"en"};
        f.open(which, DvdSource::Skin);
        QVERIFY(f.list(which)->isEnabled());
        QCOMPARE(f.list(which)->count(), 1);
        QVERIFY(f.list(which)->item(0)->text() != emptyText);
    }

    // With a count of 3, streams 0 to 3 are asked; stream 1 has an empty name and is dropped,
    // leaving three rows.
    void subtitleRowsSkipStreamsWithoutAName() {
        Lists f;
        f.engine.subtitles = 3;
        f.engine.subtitleNames = {"en", "", "de", "ja"}; // stream 3 is the one past the count: asked for too
        f.open(DvdList::Subtitles, DvdSource::Skin);
        QCOMPARE(rows(f.list(DvdList::Subtitles)), (QStringList{"en", "de", "ja"}));
    }

    // Choosing row 0 plays title 1, since rows are 0-based and titles 1-based. The list then hides
    // itself and opens the chapter list with the fake's three chapters for that title.
    void oneTitleDiscPlaysTitleOneAndOpensItsChapters() {
        Lists f;
        f.engine.titles = 1;
        f.open(DvdList::Titles, DvdSource::Skin);
        QCOMPARE(rows(f.titles()), QStringList{"影片1"});
        f.lists.choose(DvdList::Titles, 0);
        QCOMPARE(f.engine.calls, QStringList{"playTitle:1"});
        QCOMPARE(rows(f.chapters()), (QStringList{"章节1", "章节2", "章节3"}));
        QVERIFY(!f.chapters()->isHidden());
        QVERIFY(f.titles()->isHidden());
        QCOMPARE(f.chapters()->geometry(), QRect(334, 24, 81, 308)); // skin mode
    }

    // Row 2 plays title 3, for which the fake reports no chapters, so the chapter list gets its
    // disabled placeholder row.
    void titleWithoutChaptersGivesTheDisabledChapterRow() {
        Lists f;
        f.engine.titles = 3; // the fake knows chapters of titles 1 and 2 only
        f.open(DvdList::Titles, DvdSource::Skin);
        f.lists.choose(DvdList::Titles, 2);
        QCOMPARE(f.engine.calls, QStringList{"playTitle:3"});
        QCOMPARE(rows(f.chapters()), QStringList{"章节禁用"});
        QVERIFY(!f.chapters()->isEnabled());
    }

    // Before any title has been chosen, the chapter list opens with no rows, and a second opening
    // closes it.
    void chapterListShowsTheTitleChosenLastAndIsEmptyBeforeAny() {
        Lists f;
        f.open(DvdList::Chapters, DvdSource::Skin);
        QVERIFY(!f.chapters()->isHidden());
        QCOMPARE(f.chapters()->count(), 0);
        f.open(DvdList::Chapters, DvdSource::Skin);
        QVERIFY(f.chapters()->isHidden());

        f.open(DvdList::Titles, DvdSource::Skin);
        f.lists.choose(DvdList::Titles, 1); // title 2: 2 chapters
        f.chapters()->hide();
        // The chapters are read once, when the title is chosen. Changing the fake's counts
        // afterwards does not alter what the reopened list shows.
        f.engine.chapters = {9, 9}; // not asked again when the list opens
        f.open(DvdList::Chapters, DvdSource::Skin);
        QCOMPARE(rows(f.chapters()), (QStringList{"章节1", "章节2"}));
        QVERIFY(!f.chapters()->isHidden());
    }

    void choosingARowSelectsAndCloses_data() {
        QTest::addColumn<DvdList>("which");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("call");
        QTest::newRow("chapter") << DvdList::Chapters << 1 << "playChapter:2";
        QTest::newRow("subtitle") << DvdList::Subtitles << 0 << "subtitleStream:0";
        QTest::newRow("audio") << DvdList::Audio << 1 << "audioStream:1";
        QTest::newRow("angle row 0") << DvdList::Angles << 0 << "angle:0";
    }
    // Chapter rows map to 1-based chapter numbers, while subtitle, audio and angle rows pass the
    // 0-based row index, as the data rows show.
    void choosingARowSelectsAndCloses() {
        QFETCH(DvdList, which);
        QFETCH(int, row);
        QFETCH(QString, call);
        Lists f;
        f.open(DvdList::Titles, DvdSource::Skin);
        f.lists.choose(DvdList::Titles, 0);
        f.open(which, DvdSource::Skin);
        // Choosing a title already showed the chapter list, so the first open toggles it closed
        // and a second open is needed to show it again.
        if (which == DvdList::Chapters) // the title choice had opened it: this opening closed it
            f.open(which, DvdSource::Skin);
        QVERIFY(!f.list(which)->isHidden());
        f.engine.calls.clear();
        // A real click on the row.
        f.window().show();
        QListWidget* list = f.list(which);
        const QRect at = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
        QCOMPARE(f.engine.calls, QStringList{call});
        QVERIFY(list->isHidden());
    }

    // The disc menu makes both return pictures visible, one on the skin and one on the strip.
    // Opening the title list hides both.
    void choosingAChapterAndOpeningTitlesHideBothReturnPictures() {
        Lists f;
        f.startPlaying();
        f.commands().discMenu(DvdSource::Skin);
        QVERIFY(f.window().isSkinReturnPictureVisible());
        QVERIFY(f.parts.modes->isStripReturnPictureVisible());
        f.open(DvdList::Titles, DvdSource::Skin);
        QVERIFY(!f.window().isSkinReturnPictureVisible());
        QVERIFY(!f.parts.modes->isStripReturnPictureVisible());

        // After a title is chosen the menu is shown again, and then choosing chapter row 2 plays
        // chapter 3 and again hides both pictures.
        f.lists.choose(DvdList::Titles, 0);
        f.commands().discMenu(DvdSource::Skin);
        f.lists.choose(DvdList::Chapters, 2);
        QCOMPARE(f.engine.calls.last(), QString("playChapter:3"));
        QVERIFY(!f.window().isSkinReturnPictureVisible());
        QVERIFY(!f.parts.modes->isStripReturnPictureVisible());
    }

    // Strip-sourced placement: two title rows at 210 twips each make 420 twips, or 28 px; one
    // subtitle or angle row makes 14 px.
    void fromTheStripsTheListsOpenUnderTheirButtons_data() {
        QTest::addColumn<DvdList>("which");
        QTest::addColumn<QRect>("place");
        // left = button left; top = button top + height + 50 twips; height = rows x 210 (chapters 185).
        QTest::newRow("titles under 主题") << DvdList::Titles << QRect(470, 28, 81, 28);
        QTest::newRow("audio under 音频") << DvdList::Audio << QRect(112, 29, 81, 28);
        QTest::newRow("subtitles under 字幕") << DvdList::Subtitles << QRect(144, 29, 81, 14);
        QTest::newRow("angles under 视角") << DvdList::Angles << QRect(80, 29, 81, 14);
    }
    // The free window is entered first so the strip holding the buttons is shown and their
    // positions are known.
    void fromTheStripsTheListsOpenUnderTheirButtons() {
        QFETCH(DvdList, which);
        QFETCH(QRect, place);
        Lists f;
        f.commands().freeWindow(DvdSource::Skin);
        f.open(which, DvdSource::Strip);
        QCOMPARE(f.list(which)->geometry(), place);
        QVERIFY(!f.list(which)->isHidden());
    }

    // Three chapters at 185 twips each make 555 twips, which is 37 px; 6230 twips at 15 per pixel
    // rounds to the left edge of 415.
    void chaptersOpenWhereTheTitleListWasOpenedFrom() {
        Lists f;
        // Free window: under the main strip's 章节 (6230 twips), 3 rows of 185 twips.
        f.commands().freeWindow(DvdSource::Skin);
        f.open(DvdList::Titles, DvdSource::Strip);
        f.lists.choose(DvdList::Titles, 0);
        QCOMPARE(f.chapters()->geometry(), QRect(415, 28, 81, 37));
        // Opened again from the strip it keeps that height; the title list is refilled each time.
        f.open(DvdList::Chapters, DvdSource::Strip);
        QVERIFY(f.chapters()->isHidden());
        f.open(DvdList::Chapters, DvdSource::Strip);
        QCOMPARE(f.chapters()->geometry(), QRect(415, 28, 81, 37));
    }

    // The hide timer is stopped so the bar stays open while the geometry is checked; hovering its
    // background opens it at the top-left of the screen.
    void underTheFullScreenBar() {
        Lists f;
        f.window().show();
        f.commands().fullScreen(DvdSource::Skin);
        DvdFullScreenBar* bar = f.parts.modes->barHost().bar();
        QVERIFY(bar);
        bar->hideTimer().stop();
        bar->backgroundHovered(); // open: (0, 0) across the screen, 42 high
        QCOMPARE(bar->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(f.window().geometry().topLeft(), QPoint(0, 0));

        // 主题 on the bar: top = bar top + bar height - 20 twips, left = the button's.
        f.open(DvdList::Titles, DvdSource::Bar);
        // The top is the bar's height of 42 px minus 20 twips, about 1.33 px, which rounds to 41.
        QCOMPARE(f.titles()->geometry(), QRect(470, 41, 81, 28));
        // A title chosen while the bar shows: chapters at the bar's bottom - 50 twips, at its 章节 button.
        f.lists.choose(DvdList::Titles, 1);
        QCOMPARE(f.chapters()->geometry(), QRect(415, 39, 81, 25));
        // Reopened from the bar, the chapter list takes the same top as the other bar lists, 41,
        // and keeps its two-row height.
        f.open(DvdList::Chapters, DvdSource::Bar);
        QVERIFY(f.chapters()->isHidden());
        f.open(DvdList::Chapters, DvdSource::Bar);
        QCOMPARE(f.chapters()->geometry(), QRect(415, 41, 81, 25));
    }

    // One list is shown and the chapter list is filled by a title choice before the eject, so the
    // check covers both filled and shown lists.
    void ejectEmptiesAndHidesEveryList() {
        Lists f;
        f.open(DvdList::Audio, DvdSource::Skin);
        f.open(DvdList::Titles, DvdSource::Skin);
        f.lists.choose(DvdList::Titles, 0);
        f.commands().eject(DvdSource::Strip);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(f.list(static_cast<DvdList>(i))->count(), 0);
            QVERIFY(f.list(static_cast<DvdList>(i))->isHidden());
        }
    }
};

QTEST_MAIN(TestDvdSelectionLists)
#include "test_dvd_selection_lists.moc"
