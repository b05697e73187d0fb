/*
 * Turns left presses on a control into moves or bottom-right resizes of its top-level window,
 * through an event filter that install() adds and remove() takes off. A press first asks the
 * window manager. When that fails, it keeps the press point and window geometry in pressGlobal_
 * and startGeometry_ and sets byHand_. Later moves read these until a release clears byHand_.
 */
#include "core/windows/drag_handle.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace velto {

DragHandle::DragHandle(QWidget* control, Mode mode) : QObject(control), control_(control), mode_(mode) {}

DragHandle::~DragHandle() { remove(); }

void DragHandle::install() {
    if (installed_ || !control_)
        return;
    control_->installEventFilter(this);
    installed_ = true;
}

void DragHandle::remove() {
    if (!installed_)
        return;
    if (control_)
        control_->removeEventFilter(this);
    installed_ = false;
    // Clearing byHand_ ends any hand drag, so a later install() starts without a stale press.
    byHand_ = false;
}

bool DragHandle::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_)
        return false;
    QWidget* window = control_->window();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // 1. Hand the move to the window manager, as a press on the caption (or the corner) would.
        QWindow* handle = window->windowHandle();
        // A window not yet created has no native handle; the null handle then counts as a failed
        // system drag.
        const bool systemDrag = handle && (mode_ == Mode::Move
                                               ? handle->startSystemMove()
                                               : handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge));
        // 2. No window manager to do it: follow the mouse ourselves until the button is released.
        if (!systemDrag) {
            byHand_ = true;
            pressGlobal_ = mouse->globalPosition().toPoint();
            startGeometry_ = window->geometry();
        }
        return true; // the control never sees this press
    }
    case QEvent::MouseMove: {
        if (!byHand_)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Without the left button held, the release was never seen here, so the hand drag ends and
        // the move passes on.
        if (!(mouse->buttons() & Qt::LeftButton)) {
            byHand_ = false; // the release went elsewhere
            return false;
        }
        const QPoint delta = mouse->globalPosition().toPoint() - pressGlobal_;
        if (mode_ == Mode::Move) {
            window->move(startGeometry_.topLeft() + delta);
        } else {
            // Each side is clamped to at least 1 pixel and to the window's minimum. Example: a
            // start width of 300 dragged 400 to the left gives -100, then 1, then minimumWidth if
            // that is larger.
            window->resize(qMax(window->minimumWidth(), qMax(1, startGeometry_.width() + delta.x())),
                           qMax(window->minimumHeight(), qMax(1, startGeometry_.height() + delta.y())));
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Releases of other buttons, or after a system drag, pass through to the control.
        if (!byHand_ || mouse->button() != Qt::LeftButton)
            return false;
        byHand_ = false;
        return true;
    }
    default:
        return false;
    }
}

} // namespace velto
