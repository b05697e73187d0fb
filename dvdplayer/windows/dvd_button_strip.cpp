/*
 * Implements a strip of skin buttons drawn over one picture, each with an optional rounded hover
 * frame. Buttons are registered with addButton(), and the strip then filters their mouse events. A
 * move shows only that button's frame, a press recolours the frame, and a release restores the
 * colour and runs the command, in the order the button was given. A move over the strip's own
 * background hides every frame and emits backgroundHovered(), so frame visibility is state shared
 * by hover and background handling.
 */
#include "dvdplayer/windows/dvd_button_strip.h"

#include "core/skin/skin_paths.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velto {

namespace {

constexpr int kFrameRadius = 4;

} // namespace

DvdButtonFrame::DvdButtonFrame(QWidget* parent) : QWidget(parent) {
    // Clicks and moves pass through the frame to the button beneath it, so the frame never hides
    // the button from the event filter.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void DvdButtonFrame::setBorderColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void DvdButtonFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel antialiased pen inside the widget. For a 20×10 frame
    // the outline runs from 0.5 to 19.5 across and from 0.5 to 9.5 down, so no edge is clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kFrameRadius, kFrameRadius);
}

DvdButtonStrip::DvdButtonStrip(const QString& designName, const QString& picturePath, QWidget* parent)
    : QLabel(parent) {
    setObjectName(designName);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    const QPixmap picture(skinFile(picturePath));
    // With no picture, the label keeps its current size and shows only its black background.
    if (!picture.isNull()) {
        setPixmap(picture);
        resize(picture.size());
    }
    setMouseTracking(true);
}

DvdButtonFrame* DvdButtonStrip::addFrame(const QString& name, const QRect& pixels) {
    auto* frame = new DvdButtonFrame(this);
    frame->setObjectName(name);
    frame->setGeometry(pixels);
    frame->hide();
    frames_ << frame;
    return frame;
}

QWidget* DvdButtonStrip::addLabelButton(const QString& name, const QString& toolTip, const QRect& pixels) {
    auto* button = new QWidget(this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setGeometry(pixels);
    return button;
}

void DvdButtonStrip::addButton(QWidget* button, DvdButtonFrame* frame, std::function<void()> command,
                               Order order) {
    if (!button)
        return;
    button->setMouseTracking(true);
    button->installEventFilter(this);
    buttons_.append({button, frame, std::move(command), order});
}

void DvdButtonStrip::addHoverOnly(QWidget* control, DvdButtonFrame* frame) {
    // An empty command makes the control hover-only. Its moves still show the frame, but its
    // presses and releases go on to the control itself.
    addButton(control, frame, {});
}

void DvdButtonStrip::hideFrames() {
    for (DvdButtonFrame* frame : frames_)
        frame->hide();
}

DvdButtonFrame* DvdButtonStrip::shownFrame() const {
    for (DvdButtonFrame* frame : frames_) {
        // Returns the first visible frame; showOnly() and hideFrames() are the strip's only
        // shown/hidden calls on its frames, and the former hides all others before showing one.
        if (!frame->isHidden())
            return frame;
    }
    return nullptr;
}

const DvdButtonStrip::Button* DvdButtonStrip::find(const QObject* widget) const {
    for (const Button& button : buttons_) {
        if (button.widget == widget)
            return &button;
    }
    return nullptr;
}

void DvdButtonStrip::showOnly(DvdButtonFrame* shown) {
    for (DvdButtonFrame* frame : frames_) {
        if (frame != shown)
            frame->hide();
    }
    if (shown) {
        shown->raise();
        shown->show();
    }
}

void DvdButtonStrip::hoverButton(QWidget* widget) {
    if (const Button* button = find(widget))
        showOnly(button->frame);
}

void DvdButtonStrip::pressButton(QWidget* widget) {
    const Button* button = find(widget);
    // The pressed colour appears only for buttons that both run a command and have a frame;
    // hover-only controls never change colour.
    if (button && button->command && button->frame)
        button->frame->setBorderColor(kPressedColor);
}

void DvdButtonStrip::releaseButton(QWidget* widget) {
    const Button* button = find(widget);
    if (!button || !button->command)
        return;
    // The command may unload the window this row belongs to (the bar's own buttons do): keep what is needed
    // after it, and touch the frame only through its guarded pointer.
    const std::function<void()> command = button->command;
    const QPointer<DvdButtonFrame> frame = button->frame;
    const Order order = button->order;
    // RestoreThenRun resets the colour before a command that may destroy the frame. RunThenRestore
    // resets it afterwards, and only if the guarded pointer is still alive.
    if (order == Order::RestoreThenRun && frame)
        frame->setBorderColor(kFrameColor);
    command();
    if (order == Order::RunThenRestore && frame)
        frame->setBorderColor(kFrameColor);
}

void DvdButtonStrip::hoverBackground() {
    hideFrames();
    emit backgroundHovered();
}

void DvdButtonStrip::mouseMoveEvent(QMouseEvent* event) {
    hoverBackground();
    event->accept();
}

bool DvdButtonStrip::eventFilter(QObject* watched, QEvent* event) {
    const Button* button = find(watched);
    // Objects that are not registered buttons (including destroyed ones) go to the label's default
    // filtering.
    if (!button)
        return QLabel::eventFilter(watched, event);
    QWidget* widget = button->widget;
    switch (event->type()) {
    case QEvent::MouseMove:
        // Taken here: left to the button, it would reach the row and count as its background.
        hoverButton(widget);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Returning false lets a hover-only control handle its own click.
        if (!button->command)
            return false;
        pressButton(widget);
        return true;
    case QEvent::MouseButtonRelease:
        if (!button->command)
            return false;
        releaseButton(widget);
        return true;
    default:
        return QLabel::eventFilter(watched, event);
    }
}

} // namespace velto
