// The settings panel: its parts and their design names, the check boxes' group rule (ticking, unticking,
// the value applied in both cases) and what each applies, hover colours and frames, the title strip's drag
// handle, the two pages and the advertisement page's missing context menu and shortcuts, the close key with
// and without a running loop, and, through the composition root, the information line and an eject while
// the loop runs.
#include "skinplayer/windows/outline_shape.h"
#include "skinplayer/windows/settings_panel.h"
#include "support/command_windows_rig.h"
#include "support/control_parts_rig.h"
#include "support/mouse_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

namespace {

// Each test builds its own Rig, so the fake engine, fake CD device and ControlState start empty,
// and the panel is made from them. The base part is constructed before this member, so engine, cd
// and state already exist when the panel is made.
struct Rig : ControlStateRig {
    SettingsPanel panel{engine, cd, state};

    // Collects the object names of all checked QCheckBox children, at any depth because
    // findChildren searches recursively. It sorts them so that comparisons do not depend on the
    // order in which the panel created its boxes.
    QStringList ticked() const {
        QStringList out;
        for (QCheckBox* box : panel.findChildren<QCheckBox*>())
            if (box->isChecked())
                out << box->objectName();
        out.sort();
        return out;
    }
    // label and part look children up by object name, also recursively. textColor reads the
    // WindowText role of a label's palette, which is the colour the load and hover checks compare.
    QLabel* label(const char* name) const { return panel.findChild<QLabel*>(QString::fromLatin1(name)); }
    QColor textColor(const char* name) const { return label(name)->palette().color(QPalette::WindowText); }
    QWidget* part(const char* name) const { return panel.findChild<QWidget*>(QString::fromLatin1(name)); }
};

// Takes its own copy and sorts it, so it can build constant lists such as kTickedAtLoad and the
// expected rows in groupRule_data.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// At load exactly one box is ticked in each group: rate (Check1 to Check4), mute (Check10,
// Check11), channels (Check5 to Check7), marquee (Check8, Check9) and title strip (Check17,
// Check18).
const QStringList kTickedAtLoad = sorted({"Check4", "Check11", "Check6", "Check8", "Check18"});

// A move with no button pressed, at (2, 2) in the widget's own coordinates, is enough to start the
// panel's hover handling for that widget.
void sendMove(QWidget* widget) {
    sendMouse(widget, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(2, 2));
}

} // namespace

class TestSettingsPanel : public QObject {
    Q_OBJECT
private slots:
    // Five boxes start ticked, yet the engine and CD call logs stay empty. Ticking the boxes at
    // construction must therefore not run their apply code.
    void loadsWithTheDesignAndAppliesNothing() {
        Rig rig;
        QCOMPARE(rig.panel.objectName(), QString("Form5"));
        QCOMPARE(rig.panel.windowTitle(), QString("设置窗口"));
        QCOMPARE(rig.panel.size(), QSize(389, 359));
        QVERIFY(rig.panel.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(rig.ticked(), kTickedAtLoad);
        QVERIFY(rig.engine.calls.isEmpty());
        QVERIFY(rig.cd.calls.isEmpty());
        // Each entry is the object name, one space, then the caption. section(' ', 0, 0) gives the
        // name and section(' ', 1) gives everything after it. For example, "Check6 声道合并  " yields
        // the caption "声道合并  " with its two trailing spaces kept.
        const QStringList captions{
            "Check2 慢动作 1", "Check3 慢动作 2",  "Check1 2 倍速",     "Check4 正常播放", "Check11 正常",
            "Check10 静音",    "Check5 拆分1/2",   "Check6 声道合并  ", "Check7 拆分1/2",  "Check8 字幕开",
            "Check9 字幕关",   "Check18 显示字幕", "Check17 隐藏字幕"};
        for (const QString& entry : captions) {
            const QString name = entry.section(' ', 0, 0);
            QVERIFY2(rig.panel.checkBox(name), qPrintable(name));
            QCOMPARE(rig.panel.checkBox(name)->text(), entry.section(' ', 1));
        }
        // The left "拆分1/2" lies left of the right one.
        QVERIFY(rig.panel.checkBox("Check5")->x() < rig.panel.checkBox("Check7")->x());
        // The same name-then-caption split is used here. "Label20 Duration:" expects the text
        // "Duration:".
        const QStringList labels{"Label1 设置",   "Label2 精彩点播",   "Label8 起点",   "Label9 终点",
                                 "Label10 循环",  "Label20 Duration:", "Label21 00:00", "Label22 00:00",
                                 "Label17 00:00", "Label16 00:00"};
        for (const QString& entry : labels) {
            QLabel* l = rig.label(qPrintable(entry.section(' ', 0, 0)));
            QVERIFY2(l, qPrintable(entry));
            QCOMPARE(l->text(), entry.section(' ', 1));
        }
        QCOMPARE(rig.label("Label33")->toolTip(), QString("最小化"));
        QCOMPARE(rig.label("Label43")->toolTip(), QString("关闭"));
        // At load Label2 has its own colour while Label1 is black. The hover test later shows that
        // moving over any other label turns Label2 black.
        QCOMPARE(rig.textColor("Label2"), colorFromBgr(0x000080FF));
        QCOMPARE(rig.textColor("Label1"), QColor(Qt::black));
        // Label19 is white as well, although its text is only filled when the panel is opened
        // through the composition root (see informationLineFromTheSettingsKeys).
        for (const char* white : {"Label20", "Label21", "Label22", "Label19"})
            QCOMPARE(rig.textColor(white), QColor(Qt::white));
        // isHidden is used rather than isVisible because the panel is never shown here. The
        // settings page Picture2 starts shown and the advertisement page Picture10 starts hidden.
        QVERIFY(!rig.part("Picture2")->isHidden() && rig.part("Picture10")->isHidden());
        // The title strip Picture3 starts 88 pixels left of the panel's edge. Its SizeAllCursor
        // marks it as the drag handle that titleStripMovesThePanel exercises.
        QCOMPARE(rig.part("Picture3")->geometry(), QRect(-88, 0, 345, 42));
        QCOMPARE(rig.part("Picture3")->cursor().shape(), Qt::SizeAllCursor);
    }

    // Each row: boxes clicked in order, the boxes ticked afterwards, and the engine and CD calls made.
    void groupRule_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("tickedAfter");
        QTest::addColumn<QStringList>("engineCalls");
        QTest::addColumn<QStringList>("cdCalls");
        const QStringList none;
        // Builds an expected tick list from a starting one. It removes the box that was ticked in
        // the group, then adds the newly ticked box unless in is empty, meaning the click left the
        // group with nothing ticked. For example, with(kTickedAtLoad, "Check4", "Check1") gives
        // Check1, Check11, Check18, Check6, Check8 in sorted order.
        auto with = [](QStringList ticked, const QString& out, const QString& in) {
            ticked.removeAll(out);
            if (!in.isEmpty())
                ticked << in;
            return sorted(ticked);
        };
        // Ticking a box unticks the box that was ticked in its group and applies the new box's
        // value.
        QTest::newRow("2 倍速") << QStringList{"Check1"} << with(kTickedAtLoad, "Check4", "Check1")
                                << QStringList{"setRate:2"} << none;
        // The second click unticks Check1 and leaves the rate group empty. It still applies 2
        // again, so a box applies its value whether the click ticks or unticks it.
        QTest::newRow("2 倍速 twice: unticked, rate stays 2")
            << QStringList{"Check1", "Check1"} << with(kTickedAtLoad, "Check4", "")
            << QStringList{"setRate:2", "setRate:2"} << none;
        // Each click applies its own rate, 0.8 and then 0.5. Only the last box clicked stays
        // ticked.
        QTest::newRow("慢动作 1 then 慢动作 2")
            << QStringList{"Check2", "Check3"} << with(kTickedAtLoad, "Check4", "Check3")
            << QStringList{"setRate:0.8", "setRate:0.5"} << none;
        // Clicking the box that is already ticked unticks it and re-applies rate 1.
        QTest::newRow("正常播放 unticked still applies 1")
            << QStringList{"Check4"} << with(kTickedAtLoad, "Check4", "") << QStringList{"setRate:1"} << none;
        // The mute group is the only one shown to drive both the engine and the CD device, and it
        // passes 1 and 0 to each.
        QTest::newRow("静音") << QStringList{"Check10"} << with(kTickedAtLoad, "Check11", "Check10")
                              << QStringList{"setMute:1"} << QStringList{"silent:1"};
        QTest::newRow("静音 then 正常")
            << QStringList{"Check10", "Check11"} << kTickedAtLoad << QStringList{"setMute:1", "setMute:0"}
            << QStringList{"silent:1", "silent:0"};
        // The two split boxes apply balances of equal size and opposite sign. The left box gives
        // the positive value.
        QTest::newRow("left split") << QStringList{"Check5"} << with(kTickedAtLoad, "Check6", "Check5")
                                    << QStringList{"setBalance:9640"} << none;
        QTest::newRow("right split") << QStringList{"Check7"} << with(kTickedAtLoad, "Check6", "Check7")
                                     << QStringList{"setBalance:-9640"} << none;
        QTest::newRow("split then merge") << QStringList{"Check7", "Check6"} << kTickedAtLoad
                                          << QStringList{"setBalance:-9640", "setBalance:0"} << none;
        // The marquee and title-strip boxes change only the ticks and call neither device. Their
        // effect lands on ControlState, which the next test checks.
        QTest::newRow("title boxes") << QStringList{"Check9", "Check17"}
                                     << with(with(kTickedAtLoad, "Check8", "Check9"), "Check18", "Check17")
                                     << none << none;
    }
    // click() toggles the check state and emits clicked, the same path a mouse click takes, so
    // both the group rule and the apply code run.
    void groupRule() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, tickedAfter);
        QFETCH(QStringList, engineCalls);
        QFETCH(QStringList, cdCalls);
        Rig rig;
        for (const QString& name : clicks)
            rig.panel.checkBox(name)->click();
        QCOMPARE(rig.ticked(), tickedAfter);
        // Engine and CD calls are compared as exact ordered lists, so an extra or repeated call
        // fails the row.
        QCOMPARE(rig.engine.calls, engineCalls);
        QCOMPARE(rig.cd.calls, cdCalls);
    }

    void titleBoxesDriveTheControlWindow() {
        Rig rig;
        // The spy counts requests for the title to move to the left, which Check9 is expected to
        // raise exactly once.
        QSignalSpy toLeft(&rig.state, &ControlState::titleAtLeftRequested);
        rig.panel.checkBox("Check9")->click();
        // marqueeOn holds a string, "2" after Check9 and "1" after Check8.
        QCOMPARE(rig.state.marqueeOn(), QString("2"));
        QCOMPARE(toLeft.count(), 1);
        rig.panel.checkBox("Check8")->click();
        QCOMPARE(rig.state.marqueeOn(), QString("1"));
        rig.panel.checkBox("Check17")->click();
        QVERIFY(!rig.state.titleStripVisible());
        rig.panel.checkBox("Check17")->click(); // unticked: its value again, the strip stays hidden
        QVERIFY(!rig.state.titleStripVisible());
        rig.panel.checkBox("Check18")->click();
        QVERIFY(rig.state.titleStripVisible());
    }

    void hoverColoursAndFrames() {
        Rig rig;
        const QColor hover = colorFromBgr(0x00C98054);
        // After each move, only the label under the pointer has the hover colour and the other
        // four are black. At most one label is highlighted at a time.
        for (const char* name : {"Label1", "Label2", "Label8", "Label9", "Label10"}) {
            sendMove(rig.label(name));
            for (const char* other : {"Label1", "Label2", "Label8", "Label9", "Label10"})
                QCOMPARE(rig.textColor(other), qstrcmp(name, other) == 0 ? hover : QColor(Qt::black));
        }
        // Shape1 is the frame for the minimise key Label33 and Shape2 the frame for the close key
        // Label43. Hovering one key shows its frame and hides the other; moving onto the title
        // strip hides both.
        QWidget* minimiseFrame = rig.part("Shape1");
        QWidget* closeFrame = rig.part("Shape2");
        sendMove(rig.label("Label33"));
        QVERIFY(!minimiseFrame->isHidden() && closeFrame->isHidden());
        sendMove(rig.label("Label43"));
        QVERIFY(minimiseFrame->isHidden() && !closeFrame->isHidden());
        sendMove(rig.part("Picture3"));
        QVERIFY(minimiseFrame->isHidden() && closeFrame->isHidden());
        sendMove(rig.label("Label8"));
        // Moving onto Picture1 clears the hover colour that Label8 had just taken.
        sendMove(rig.part("Picture1"));
        QCOMPARE(rig.textColor("Label8"), QColor(Qt::black));
        QCOMPARE(rig.textColor("Label2"), QColor(Qt::black));
    }

    void titleStripMovesThePanel() {
        Rig rig;
        // The drag handle is installed only while the pointer is over the title strip Picture3,
        // and it is removed again once the pointer moves onto Picture1.
        QVERIFY(!rig.panel.dragInstalled());
        sendMove(rig.part("Picture3"));
        QVERIFY(rig.panel.dragInstalled());
        sendMove(rig.part("Picture1"));
        QVERIFY(!rig.panel.dragInstalled());
    }

    void pagesAndTheAdvertisement() {
        Rig rig;
        // Clicking Label2 switches to the advertisement page, and clicking Label1 returns to the
        // settings page. Both pages are checked through isHidden.
        QTest::mouseClick(rig.label("Label2"), Qt::LeftButton);
        QVERIFY(rig.part("Picture2")->isHidden() && !rig.part("Picture10")->isHidden());
        QCOMPARE(rig.part("Picture10")->geometry(), QRect(8, 72, 369, 169));
        QTest::mouseClick(rig.label("Label1"), Qt::LeftButton);
        QVERIFY(!rig.part("Picture2")->isHidden() && rig.part("Picture10")->isHidden());

        // The advertisement page's content lives in the QTextBrowser named "Web".
        auto* web = rig.panel.findChild<QTextBrowser*>("Web");
        QVERIFY(web);
        QVERIFY(web->toPlainText().contains(QString("精彩点播"))); // the skin's page was loaded

        QTest::mouseClick(rig.label("Label2"), Qt::LeftButton);
        // The panel must be shown and exposed so that any popup a context menu opened would become
        // the active popup.
        rig.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.panel));
        // The event is sent directly to the viewport, where QTextBrowser normally opens its
        // standard menu. No active popup afterwards means no menu was opened.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(10, 10),
                                    web->viewport()->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(web->viewport(), &menuEvent);
        QVERIFY(!QApplication::activePopupWidget());
        // No shortcut reaches the page: select-all does nothing.
        QTest::keyClick(web, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(web->viewport(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!web->textCursor().hasSelection());
        // With NoFocus the browser cannot take keyboard focus, so the page cannot be reached by
        // keyboard either.
        QCOMPARE(web->focusPolicy(), Qt::NoFocus);
    }

    void closeKeyHidesWhileTheLoopRuns() {
        Rig rig;
        // The engine needs a source loaded before Label8 can record a start point and Label10 can
        // start the loop.
        rig.engine.source = QStringLiteral("/films/holiday.avi");
        rig.panel.show();
        QSignalSpy unload(&rig.panel, &SettingsPanel::unloadRequested);
        QTest::mouseClick(rig.label("Label8"), Qt::LeftButton);  // 起点
        QTest::mouseClick(rig.label("Label10"), Qt::LeftButton); // 循环
        // While the loop runs, Label10 reads "停止". Close then only hides the panel, emits no
        // unload request, and leaves the loop running.
        QCOMPARE(rig.label("Label10")->text(), QString("停止"));
        QTest::mouseClick(rig.label("Label43"), Qt::LeftButton);
        QVERIFY(!rig.panel.isVisible());
        QCOMPARE(unload.count(), 0);
        QVERIFY(rig.panel.segmentPlay().isRunning());

        rig.panel.show();
        // Stopping the loop restores the "循环" caption. After that, the close key emits
        // unloadRequested exactly once.
        QTest::mouseClick(rig.label("Label10"), Qt::LeftButton); // 停止
        QCOMPARE(rig.label("Label10")->text(), QString("循环"));
        QTest::mouseClick(rig.label("Label43"), Qt::LeftButton);
        QCOMPARE(unload.count(), 1);
    }

    void segmentLabelsShowThePoints() {
        Rig rig;
        rig.engine.source = QStringLiteral("/films/holiday.avi");
        // The start and end points are taken from the engine's position at the moment of each
        // click.
        rig.engine.pos = 754.4;
        QTest::mouseClick(rig.label("Label8"), Qt::LeftButton);
        rig.engine.pos = 780;
        QTest::mouseClick(rig.label("Label9"), Qt::LeftButton);
        // 754.4 seconds is shown as 12:34 (12 × 60 + 34 = 754, fraction dropped), and 780 seconds
        // as 13:00. The hidden Label15 keeps the start point's raw value "754.4" as text.
        QCOMPARE(rig.label("Label17")->text(), QString("12:34"));
        QCOMPARE(rig.label("Label16")->text(), QString("13:00"));
        QCOMPARE(rig.label("Label15")->text(), QString("754.4"));
        QVERIFY(rig.label("Label15")->isHidden());
    }

    void informationLineFromTheSettingsKeys() {
        // Unlike Rig above, this builds the full composition root, so the panel is opened through
        // the app and its commands.
        CommandWindowsRig rig;
        ControlState& state = rig.app.state();
        state.setTitleText(QStringLiteral("/films/holiday.avi"));
        state.setElapsedText(QStringLiteral("01:02"));
        state.setCdElapsedText(QStringLiteral("00:07"));
        // Opening the panel copies three ControlState texts into it once: the title into Label19,
        // the elapsed time into Label22, and the CD elapsed time into Label21.
        rig.app.openSettingsPanel(true);
        SettingsPanel* panel = rig.commands.settingsPanel();
        QVERIFY(panel && panel->isVisible());
        auto text = [panel](const char* name) { return panel->findChild<QLabel*>(name)->text(); };
        QCOMPARE(text("Label19"), QString("/films/holiday.avi"));
        QCOMPARE(text("Label22"), QString("01:02"));
        QCOMPARE(text("Label21"), QString("00:07"));
        // Not refreshed later, and the menu's "工具调整" copies nothing.
        state.setElapsedText(QStringLiteral("05:00"));
        rig.item("gongju")->trigger();
        QCOMPARE(text("Label22"), QString("01:02"));
    }

    void closeKeyUnloadsThroughTheRoot() {
        CommandWindowsRig rig;
        // With no loop running, the close key unloads the panel. The root stops returning it at
        // once, but the object is destroyed only when deferred deletes run, which is why panel is
        // checked only after flushDeletes.
        rig.item("gongju")->trigger();
        QPointer<SettingsPanel> panel = rig.commands.settingsPanel();
        panel->checkBox("Check1")->click();
        QTest::mouseClick(panel->findChild<QLabel*>("Label43"), Qt::LeftButton);
        QVERIFY(!rig.app.settingsPanel());
        CommandWindowsRig::flushDeletes();
        QVERIFY(!panel);
        // Made again from the defaults.
        rig.item("gongju")->trigger();
        // The new panel starts with Check4 ticked again, so the earlier Check1 click did not carry
        // over to it.
        QVERIFY(rig.commands.settingsPanel()->checkBox("Check4")->isChecked());
    }

    // Eject's notice unloads the panel even while its loop runs; the loop ends with it, so the seek bar and
    // the skip commands work again.
    void ejectEndsTheLoop() {
        // Label8 followed by Label10 starts the loop, and the running loop is what disables the
        // seek bar.
        CommandWindowsRig rig;
        rig.engine.source = QStringLiteral("/films/holiday.avi");
        rig.item("gongju")->trigger();
        SettingsPanel* panel = rig.commands.settingsPanel();
        panel->clickLabel("Label8");
        panel->clickLabel("Label10");
        QVERIFY(!rig.app.state().seekBarEnabled());
        rig.item("tanchu")->trigger();
        // The eject notice ends through its timeout. Its end unloads the panel even though the
        // loop runs, and the seek bar and Segment indicator are checked only after the deferred
        // deletion.
        rig.app.notices().board().notice("Form15")->timeoutForTest();
        QVERIFY(!rig.app.settingsPanel());
        CommandWindowsRig::flushDeletes();
        QVERIFY(rig.app.state().seekBarEnabled());
        QVERIFY(!rig.app.state().indicator(Indicator::Segment));
    }

    void loopMessageReachesTheSink() {
        CommandWindowsRig rig;
        rig.engine.source = QStringLiteral("/films/holiday.avi");
        rig.item("gongju")->trigger();
        // Pressing Label10 with no start point set sends exactly one message to the sink instead
        // of starting the loop.
        rig.commands.settingsPanel()->clickLabel("Label10");
        QCOMPARE(rig.messages.size(), 1);
        QCOMPARE(rig.messages.first().text, QString("请选择起始、结束位置！"));
    }
};

QTEST_MAIN(TestSettingsPanel)
#include "test_settings_panel.moc"
