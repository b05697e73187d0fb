/*
 * Checks the full-screen control bar that DvdFullScreenBarHost creates, using DvdPartsFixture's
 * fake engine and window parts. The Bar fixture replaces the volume mixer launcher with one that
 * counts starts and fails. It also shapes and shows the main window so that screen geometry is
 * real. Tests drive the bar through hideTickAt with explicit pointer positions, through synthetic
 * mouse events on named children of its face, and through the commands object. They then check
 * geometry, the hide timer, outline frames, engine calls and what the mode switcher shows.
 */
#include "dvd_parts_fixture.h"

#include "core/windows/topmost.h"
#include "dvdplayer/windows/dvd_button_strip.h"
#include "dvdplayer/windows/dvd_commands.h"
#include "dvdplayer/windows/dvd_full_screen_bar.h"
#include "dvdplayer/windows/dvd_full_screen_bar_host.h"
#include "dvdplayer/windows/dvd_mode_switcher.h"
#include "dvdplayer/windows/dvd_selection_lists.h"
#include "support/dvd_transport_keys.h"
#include "support/mouse_input.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

// Hover tests compare this palette colour, so a label's state is read from its WindowText role.
QColor textColor(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

struct Bar : DvdPartsFixture {
    // Bound in the member initialiser, after the DvdPartsFixture base has built parts, so modes
    // already exists.
    DvdFullScreenBarHost& host = parts.modes->barHost();
    int mixerStarts = 0;
    Bar() {
        // No mixer on this desktop: the start fails.
        host.setVolumeMixerLauncher([this] {
            ++mixerStarts;
            return false;
        });
        // The skin shape is applied before showing, so the window has its skin outline and a
        // screen to measure.
        window().applySkinShape();
        window().show();
    }
    // Null until the first elapsed-time write or full-screen switch creates the bar, and null
    // again right after the bar is unloaded.
    DvdFullScreenBar* bar() { return host.bar(); }
    // Looks up a face child by object name and returns null if none matches, which
    // barButtonsRunTheCatalogue checks before clicking.
    QWidget* button(const char* name) {
        return bar()->face()->findChild<QWidget*>(QString::fromLatin1(name));
    }
    // The bar spans this screen's full width at its left edge, so the geometry checks compare
    // against it.
    QRect screen() { return window().screen()->geometry(); }
    // Deferred deletes of an unloaded bar.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Full screen with the bar open, its timer held still.
    DvdFullScreenBar* openFullScreen() {
        // Switching to full screen shows the bar parked with its hide timer running.
        commands().fullScreen(DvdSource::Skin);
        // The timer is stopped first, so that no tick can park the bar again once it has been
        // opened.
        bar()->hideTimer().stop();
        // A background hover slides the bar down to y = 0.
        bar()->backgroundHovered();
        return bar();
    }
};

} // namespace

class TestDvdFullScreenBar : public QObject {
    Q_OBJECT
private slots:
    // The first elapsed write creates the bar hidden, 44 px tall at top -42, so 2 px stay on
    // screen. Its hide timer runs at 1 ms, and elapsedText keeps only the first eight characters
    // of "00:12:34 影片1".
    void firstTimeWriteMakesTheBarHiddenAndParked() {
        Bar f;
        QVERIFY(!f.bar());
        f.startPlaying("00:12:34 影片1");
        DvdFullScreenBar* bar = f.bar();
        QVERIFY(bar);
        QCOMPARE(bar->objectName(), QString("Form20"));
        QVERIFY(bar->isHidden());
        QCOMPARE(bar->elapsedText(), QString("00:12:34"));
        QCOMPARE(bar->geometry(), QRect(f.screen().left(), -42, f.screen().width(), 44));
        QCOMPARE(bar->face()->geometry(), QRect(0, 0, f.screen().width(), 44));
        QVERIFY(bar->hideTimer().isActive());
        QCOMPARE(bar->hideTimer().interval(), 1);

        // Its first tick parks it (with the upward slide) and stops the timer; later writes reuse it.
        bar->hideTickAt(QPoint(5, 400));
        // A tick with the pointer at y = 400, far below the bar, parks it and stops the timer.
        QVERIFY(!bar->hideTimer().isActive());
        QCOMPARE(bar->geometry().top(), -42);
        f.engine.elapsed = "00:12:35";
        f.window().refreshTick();
        // A later refresh reuses the same bar object and only updates its text, and the host still
        // does not show it.
        QCOMPARE(f.bar(), bar);
        QCOMPARE(bar->elapsedText(), QString("00:12:35"));
        QVERIFY(!f.host.isShowing());
    }

    // In the windowed modes the bar exists hidden; its hide timer must not keep polling the pointer there
    // (with the pointer in the top rows it would otherwise run every millisecond for the whole film).
    void aHiddenBarStopsItsHideTimer() {
        Bar f;
        f.startPlaying("00:00:01");
        DvdFullScreenBar* bar = f.bar();
        QVERIFY(bar && bar->isHidden());
        QVERIFY(bar->hideTimer().isActive());
        // Waits up to 200 ms for the timer to stop on its own, with no tick forced by the test.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->hideTimer().isActive(), 200);
        QCOMPARE(bar->geometry().top(), -42);
    }

    // In full screen the bar is shown parked, and a tick with the pointer at (300, 300) keeps it
    // up there.
    void fullScreenShowsTheBarParkedAndTouchingTheBandOpensIt() {
        Bar f;
        f.commands().fullScreen(DvdSource::Skin);
        DvdFullScreenBar* bar = f.bar();
        QVERIFY(bar);
        QVERIFY(f.host.isShowing());
        QCOMPARE(bar->geometry(), QRect(f.screen().left(), -42, f.screen().width(), 44));
        bar->hideTickAt(QPoint(300, 300)); // slides up at once: nothing holds it
        QVERIFY(!bar->hideTimer().isActive());

        // The pointer on the 2-pixel band: the background is hovered.
        DvdButtonStrip* face = bar->face();
        face->findChild<DvdButtonFrame*>("Shape3")->show();
        // Face row 43 is the last of its 44 rows, the one on screen while parked. Hovering it
        // opens the bar to top 0 and height 42, makes it topmost, restarts the timer and hides the
        // outline that was shown.
        sendMouse(face, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(300, 43));
        QCOMPARE(bar->geometry(), QRect(f.screen().left(), 0, f.screen().width(), 42));
        QVERIFY(isTopmost(bar));
        QVERIFY(bar->hideTimer().isActive());
        QCOMPARE(face->shownFrame(), nullptr);

        // It stays while the pointer is on it, then parks once it is 11 px below.
        bar->hideTickAt(QPoint(300, 52));
        // The bar parks once the pointer is more than 11 px below its 42-px height: y = 52 keeps
        // it open and y = 53 parks it.
        QCOMPARE(bar->geometry().top(), 0);
        bar->hideTickAt(QPoint(300, 53));
        QCOMPARE(bar->geometry(), QRect(f.screen().left(), -42, f.screen().width(), 44));
        QVERIFY(!bar->hideTimer().isActive());
    }

    void buttonsShowTheirOutlines() {
        Bar f;
        DvdFullScreenBar* bar = f.openFullScreen();
        DvdButtonStrip* face = bar->face();
        // With 15 twips per pixel, 7775 / 15 gives 518, 45 gives 3, 900 gives 60 and 330 gives 22.
        QCOMPARE(face->frames().size(), 18);
        auto* shape12 = face->findChild<DvdButtonFrame*>("Shape12");
        QCOMPARE(shape12->geometry(), QRect(518, 3, 60, 22)); // 7775, 45, 900 x 330 twips
        sendMouse(f.button("Label14"), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(1, 1));
        // Hovering Label14 shows Shape12. A press with the middle button turns its border to the
        // pressed colour, and hovering Label9 moves the outline to Shape7.
        QCOMPARE(face->shownFrame(), shape12);
        sendMouse(f.button("Label14"), QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton,
                  QPoint(1, 1));
        QCOMPARE(shape12->borderColor(), QColor(255, 192, 128));
        sendMouse(f.button("Label9"), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(1, 1));
        QCOMPARE(face->shownFrame()->objectName(), QString("Shape7"));
    }

    void barButtonsRunTheCatalogue_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("calls");
        addDvdTransportKeyRows();
        // The volume labels step by 500 from the engine's starting volume of 0, in each direction.
        QTest::newRow("增加音量") << "Label36" << QStringList{"dvdVolume:500"};
        QTest::newRow("减低音量") << "Label37" << QStringList{"dvdVolume:-500"};
    }
    void barButtonsRunTheCatalogue() {
        QFETCH(QString, key);
        QFETCH(QStringList, calls);
        Bar f;
        f.openFullScreen();
        // Calls made while opening full screen are cleared, so only the button's own calls are
        // compared. The click uses the right button.
        f.engine.calls.clear();
        QWidget* button = f.button(key.toLatin1().constData());
        QVERIFY(button);
        click(button, Qt::RightButton);
        QCOMPARE(f.engine.calls, calls);
    }

    // The bar's fast-forward outline turns white after its command, every other one before it.
    void outlineTurnsWhiteBeforeOrAfterTheCommand_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QColor>("duringCommand");
        QTest::newRow("restore, then run") << int(DvdButtonStrip::Order::RestoreThenRun) << QColor(Qt::white);
        QTest::newRow("run, then restore")
            << int(DvdButtonStrip::Order::RunThenRestore) << QColor(255, 192, 128);
    }
    void outlineTurnsWhiteBeforeOrAfterTheCommand() {
        QFETCH(int, order);
        QFETCH(QColor, duringCommand);
        // A standalone strip with a picture path that does not exist. The callback records the
        // frame colour at the moment the command runs, and both orders leave the frame white
        // afterwards.
        DvdButtonStrip strip("row", "no/such/picture.png");
        QWidget* button = strip.addLabelButton("Label6", "快进", QRect(0, 0, 25, 25));
        DvdButtonFrame* frame = strip.addFrame("Shape4", QRect(0, 3, 25, 22));
        QColor seen;
        strip.addButton(
            button, frame, [&] { seen = frame->borderColor(); }, static_cast<DvdButtonStrip::Order>(order));
        click(button);
        QCOMPARE(seen, duringCommand);
        QCOMPARE(frame->borderColor(), QColor(Qt::white));
    }

    void discMenuAndReturnOnTheBar() {
        Bar f;
        DvdFullScreenBar* bar = f.openFullScreen();
        // While idle, the disc menu opens without menu mode or the return picture.
        click(f.button("Label11")); // idle: the menu opens, no return picture
        QVERIFY(!bar->isReturnPictureVisible());
        QCOMPARE(f.engine.calls, QStringList{"showDiscMenu:3"});

        f.startPlaying();
        f.engine.calls.clear();
        click(f.button("Label11"));
        QVERIFY(bar->isReturnPictureVisible());
        QCOMPARE(f.engine.calls, (QStringList{"showDiscMenu:3", "menuModeOn"}));
        // Hovering the return picture shows Shape9, and clicking it resumes from the menu and
        // hides the picture again.
        sendMouse(bar->returnPicture(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(1, 1));
        QCOMPARE(bar->face()->shownFrame()->objectName(), QString("Shape9"));
        f.engine.calls.clear();
        click(bar->returnPicture());
        QCOMPARE(f.engine.calls, (QStringList{"resumeFromMenu", "menuModeOff"}));
        QVERIFY(!bar->isReturnPictureVisible());
    }

    void listsOpenFromTheBar() {
        Bar f;
        f.openFullScreen();
        click(f.button("Label13")); // "主题"
        // Label13 toggles the title list, which holds the fixture's two titles. Label12 opens the
        // chapter list, which is empty before any title.
        QListWidget* titles = f.parts.lists->list(DvdList::Titles);
        QVERIFY(!titles->isHidden());
        QCOMPARE(titles->count(), 2);
        click(f.button("Label13"));
        QVERIFY(titles->isHidden());
        click(f.button("Label12")); // "章节": before any title, an empty list
        QVERIFY(!f.parts.lists->list(DvdList::Chapters)->isHidden());
        click(f.button("Label15")); // "DVD设置"
        // Label15 swaps the main strip for the settings strip and hides the open chapter list.
        QVERIFY(!f.parts.modes->settingsStrip()->isHidden());
        QVERIFY(f.parts.modes->mainStrip()->isHidden());
        QVERIFY(f.parts.lists->list(DvdList::Chapters)->isHidden());
    }

    void freeWindowAndBackToSkinUnloadTheBar_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("flag");
        QTest::newRow("自由窗口") << "Label14"
                                  << "1";
        QTest::newRow("返回主界面") << "Label17"
                                    << "2";
    }
    void freeWindowAndBackToSkinUnloadTheBar() {
        QFETCH(QString, key);
        QFETCH(QString, flag);
        Bar f;
        f.startPlaying();
        QPointer<DvdFullScreenBar> bar = f.openFullScreen();
        click(f.button(key.toLatin1().constData()));
        // The host drops its bar pointer at once, but the object itself goes only through a
        // deferred delete. That is why the QPointer becomes null only after settle.
        QVERIFY(!f.host.bar());
        QVERIFY(!f.host.isShowing());
        f.settle();
        QVERIFY(!bar);
        QCOMPARE(f.parts.modes->freeWindowFlag()->text(), flag);
        // Label14 sets the free window flag to "1" and keeps the main strip. Label17 sets it to
        // "2" and hides the main strip.
        QCOMPARE(f.parts.modes->mainStrip()->isHidden(), flag == "2");
        // While the disc plays, the next refresh makes the bar again, hidden.
        f.window().refreshTick();
        QVERIFY(f.host.bar());
        QVERIFY(!f.host.isShowing());
    }

    void freeWindowFromTheBarRestoresTheWindowsSize() {
        Bar f;
        const QSize skin = f.window().size();
        f.openFullScreen();
        click(f.button("Label14"));
        // Leaving full screen for a free window restores the skin's size, shows the size grip and
        // full-screen picture, and clears the window shape.
        QCOMPARE(f.window().size(), skin);
        QVERIFY(!f.parts.modes->sizeGrip()->isHidden());
        QVERIFY(!f.parts.modes->fullScreenPicture()->isHidden());
        QVERIFY(f.window().shapeRegion().isEmpty());
    }

    void closeButtonEndsTheProgram() {
        Bar f;
        f.openFullScreen();
        QSignalSpy quit(&f.app, &DvdPlayerApp::quitRequested);
        // Label39 stops the disc, sends one close signal, unloads the bar and requests quit once.
        click(f.button("Label39"));
        QVERIFY(f.engine.calls.contains("stopDisc"));
        QCOMPARE(f.closeSignals, 1);
        QVERIFY(!f.host.bar());
        QCOMPARE(quit.size(), 1);
    }

    void volumeLabelStartsTheMixer() {
        Bar f;
        DvdFullScreenBar* bar = f.openFullScreen();
        QLabel* label = bar->volumeLabel();
        QCOMPARE(label->text(), QString("音量控制"));
        // The label starts at (224, 224, 224) and turns (255, 192, 128) on hover. Hovering
        // Picture1 or the bar background turns it back.
        QCOMPARE(textColor(label), QColor(224, 224, 224));
        sendMouse(label, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(1, 1));
        QCOMPARE(textColor(label), QColor(255, 192, 128));
        sendMouse(bar->face()->findChild<QWidget*>("Picture1"), QEvent::MouseMove, Qt::NoButton, Qt::NoButton,
                  QPoint(1, 30));
        QCOMPARE(textColor(label), QColor(224, 224, 224));
        sendMouse(label, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(1, 1));
        bar->backgroundHovered();
        QCOMPARE(textColor(label), QColor(224, 224, 224));

        click(label);                  // the mixer cannot start: nothing else happens
        click(label, Qt::RightButton); // only a left click starts it
        // Only the left click tries the mixer, so there is one start. Because that start fails,
        // the bar stays shown.
        QCOMPARE(f.mixerStarts, 1);
        QVERIFY(f.host.isShowing());
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT test class is
// declared in this source file.
QTEST_MAIN(TestDvdFullScreenBar)
#include "test_dvd_full_screen_bar.moc"
