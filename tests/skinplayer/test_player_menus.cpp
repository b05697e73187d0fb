// The menu window's two pop-up menus inside the composition root: their items in order (design names,
// captions, separators, the bookmark submenu), who pops them up, choosing with either mouse button, the
// check marks of "重复" and "静音" against the flags other windows toggle, the bookmark entries following
// the captions, and the about box opened without blocking.
#include "skinplayer/windows/about_box.h"
#include "skinplayer/windows/player_menus.h"
#include "skinplayer/windows/settings_panel.h"
#include "skinplayer/windows/video_window.h"
#include "support/command_windows_rig.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

// "name caption" per item, "name -" for a separator, "name >" for a submenu.
QStringList describe(const QMenu* menu) {
    // Each action produces one line: the object name followed by " -" for a separator, " > " plus
    // the title for a submenu, or a space plus the caption otherwise.
    QStringList out;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            out << a->objectName() + " -";
        else if (a->menu())
            out << a->objectName() + " > " + a->text();
        else
            out << a->objectName() + " " + a->text();
    }
    return out;
}

QStringList numbered(const char* prefix) {
    QStringList out;
    // Ten slots with an empty caption, each line ending in a space, matching the ten bookmark
    // entries that start hidden.
    for (int n = 1; n <= 10; ++n)
        out << QString::fromLatin1(prefix) + QString::number(n) + " ";
    return out;
}

void clickItem(QMenu* menu, QAction* action, Qt::MouseButton button) {
    // Clicks at the centre of the item's own geometry, so the position follows the menu's layout
    // rather than fixed coordinates.
    const QPoint at = menu->actionGeometry(action).center();
    // Moving onto the item before pressing lets the menu hover it, so the press and the release
    // both land on one item.
    QTest::mouseMove(menu, at);
    QTest::mousePress(menu, button, {}, at);
    QTest::mouseRelease(menu, button, {}, at);
}

} // namespace

class TestPlayerMenus : public QObject {
    Q_OBJECT
private slots:
    void contextMenuItems() {
        CommandWindowsRig rig;
        QMenu* menu = rig.commands.menus().contextMenu();
        // The object name and the title are the same string for this menu.
        QCOMPARE(menu->objectName(), QString("caidan"));
        QCOMPARE(menu->title(), QString("caidan"));
        // The order is checked exactly, separators included; each separator has its own object
        // name, so two separators in a row still show as two lines.
        QCOMPARE(describe(menu), (QStringList{"dakai 打开文件",
                                              "qswe -",
                                              "bofang 播放",
                                              "tingzhi 停止",
                                              "zanting 暂停",
                                              "kuaijin 快进",
                                              "kuaitui 快退",
                                              "qianyi 前一章节",
                                              "xiayi 下一章节",
                                              "chongfu 重复",
                                              "tanchu 推出",
                                              "qpoi -",
                                              "quanping 全屏幕显示",
                                              "cguj -",
                                              "zheng 正常显示",
                                              "lokp -",
                                              "klmgd -",
                                              "yinliang 音量控制",
                                              "jingyin 静音",
                                              "jhui -",
                                              "shuqiant > 书签设置",
                                              "kjbn -",
                                              "gongju 工具调整",
                                              "fjue -",
                                              "guanyu 关于"}));
        // The submenu is reached through its item's action, so its name and the submenu lines come
        // from one lookup.
        QMenu* bookmarks = rig.item("shuqiant")->menu();
        QCOMPARE(describe(bookmarks), QStringList({"shu 添加书签", "sjikn -"}) + numbered("qian"));
        // This loop checks only the top-level actions: all visible, enabled and unchecked at
        // start; the submenu's entries are checked below.
        for (QAction* a : menu->actions()) {
            QVERIFY2(a->isVisible() && a->isEnabled(), qPrintable(a->objectName()));
            QVERIFY2(!a->isChecked(), qPrintable(a->objectName()));
        }
        // Only these two items carry a check mark; their mark state is tested further on.
        QVERIFY(rig.item("chongfu")->isCheckable() && rig.item("jingyin")->isCheckable());
        // With no captions stored, every numbered bookmark entry starts hidden.
        for (int n = 1; n <= 10; ++n)
            QVERIFY(!rig.item(qPrintable(QString("qian%1").arg(n)))->isVisible());
    }

    void bookmarkMenuItems() {
        CommandWindowsRig rig;
        QMenu* menu = rig.commands.menus().bookmarkMenu();
        QCOMPARE(menu->objectName(), QString("menu"));
        QCOMPARE(menu->title(), QString("menu"));
        // The bookmark menu mirrors the submenu: an add item, a separator, then ten entries, under
        // a different name prefix.
        QCOMPARE(describe(menu), QStringList({"shuqian 添加书签", "q -"}) + numbered("shu"));
        for (int n = 1; n <= 10; ++n)
            QVERIFY(!rig.item(qPrintable(QString("shu%1").arg(n)))->isVisible());
    }

    // Every surface reaches the menus through the root: the skins' right button and bookmark keys, and the
    // picture's own right-button report through the video window.
    void poppedUpByTheRootsRequests() {
        CommandWindowsRig rig;
        QMenu* context = rig.commands.menus().contextMenu();
        QMenu* bookmarks = rig.commands.menus().bookmarkMenu();
        // Each popup request opens its menu at the global point passed in; the menus are hidden
        // between steps so every visibility check starts from a closed menu.
        rig.app.popupContextMenu(QPoint(200, 150));
        QVERIFY(context->isVisible());
        QCOMPARE(context->pos(), QPoint(200, 150));
        context->hide();
        rig.app.popupBookmarkMenu(QPoint(120, 90));
        QVERIFY(bookmarks->isVisible());
        QCOMPARE(bookmarks->pos(), QPoint(120, 90));
        bookmarks->hide();

        // The video window must be shown before the engine's mouse reports reach the menu: a
        // report with button code 1 leaves the menu closed, and code 2 opens it.
        rig.app.showVideoWindow();
        emit rig.engine.mouseUp(1, 10, 10);
        QVERIFY(!context->isVisible());
        emit rig.engine.mouseUp(2, 10, 10);
        QVERIFY(context->isVisible());
        context->hide();
    }

    void eitherButtonChoosesOnce_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    // Parametrised over both buttons; each must trigger the item exactly once and close the menu.
    void eitherButtonChoosesOnce() {
        QFETCH(Qt::MouseButton, button);
        CommandWindowsRig rig;
        QMenu* menu = rig.commands.menus().contextMenu();
        rig.app.popupContextMenu(QPoint(100, 100));
        // Clicking before the popup is exposed could miss the item, so the test waits for the
        // window first.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QSignalSpy chosen(rig.item("zheng"), &QAction::triggered);
        clickItem(menu, rig.item("zheng"), button);
        QCOMPARE(chosen.count(), 1);
        // Choosing "zheng" gives the same engine call as normalDisplay in the menu-command tests.
        QCOMPARE(rig.engine.calls, QStringList{"setDisplaySize:4"});
        QVERIFY(!menu->isVisible());

        // The bookmark menu and the submenu's entries answer the same way.
        rig.engine.source = QStringLiteral("/films/holiday.avi");
        QMenu* bookmarks = rig.commands.menus().bookmarkMenu();
        rig.app.popupBookmarkMenu(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(bookmarks));
        clickItem(bookmarks, rig.item("shuqian"), button);
        QCOMPARE(rig.settings.read("sqs", "shuqian", "yx"), QString("1"));
        QVERIFY(!bookmarks->isVisible());
    }

    // Traces the flag and the mark: no file leaves "1" unmarked; with a file it becomes "2" and
    // marked; the video key sets "1" but the mark stays; the next toggles give "2" marked, then
    // "1" unmarked.
    void repeatMarkIsTheMenusOwn() {
        CommandWindowsRig rig;
        QAction* repeat = rig.item("chongfu");
        ControlState& state = rig.app.state();
        repeat->trigger(); // no file: nothing
        QVERIFY(!repeat->isChecked());
        QCOMPARE(state.loopMode, QString("1"));

        rig.engine.source = QStringLiteral("/films/holiday.avi");
        repeat->trigger();
        QVERIFY(repeat->isChecked());
        QCOMPARE(state.loopMode, QString("2"));
        QVERIFY(state.indicator(Indicator::Loop));

        // The video window's loop key switches the flag back; the mark keeps what the menu last did.
        VideoWindow* video = rig.app.videoWindow();
        // The key press goes through the video window with an empty point, changing loopMode
        // without touching the menu item.
        video->releaseKey(QStringLiteral("Label11"), QPoint());
        QCOMPARE(state.loopMode, QString("1"));
        QVERIFY(repeat->isChecked());
        // The next menu toggle acts on the flag.
        repeat->trigger();
        QCOMPARE(state.loopMode, QString("2"));
        QVERIFY(repeat->isChecked());
        repeat->trigger();
        QCOMPARE(state.loopMode, QString("1"));
        QVERIFY(!repeat->isChecked());
    }

    // The menu mute silences both the engine and the CD; the panel's check box then restores sound
    // on both, while the menu item stays checked.
    void muteMarkIgnoresThePanel() {
        CommandWindowsRig rig;
        QAction* mute = rig.item("jingyin");
        mute->trigger();
        QVERIFY(mute->isChecked());
        QVERIFY(rig.engine.muted && rig.cd.silentValue);

        rig.item("gongju")->trigger();
        SettingsPanel* panel = rig.commands.settingsPanel();
        QVERIFY(panel && panel->isVisible());
        panel->checkBox("Check11")->click(); // "正常"
        QVERIFY(!rig.engine.muted && !rig.cd.silentValue);
        QVERIFY(mute->isChecked());
        // Because the mark was on, this toggle turns sound on (it is already on) and clears the
        // mark, so nothing ends up muted.
        mute->trigger(); // the mark was on: sound on (it already is), mark off
        QVERIFY(!mute->isChecked());
        QVERIFY(!rig.engine.muted);
    }

    void bookmarkEntriesFollowTheCaptions() {
        CommandWindowsRig rig;
        // Setting one caption shows the entry with that number in both menus, with the caption as
        // its text, while the neighbouring slots stay hidden.
        rig.app.bookmarkCaptions().setSlot(4, QStringLiteral("holiday.avi  12:07"));
        for (const char* name : {"shu4", "qian4"}) {
            QAction* entry = rig.item(name);
            QVERIFY(entry->isVisible());
            QCOMPARE(entry->text(), QString("holiday.avi  12:07"));
        }
        QVERIFY(!rig.item("shu3")->isVisible() && !rig.item("qian5")->isVisible());
    }

    // Slot 2 has a file and a time in the store, so at start its caption is the file, two spaces,
    // then the time: "song.mp3  01:05". Slot 3 has no time and stays hidden in both menus.
    void captionsOfTheStoreShowAtStart() {
        CommandWindowsRig rig;
        rig.settings.write("sqs", "tim", "yx2", "01:05");
        rig.settings.write("sqs", "file", "yx2", "song.mp3");
        rig.settings.write("sqs", "file", "yx3", "no-time.avi"); // no time: stays hidden
        rig.app.start();
        QCOMPARE(rig.item("shu2")->text(), QString("song.mp3  01:05"));
        QVERIFY(rig.item("shu2")->isVisible() && rig.item("qian2")->isVisible());
        QVERIFY(!rig.item("shu3")->isVisible() && !rig.item("qian3")->isVisible());
    }

    // A QPointer is used so that a deleted box shows up as null instead of a dangling pointer.
    void aboutOpensWithoutBlockingAndOnce() {
        CommandWindowsRig rig;
        rig.item("guanyu")->trigger();
        QPointer<AboutBox> about = rig.commands.aboutBox();
        QVERIFY(about && about->isVisible());
        QVERIFY(!about->isModal());
        rig.item("guanyu")->trigger();
        // The second trigger returns the same, still-live box instead of creating a new one.
        QCOMPARE(rig.commands.aboutBox(), about.data());
    }

    void volumeItemStartsAMixer() {
        CommandWindowsRig rig;
        rig.item("yinliang")->trigger();
        QCOMPARE(rig.launches.size(), 1);
        // One launch is recorded, and its argument list has as many entries as there are mixer
        // candidates; the launch result produces no message.
        QCOMPARE(rig.launches.first().size(), volumeMixerCandidates().size());
        QVERIFY(rig.messages.isEmpty()); // a failure to start is ignored
    }
};

QTEST_MAIN(TestPlayerMenus)
#include "test_player_menus.moc"
