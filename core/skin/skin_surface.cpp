#include "core/skin/skin_surface.h"

#include "core/text/twips.h"
#include "core/windows/drag_handle.h"

#include <QMouseEvent>
#include <QPainter>

namespace velto {

SkinSurface::SkinSurface(QWidget* parent, Options options) : QWidget(parent), options_(options) {
    // Hover feedback needs moves without a button held.
    setMouseTracking(true);
    if (options_.dragOnBackground)
        drag_ = new DragHandle(this, DragHandle::Mode::Move);
}

SkinSurface::~SkinSurface() = default;

void SkinSurface::setPictures(const QPixmap& normal, const QPixmap& pressed) {
    normal_ = normal;
    pressed_ = pressed;
    if (!normal_.isNull())
        resize(normal_.deviceIndependentSize().toSize());
    update();
}

void SkinSurface::setButtonCursor(const QCursor& cursor) {
    buttonCursor_ = cursor;
    if (buttonPointerShown_)
        setCursor(buttonCursor_);
}

bool SkinSurface::dragInstalled() const { return drag_ && drag_->isInstalled(); }

void SkinSurface::removeDrag() {
    if (drag_)
        drag_->remove();
}

void SkinSurface::press(Qt::MouseButton button, double xTwips, double yTwips) {
    pressedButton_ = -1;
    lastPressButton_ = button;
    if (button != Qt::LeftButton)
        return;
    // Every hit entry is drawn pressed; pressedButton ends on the last (highest) one.
    const QList<int> hits = table_.hitsAt(xTwips, yTwips);
    for (int index : hits) {
        if (!drawnPressed_.contains(index))
            drawnPressed_.append(index);
        pressedButton_ = index;
    }
    if (!hits.isEmpty())
        update();
}

void SkinSurface::release(Qt::MouseButton button, const QPoint& globalPos, bool overSurface) {
    if (button == Qt::RightButton && options_.menuOnRightRelease)
        emit contextMenuRequested(globalPos);
    if (!drawnPressed_.isEmpty()) {
        drawnPressed_.clear();
        update();
    }
    if (lastPressButton_ == Qt::LeftButton && button == Qt::LeftButton && overSurface)
        emit clicked(pressedButton_);
}

void SkinSurface::hover(double xTwips, double yTwips) {
    // Runs on every mouse move: one pass over the table, and only real changes touch the widget.
    hoverButton_ = table_.hitTest(xTwips, yTwips);
    if (hoverButton_ < 0) {
        if (!toolTip().isEmpty())
            setToolTip(QString());
        if (options_.dragOnBackground && drag_ && !drag_->isInstalled())
            drag_->install();
        if (buttonPointerShown_) {
            unsetCursor();
            buttonPointerShown_ = false;
        }
        return;
    }
    if (drag_ && drag_->isInstalled())
        drag_->remove();
    if (options_.buttonPointer && !buttonPointerShown_) {
        setCursor(buttonCursor_);
        buttonPointerShown_ = true;
    }
    // Entries without a tooltip (the volume bars, the badge) keep whatever tooltip was set before.
    const QString tip = table_.toolTip(hoverButton_);
    if (!tip.isEmpty() && tip != toolTip())
        setToolTip(tip);
}

void SkinSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!normal_.isNull())
        painter.drawPixmap(0, 0, normal_);
    if (pressed_.isNull())
        return;
    // The pressed look is a plain copy of the pressed picture's rectangle, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int index : std::as_const(drawnPressed_)) {
        const QRect r = table_.at(index).pixelRect();
        const qreal ratio = pressed_.devicePixelRatio();
        painter.drawPixmap(r, pressed_,
                           QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    }
}

void SkinSurface::mousePressEvent(QMouseEvent* event) {
    pressActive_ = true;
    const QPointF p = event->position();
    press(event->button(), p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
}

void SkinSurface::mouseReleaseEvent(QMouseEvent* event) {
    // A release whose press never reached the surface (it went to the drag handle) is not ours.
    if (!pressActive_)
        return;
    pressActive_ = false;
    release(event->button(), event->globalPosition().toPoint(), rect().contains(event->position().toPoint()));
}

void SkinSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    hover(p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel);
}

} // namespace velto
