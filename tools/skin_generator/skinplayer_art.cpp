// skinplayer's pictures: control window (normal, pressed, shape), splash, display parts, seek bar,
// pointer, indicators, extension panel, video-window strip, settings panel and the eight notices.
#include "art.h"
#include "kit.h"
#include "skins/tables/control_window_table.h"

#include <QPainterPath>
#include <QRandomGenerator>

#include <cstring>

namespace velto::skingen {

using namespace velto::skins;

namespace {

// Pixel rectangle of control-table entry i. It is used both as the key's drawing area and as its
// clip, and is what makeKeyedSkin receives as keyRect.
QRect controlKey(int i) {
    return tableEntry(kControlWindowList1, kControlWindowList2, kControlWindowList3, kControlWindowList4, i);
}

// Outline of the control window: a deck with a rounded right end and a curved left end, and below
// it a narrower drawer that carries the seek bar (cut off when the window hides the seek bar).
QPainterPath controlOutline() {
    // The deck spans x 34 to 565 on the straight edges and y 0 to 80. The right corners are
    // rounded with quadratic curves.
    QPainterPath deck;
    deck.moveTo(34, 0);
    deck.lineTo(565, 0);
    deck.quadTo(573, 0, 573, 8);
    deck.lineTo(573, 71);
    deck.quadTo(573, 80, 564, 80);
    deck.lineTo(34, 80);
    // The left end is a cubic curve whose control points lie at x = -9. At its middle, x = (34 +
    // 3·(-9) + 3·(-9) + 34) / 8 = 1.75, so the bulge stays about 1.75 pixels inside the picture.
    deck.cubicTo(-9, 80, -9, 0, 34, 0);
    deck.closeSubpath();
    QPainterPath drawer;
    // The drawer spans x 96 to 432 and y 66 to 96. It overlaps the deck by 14 pixels, so the union
    // is a single piece, and it reaches y = 96, the height of the shape picture.
    drawer.addRoundedRect(QRectF(96, 66, 336, 30), 9, 9);
    // united() merges the two paths and simplified() removes the overlapping inner edges, so
    // stroking the outline draws only the outer rim.
    return deck.united(drawer).simplified();
}

// Perforation holes clipped to the ellipse inscribed in `area`: each hole is a dark dot with a
// faint highlight below and to the right.
void drawSpeakerGrille(QPainter& p, const QRectF& area) {
    p.save();
    QPainterPath clip;
    clip.addEllipse(area);
    p.setClipPath(clip, Qt::IntersectClip);
    for (double y = area.top() + 2; y < area.bottom(); y += 3.5) {
        // Rows are 3.5 pixels apart, and the shift alternates by row. With the grille's top at 12,
        // the first row lies at y = 14 (14 % 7 = 0, shift 0), the next at 17.5 (17 % 7 = 3, shift
        // 1.75), then 21 (shift 0), giving a staggered pattern.
        const double shift = (int(y) % 7 < 3) ? 0 : 1.75;
        for (double x = area.left() + 2 + shift; x < area.right(); x += 3.5) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 210));
            p.drawEllipse(QPointF(x, y), 1.0, 1.0);
            p.setBrush(QColor(255, 255, 255, 28));
            p.drawEllipse(QPointF(x + 0.4, y + 0.8), 0.6, 0.4);
        }
    }
    p.restore();
}

// Prints a legend top-left aligned in a 60x8 box at `at`, in dark blue ink slightly transparent.
void drawLcdLegend(QPainter& p, const QPointF& at, const QString& text) {
    drawText(p, QRectF(at.x(), at.y(), 60, 8), text, legendFont(7), QColor(18, 34, 90, 210),
             Qt::AlignLeft | Qt::AlignTop);
}

// Volume bar i (table entry 24..36) as drawn inside its entry rectangle.
QRectF volumeBarShape(int i) {
    const QRect r = controlKey(i);
    // k counts from the first volume bar. The first five bars fill their entry's width; later bars
    // grow by 5 pixels each from 20, capped at the entry width. For example, k = 7 gives 30
    // pixels.
    const int k = i - kControlWindowFirstVolumeBar;
    const int len = k < 5 ? r.width() : std::min(r.width(), 20 + (k - 5) * 5);
    // Each bar is 2 pixels tall, half a pixel below the entry's top.
    return QRectF(r.left(), r.top() + 0.5, len, 2.0);
}

// Draws bar i lit, as a dark blue gradient, or unlit, in the ghost colour. It is clipped to its
// entry so a lit bar never changes pixels outside its key.
void drawVolumeBar(QPainter& p, int i, bool lit) {
    const QRectF b = volumeBarShape(i);
    p.save();
    p.setClipRect(controlKey(i));
    p.setPen(Qt::NoPen);
    if (lit) {
        QLinearGradient g(b.topLeft(), b.topRight());
        g.setColorAt(0.0, QColor(10, 22, 70));
        g.setColorAt(1.0, QColor(24, 40, 110));
        p.setBrush(g);
    } else {
        p.setBrush(lcdGhost());
    }
    p.drawRect(b);
    p.restore();
}

void drawDiscCell(QPainter& p, const QRectF& cell, int frame) {
    // Disc on the left, a little spectrum display on the right; both move one step per cell.
    p.save();
    // Everything is clipped to the 57x24 cell so a frame cannot spill into its neighbours in the
    // disc strip.
    p.setClipRect(cell);
    const QPointF c(cell.left() + 13, cell.top() + 12);
    const double r = 10.5;
    p.setPen(QPen(lcdInk(), 1.2));
    p.setBrush(QColor(20, 40, 110, 40));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 40, 110, 120), 0.8));
    p.drawEllipse(c, r - 3, r - 3);
    // Rotating reflection sector.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 22, 70, 200));
    // Angles are in sixteenths of a degree. Each frame turns the two 40-degree sectors by a
    // further 60 degrees clockwise, so six frames make a full turn and frame 5 leads back into
    // frame 0.
    const int start = -frame * 60 * 16;
    p.drawPie(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * r - 2, 2 * r - 2), start, 40 * 16);
    p.drawPie(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * r - 2, 2 * r - 2), start + 180 * 16, 40 * 16);
    p.setBrush(QColor(170, 195, 250));
    p.drawEllipse(c, 3.0, 3.0);
    p.setPen(QPen(lcdInk(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 3.0, 3.0);
    // Spectrum: 7 columns of 2-px cells.
    static const int levels[6][7] = {{3, 5, 7, 4, 6, 3, 2}, {5, 7, 5, 6, 4, 4, 3}, {6, 4, 6, 7, 5, 2, 4},
                                     {4, 6, 4, 5, 7, 5, 3}, {7, 5, 3, 4, 5, 6, 5}, {5, 3, 5, 6, 3, 4, 6}};
    // `frame` picks a row of `levels`, so it must lie between 0 and 5. Column x runs from 29 to
    // 53, and 53 plus the 3-pixel width is 56, which stays inside the 57-pixel cell.
    for (int col = 0; col < 7; ++col) {
        const double x = cell.left() + 29 + col * 4;
        for (int row = 0; row < 7; ++row) {
            // Row 0 is the bottom, at y + 20; each row above is 2.6 pixels higher, so row 6 sits
            // at y + 4.4.
            const double y = cell.top() + 20 - row * 2.6;
            p.setPen(Qt::NoPen);
            // A cell is lit when its row is below the column's level in this frame; the rest show
            // the ghost colour.
            p.setBrush(row < levels[frame][col] ? lcdInk() : lcdGhost());
            p.drawRect(QRectF(x, y, 3, 1.7));
        }
    }
    p.restore();
}

void drawMarquee(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(120, 149, 233)); // &H00E99578&
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 50, 130, 26));
    // A 1-pixel dot every 2 pixels in both directions gives the marquee a faint dot-matrix
    // texture.
    for (double y = r.top() + 0.5; y < r.bottom(); y += 2)
        for (double x = r.left() + 0.5; x < r.right(); x += 2)
            p.drawRect(QRectF(x, y, 1, 1));
    p.setPen(QPen(QColor(10, 20, 60, 150), 1));
    p.setBrush(Qt::NoBrush);
    // Insetting by half a pixel puts the 1-pixel frame exactly on the area's outer pixels.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(r.left() + 1, r.bottom() - 1.5), QPointF(r.right() - 1, r.bottom() - 1.5));
    p.restore();
}

void drawSeekBar(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r);
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(28, 31, 36));
    bg.setColorAt(1, QColor(44, 48, 56));
    p.fillRect(r, bg);
    // The groove is inset 1.5 pixels at the sides and 3.5 from the top, so its 1-pixel outline
    // lands on whole pixels.
    const QRectF groove(r.left() + 1.5, r.top() + 3.5, r.width() - 3, 6);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    QLinearGradient g(groove.topLeft(), groove.bottomLeft());
    g.setColorAt(0, QColor(8, 10, 14));
    g.setColorAt(1, QColor(34, 46, 70));
    p.setBrush(g);
    p.drawRoundedRect(groove, 3, 3);
    p.setPen(QPen(QColor(110, 150, 240, 90), 1));
    p.drawLine(QPointF(groove.left() + 3, groove.bottom() + 1.5),
               QPointF(groove.right() - 3, groove.bottom() + 1.5));
    // Ticks every tenth of the thumb's travel.
    p.setPen(QPen(QColor(150, 160, 180, 120), 1));
    for (int k = 0; k <= 10; ++k) {
        // Ticks sit at 10.5 + 28k for k = 0 to 10. The first is at 10.5 and the last at 290.5, 280
        // pixels apart; k = 5 gives 150.5.
        const double x = r.left() + 10.5 + k * 28.0;
        p.drawLine(QPointF(x, r.top() + 0.5), QPointF(x, r.top() + 2));
    }
    p.restore();
}

void drawSeekThumb(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(235, 240, 250));
    g.setColorAt(0.5, QColor(150, 175, 225));
    g.setColorAt(1, QColor(70, 100, 170));
    p.setPen(QPen(QColor(10, 20, 50), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(QColor(20, 40, 90, 180), 1));
    // Three grip lines, 3 pixels apart, centred on the thumb and stopping 2 pixels short of its
    // top and bottom.
    for (int k = -1; k <= 1; ++k)
        p.drawLine(QPointF(r.center().x() + k * 3, r.top() + 2),
                   QPointF(r.center().x() + k * 3, r.bottom() - 2));
}

// Symbol::Cross is used to mean "no symbol": the text then fills the whole rectangle. Otherwise a
// 7x7 symbol sits at the left and the text starts 10 pixels in.
void drawIndicator(QPainter& p, const QRectF& r, Symbol s, const QString& text) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 26, 78));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const QColor on(170, 200, 255);
    const QFont f = narrowLatinFont(7);
    if (s == Symbol::Cross) { // no symbol: text only
        drawText(p, r, text, f, on);
    } else {
        drawSymbol(p, s, QRectF(r.left() + 2, r.top() + 1.5, 7, 7), on);
        drawText(p, QRectF(r.left() + 10, r.top(), r.width() - 11, r.height()), text, f, on);
    }
    p.restore();
}

// Paints the pointer in the 32x32 picture's own coordinates: a white outlined hand with three
// crease lines at the knuckles.
void drawHandCursor(QPainter& p) {
    QPainterPath hand;
    // Index finger pointing up with its tip at (10,1); three folded fingers and the thumb to the left.
    hand.moveTo(8, 3);
    hand.cubicTo(8, 0, 12.5, 0, 12.5, 3);
    hand.lineTo(12.5, 11);
    hand.cubicTo(13, 9, 16.5, 9, 16.5, 11.5);
    hand.cubicTo(17, 9.8, 20.5, 10, 20.5, 12.5);
    hand.cubicTo(21, 11, 24.5, 11.2, 24.5, 13.5);
    hand.lineTo(24.5, 20);
    hand.cubicTo(24.5, 25, 22, 28, 21, 30);
    hand.lineTo(11, 30);
    hand.cubicTo(9.5, 27.5, 6, 24, 3.8, 20.5);
    hand.cubicTo(2.5, 18.5, 4.5, 16.5, 6.5, 18);
    hand.lineTo(8, 19.5);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 0.9));
    p.drawLine(QPointF(12.5, 11), QPointF(12.5, 16));
    p.drawLine(QPointF(16.5, 11.5), QPointF(16.5, 16));
    p.drawLine(QPointF(20.5, 12.5), QPointF(20.5, 16.5));
}

// ---- control window -------------------------------------------------------------------------------

QImage controlBody() {
    // Everything outside the outline stays black. The shape picture decides which pixels the
    // window shows.
    QImage img = newImage(573, 95, Qt::black);
    QPainter p(&img);
    setupPainter(p);
    const QPainterPath outline = controlOutline();
    fillBrushedMetal(p, outline, QColor(78, 84, 94), QColor(18, 20, 24), 7);
    // Rim light along the outline and a glossy band over the upper deck.
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.setBrush(Qt::NoBrush);
    // The outline is drawn in light, shifted half a pixel down, and then in dark on top, so only a
    // thin highlight shows along the lower side of each edge.
    p.drawPath(outline.translated(0, 0.5));
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    {
        QPainterPath gloss;
        gloss.addRoundedRect(QRectF(20, 1, 550, 30), 12, 12);
        p.save();
        // Clipping to the outline keeps the gloss band off the black area outside the window.
        p.setClipPath(outline);
        QLinearGradient g(0, 1, 0, 31);
        g.setColorAt(0, QColor(255, 255, 255, 46));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillPath(gloss, g);
        p.restore();
    }
    // Deck / drawer seam.
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.drawLine(QPointF(104, 79.5), QPointF(424, 79.5));

    drawSpeakerGrille(p, QRectF(5, 12, 46, 56));

    // Display window.
    fillLcd(p, QRectF(52, 4, 352, 58), 5);
    // Sections of the display.
    p.setPen(QPen(QColor(20, 40, 110, 80), 1));
    p.drawLine(QPointF(118.5, 8), QPointF(118.5, 57));
    drawLcdLegend(p, QPointF(61, 6), QStringLiteral("VOL"));
    drawSymbol(p, Symbol::Speaker, QRectF(82, 41, 13, 12), QColor(18, 34, 90, 200));
    drawText(p, QRectF(95, 41, 20, 12), QStringLiteral("音量"), cjkFont(8), QColor(18, 34, 90, 220));
    drawLcdLegend(p, QPointF(152, 6), QStringLiteral("TRACKS"));
    drawLcdLegend(p, QPointF(232, 6), QStringLiteral("TRACK"));
    drawLcdLegend(p, QPointF(320, 6), QStringLiteral("CD"));
    drawLcdLegend(p, QPointF(368, 6), QStringLiteral("TIME"));
    drawLcdLegend(p, QPointF(264, 29), QStringLiteral("TITLE"));
    // The body shows every volume bar unlit. A pressed volume key redraws its bar lit inside its
    // own entry.
    for (int i = kControlWindowFirstVolumeBar; i <= kControlWindowLastVolumeBar; ++i)
        drawVolumeBar(p, i, false);
    // The body shows disc frame 5. makeSkinplayer's disc strip has to clear it before drawing each
    // frame.
    drawDiscCell(p, QRectF(px(kControlDiscArea).topLeft(), QSizeF(57, 24)), 5);
    drawMarquee(p, px(kControlMarqueeArea));

    // Function-key bay, digit pad bay and the title tab of the small marks.
    auto bay = [&](const QRectF& r) {
        QPainterPath b;
        b.addRoundedRect(r, 4, 4);
        p.fillPath(b, QColor(0, 0, 0, 90));
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(r.left() + 4, r.bottom() + 0.5), QPointF(r.right() - 4, r.bottom() + 0.5));
    };
    bay(QRectF(404.5, 11.5, 56, 44));
    bay(QRectF(472.5, 15.5, 77, 48));
    // Its top is at y = -2, above the picture, so only the rounded lower part of this tab shows.
    bay(QRectF(516.5, -2, 52, 10));
    drawEngraved(p, QRectF(474, 17, 73, 9), QStringLiteral("选曲  DIRECT"), narrowLatinFont(6.5),
                 QColor(190, 198, 210), Qt::AlignCenter);
    // Brand.
    drawEngraved(p, QRectF(440, 63, 108, 14), QStringLiteral("Velto Quorin"), brandFont(12),
                 QColor(214, 220, 232), Qt::AlignRight | Qt::AlignVCenter);
    // Transport tray.
    {
        QPainterPath tray;
        tray.addRoundedRect(QRectF(70.5, 62.5, 388, 17), 5, 5);
        p.fillPath(tray, QColor(0, 0, 0, 110));
    }
    drawSeekBar(p, px(kControlSeekBar));
    return img;
}

// Chooses the look of entry i by its index. 0–7 are transport keys. 8–10 are chrome word keys.
// 11–21 are digit keys (21 is "+10" at 8 pixels). 22, 23, 39 and 40 are flat small keys. 37 is the
// chrome triangle key and 38 the badge; volume bars are handled first. Pressed keys change colour,
// and their symbols move one pixel down.
void drawControlKey(QPainter& p, int i, bool pressed) {
    const QRect r = controlKey(i);
    const QColor symbolColor = pressed ? QColor(150, 200, 255) : QColor(226, 230, 238);
    const QPointF push = pressed ? QPointF(0, 1) : QPointF(0, 0);
    p.save();
    // Every stroke is clipped to the entry, which keeps the pressed picture's differences inside
    // the key.
    p.setClipRect(r);
    if (i >= kControlWindowFirstVolumeBar && i <= kControlWindowLastVolumeBar) {
        // Restoring here undoes the save before drawVolumeBar does its own. The early return keeps
        // the final restore from running a second time.
        p.restore();
        drawVolumeBar(p, i, pressed);
        return;
    }
    if (i <= 7) {
        // Entry order: rewind, previous, play, next, fast-forward, pause, stop, eject.
        static const Symbol order[8] = {Symbol::Rewind,  Symbol::Previous, Symbol::Play, Symbol::Next,
                                        Symbol::Forward, Symbol::Pause,    Symbol::Stop, Symbol::Eject};
        drawKeyPlate(p, r, pressed, KeyStyle::Transport);
        const QRectF box = QRectF(r).adjusted(2, 1.5, -2, -1.5).translated(push);
        drawSymbol(p, order[i], box, symbolColor);
    } else if (i <= 10) {
        static const char* words[3] = {"全屏", "工具", "编辑"};
        drawKeyPlate(p, r, pressed, KeyStyle::Chrome);
        drawTextInkCentred(p, QRectF(r).translated(push), QString::fromUtf8(words[i - 8]), cjkFont(9),
                           pressed ? QColor(230, 240, 255) : QColor(24, 28, 36));
    } else if (i <= 21) {
        static const char* digits[11] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "+10"};
        drawKeyPlate(p, r, pressed, KeyStyle::Small);
        QFont f = latinFont(9, true);
        if (i == 21)
            f.setPixelSize(8);
        drawTextInkCentred(p, QRectF(r).translated(push), QString::fromLatin1(digits[i - 11]), f,
                           symbolColor);
    } else if (i == 22 || i == 23 || i == 39 || i == 40) {
        drawKeyPlate(p, r, pressed, KeyStyle::Flat);
        const Symbol s = i == 22   ? Symbol::Minimise
                         : i == 23 ? Symbol::Close
                         : i == 39 ? Symbol::SmallDown
                                   : Symbol::SmallUp;
        // Flat keys move only half a pixel when pressed.
        drawSymbol(p, s, QRectF(r).adjusted(1, 0.5, -1, -0.5).translated(push * 0.5), symbolColor);
    } else if (i == 37) {
        drawKeyPlate(p, r, pressed, KeyStyle::Chrome);
        drawSymbol(p, Symbol::TriangleRight, QRectF(r).adjusted(3, 8, -3, -8).translated(push),
                   pressed ? QColor(230, 240, 255) : QColor(30, 34, 42));
        p.setPen(QPen(QColor(40, 44, 52, 160), 1));
        // Three ridges, 2 pixels apart, at both the top and the bottom of the key.
        for (int k = 0; k < 3; ++k) {
            p.drawLine(QPointF(r.left() + 4, r.top() + 3.5 + k * 2),
                       QPointF(r.right() - 3, r.top() + 3.5 + k * 2));
            p.drawLine(QPointF(r.left() + 4, r.bottom() - 2.5 - k * 2),
                       QPointF(r.right() - 3, r.bottom() - 2.5 - k * 2));
        }
    } else if (i == 38) {
        // Circular badge with the maker's initial.
        const QRectF c = QRectF(r).adjusted(0.5, 1.5, -0.5, -1.5);
        // The gradient's centre sits 3 pixels left and 4 pixels above the middle, so the highlight
        // falls at the upper left.
        QRadialGradient g(c.center() - QPointF(3, 4), c.width());
        g.setColorAt(0, pressed ? QColor(90, 130, 220) : QColor(170, 200, 255));
        g.setColorAt(0.6, pressed ? QColor(20, 40, 100) : QColor(40, 80, 180));
        g.setColorAt(1, QColor(10, 20, 60));
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(g);
        p.drawEllipse(c);
        drawText(p, c.translated(push), QStringLiteral("V"), brandFont(12), QColor(240, 244, 255));
    }
    p.restore();
}

// Turns the outline into an 8-bit indexed picture whose colour table is the grey ramp, so each
// index equals its grey level: 0 outside, 255 inside.
QImage shapeFromOutline(const QPainterPath& outline, QSize size) {
    const QImage mono = outlineMask(outline, size, Qt::black, Qt::white);
    QImage shape(size, QImage::Format_Indexed8);
    QList<QRgb> grays;
    for (int k = 0; k < 256; ++k)
        grays << qRgb(k, k, k);
    shape.setColorTable(grays);
    // Clear whole rows, padding included: the BMP writer copies the padding bytes as they are.
    for (int y = 0; y < size.height(); ++y)
        std::memset(shape.scanLine(y), 0, static_cast<std::size_t>(shape.bytesPerLine()));
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = shape.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRed(mono.pixel(x, y)) > 127 ? 255 : 0;
    }
    return shape;
}

} // namespace

// Draws every skinplayer picture into `out` under skinplayer/ and returns the ones writePreviews
// composes. The control body is drawn once and reused: the keyed skin, the disc strip and the
// volume area are all taken from it.
SkinplayerPictures makeSkinplayer(Output& out) {
    SkinplayerPictures pics;
    const QString dir = QStringLiteral("skinplayer/");

    // 1. Control window: one body, keys drawn raised for the normal skin and sunk for the pressed one.
    const QImage body = controlBody();
    const KeyedSkin skin =
        makeKeyedSkin(out, QStringLiteral("control window"), dir + QStringLiteral("control"), body,
                      kControlWindowEntryCount, controlKey, drawControlKey);
    // The shape is 96 pixels tall, one more than the body, so it covers the drawer down to y = 96.
    const QImage shape = shapeFromOutline(controlOutline(), QSize(573, 96));
    // Index 0 at the top-left is what marks "outside": cutOut compares every pixel against it.
    if (shape.pixelIndex(0, 0) != 0)
        out.problem(QStringLiteral("control shape: top-left pixel is not black"));
    out.save(shape, dir + QStringLiteral("control_shape.bmp"));
    // The volume area picture is cut from the finished normal skin, so it shows the unlit bars
    // exactly as the window does.
    out.save(skin.normal.copy(px(kControlVolumeArea)), dir + QStringLiteral("volume_area.png"));
    pics.controlNormal = skin.normal;
    pics.controlPressed = skin.pressed;
    pics.controlShape = shape;

    // 2. Display parts, each drawn over the display background of its own place.
    {
        const QRect area = px(kControlDiscArea);
        // Six frames side by side, each 57 pixels wide, 342 pixels in all.
        QImage strip = newImage(57 * 6, 24);
        QPainter p(&strip);
        setupPainter(p);
        for (int k = 0; k < 6; ++k) {
            p.drawImage(QPoint(57 * k, 0), body.copy(QRect(area.topLeft(), QSize(57, 24))));
            // The body already shows cell 5 there: start each cell from the plain display background.
            p.save();
            p.setClipRect(QRect(57 * k, 0, 57, 24));
            // The display rectangle is moved into strip coordinates, so each cell gets the same
            // part of the display fill it covers in the body. The display's left edge at body x =
            // 52 lands at 52 - area.left() + 57k.
            fillLcd(p, QRectF(52 - area.left() + 57 * k, 4 - area.top(), 352, 58), 5);
            p.restore();
            // Frame k draws the disc at rotation step k; cell 5 matches the body.
            drawDiscCell(p, QRectF(57 * k, 0, 57, 24), k);
        }
        p.end();
        out.save(strip, dir + QStringLiteral("disc_strip.png"));
        pics.discStrip = strip;
    }
    {
        QImage marquee = newImage(px(kControlMarqueeArea).width(), px(kControlMarqueeArea).height());
        QPainter p(&marquee);
        setupPainter(p);
        drawMarquee(p, QRectF(QPointF(0, 0), QSizeF(marquee.size())));
        p.end();
        out.save(marquee, dir + QStringLiteral("marquee.png"));
    }
    {
        const QRect bar = px(kControlSeekBar);
        QImage seek = newImage(bar.width(), bar.height());
        QPainter p(&seek);
        setupPainter(p);
        drawSeekBar(p, QRectF(0, 0, bar.width(), bar.height()));
        p.end();
        out.save(seek, dir + QStringLiteral("seek_bar.png"));
        // The thumb's twips width and height are each rounded to the nearest pixel.
        QImage thumb = newImage(px(kControlSeekThumb.width), px(kControlSeekThumb.height));
        QPainter q(&thumb);
        setupPainter(q);
        drawSeekThumb(q, QRectF(0, 0, thumb.width(), thumb.height()));
        q.end();
        out.save(thumb, dir + QStringLiteral("seek_thumb.png"));
        pics.seekBar = seek;
        pics.seekThumb = thumb;
    }
    {
        QImage cursor = newImage(32, 32);
        QPainter p(&cursor);
        setupPainter(p);
        drawHandCursor(p);
        p.end();
        out.save(cursor, dir + QStringLiteral("hand_cursor.png"));
        out.save(volumeDragPicture(QColor(10, 20, 60), QColor(120, 150, 235, 220), QColor(10, 20, 60)),
                 dir + QStringLiteral("volume_drag.png"));
    }
    struct Indicator {
        const skins::TwipsRect* place;
        Symbol symbol;
        const char* text;
        const char* file;
    };
    // The order matters: writePreviews drops element 1, the paused indicator.
    const Indicator indicators[4] = {
        {&kControlPlayingIndicator, Symbol::Play, "PLAY", "indicator_playing.png"},
        {&kControlPausedIndicator, Symbol::Pause, "PAUSE", "indicator_paused.png"},
        {&kControlLoopIndicator, Symbol::Loop, "LOOP", "indicator_loop.png"},
        {&kControlSegmentIndicator, Symbol::Cross, "A-B", "indicator_segment.png"},
    };
    for (const Indicator& ind : indicators) {
        const QRect r = px(*ind.place);
        // Each indicator starts from the normal skin's pixels at its place, so the display shows
        // through around its rounded corners.
        QImage img = skin.normal.copy(r);
        QPainter p(&img);
        setupPainter(p);
        drawIndicator(p, QRectF(0, 0, r.width(), r.height()), ind.symbol, QString::fromLatin1(ind.text));
        p.end();
        out.save(img, dir + QString::fromLatin1(ind.file));
        pics.indicators << qMakePair(r, img);
    }
    {
        // The panel's key and label rectangles are in the panel's own coordinates, so they are
        // drawn without an offset.
        const QRect r = px(kControlExtensionPanel);
        QImage panel = newImage(r.width(), r.height());
        QPainter p(&panel);
        setupPainter(p);
        QLinearGradient g(0, 0, 0, r.height());
        g.setColorAt(0, QColor(36, 44, 62));
        g.setColorAt(1, QColor(10, 12, 18));
        // Inset by half a pixel, the 1-pixel rim lands fully on the panel's outer pixels.
        drawRoundedPanel(p, QRectF(0.5, 0.5, r.width() - 1, r.height() - 1), 4, g,
                         QPen(QColor(120, 150, 230, 160), 1));
        const QRect loopKey = px(kExtensionLoopKey);
        const QRect markKey = px(kExtensionBookmarkKey);
        drawKeyPlate(p, loopKey, false, KeyStyle::Chrome);
        drawKeyPlate(p, markKey, false, KeyStyle::Chrome);
        drawText(p, loopKey, QStringLiteral("循环"), cjkFont(10, true), QColor(24, 28, 36));
        drawText(p, markKey, QStringLiteral("书签"), cjkFont(10, true), QColor(24, 28, 36));
        drawText(p, QRectF(4, 23, 28, 13), QStringLiteral("时长"), cjkFont(9), QColor(170, 190, 230),
                 Qt::AlignLeft | Qt::AlignVCenter);
        p.end();
        out.save(panel, dir + QStringLiteral("extension_panel.png"));
        pics.extensionPanel = panel;
    }

    // 3. Splash.
    {
        QImage splash = newImage(588, 237, Qt::black);
        QPainter p(&splash);
        setupPainter(p);
        QLinearGradient g(0, 0, 0, 237);
        g.setColorAt(0, QColor(30, 38, 58));
        g.setColorAt(0.55, QColor(12, 14, 22));
        g.setColorAt(1, QColor(4, 5, 8));
        p.fillRect(splash.rect(), g);
        // Light rays behind the disc.
        QRadialGradient glow(QPointF(140, 118), 170);
        glow.setColorAt(0, QColor(90, 130, 255, 120));
        glow.setColorAt(1, QColor(90, 130, 255, 0));
        p.fillRect(splash.rect(), glow);
        // Disc with a rainbow sheen.
        const QPointF c(140, 118);
        QConicalGradient sheen(c, 30);
        sheen.setColorAt(0.00, QColor(200, 210, 230));
        sheen.setColorAt(0.12, QColor(140, 200, 255));
        sheen.setColorAt(0.25, QColor(230, 235, 245));
        sheen.setColorAt(0.40, QColor(255, 190, 230));
        sheen.setColorAt(0.55, QColor(200, 210, 230));
        sheen.setColorAt(0.70, QColor(170, 255, 210));
        sheen.setColorAt(0.85, QColor(230, 235, 245));
        sheen.setColorAt(1.00, QColor(200, 210, 230));
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
        p.setBrush(sheen);
        p.drawEllipse(c, 88, 88);
        p.setBrush(QColor(0, 0, 0, 50));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 30, 30);
        p.setBrush(QColor(20, 24, 34));
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.drawEllipse(c, 13, 13);
        p.setPen(QPen(QColor(255, 255, 255, 50), 1));
        p.setBrush(Qt::NoBrush);
        // Faint grooves every 6 pixels, from radius 40 to 82, inside the 88-pixel disc.
        for (int k = 40; k < 88; k += 6)
            p.drawEllipse(c, k, k);
        // Name and lines.
        const QFont name = brandFont(40);
        // The gradient runs over the name's height, y 52 to 96, with a sharp step between 0.50 and
        // 0.52 that gives a chrome horizon.
        QLinearGradient chrome(0, 52, 0, 96);
        chrome.setColorAt(0, QColor(255, 255, 255));
        chrome.setColorAt(0.5, QColor(170, 190, 230));
        chrome.setColorAt(0.52, QColor(120, 140, 190));
        chrome.setColorAt(1, QColor(220, 230, 250));
        p.setFont(name);
        // A dark copy, 2 pixels right and 2 down, is drawn first as the shadow under the chrome
        // name.
        p.setPen(QColor(0, 0, 0, 180));
        p.drawText(QRectF(252, 50, 330, 50), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Velto Quorin"));
        // Text is filled with the pen, so giving the pen the gradient brush fills the letters with
        // the chrome.
        p.setPen(QPen(QBrush(chrome), 1));
        p.drawText(QRectF(250, 48, 330, 50), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Velto Quorin"));
        drawText(p, QRectF(252, 104, 320, 28), QStringLiteral("家庭影音播放器"), cjkFont(22, true),
                 QColor(150, 185, 255), Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(QPen(QColor(120, 150, 230, 140), 1));
        p.drawLine(QPointF(252, 140.5), QPointF(570, 140.5));
        drawText(p, QRectF(252, 146, 320, 20), QStringLiteral("视频文件 · 音乐 CD · 视频 CD"), cjkFont(13),
                 QColor(200, 208, 225), Qt::AlignLeft | Qt::AlignVCenter);
        drawText(p, QRectF(252, 196, 320, 20), QStringLiteral("正在启动，请稍候……"), cjkFont(12),
                 QColor(140, 150, 170), Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(Qt::NoBrush);
        // Insetting by half a pixel keeps the 1-pixel border on the picture's edge pixels.
        p.drawRect(QRectF(0.5, 0.5, 587, 236));
        p.end();
        out.save(splash, dir + QStringLiteral("splash.png"));
    }

    // 4. Video window strip.
    {
        const QRect stripRect = px(kVideoStrip);
        QImage strip = newImage(stripRect.width(), stripRect.height(), Qt::black);
        QPainter p(&strip);
        setupPainter(p);
        fillStripBackground(p, strip.rect());
        p.setPen(QPen(QColor(80, 110, 200, 120), 1));
        p.drawLine(QPointF(0, strip.height() - 0.5), QPointF(strip.width(), strip.height() - 0.5));
        static const Symbol symbols[16] = {
            Symbol::Minimise, Symbol::Maximise,   Symbol::Rewind,   Symbol::Previous,
            Symbol::Play,     Symbol::Forward,    Symbol::Next,     Symbol::Pause,
            Symbol::Stop,     Symbol::FullScreen, Symbol::Loop,     Symbol::Back,
            Symbol::Bookmark, Symbol::List,       Symbol::Settings, Symbol::Home};
        const QColor ink(214, 220, 232);
        // `symbols` has sixteen entries, so the strip table may not hold more keys than that.
        for (std::size_t k = 0; k < kVideoStripKeys.size(); ++k) {
            const QRect r = px(kVideoStripKeys[k].rect);
            // The first two keys get a symbol inset 2 pixels on each side. The others share a band
            // from y 3 to 20, 4 pixels in from each side, regardless of the key's own height.
            QRectF box =
                k < 2 ? QRectF(r).adjusted(2, 2, -2, -2) : QRectF(r.left() + 4, 3, r.width() - 8, 17);
            drawSymbol(p, symbols[k], box, ink);
            pics.videoStripKeys << r;
        }
        const QRect handle = px(kVideoStripMoveHandle);
        drawSymbol(p, Symbol::Move, QRectF(handle).adjusted(2, 1, -2, -1), QColor(150, 170, 210));
        // Separators between key groups.
        drawStripSeparators(p, {88, 341, 412, 478});
        // The brand starts at x = 590, inside the 700 pixels the preview shows.
        drawText(p, QRectF(590, 0, 140, 25), QStringLiteral("Velto Quorin"), brandFont(11),
                 QColor(110, 120, 140), Qt::AlignLeft | Qt::AlignVCenter);
        p.end();
        out.save(strip, dir + QStringLiteral("video_strip.png"));
        pics.videoStrip = strip;
    }

    // 5. Settings panel and its title strip (the strip lies at x = -88 px over the panel's top band).
    {
        const QRect panelRect = px(kSettingsPanel);
        const QRect titleRect = px(kSettingsTitleStrip);
        // Paints the 42-pixel title band in panel coordinates, from the title strip's left edge to
        // the panel's right edge. It is used twice, once on the panel and once on the title
        // picture, so both get the same pixels.
        auto drawTitleBand = [&](QPainter& p) {
            QLinearGradient g(0, 0, 0, 42);
            g.setColorAt(0, QColor(70, 78, 96));
            g.setColorAt(0.5, QColor(28, 32, 42));
            g.setColorAt(1, QColor(14, 16, 22));
            p.fillRect(QRectF(titleRect.left(), 0, panelRect.width() - titleRect.left(), 42), g);
            p.setPen(QPen(QColor(255, 255, 255, 60), 1));
            p.drawLine(QPointF(titleRect.left(), 0.5), QPointF(panelRect.width(), 0.5));
            p.setPen(QPen(QColor(110, 150, 240), 1));
            p.drawLine(QPointF(titleRect.left(), 41.5), QPointF(panelRect.width(), 41.5));
            drawSymbol(p, Symbol::Settings, QRectF(10, 9, 22, 22), QColor(150, 180, 255));
            drawEngraved(p, QRectF(38, 6, 150, 28), QStringLiteral("设置窗口"), cjkFont(16, true),
                         QColor(230, 236, 248), Qt::AlignLeft | Qt::AlignVCenter);
            drawText(p, QRectF(130, 12, 120, 18), QStringLiteral("Velto Quorin"), brandFont(10, false),
                     QColor(140, 150, 175), Qt::AlignLeft | Qt::AlignVCenter);
        };
        QImage panel = newImage(panelRect.width(), panelRect.height(), Qt::black);
        QPainter p(&panel);
        setupPainter(p);
        QPainterPath all;
        all.addRect(QRectF(panel.rect()));
        // The whole panel rectangle is filled with light brushed metal before the title band is
        // drawn over its top.
        fillBrushedMetal(p, all, QColor(214, 218, 226), QColor(150, 156, 168), 11);
        drawTitleBand(p);
        for (const skins::TwipsRect* key : {&kSettingsMinimiseKey, &kSettingsCloseKey}) {
            const QRect r = px(*key);
            drawKeyPlate(p, r, false, KeyStyle::Small);
            drawSymbol(p, key == &kSettingsMinimiseKey ? Symbol::Minimise : Symbol::Close,
                       QRectF(r).adjusted(2, 2, -2, -2), QColor(226, 230, 238));
        }
        // Tabs.
        const QPoint tab1 = px(kSettingsTabSettings);
        const QPoint tab2 = px(kSettingsTabAdvert);
        // Tab backgrounds start 5 pixels left of each tab's text point, at y 51, 22 pixels tall;
        // they are 38 and 60 pixels wide.
        for (const QRectF& t : {QRectF(tab1.x() - 5, 51, 38, 22), QRectF(tab2.x() - 5, 51, 60, 22)}) {
            QLinearGradient tg(t.topLeft(), t.bottomLeft());
            tg.setColorAt(0, QColor(250, 251, 253));
            tg.setColorAt(1, QColor(206, 212, 222));
            drawRoundedPanel(p, t, 4, tg, QPen(QColor(110, 116, 128), 1));
        }
        // Page well.
        const QRect page = px(kSettingsPage);
        p.setPen(QPen(QColor(90, 96, 108), 1));
        p.setBrush(QColor(236, 238, 242));
        // The frame is drawn just outside the page: 1.5 pixels out at the top left and 0.5 at the
        // bottom right, so its 1-pixel line sits on the pixels around the page.
        p.drawRect(QRectF(page).adjusted(-1.5, -1.5, 0.5, 0.5));
        // Segment-play group.
        const QPoint seg = px(kSettingsSegmentStart);
        {
            // The group box lies 44 pixels left of and 9 above the start label's point. Its
            // caption takes the first 38 pixels, with a divider at 38.5.
            const QRectF grp(seg.x() - 44, seg.y() - 9, 180, 30);
            drawRoundedPanel(p, grp, 5, QColor(255, 255, 255, 110), QPen(QColor(110, 116, 128), 1));
            drawText(p, QRectF(grp.left() + 4, grp.top(), 38, grp.height()), QStringLiteral("片段"),
                     cjkFont(11, true), QColor(60, 66, 80), Qt::AlignLeft | Qt::AlignVCenter);
            p.setPen(QPen(QColor(110, 116, 128, 120), 1));
            p.drawLine(QPointF(grp.left() + 38.5, grp.top() + 5),
                       QPointF(grp.left() + 38.5, grp.bottom() - 5));
        }
        // Multi-view keys.
        for (const skins::TwipsRect* key : {&kSettingsFourViewKey, &kSettingsSixteenViewKey}) {
            const QRect r = px(*key);
            drawKeyPlate(p, r, false, KeyStyle::Transport);
            // Four-view draws a 2x2 grid and sixteen-view a 4x4 grid in 14 pixels. With n = 4,
            // squares step 3.5 pixels and are 2.5 pixels wide, leaving 1-pixel gaps.
            const int n = key == &kSettingsFourViewKey ? 2 : 4;
            const QRectF grid(r.left() + 5, r.top() + 7, 14, 14);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 185, 255));
            for (int gy = 0; gy < n; ++gy)
                for (int gx = 0; gx < n; ++gx)
                    p.drawRect(QRectF(grid.left() + gx * 14.0 / n, grid.top() + gy * 14.0 / n, 14.0 / n - 1,
                                      14.0 / n - 1));
            drawText(p, QRectF(r.left() + 20, r.top(), r.width() - 21, r.height()),
                     n == 2 ? QStringLiteral("4画面") : QStringLiteral("16画面"), cjkFont(10, true),
                     QColor(226, 230, 238));
        }
        // Information box (white live texts on a dark display).
        {
            const QRect info = px(kSettingsInfoLine);
            const QRect times = px(kSettingsSegmentTimes);
            // The box runs from 8 pixels left of the info line to 10 pixels right of the segment
            // times, and is 52 pixels tall.
            const QRectF box(info.left() - 8, info.top() - 6, times.right() + 10 - (info.left() - 8), 52);
            QLinearGradient bg(box.topLeft(), box.bottomLeft());
            bg.setColorAt(0, QColor(30, 44, 84));
            bg.setColorAt(1, QColor(8, 12, 28));
            drawRoundedPanel(p, box, 5, bg, QPen(QColor(0, 0, 0), 1));
            p.setPen(QPen(QColor(255, 255, 255, 120), 1));
            p.drawLine(QPointF(box.left() + 5, box.bottom() + 0.5),
                       QPointF(box.right() - 5, box.bottom() + 0.5));
            p.setPen(QPen(QColor(120, 150, 230, 80), 1));
            p.drawLine(QPointF(times.left() - 6.5, box.top() + 6),
                       QPointF(times.left() - 6.5, box.bottom() - 6));
            // A disc emblem left of the box.
            const QPointF c(box.left() - 42, box.center().y());
            QConicalGradient sheen(c, 30);
            sheen.setColorAt(0.0, QColor(200, 210, 230));
            sheen.setColorAt(0.3, QColor(150, 200, 255));
            sheen.setColorAt(0.6, QColor(255, 200, 235));
            sheen.setColorAt(1.0, QColor(200, 210, 230));
            p.setPen(QPen(QColor(60, 66, 80), 1));
            p.setBrush(sheen);
            p.drawEllipse(c, 22, 22);
            p.setBrush(QColor(214, 218, 226));
            p.drawEllipse(c, 5, 5);
        }
        p.end();
        out.save(panel, dir + QStringLiteral("settings_panel.png"));
        QImage title = newImage(titleRect.width(), titleRect.height(), Qt::black);
        QPainter q(&title);
        setupPainter(q);
        // Shifting by the strip's left edge puts the title band's panel coordinates onto the title
        // picture's pixels, so the title picture matches the panel band pixel for pixel.
        q.translate(-titleRect.left(), 0);
        drawTitleBand(q);
        q.end();
        out.save(title, dir + QStringLiteral("settings_title.png"));
        pics.settingsPanel = panel;
        pics.settingsTitle = title;
    }

    // 6. Notices.
    makeTransportNotices(out, dir);
    return pics;
}

} // namespace velto::skingen
