// The DVD main window: its parts and outline, the refresh timer's tick, and the start-up with its two
// reported failures, on the fake engine.
#include "core/skin/volume_staircase.h"
#include "core/windows/drag_handle.h"
#include "dvdplayer/dvd_app_rig.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace velto;
using namespace velto::testing;

Q_DECLARE_METATYPE(velto::DvdStartResult)

namespace {

QRect pixelsOf(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

struct PanelTexts {
    QString length, elapsed, title, chapter;
    int spinFrame;
};

PanelTexts panel(DvdMainWindow& w) {
    return {w.titleLengthLabel()->text(), w.elapsedLabel()->text(), w.titleNumberLabel()->text(),
            w.chapterNumberLabel()->text(), w.spinFrame()};
}

// What a modal box showed, and whether the main window stood under it.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool windowShown = false;
};

} // namespace

class TestDvdMainWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { flushDeletes(); }

    void partsAndPlaces() {
        DvdAppRig rig;
        DvdMainWindow& w = rig.window();
        QCOMPARE(w.objectName(), QStringLiteral("Form1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Velto DVD"));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.surface()->objectName(), QStringLiteral("Picture1"));
        QCOMPARE(w.surface()->table().size(), 46);
        QCOMPARE(w.surface()->table().toolTip(26), QStringLiteral("激活"));
        QCOMPARE(w.surface()->geometry(), QRect(0, 0, 427, 431));
        // The engine's picture is part of the window at DisplayRect, under the curtain.
        QCOMPARE(w.display(), rig.engine.surface.get());
        QCOMPARE(w.display()->parentWidget(), &w);
        QCOMPARE(rig.engine.rect, QRect(240, 360, 5955, 4620));
        QCOMPARE(w.display()->geometry(), pixelsOf(240, 360, 5955, 4620));
        QCOMPARE(w.curtain()->objectName(), QStringLiteral("Picture12"));
        QCOMPARE(w.curtain()->geometry(), pixelsOf(200, 310, 5985, 4575));
        QVERIFY(!w.curtain()->isHidden());
        // The four information labels.
        const struct {
            QLabel* label;
            const char* name;
            QPoint at;
            const char* text;
        } labels[] = {{w.elapsedLabel(), "Label2", {3960, 5180}, "00:00:00"},
                      {w.titleLengthLabel(), "Label41", {4560, 5520}, "00:00:00"},
                      {w.titleNumberLabel(), "Label4", {1560, 5175}, "0"},
                      {w.chapterNumberLabel(), "Label3", {1800, 5175}, "0"}};
        for (const auto& l : labels) {
            QCOMPARE(l.label->objectName(), QString::fromLatin1(l.name));
            QCOMPARE(l.label->pos(), QPoint(twipsToPixels(l.at.x()), twipsToPixels(l.at.y())));
            QCOMPARE(l.label->text(), QString::fromLatin1(l.text));
            QVERIFY(l.label->styleSheet().contains(QStringLiteral("#404040")));
        }
        // Marks and disc hidden at design; the knob; the return picture hidden.
        QVERIFY(w.playMark()->isHidden() && w.pauseMark()->isHidden() && w.spinningDisc()->isHidden());
        QCOMPARE(w.spinningDisc()->geometry(), pixelsOf(2160, 5280, 855, 375));
        QCOMPARE(w.volumeKnob()->objectName(), QStringLiteral("Picture8"));
        QCOMPARE(w.volumeKnob()->toolTip(), QStringLiteral("音量设置"));
        QVERIFY(!w.isSkinReturnPictureVisible());
        QCOMPARE(w.refreshTimer().interval(), 90);
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("Picture2")));
    }

    // The two drag areas and the turning disc move the window: each carries an installed move handle.
    void dragAreas() {
        DvdAppRig rig;
        DvdMainWindow& w = rig.window();
        QCOMPARE(w.topDragArea()->objectName(), QStringLiteral("Label18"));
        QCOMPARE(w.topDragArea()->geometry(), pixelsOf(0, 0, 5415, 280));
        QCOMPARE(w.panelDragArea()->objectName(), QStringLiteral("Label43"));
        QCOMPARE(w.panelDragArea()->geometry(), pixelsOf(1050, 5040, 4335, 800));
        for (QWidget* area : {w.topDragArea(), w.panelDragArea(), static_cast<QWidget*>(w.spinningDisc())}) {
            auto* handle = area->findChild<DragHandle*>();
            QVERIFY(handle && handle->isInstalled());
        }
        // None of them covers a hot spot of the skin.
        const HotSpotTable& table = w.surface()->table();
        for (int i = 0; i <= 32; ++i) {
            const QRect spot = table.at(i).pixelRect();
            QVERIFY2(!w.topDragArea()->geometry().intersects(spot.adjusted(1, 1, -1, -1)),
                     qPrintable(QString::number(i)));
            QVERIFY2(!w.panelDragArea()->geometry().intersects(spot.adjusted(1, 1, -1, -1)),
                     qPrintable(QString::number(i)));
        }
    }

    // Sized to the shape picture and cut to it: the corners are outside, the middle inside.
    void outline() {
        DvdAppRig rig;
        DvdMainWindow& w = rig.window();
        QVERIFY(w.applySkinShape());
        QCOMPARE(w.size(), QSize(426, 431));
        const QRegion r = w.shapeRegion();
        QVERIFY(!r.contains(QPoint(0, 0)));
        QVERIFY(!r.contains(QPoint(425, 430)));
        QVERIFY(r.contains(QPoint(213, 215)));
        QVERIFY(r.contains(QPoint(213, 425)));
    }

    // Every tick while a title plays: length, elapsed (also to the bar), chapter and title, next disc cell.
    void refreshTickWhilePlaying() {
        DvdAppRig rig;
        DvdMainWindow& w = rig.window();
        QSignalSpy barTexts(&w, &DvdMainWindow::elapsedTextWritten);
        rig.engine.length = QStringLiteral("01:02:03 extra");
        rig.engine.elapsed = QStringLiteral("00:10:20 影片2");
        rig.engine.title = 2;
        rig.engine.chapter = 3;
        w.setSpinFrame(1);
        w.refreshTick();
        QCOMPARE(w.titleLengthText(), QStringLiteral("01:02:03"));
        QCOMPARE(w.elapsedText(), QStringLiteral("00:10:20"));
        QCOMPARE(w.titleNumberLabel()->text(), QStringLiteral("2"));
        QCOMPARE(w.chapterNumberLabel()->text(), QStringLiteral("3"));
        QCOMPARE(w.spinFrame(), 2);
        QCOMPARE(w.spinCell(), 2);
        QCOMPARE(barTexts.count(), 1);
        QCOMPARE(barTexts.at(0).at(0).toString(), QStringLiteral("00:10:20"));
        // The disc turns through the six cells and starts again at 0.
        QList<int> frames;
        for (int i = 0; i < 5; ++i) {
            w.refreshTick();
            frames << w.spinFrame();
        }
        QCOMPARE(frames, (QList<int>{3, 4, 5, 0, 1}));
        // The bar's label is written on every tick, not only on changes (it may have been unloaded).
        QCOMPARE(barTexts.count(), 6);
    }

    // While the title length reads "00:00:00" the other texts keep their last values and the disc stands.
    void refreshTickWhileIdle() {
        DvdAppRig rig;
        DvdMainWindow& w = rig.window();
        rig.engine.length = QStringLiteral("00:12:00");
        rig.engine.elapsed = QStringLiteral("00:00:07");
        rig.engine.title = 1;
        rig.engine.chapter = 2;
        w.refreshTick();
        const PanelTexts before = panel(w);
        QSignalSpy barTexts(&w, &DvdMainWindow::elapsedTextWritten);
        rig.engine.length = QStringLiteral("00:00:00");
        rig.engine.elapsed = QStringLiteral("00:00:09");
        rig.engine.title = 0;
        rig.engine.chapter = 0;
        w.refreshTick();
        w.refreshTick();
        const PanelTexts after = panel(w);
        QCOMPARE(after.length, QStringLiteral("00:00:00"));
        QCOMPARE(after.elapsed, before.elapsed);
        QCOMPARE(after.title, QStringLiteral("1"));
        QCOMPARE(after.chapter, QStringLiteral("2"));
        QCOMPARE(after.spinFrame, before.spinFrame);
        QCOMPARE(barTexts.count(), 0);
        QVERIFY(w.isIdle());
    }

    // The timer drives the tick (one timeout, not a wait).
    void timerRunsTheTick() {
        DvdAppRig rig;
        rig.engine.length = QStringLiteral("00:00:08");
        QVERIFY(QMetaObject::invokeMethod(&rig.window().refreshTimer(), "timeout"));
        QCOMPARE(rig.window().titleLengthText(), QStringLiteral("00:00:08"));
    }

    // A disc that starts: the window shows, the disc turns from cell 2, the curtain opens, the play mark
    // shows, the move handle is hooked, then the bookmark captions are filled.
    void startWithDisc_data() {
        QTest::addColumn<DvdStartResult>("result");
        QTest::newRow("ok") << DvdStartResult::Ok;
        QTest::newRow("other failures are ignored") << DvdStartResult::OtherFailure;
    }
    void startWithDisc() {
        QFETCH(DvdStartResult, result);
        DvdAppRig rig;
        rig.engine.startResult = result;
        QVERIFY(rig.app.start());
        DvdMainWindow& w = rig.window();
        QVERIFY(w.isVisible());
        QCOMPARE(w.size(), QSize(426, 431));
        QVERIFY(!w.shapeRegion().isEmpty());
        QCOMPARE(rig.engine.calls, QStringList{"playDisc"});
        QCOMPARE(w.spinCell(), 2);
        QCOMPARE(w.spinFrame(), 1);
        QVERIFY(w.spinningDisc()->isVisible());
        QVERIFY(w.playMark()->isVisible());
        QVERIFY(w.pauseMark()->isHidden());
        QVERIFY(w.curtain()->isHidden());
        QVERIFY(w.refreshTimer().isActive());
        QCOMPARE(rig.log, (QStringList{"hookMoveHandle", "fillCaptions"}));
        QVERIFY(!rig.app.hasEnded());
        // The window is centred on its screen.
        const QRect screen = w.screen()->availableGeometry();
        QVERIFY(qAbs(w.geometry().center().x() - screen.center().x()) <= 1);
    }

    // No decoder or no disc: the window is shown, the warning box stands over it, and after OK the window
    // hides and the program ends. Nothing else of the start-up runs.
    void startFailures_data() {
        QTest::addColumn<DvdStartResult>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("no decoder") << DvdStartResult::DecoderMissing
                                    << QStringLiteral("要使用此DVD播放程序 ,必须有相应的解码软件 .");
        QTest::newRow("no disc") << DvdStartResult::NoDiscInDrive
                                 << QStringLiteral("驱动器中没有发现DVD盘 ,请插入一张后 ,再试。");
    }
    void startFailures() {
        QFETCH(DvdStartResult, result);
        QFETCH(QString, text);
        DvdAppRig rig;
        rig.engine.startResult = result;
        SeenBox seen;
        bool answered = false;
        // The box is modal: answer it from the event loop it runs.
        std::function<void()> answer = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, answer);
                return;
            }
            seen = {box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                    rig.window().isVisible()};
            box->button(QMessageBox::Ok)->click();
            answered = true;
        };
        QTimer::singleShot(0, answer);
        QVERIFY(!rig.app.start());
        QVERIFY(answered);
        QCOMPARE(seen.title, QStringLiteral("提示"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.windowShown);
        QVERIFY(rig.window().isHidden());
        QVERIFY(rig.app.hasEnded());
        QCOMPARE(rig.log, QStringList{"quit:0"});
        QVERIFY(!rig.window().refreshTimer().isActive());
        QVERIFY(!rig.window().curtain()->isHidden());
    }

    // Skin pictures that exist but cannot be read (found before the real ones): the window starts as a
    // rectangle of its design size and every part still works.
    void unreadablePicturesLeaveAWorkingRectangle() {
        QTemporaryDir skins;
        QDir(skins.path()).mkpath(QStringLiteral("dvdplayer"));
        for (const char* name : {"main_shape.png", "main_normal.png", "main_pressed.png", "disc_strip.png",
                                 "play_mark.png", "pause_mark.png", "return_skin.png"}) {
            QFile f(skins.path() + "/dvdplayer/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
        qputenv("VELTO_SKINS_DIR", skins.path().toLocal8Bit());
        {
            DvdAppRig rig;
            QVERIFY(rig.app.start());
            DvdMainWindow& w = rig.window();
            QVERIFY(w.shapeRegion().isEmpty());
            QCOMPARE(w.size(), QSize(426, 431));
            QCOMPARE(w.surface()->size(), QSize(427, 431));
            rig.clickKey(13);
            QCOMPARE(rig.engine.calls, (QStringList{"playDisc", "pauseDisc"}));
            QVERIFY(w.pauseMark()->isVisible());
            rig.showPlaying();
            QCOMPARE(w.spinCell(), 2);
            rig.app.commands().discMenu(DvdSource::Skin);
            QVERIFY(w.isSkinReturnPictureVisible());
        }
        qunsetenv("VELTO_SKINS_DIR");
    }

    // Closing the window gives the engine its picture widget back instead of deleting it.
    void pictureWidgetGoesBackToTheEngine() {
        QTemporaryDir dir;
        SettingsStore settings(dir.path());
        FakeDvdEngine engine;
        {
            DvdPlayerApp app(engine, settings);
            QCOMPARE(engine.surface->parentWidget(), app.mainWindow());
        }
        QVERIFY(engine.surface->parentWidget() == nullptr);
    }
};

QTEST_MAIN(TestDvdMainWindow)
#include "test_dvd_main_window.moc"
