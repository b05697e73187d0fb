/*
 * Tests DragHandle and the topmost helpers on real widgets under the offscreen platform. Each case
 * builds a Fixture window with a handle, installs a DragHandle on it, and feeds it mouse events
 * through send(). Window position and size are then read back against the fixture's numbers. The
 * cases cover a left-button move by hand, other buttons passing through, input after remove()
 * passing through, moves with no button held, corner resizing bounded by the minimum size, the
 * handle's lifetime, and setTopmost on shown and hidden windows.
 */
#include "core/windows/drag_handle.h"
#include "core/windows/topmost.h"

#include <QMouseEvent>
#include <QtTest>

using namespace velto;

namespace {

// Counts the presses and releases that reach the control, so a count left at zero shows DragHandle
// took the event.
class PressCounter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

// Maps the global point into the target so the local and global positions of the event agree, then
// delivers the event at once.
void send(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint global) {
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent event(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A frameless 300x200 window at (200,150) with a 50x20 handle at (10,10); every position and size
// checked below starts from these numbers.
struct Fixture {
    QWidget window{nullptr, Qt::FramelessWindowHint};
    PressCounter* handle = new PressCounter(&window);
    Fixture() {
        window.setGeometry(200, 150, 300, 200);
        handle->setGeometry(10, 10, 50, 20);
        window.show();
    }
};

} // namespace

class TestDragHandle : public QObject {
    Q_OBJECT
private slots:
    void leftPressMovesTheWindow() {
        Fixture f;
        DragHandle drag(f.handle);
        QVERIFY(!drag.isInstalled());
        drag.install();
        drag.install(); // idempotent
        const QPoint grab = f.handle->mapToGlobal(QPoint(5, 5));
        send(f.handle, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, grab);
        QCOMPARE(f.handle->presses, 0); // consumed
        QVERIFY(drag.isDraggingByHand()); // offscreen has no window manager to take over
        send(f.handle, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, grab + QPoint(15, -7));
        // 200+15 and 150-7: the window moves by the pointer's offset from the press point.
        QCOMPARE(f.window.pos(), QPoint(215, 143));
        send(f.handle, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, grab + QPoint(40, 30));
        // Offsets count from the press, not from the previous move: 200+40 and 150+30.
        QCOMPARE(f.window.pos(), QPoint(240, 180));
        send(f.handle, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, grab + QPoint(40, 30));
        QCOMPARE(f.handle->releases, 0);
        QVERIFY(!drag.isDraggingByHand());
        QCOMPARE(f.window.size(), QSize(300, 200));
    }

    void otherButtonsAndRemovalPassThrough() {
        Fixture f;
        DragHandle drag(f.handle);
        drag.install();
        const QPoint at = f.handle->mapToGlobal(QPoint(5, 5));
        send(f.handle, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, at);
        send(f.handle, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at);
        // Right-button events are not consumed, so each counter reaches 1.
        QCOMPARE(f.handle->presses, 1);
        QCOMPARE(f.handle->releases, 1);
        drag.remove();
        send(f.handle, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
        // After remove() the left press reaches the control (count 2) and the window stays where
        // it was.
        QCOMPARE(f.handle->presses, 2);
        QCOMPARE(f.window.pos(), QPoint(200, 150));
    }

    void movesWithoutButtonDoNothing() {
        Fixture f;
        f.handle->setMouseTracking(true); // otherwise moves without a button never reach the control
        DragHandle drag(f.handle);
        drag.install();
        const QPoint at = f.handle->mapToGlobal(QPoint(5, 5));
        send(f.handle, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at + QPoint(50, 50));
        QCOMPARE(f.window.pos(), QPoint(200, 150));
        // A press whose release went elsewhere: the next move without the button ends the hand drag.
        send(f.handle, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
        send(f.handle, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at + QPoint(50, 50));
        QVERIFY(!drag.isDraggingByHand());
        QCOMPARE(f.window.pos(), QPoint(200, 150));
    }

    void sizeGripResizesFromTheCorner() {
        Fixture f;
        f.window.setMinimumSize(100, 80);
        // ResizeBottomRight changes the size and keeps the top-left corner fixed.
        DragHandle grip(f.handle, DragHandle::Mode::ResizeBottomRight);
        grip.install();
        const QPoint at = f.handle->mapToGlobal(QPoint(5, 5));
        send(f.handle, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
        send(f.handle, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at + QPoint(20, 10));
        // 300+20 by 200+10.
        QCOMPARE(f.window.size(), QSize(320, 210));
        // A pull of -500 on both axes would ask for a negative size.
        send(f.handle, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at + QPoint(-500, -500));
        QCOMPARE(f.window.size(), QSize(100, 80)); // never below the window's minimum
        QCOMPARE(f.window.pos(), QPoint(200, 150));
    }

    void handleDiesWithItsControl() {
        auto* window = new QWidget;
        auto* control = new QWidget(window);
        // QPointer turns null only when the DragHandle is deleted, here together with the window
        // that holds its control.
        QPointer<DragHandle> drag = new DragHandle(control);
        drag->install();
        delete window;
        QVERIFY(drag.isNull());
    }

    void topmostKeepsPlaceAndVisibility() {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(120, 90, 200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow* native = window.windowHandle();
        setTopmost(&window, true);
        QVERIFY(isTopmost(&window));
        QVERIFY(native->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.isVisible());
        // The same QWindow shows that the flag change did not re-create the native window.
        QCOMPARE(window.windowHandle(), native); // not re-created
        QCOMPARE(window.geometry(), QRect(120, 90, 200, 100));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        setTopmost(&window, false);
        QVERIFY(!isTopmost(&window));
        QVERIFY(!(native->flags() & Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), QRect(120, 90, 200, 100));

        QWidget hidden; // not shown yet: only the flag changes
        setTopmost(&hidden, true);
        QVERIFY(isTopmost(&hidden));
        QVERIFY(!hidden.isVisible());
        // A null widget only has to return without failing the test.
        setTopmost(nullptr, true);
    }
};

QTEST_MAIN(TestDragHandle)
#include "test_drag_handle.moc"
