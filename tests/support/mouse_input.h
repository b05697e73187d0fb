// Mouse input sent straight to a widget as the window system would deliver it, so a test needs no real
// pointer: positions are the widget's own, the global one follows from where the widget stands.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace velto::testing {

inline void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                      const QPoint& local) {
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A click as the user gives it: press and release on the widget's centre with `button`.
inline void click(QWidget* target, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = target->rect().center();
    sendMouse(target, QEvent::MouseButtonPress, button, button, at);
    sendMouse(target, QEvent::MouseButtonRelease, button, Qt::NoButton, at);
}

} // namespace velto::testing
