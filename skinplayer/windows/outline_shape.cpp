/*
 * Paints a one-pixel outline in the border colour, either square or with 4-pixel rounded corners.
 * The widget lets mouse events through and paints no background, so the skin and the key beneath
 * it stay visible and clickable.
 */
#include "skinplayer/windows/outline_shape.h"

#include <QPainter>

namespace velto {

OutlineShape::OutlineShape(Kind kind, const QColor& border, QWidget* parent)
    : QWidget(parent), kind_(kind), border_(border) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineShape::setBorderColor(const QColor& color) {
    if (border_ == color)
        return;
    border_ = color;
    update();
}

void OutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-pixel pen on pixel centres, so the whole line falls inside
    // the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Kind::RoundedRectangle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(box, 4, 4);
    } else {
        painter.drawRect(box);
    }
}

} // namespace velto
