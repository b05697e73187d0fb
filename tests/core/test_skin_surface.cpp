/*
 * Checks SkinSurface, a widget that draws a skin picture and maps positions onto the hot spots of
 * a table. Each Fixture builds a frameless window holding a surface with the control-window table
 * and two solid pictures, grey for normal and red for pressed, so the drawn state can be read back
 * by grabbing pixels. press and hover take positions in twips, while Qt mouse events use pixels.
 * clicked carries the pressed hot-spot index, or -1 for none, and contextMenuRequested carries a
 * global point.
 */
#include "control_window_table_fixture.h"
#include "core/skin/skin_surface.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velto;

namespace {

constexpr QRgb kNormal = 0xff808080;
constexpr QRgb kPressed = 0xffff0000;

// Solid colours make any single pixel tell which of the two pictures is shown there.
QPixmap filled(QRgb colour, QSize size = QSize(573, 95)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return QPixmap::fromImage(image);
}

// Renders the widget to a pixmap, so the colour at a pixel shows what was drawn there.
QRgb shownAt(SkinSurface& surface, QPoint pixel) { return surface.grab().toImage().pixel(pixel); }

// A point inside hot spot index, at the centre of its pixel rectangle.
QPoint centre(const HotSpotTable& table, int index) { return table.at(index).pixelRect().center(); }

// A mouse event as the window system delivers it: local and global positions given separately.
void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint local,
          QPoint global) {
    // The QTest helpers derive the global position from the local one. Building the event here
    // lets a move change only the global position.
    QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestSkinSurface : public QObject {
    Q_OBJECT

    struct Fixture {
        QWidget window;
        SkinSurface* surface;
        explicit Fixture(SkinSurface::Options options = SkinSurface::Options::controlWindow()) {
            window.setWindowFlag(Qt::FramelessWindowHint);
            // The window owns the surface and deletes it when the Fixture goes out of scope.
            surface = new SkinSurface(&window, options);
            surface->setObjectName("Picture1");
            surface->setTable(testing::controlWindowTable());
            surface->setPictures(filled(kNormal), filled(kPressed));
            window.resize(surface->size());
            // A known start position, so that window moves caused by dragging can be measured.
            window.move(100, 100);
            window.show();
        }
    };

private slots:
    void sharedEdgePressDrawsBothAndClicksTheLast() {
        Fixture f;
        SkinSurface& s = *f.surface;
        QSignalSpy clicks(&s, &SkinSurface::clicked);
        QList<int> drawnAtClick{-99};
        // -99 is a marker that only changes if clicked actually fires, recording what was drawn at
        // that moment.
        connect(&s, &SkinSurface::clicked, this, [&] { drawnAtClick = s.drawnPressed(); });

        // 7665, 500 twips lies on the edge shared by spots 13 and 14. Both are drawn pressed, and
        // 14 becomes the pressed button.
        s.press(Qt::LeftButton, 7665, 500);
        QCOMPARE(s.pressedButton(), 14);
        QCOMPARE(s.drawnPressed(), (QList<int>{13, 14}));
        const HotSpotTable& table = s.table();
        QCOMPARE(shownAt(s, centre(table, 13)), kPressed);
        QCOMPARE(shownAt(s, centre(table, 14)), kPressed);
        QCOMPARE(shownAt(s, centre(table, 15)), kNormal);
        // 5, 5 pixels lies outside every spot, so it stays in the normal picture.
        QCOMPARE(shownAt(s, QPoint(5, 5)), kNormal);

        s.release(Qt::LeftButton, QPoint(0, 0));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 14);
        QVERIFY(drawnAtClick.isEmpty()); // the release cleared the drawing before the click
        QCOMPARE(shownAt(s, centre(table, 14)), kNormal);
        QCOMPARE(s.pressedButton(), 14); // kept until the next press
    }

    void mouseEventsConvertPixelsToTwips() {
        Fixture f;
        SkinSurface& s = *f.surface;
        QSignalSpy clicks(&s, &SkinSurface::clicked);
        // 520 pixels times 15 gives 7800 twips, the same point that hover(7800, 0) uses in
        // hoverTooltips.
        QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(520, 0)); // 7800, 0 twips: the down arrow
        QCOMPARE(s.pressedButton(), 39);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 39);
    }

    void releaseOutsideGivesNoClick() {
        Fixture f;
        SkinSurface& s = *f.surface;
        QSignalSpy clicks(&s, &SkinSurface::clicked);
        QTest::mousePress(&s, Qt::LeftButton, {}, centre(s.table(), 2));
        // (-20, 300) is outside the widget: no click is sent and the pressed drawing is cleared.
        QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(-20, 300));
        QCOMPARE(clicks.count(), 0);
        QVERIFY(s.drawnPressed().isEmpty());
        // Released elsewhere on the skin still clicks with the pressed index.
        QTest::mousePress(&s, Qt::LeftButton, {}, centre(s.table(), 2));
        QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 2);
    }

    void rightButtonAsksForTheMenu() {
        Fixture f;
        SkinSurface& s = *f.surface;
        QSignalSpy clicks(&s, &SkinSurface::clicked);
        QSignalSpy menus(&s, &SkinSurface::contextMenuRequested);
        // A left click on spot 5 first sets pressedButton to 5, so that the right press resetting
        // it to -1 can be seen.
        s.press(Qt::LeftButton, 5100, 1050);
        s.release(Qt::LeftButton, {});
        QCOMPARE(s.pressedButton(), 5);

        const QPoint local = centre(s.table(), 2);
        QTest::mousePress(&s, Qt::RightButton, {}, local);
        QCOMPARE(s.pressedButton(), -1);
        QVERIFY(s.drawnPressed().isEmpty()); // a right press draws nothing
        QTest::mouseRelease(&s, Qt::RightButton, {}, local);
        QCOMPARE(menus.count(), 1);
        // The menu point is the press position mapped to global coordinates.
        QCOMPARE(menus.at(0).at(0).toPoint(), s.mapToGlobal(local));
        QCOMPARE(clicks.count(), 1); // only the earlier left click
        QCOMPARE(s.pressedButton(), -1); // what a following dispatch reads
    }

    void leftPressOnNothingClicksMinusOne() {
        Fixture f(SkinSurface::Options::dvdMain());
        SkinSurface& s = *f.surface;
        QSignalSpy clicks(&s, &SkinSurface::clicked);
        // 3000, 50 twips is background. With dvdMain no drag handle is installed there, so the
        // later click at 200, 3 pixels reaches the surface and reports -1.
        s.hover(3000, 50);
        QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(200, 3));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), -1);
    }

    void hoverTooltips() {
        Fixture f;
        SkinSurface& s = *f.surface;
        s.hover(5100, 1050);
        QCOMPARE(s.hoverButton(), 5);
        QCOMPARE(s.toolTip(), QString("暂停"));
        QVERIFY(!s.dragInstalled());
        QVERIFY(s.testAttribute(Qt::WA_SetCursor));
        QCOMPARE(s.cursor().shape(), Qt::PointingHandCursor);

        // The expected text stays that of spot 5, so a spot without a tooltip leaves the previous
        // one in place.
        s.hover(8400, 1000); // badge: no tooltip of its own
        QCOMPARE(s.hoverButton(), 38);
        QCOMPARE(s.toolTip(), QString("暂停"));

        s.hover(1000, 770); // a volume bar, also without tooltip
        QCOMPARE(s.hoverButton(), 24);
        QCOMPARE(s.toolTip(), QString("暂停"));

        // On the background the tooltip is cleared, the drag handle goes in and the pointing
        // cursor is dropped.
        s.hover(3000, 50);
        QCOMPARE(s.hoverButton(), -1);
        QCOMPARE(s.toolTip(), QString());
        QVERIFY(s.dragInstalled());
        QVERIFY(!s.testAttribute(Qt::WA_SetCursor)); // default pointer again

        s.hover(7800, 0);
        QCOMPARE(s.toolTip(), QString("收起进度"));
        QVERIFY(!s.dragInstalled());
    }

    void hoverThroughMouseMoves() {
        Fixture f;
        SkinSurface& s = *f.surface;
        QCursor custom(Qt::CrossCursor);
        s.setButtonCursor(custom);
        QTest::mouseMove(&s, centre(s.table(), 0));
        // QTRY polls, because the hover from a mouse move may be handled only once events are
        // processed.
        QTRY_COMPARE(s.hoverButton(), 0);
        QCOMPARE(s.toolTip(), QString("快退"));
        QCOMPARE(s.cursor().shape(), Qt::CrossCursor);
    }

    void backgroundPressMovesTheWindow() {
        Fixture f;
        SkinSurface& s = *f.surface;
        QSignalSpy clicks(&s, &SkinSurface::clicked);
        s.press(Qt::LeftButton, 5100, 1050);
        s.release(Qt::LeftButton, {});
        QCOMPARE(clicks.count(), 1);

        // The handle exists only after hovering the background; the press below then goes to the
        // handle instead of the surface.
        s.hover(3000, 50); // pointer over the background: the handle is installed
        const QPoint start = f.window.pos();
        const QPoint local(200, 3);
        const QPoint global = s.mapToGlobal(local);
        send(&s, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, local, global);
        // Still 5 from the earlier click, which shows the press did not reach the surface.
        QCOMPARE(s.pressedButton(), 5); // no press reached the surface
        send(&s, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, local, global + QPoint(30, 40));
        send(&s, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, local, global + QPoint(30, 40));
        QCOMPARE(clicks.count(), 1); // and no click either
        QVERIFY(s.drawnPressed().isEmpty());
        // Offscreen there is no window manager: the handle moved the window itself.
        QCOMPARE(f.window.pos(), start + QPoint(30, 40));

        s.removeDrag();
        QVERIFY(!s.dragInstalled());
        send(&s, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, local, global);
        // With the handle removed, the press reaches the surface, hits background and sets -1.
        QCOMPARE(s.pressedButton(), -1); // an ordinary press again
    }

    void dvdVariantOnlyShowsTooltips() {
        Fixture f(SkinSurface::Options::dvdMain());
        SkinSurface& s = *f.surface;
        QSignalSpy menus(&s, &SkinSurface::contextMenuRequested);
        s.hover(5100, 1050);
        QCOMPARE(s.toolTip(), QString("暂停"));
        QVERIFY(!s.testAttribute(Qt::WA_SetCursor));
        s.hover(3000, 50);
        QCOMPARE(s.toolTip(), QString());
        QVERIFY(!s.dragInstalled());
        const QPoint start = f.window.pos();
        const QPoint local(200, 3);
        send(&s, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, local, s.mapToGlobal(local));
        send(&s, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, local, s.mapToGlobal(local) + QPoint(9, 9));
        send(&s, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, local, s.mapToGlobal(local));
        // In the dvd variant the drag leaves the window where it was, and the right click below
        // asks for no menu.
        QCOMPARE(f.window.pos(), start);
        QTest::mouseClick(&s, Qt::RightButton, {}, local);
        QCOMPARE(menus.count(), 0);
    }

    void missingPicturesStillWork() {
        // A surface with no parent and no pictures. The press at 1200, 1000 twips still finds spot
        // 0, and grab still gives an image.
        SkinSurface s;
        s.setTable(testing::controlWindowTable());
        s.resize(50, 50);
        s.press(Qt::LeftButton, 1200, 1000);
        QCOMPARE(s.pressedButton(), 0);
        QVERIFY(!s.grab().isNull());
        s.release(Qt::LeftButton, {});
    }
};

// QTEST_MAIN, unlike the other files, because these tests create widgets.
QTEST_MAIN(TestSkinSurface)
#include "test_skin_surface.moc"
