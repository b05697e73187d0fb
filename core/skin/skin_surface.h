// The picture control that is a skinned window's face: it shows the normal skin picture, turns presses on
// hot spots into the pressed look and a click carrying the pressed index, and answers hovering with
// tooltips, the button pointer and (on the background) a drag handle that moves the whole window.
//
// Event order for one left click: press (sets pressedButton and draws every hit entry pressed), release
// (clears the drawing), then clicked(pressedButton) when the release happens over the surface. A right press
// sets pressedButton to -1 and its release asks for the context menu; no click follows a right press, and a
// dispatcher reading pressedButton afterwards gets -1 ("nothing"). A left press on the background while the
// drag handle is installed moves the window instead: no press, release or click.
#pragma once

#include "core/skin/hot_spot_table.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

namespace velto {

class DragHandle;

class SkinSurface : public QWidget {
    Q_OBJECT
public:
    // Behaviour switches; the defaults are the control window's, dvdMain() is the DVD main window's.
    struct Options {
        bool menuOnRightRelease = true;  // a right-button release emits contextMenuRequested
        bool buttonPointer = true;       // show the button pointer over hot spots
        bool dragOnBackground = true;    // hovering the background installs the move handle
        static Options controlWindow() { return {}; }
        static Options dvdMain() { return {false, false, false}; }
    };

    explicit SkinSurface(QWidget* parent = nullptr, Options options = Options::controlWindow());
    ~SkinSurface() override;

    void setTable(const HotSpotTable& table) { table_ = table; }
    const HotSpotTable& table() const { return table_; }
    // Normal picture is shown; pressed picture (same layout) is only copied from. The widget takes the
    // normal picture's size unless the caller resizes it afterwards.
    void setPictures(const QPixmap& normal, const QPixmap& pressed);
    const QPixmap& normalPicture() const { return normal_; }
    const QPixmap& pressedPicture() const { return pressed_; }
    void setButtonCursor(const QCursor& cursor);
    const Options& options() const { return options_; }

    int pressedButton() const { return pressedButton_; }
    int hoverButton() const { return hoverButton_; }
    // Entries currently drawn pressed (empty after a release).
    const QList<int>& drawnPressed() const { return drawnPressed_; }
    // True while a left press on the surface would move the window (pointer last seen on the background).
    bool dragInstalled() const;
    // Gives the surface its ordinary press handling back (the owner calls this before the program ends).
    void removeDrag();

    // The handlers behind the mouse events, in twips of the skin picture; public so that owners and tests
    // can drive them. release() emits clicked(pressedButton) when the press before it was a left press and
    // `overSurface` is true (the pointer was released over the surface).
    void press(Qt::MouseButton button, double xTwips, double yTwips);
    void release(Qt::MouseButton button, const QPoint& globalPos, bool overSurface = true);
    void hover(double xTwips, double yTwips);

signals:
    // After a left press and its release over the surface; -1 when the press hit nothing.
    void clicked(int pressedButton);
    // A right-button release (control window only), at the pointer's global position.
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Options options_;
    HotSpotTable table_;
    QPixmap normal_;
    QPixmap pressed_;
    QCursor buttonCursor_{Qt::PointingHandCursor};
    DragHandle* drag_ = nullptr;
    QList<int> drawnPressed_;
    int pressedButton_ = -1;
    int hoverButton_ = -1;
    Qt::MouseButton lastPressButton_ = Qt::NoButton;
    bool buttonPointerShown_ = false;
    bool pressActive_ = false; // a press reached the surface and its release has not come yet
};

} // namespace velto
