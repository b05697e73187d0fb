// Drawing kit of the skin generator: unit conversion, table rectangles, surfaces, key plates,
// transport symbols, text and the checks every written picture goes through.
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

// Surfaces.
void fillBrushedMetal(QPainter& p, const QPainterPath& area, QColor top, QColor bottom, int seed);
void fillLcd(QPainter& p, const QRectF& r, double radius);
QColor lcdInk();
QColor lcdGhost();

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

// The green notice and its white-on-black mask at the given size; the glyphs never touch (0,0).
void makeNotice(Output& out, const QString& dir, const QString& baseName, const QString& text, QSize size);

} // namespace velto::skingen
