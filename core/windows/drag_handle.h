// Makes a control a handle of its top-level window: a left press on it moves (or, for a size grip, resizes
// from the bottom-right corner) the whole window, as if its caption or corner had been grabbed. The press is
// consumed, so the control never sees it; every other event reaches the control as usual.
//
// The move is handed to the window manager (QWindow::startSystemMove/startSystemResize). Without a window
// manager that call returns false, and the handle then moves or resizes the window itself from the mouse
// moves until the button is released.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QPointer>

class QWidget;

namespace velto {

class DragHandle : public QObject {
    Q_OBJECT
public:
    enum class Mode { Move, ResizeBottomRight };

    // Does not install itself; the handle is a child of `control` and dies with it.
    explicit DragHandle(QWidget* control, Mode mode = Mode::Move);
    ~DragHandle() override;

    void install();
    void remove();
    bool isInstalled() const { return installed_; }
    // True while a hand-driven move or resize is in progress (no window manager).
    bool isDraggingByHand() const { return byHand_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> control_;
    Mode mode_;
    bool installed_ = false;
    bool byHand_ = false;
    QPoint pressGlobal_;
    QRect startGeometry_;
};

} // namespace velto
