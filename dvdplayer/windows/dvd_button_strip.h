// A row of label buttons over a strip picture, the way dvdplayer's main strip, settings strip and full-screen
// bar carry them. Every button has a hover frame: a rounded outline, white, hidden until the pointer is over
// the button. Moving over a button shows its frame and hides the other frames of the row; moving over the
// row's own background hides them all. A press (any mouse button) turns the frame orange; its release turns
// it white again and runs the button's command, wherever the pointer is by then (the button that took the
// press gets the release).
#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <functional>

namespace velto {

// A "Shape": rounded-rectangle outline without fill. It never takes the mouse, so the button under it does.
class DvdButtonFrame : public QWidget {
    Q_OBJECT
public:
    explicit DvdButtonFrame(QWidget* parent = nullptr);

    void setBorderColor(const QColor& color);
    QColor borderColor() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_{Qt::white};
};

class DvdButtonStrip : public QLabel {
    Q_OBJECT
public:
    static inline const QColor kFrameColor{255, 255, 255};   // &H00FFFFFF&
    static inline const QColor kPressedColor{255, 192, 128}; // &H0080C0FF&

    // When the frame turns white again on a release: before the command (every strip button) or after it
    // (the full-screen bar's fast-forward button).
    enum class Order { RestoreThenRun, RunThenRestore };

    // `picturePath`: skin-relative picture shown as the row's face; black when it cannot be read.
    DvdButtonStrip(const QString& designName, const QString& picturePath, QWidget* parent = nullptr);

    // A frame named `name` at `pixels` inside the row, hidden.
    DvdButtonFrame* addFrame(const QString& name, const QRect& pixels);
    // A transparent, captionless label button named `name` at `pixels` (the picture carries its look).
    QWidget* addLabelButton(const QString& name, const QString& toolTip, const QRect& pixels);
    // Makes `button` (a child of the row) a button with `frame`; its release runs `command`.
    void addButton(QWidget* button, DvdButtonFrame* frame, std::function<void()> command,
                   Order order = Order::RestoreThenRun);
    // A control that only shows `frame` while hovered (the move handle): presses are left to it.
    void addHoverOnly(QWidget* control, DvdButtonFrame* frame);

    void hideFrames();
    // The frame shown now, nullptr when none is.
    DvdButtonFrame* shownFrame() const;
    QList<DvdButtonFrame*> frames() const { return frames_; }

    // What the mouse handlers do, public so that tests and owners can drive them directly.
    void hoverButton(QWidget* button);
    void pressButton(QWidget* button);
    void releaseButton(QWidget* button);
    void hoverBackground();

signals:
    // The pointer moved over the row's own background (after the frames were hidden).
    void backgroundHovered();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Button {
        QPointer<QWidget> widget;
        QPointer<DvdButtonFrame> frame;
        std::function<void()> command; // empty: hover only
        Order order = Order::RestoreThenRun;
    };
    const Button* find(const QObject* widget) const;
    void showOnly(DvdButtonFrame* frame);

    QList<Button> buttons_;
    QList<DvdButtonFrame*> frames_;
};

} // namespace velto
