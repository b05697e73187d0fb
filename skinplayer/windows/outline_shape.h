// OutlineShape: a highlight frame drawn over a skin (the old "shape" control): a rectangle or rounded
// rectangle outline in one colour, hidden until the pointer asks for it. It never takes the mouse, so the
// key under it keeps receiving its events.
#pragma once

#include <QColor>
#include <QWidget>

namespace velto {

// Colours of the designs are written &H00BBGGRR&.
inline QColor colorFromBgr(unsigned bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

class OutlineShape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle };

    OutlineShape(Kind kind, const QColor& border, QWidget* parent = nullptr);

    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& color);
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor border_;
};

} // namespace velto
