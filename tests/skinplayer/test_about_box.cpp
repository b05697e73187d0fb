// The about box: its texts and parts, the system-information button (a tool from the fixed list, or the
// message when none starts, the box staying open), and closing with OK or Escape, which deletes it.
#include "skinplayer/windows/about_box.h"
#include "skinplayer/windows/outline_shape.h"
#include "support/recording_launcher.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

// Qt Test runs each private slot as one test; a slot ending in _data fills the rows that the slot
// of the same name then runs once per row, reading them with QFETCH.
class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    // The box is never shown here. Each part is looked up by its object name, so a renamed child
    // makes findChild return null and the call on it fails.
    void textsAndParts() {
        AboutBox box;
        QCOMPARE(box.objectName(), QString("frmAbout"));
        QCOMPARE(box.windowTitle(), QString("关于"));
        QCOMPARE(box.size(), QSize(386, 256));
        // Neither the minimize/maximize hint nor the close-button hint may be set, so the title
        // bar offers no way out but the box's own buttons.
        QVERIFY(!(box.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(box.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(box.findChild<QLabel*>("lblTitle")->text(), QString("Velto Quorin"));
        // Only non-empty is required, so the version text can change without this test changing.
        QVERIFY(!box.findChild<QLabel*>("lblVersion")->text().isEmpty());
        QVERIFY(box.findChild<QLabel*>("lblDisclaimer")->text().contains(QString("未经授权")));
        QVERIFY(!box.findChild<QLabel*>("picIcon")->pixmap().isNull());
        auto* ok = box.findChild<QPushButton*>("cmdOK");
        QCOMPARE(ok->text(), QString("确定"));
        // As the default button, OK is what Enter presses.
        QVERIFY(ok->isDefault());
        QCOMPARE(box.findChild<QPushButton*>("cmdSysInfo")->text(), QString("系统信息(&S)..."));
        // The etched line: grey over white, the white one two pixels high.
        auto* shadow = box.findChild<QFrame*>("Line1(0)");
        auto* light = box.findChild<QFrame*>("Line1(1)");
        QVERIFY(shadow && light);
        QCOMPARE(shadow->palette().color(QPalette::Window), colorFromBgr(0x00808080));
        QCOMPARE(light->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(light->height(), 2);
        QCOMPARE(shadow->y(), light->y());
        // Qt paints later siblings over earlier ones, so the grey frame must come after the white
        // one in the children list for the grey line to sit on top.
        QVERIFY(box.children().indexOf(shadow) > box.children().indexOf(light)); // drawn over it
    }

    // Each row sets whether the launcher reports that a tool started.
    void systemInformation_data() {
        QTest::addColumn<bool>("starts");
        QTest::newRow("a tool starts") << true;
        QTest::newRow("no tool") << false;
    }
    void systemInformation() {
        QFETCH(bool, starts);
        AboutBox box;
        box.show();
        QList<QStringList> asked;
        QList<UserMessage> messages;
        // The recording launcher adds each request it gets to asked and reports starts as its
        // result, so no real program is run.
        box.setLauncher(recordingLauncher(asked, starts));
        box.setMessageSink([&](const UserMessage& m) { messages << m; });
        QTest::mouseClick(box.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
        // One click gives exactly one request, and it holds the programs of the whole candidate
        // list in order.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first(), programsOf(systemInformationCandidates()));
        QCOMPARE(messages.size(), starts ? 0 : 1);
        if (!starts)
            QCOMPARE(messages.first().text, QString("此时系统信息不可用"));
        // In both rows the box is still open after the click.
        QVERIFY(box.isVisible());
    }

    void okAndEscapeCloseAndDelete_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("确定") << false;
        QTest::newRow("Escape") << true;
    }
    void okAndEscapeCloseAndDelete() {
        QFETCH(bool, escape);
        // QPointer turns null when the box is deleted, which is how the test sees the deletion; a
        // plain pointer would be left dangling.
        QPointer<AboutBox> box = new AboutBox;
        box->show();
        // The window must be exposed before the key or click is sent, or the event may not reach
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        // Deletion may come later from the event loop, so QTRY_VERIFY keeps polling with events
        // processed instead of checking once.
        QTRY_VERIFY(!box);
    }
};

// QTEST_MAIN makes the application object and runs every private slot in order.
QTEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
