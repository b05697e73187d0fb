// Drawing kit of the skin generator: unit conversion, table rectangles, surfaces, key plates,
// transport symbols, text, the checks every written picture goes through, and the pieces both programs'
// pictures are made of alike (keyed skins, button strips, volume drag picture, notices).
#pragma once

#include "skins/tables/skin_layout.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace velto::skingen {

inline constexpr int kTwips = 15;

// A table rectangle (closed twips interval) as the pixels a press copies, shrunk to whole pixels
// that every rounding of the copy contains: drawing a key inside it keeps the key inside its entry.
QRect keyPixels(double left, double top, double right, double bottom);

template <std::size_t N>
QRect tableEntry(const std::array<const char*, N>& l1, const std::array<const char*, N>& l2,
                 const std::array<const char*, N>& l3, const std::array<const char*, N>& l4, int i) {
    return keyPixels(std::atof(l1[i]), std::atof(l2[i]), std::atof(l3[i]), std::atof(l4[i]));
}

// Twips rectangle/point of the layout header in pixels (nearest pixel, as the windows place them).
QRect px(const skins::TwipsRect& r);
QPoint px(const skins::TwipsPoint& p);
inline int px(int twips) {
    return static_cast<int>(std::lround(double(twips) / kTwips));
}

QImage newImage(int w, int h, QColor fill = Qt::transparent);
void setupPainter(QPainter& p);

QFont cjkFont(double pixelSize, bool bold = false);
QFont latinFont(double pixelSize, bool bold = false);
// Bold latin squeezed a little, for words on keys and marks too narrow for the plain face.
QFont narrowLatinFont(double pixelSize);
// The brand name's face: serif italic.
QFont brandFont(double pixelSize, bool bold = true);
// Bold condensed capitals of the legends printed on a display.
QFont legendFont(double pixelSize);

// Surfaces.
void fillBrushedMetal(QPainter& p, const QPainterPath& area, QColor top, QColor bottom, int seed);
void fillLcd(QPainter& p, const QRectF& r, double radius);
QColor lcdInk();
QColor lcdGhost();
// A rounded plate filled with `fill` and outlined with `rim`; the painter keeps the rim pen and no brush.
void drawRoundedPanel(QPainter& p, const QRectF& r, double radius, const QBrush& fill, const QPen& rim);
// The outline filled hard-edged (no antialiasing) in `inside` over `outside`: the two-colour picture a
// window's shape is cut by.
QImage outlineMask(const QPainterPath& outline, QSize size, QColor outside, QColor inside);
// A button strip's background: dark glass falling to black under a thin light top edge.
void fillStripBackground(QPainter& p, const QRect& r);
// Faint vertical lines between the key groups of a button strip, at the given x places.
void drawStripSeparators(QPainter& p, std::initializer_list<int> xs);

enum class KeyStyle { Transport, Chrome, Small, Lcd, Flat };
// A key plate filling `r` (which must be the key's pixel rectangle); pressed = sunk and darker.
void drawKeyPlate(QPainter& p, const QRect& r, bool pressed, KeyStyle style);

enum class Symbol {
    Rewind,
    Previous,
    Play,
    Next,
    Forward,
    Pause,
    Stop,
    Eject,
    Minimise,
    Maximise,
    Close,
    TriangleUp,
    TriangleDown,
    TriangleLeft,
    TriangleRight,
    Loop,
    Back,
    Bookmark,
    List,
    Settings,
    Home,
    FullScreen,
    Move,
    Restart,
    Page,
    FilmCamera,
    Speaker,
    Caption,
    PhotoCamera,
    Crosshair,
    Return,
    ZoomIn,
    ZoomOut,
    Cross,
    VolumeUp,
    VolumeDown,
    Windowed,
    SmallDown,
    SmallUp
};
void drawSymbol(QPainter& p, Symbol s, const QRectF& box, QColor color);

void drawText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, QColor c,
              int flags = Qt::AlignCenter);
// Text whose inked pixels (not its line box) are centred in `r`: small keys need the exact middle.
void drawTextInkCentred(QPainter& p, const QRectF& r, const QString& text, const QFont& f, QColor c);
// Text with a 1-pixel dark shadow below it, for engraved captions on metal.
void drawEngraved(QPainter& p, const QRectF& r, const QString& text, const QFont& f, QColor c,
                  int flags = Qt::AlignCenter);

// Every picture written is recorded here; failures make the generator exit non-zero.
struct Output {
    QString root;
    QStringList written;
    QStringList problems;
    bool save(const QImage& img, const QString& relPath);
    void problem(const QString& what) { problems << what; }
};

// Checks that normal and pressed differ only inside the given key rectangles.
void checkPressedInsideKeys(Output& out, const QString& name, const QImage& normal, const QImage& pressed,
                            const QList<QRect>& keys);
// Checks that every pixel that differs from `base` lies inside `allowed`.
void checkDiffInside(Output& out, const QString& name, const QImage& base, const QImage& drawn,
                     const QRect& allowed);

// A window skin drawn over one body with every key raised (normal) and sunk (pressed): `drawKey(p, i,
// pressed)` paints key i inside `keyRect(i)`. The presses are checked to stay inside their keys, and the two
// pictures are written as <stem>_normal.png and <stem>_pressed.png.
struct KeyedSkin {
    QImage normal;
    QImage pressed;
};
KeyedSkin makeKeyedSkin(Output& out, const QString& name, const QString& stem, const QImage& body,
                        int keyCount, const std::function<QRect(int)>& keyRect,
                        const std::function<void(QPainter&, int, bool)>& drawKey);

// The 32x32 picture dragged off a volume area: a loudspeaker on a rounded plate.
QImage volumeDragPicture(QColor rim, QColor plate, QColor speaker);

// The green notice and its white-on-black mask at the given size; the glyphs never touch (0,0).
void makeNotice(Output& out, const QString& dir, const QString& baseName, const QString& text, QSize size);
// The eight transport notices (play ... eject) under <dir>notices/, named as both programs' notice tables
// read them; the four-character ones are 142x34, the others 83x46.
void makeTransportNotices(Output& out, const QString& dir);

} // namespace velto::skingen
