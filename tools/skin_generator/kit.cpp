/*
 * Supplies the drawing kit for a skin generator. It converts twips to pixels, provides fonts,
 * fills metal, LCD glass and key plates, draws vector icons and places text, all through a
 * QPainter the caller owns. makeKeyedSkin paints each key twice, onto two copies of one body
 * image. It then checks that pixels changed only inside the key rectangles and writes a normal and
 * a pressed PNG through Output. Output::save records each file it writes with its size and reports
 * failures through Output::problem instead of stopping, so one run collects every problem. The
 * notice helpers render green-on-black text and a matching black-and-white mask.
 */
#include "kit.h"

#include <QDir>
#include <QFileInfo>
#include <QPainterPath>
#include <QRandomGenerator>

namespace velto::skingen {

// Rounds each edge inward to whole pixels: left and top take the ceiling, right and bottom the
// floor, so the rect never covers a pixel the twips box only partly reaches. QRect's bottom-right
// corner is inclusive, hence the minus one. Example: if left/kTwips is 3.2 and right/kTwips is
// 10.0, l is 4 and r is 10, so the rect covers columns 4 to 9.
QRect keyPixels(double left, double top, double right, double bottom) {
    const int l = static_cast<int>(std::ceil(left / kTwips));
    const int t = static_cast<int>(std::ceil(top / kTwips));
    const int r = static_cast<int>(std::floor(right / kTwips));
    const int b = static_cast<int>(std::floor(bottom / kTwips));
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// Converts each field separately through the scalar px overload, so the width and height are
// rounded on their own rather than derived from rounded edges.
QRect px(const skins::TwipsRect& r) {
    return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

QPoint px(const skins::TwipsPoint& p) {
    return QPoint(px(p.x), px(p.y));
}

// Premultiplied ARGB lets QPainter blend into the image without converting it on every draw.
QImage newImage(int w, int h, QColor fill) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void setupPainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The pixel size is rounded to the nearest integer because QFont pixel sizes are whole numbers.
// Full hinting snaps the glyph strokes to the pixel grid at small sizes.
QFont cjkFont(double pixelSize, bool bold) {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont latinFont(double pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Starts from the bold Latin font, so callers get a bold face even though no weight parameter is
// offered.
QFont narrowLatinFont(double pixelSize) {
    QFont f = latinFont(pixelSize, true);
    f.setStretch(QFont::SemiCondensed);
    return f;
}

QFont brandFont(double pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(bold);
    f.setItalic(true);
    return f;
}

QFont legendFont(double pixelSize) {
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    f.setBold(true);
    return f;
}

// Draws a vertical gradient over the bounding box, clipped to the area, then overlays random
// one-pixel horizontal streaks. save/restore undoes the clip and the pen change for the caller.
void fillBrushedMetal(QPainter& p, const QPainterPath& area, QColor top, QColor bottom, int seed) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF b = area.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(0.45, top.darker(115));
    g.setColorAt(1.0, bottom);
    p.fillRect(b, g);
    // 1. Fine horizontal streaks: a fixed seed keeps the pictures identical from run to run.
    QRandomGenerator rng(static_cast<quint32>(seed));
    // Antialiasing is off so each streak lands on exactly one pixel row instead of smearing over
    // two.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = int(b.top()); y < int(b.bottom()); ++y) {
        int x = int(b.left());
        // Each streak is 8 to 67 px long and separated from the next by a gap of 0 to 5 px. Light
        // streaks are white with alpha 0 to 13, dark ones black with alpha 4 to 17. Example: len
        // 20 with a gap of 3 puts the next streak 23 px further right.
        while (x < b.right()) {
            const int len = 8 + int(rng.bounded(60));
            const int a = int(rng.bounded(14));
            const bool light = rng.bounded(2) == 0;
            p.setPen(light ? QColor(255, 255, 255, a) : QColor(0, 0, 0, a + 4));
            p.drawLine(x, y, x + len, y);
            x += len + int(rng.bounded(6));
        }
    }
    // Antialiasing is restored before restore() as well; only the restore() call brings back the
    // caller's own setting.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.restore();
}

QColor lcdInk() {
    return QColor(8, 18, 52);
}
// A semi-transparent version of the ink blue, at alpha 70, for segments that are shown as off.
QColor lcdGhost() {
    return QColor(40, 62, 130, 70);
}

// Paints three layers in order: a near-black rounded bezel, the glass inset 1.5 px with its radius
// reduced by 1 so the corners stay roughly concentric, then a top shadow.
void fillLcd(QPainter& p, const QRectF& r, double radius) {
    p.save();
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    // Bezel: a dark recess with a light lower lip, then the backlit glass.
    p.fillPath(path, QColor(10, 12, 16));
    QPainterPath glass;
    glass.addRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(150, 176, 245));
    g.setColorAt(0.5, QColor(126, 154, 236));
    g.setColorAt(1.0, QColor(104, 134, 222));
    p.fillPath(glass, g);
    // Inner shadow along the top edge of the glass.
    QLinearGradient s(r.topLeft(), r.topLeft() + QPointF(0, 5));
    s.setColorAt(0.0, QColor(0, 0, 30, 90));
    s.setColorAt(1.0, QColor(0, 0, 30, 0));
    p.fillPath(glass, s);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    // The lip line stops one radius short of each end, so it covers only the straight part of the
    // bottom edge. The 0.5 offset centres the 1-px pen on the pixel row just below the rect.
    p.drawLine(QPointF(r.left() + radius, r.bottom() + 0.5), QPointF(r.right() - radius, r.bottom() + 0.5));
    p.restore();
}

// Does not save or restore the painter, so the caller's pen is left as rim and its brush as
// NoBrush.
void drawRoundedPanel(QPainter& p, const QRectF& r, double radius, const QBrush& fill, const QPen& rim) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, fill);
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Antialiasing is off so the mask holds only the two given colours with no blended edge pixels.
// RGB32 has no alpha channel.
QImage outlineMask(const QPainterPath& outline, QSize size, QColor outside, QColor inside) {
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(outside);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(outline, inside);
    p.end();
    return mask;
}

// The gradient and the highlight line use painter coordinates starting at 0, so they line up with
// r only when r's top-left corner is at the painter origin. The gradient runs over r's height from
// grey through near-black to black.
void fillStripBackground(QPainter& p, const QRect& r) {
    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, QColor(34, 36, 42));
    g.setColorAt(0.5, QColor(8, 9, 11));
    g.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(r.width(), 0.5));
}

// Each separator runs from y 5 to 22. The +0.5 centres the 1-px line on pixel column x so it stays
// one sharp pixel wide.
void drawStripSeparators(QPainter& p, std::initializer_list<int> xs) {
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    for (int x : xs)
        p.drawLine(QPointF(x + 0.5, 5), QPointF(x + 0.5, 22));
}

// Clips to r and insets by half a pixel so the 1-px rim strokes fall on pixel centres inside r.
// The radius is at most 4 and otherwise the shorter side divided by 2.5. Example: a 20x8 key gives
// f of 19x7 and rad = min(4, 2.8) = 2.8.
void drawKeyPlate(QPainter& p, const QRect& r, bool pressed, KeyStyle style) {
    p.save();
    p.setClipRect(r);
    const QRectF f = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    const double rad = std::min(4.0, std::min(f.width(), f.height()) / 2.5);
    QPainterPath path;
    path.addRoundedRect(f, rad, rad);
    QLinearGradient g(f.topLeft(), f.bottomLeft());
    switch (style) {
    // The stops at 0.48 and 0.52 are close together, which gives the unpressed transport key a
    // sharp horizontal break across its middle.
    case KeyStyle::Transport:
        if (!pressed) {
            g.setColorAt(0.0, QColor(112, 118, 128));
            g.setColorAt(0.48, QColor(62, 67, 76));
            g.setColorAt(0.52, QColor(42, 46, 53));
            g.setColorAt(1.0, QColor(28, 31, 36));
        } else {
            g.setColorAt(0.0, QColor(14, 16, 20));
            g.setColorAt(0.55, QColor(30, 44, 70));
            g.setColorAt(1.0, QColor(40, 66, 110));
        }
        break;
    case KeyStyle::Chrome:
        if (!pressed) {
            g.setColorAt(0.0, QColor(205, 210, 218));
            g.setColorAt(0.5, QColor(150, 156, 166));
            g.setColorAt(1.0, QColor(110, 116, 126));
        } else {
            g.setColorAt(0.0, QColor(70, 96, 150));
            g.setColorAt(1.0, QColor(120, 150, 220));
        }
        break;
    case KeyStyle::Small:
        if (!pressed) {
            g.setColorAt(0.0, QColor(80, 86, 96));
            g.setColorAt(1.0, QColor(36, 40, 46));
        } else {
            g.setColorAt(0.0, QColor(16, 18, 22));
            g.setColorAt(1.0, QColor(50, 80, 130));
        }
        break;
    case KeyStyle::Lcd:
        if (!pressed) {
            g.setColorAt(0.0, QColor(176, 198, 250));
            g.setColorAt(1.0, QColor(122, 150, 232));
        } else {
            g.setColorAt(0.0, QColor(40, 60, 120));
            g.setColorAt(1.0, QColor(70, 100, 180));
        }
        break;
    // An unpressed flat key is filled fully transparent and gets no rim, so it leaves the image
    // unchanged; only its pressed state is visible.
    case KeyStyle::Flat:
        if (!pressed) {
            g.setColorAt(0.0, QColor(0, 0, 0, 0));
            g.setColorAt(1.0, QColor(0, 0, 0, 0));
        } else {
            g.setColorAt(0.0, QColor(20, 40, 80, 200));
            g.setColorAt(1.0, QColor(50, 90, 160, 200));
        }
        break;
    }
    p.setPen(Qt::NoPen);
    p.fillPath(path, g);
    // Unpressed keys get a black outline and a highlight line one pixel below the top, inset by
    // the radius. Chrome keys use a brighter highlight, alpha 150 against 70.
    if (style != KeyStyle::Flat || pressed) {
        // Rim: light top edge for raised keys, a blue glow rim for pressed ones.
        p.setBrush(Qt::NoBrush);
        if (!pressed) {
            p.setPen(QPen(QColor(0, 0, 0, 200), 1));
            p.drawPath(path);
            p.setPen(QPen(QColor(255, 255, 255, style == KeyStyle::Chrome ? 150 : 70), 1));
            p.drawLine(QPointF(f.left() + rad, f.top() + 1), QPointF(f.right() - rad, f.top() + 1));
        } else {
            p.setPen(QPen(QColor(90, 160, 255, 220), 1));
            p.drawPath(path);
        }
    }
    p.restore();
}

namespace {

// With right set, the apex sits on the right edge at mid-height; otherwise it sits on the left
// edge.
QPolygonF triangle(const QRectF& b, bool right) {
    if (right)
        return QPolygonF({b.topLeft(), QPointF(b.right(), b.center().y()), b.bottomLeft()});
    return QPolygonF({b.topRight(), QPointF(b.left(), b.center().y()), b.bottomRight()});
}

QRectF centred(const QRectF& box, double w, double h) {
    return QRectF(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
}

} // namespace

// Every shape is sized from u, the shorter side of box, and centred in box, so symbols stay square
// whatever box's aspect. The default is a filled shape in c with no pen; cases that stroke set
// their own pen. Example: a 24x18 box gives u = 18, so Play fills a 12.6x14.4 triangle.
void drawSymbol(QPainter& p, Symbol s, const QRectF& box, QColor c) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double h = std::min(box.height(), box.width());
    const double u = h; // symbol unit: the available square
    // The shared stroke pen is u/9 wide, but at least 1 px. Only Loop, Restart, Back and Return
    // use it.
    QPen line(c, std::max(1.0, u / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (s) {
    case Symbol::Play: {
        QRectF t = centred(box, u * 0.7, u * 0.8);
        p.drawPolygon(triangle(t, true));
        break;
    }
    case Symbol::Pause: {
        QRectF t = centred(box, u * 0.62, u * 0.76);
        const double w = t.width() * 0.36;
        p.drawRect(QRectF(t.left(), t.top(), w, t.height()));
        p.drawRect(QRectF(t.right() - w, t.top(), w, t.height()));
        break;
    }
    case Symbol::Stop:
        p.drawRect(centred(box, u * 0.64, u * 0.64));
        break;
    case Symbol::Rewind:
    // Both triangles point the same way, each taking half of a box that is wider than u.
    case Symbol::Forward: {
        const bool fwd = s == Symbol::Forward;
        QRectF t = centred(box, u * 1.1, u * 0.72);
        const double w = t.width() / 2;
        p.drawPolygon(triangle(QRectF(t.left(), t.top(), w, t.height()), fwd));
        p.drawPolygon(triangle(QRectF(t.left() + w, t.top(), w, t.height()), fwd));
        break;
    }
    case Symbol::Previous:
    // A bar takes 12% of the width, at least 1 px, and the two triangles share what remains.
    // Example: u = 18 gives a width of 20.16, a bar of about 2.42 and triangles about 8.87 wide.
    case Symbol::Next: {
        const bool next = s == Symbol::Next;
        QRectF t = centred(box, u * 1.12, u * 0.72);
        const double bar = std::max(1.0, t.width() * 0.12);
        const double w = (t.width() - bar) / 2;
        if (next) {
            p.drawPolygon(triangle(QRectF(t.left(), t.top(), w, t.height()), true));
            p.drawPolygon(triangle(QRectF(t.left() + w, t.top(), w, t.height()), true));
            p.drawRect(QRectF(t.right() - bar, t.top(), bar, t.height()));
        } else {
            p.drawRect(QRectF(t.left(), t.top(), bar, t.height()));
            p.drawPolygon(triangle(QRectF(t.left() + bar, t.top(), w, t.height()), false));
            p.drawPolygon(triangle(QRectF(t.left() + bar + w, t.top(), w, t.height()), false));
        }
        break;
    }
    case Symbol::Eject: {
        // The triangle fills the top 60% and the bar the bottom 22%, which leaves an 18% gap
        // between them.
        QRectF t = centred(box, u * 0.76, u * 0.76);
        p.drawPolygon(
            QPolygonF({QPointF(t.center().x(), t.top()), QPointF(t.right(), t.top() + t.height() * 0.6),
                       QPointF(t.left(), t.top() + t.height() * 0.6)}));
        p.drawRect(QRectF(t.left(), t.bottom() - t.height() * 0.22, t.width(), t.height() * 0.22));
        break;
    }
    case Symbol::TriangleUp:
    case Symbol::TriangleDown:
    case Symbol::SmallUp:
    case Symbol::SmallDown: {
        const bool up = s == Symbol::TriangleUp || s == Symbol::SmallUp;
        // The Small variants use 0.9 of u against 0.66, so they fill more of their box. Each
        // triangle's height is 0.7 of its width.
        const double k = (s == Symbol::SmallUp || s == Symbol::SmallDown) ? 0.9 : 0.66;
        QRectF t = centred(box, u * k, u * k * 0.7);
        if (up)
            p.drawPolygon(QPolygonF({QPointF(t.center().x(), t.top()), t.bottomRight(), t.bottomLeft()}));
        else
            p.drawPolygon(QPolygonF({t.topLeft(), t.topRight(), QPointF(t.center().x(), t.bottom())}));
        break;
    }
    case Symbol::TriangleLeft:
    case Symbol::TriangleRight: {
        QRectF t = centred(box, u * 0.48, u * 0.66);
        p.drawPolygon(triangle(t, s == Symbol::TriangleRight));
        break;
    }
    case Symbol::Minimise: {
        QRectF t = centred(box, u * 0.7, u * 0.7);
        p.drawRect(
            QRectF(t.left(), t.bottom() - std::max(1.0, u * 0.16), t.width(), std::max(1.0, u * 0.16)));
        break;
    }
    case Symbol::Maximise:
    case Symbol::Windowed: {
        QRectF t = centred(box, u * 0.66, u * 0.6);
        p.setBrush(Qt::NoBrush);
        // An outlined frame with a thicker filled bar along the top edge. Maximise and Windowed
        // draw the same shape.
        p.setPen(QPen(c, std::max(1.0, u / 10.0)));
        p.drawRect(t);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRect(QRectF(t.left(), t.top(), t.width(), std::max(1.0, u * 0.14)));
        break;
    }
    case Symbol::Close:
    case Symbol::Cross: {
        QRectF t = centred(box, u * 0.6, u * 0.6);
        p.setPen(QPen(c, std::max(1.2, u / 7.0), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(t.topLeft(), t.bottomRight());
        p.drawLine(t.topRight(), t.bottomLeft());
        break;
    }
    case Symbol::Loop:
    case Symbol::Restart: {
        QRectF t = centred(box, u * 0.62, u * 0.62);
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
        // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc
        // starts at 60° and sweeps 280°, leaving an 80° gap at the upper right.
        p.drawArc(t, 60 * 16, 280 * 16);
        // Arrow head at the open end of the arc.
        const double a = (s == Symbol::Loop ? 60.0 : 60.0) * M_PI / 180.0;
        // The arrowhead sits at the 60° point, where the arc starts. y is subtracted because
        // screen y grows downward.
        const QPointF end(t.center().x() + std::cos(a) * t.width() / 2,
                          t.center().y() - std::sin(a) * t.height() / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double k = u * 0.2;
        p.drawPolygon(QPolygonF({end + QPointF(k * 0.9, -k * 0.2), end + QPointF(-k * 0.5, -k * 0.9),
                                 end + QPointF(-k * 0.2, k * 0.7)}));
        if (s == Symbol::Restart)
            p.drawEllipse(t.center(), u * 0.07, u * 0.07);
        break;
    }
    case Symbol::Back:
    case Symbol::Return: {
        QRectF t = centred(box, u * 0.7, u * 0.56);
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
        // Draws a line to the right, a half-ellipse turning clockwise down through the right side,
        // then a line back to the lower left. An arrowhead on the left end of the top line points
        // left. Back and Return draw the same shape.
        QPainterPath path;
        path.moveTo(t.left() + t.width() * 0.2, t.top() + t.height() * 0.3);
        path.lineTo(t.right() - t.width() * 0.25, t.top() + t.height() * 0.3);
        path.arcTo(QRectF(t.right() - t.width() * 0.5, t.top() + t.height() * 0.3, t.width() * 0.5,
                          t.height() * 0.7),
                   90, -180);
        path.lineTo(t.left() + t.width() * 0.35, t.bottom());
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double k = u * 0.2;
        const QPointF tip(t.left(), t.top() + t.height() * 0.3);
        p.drawPolygon(QPolygonF({tip, tip + QPointF(k, -k), tip + QPointF(k, k)}));
        break;
    }
    case Symbol::Bookmark: {
        QRectF t = centred(box, u * 0.46, u * 0.66);
        p.drawPolygon(QPolygonF({t.topLeft(), t.topRight(), t.bottomRight(),
                                 QPointF(t.center().x(), t.bottom() - t.height() * 0.3), t.bottomLeft()}));
        break;
    }
    case Symbol::List: {
        QRectF t = centred(box, u * 0.66, u * 0.56);
        const double lh = std::max(1.0, u * 0.1);
        for (int i = 0; i < 3; ++i) {
            // The row step is (height − lh)/2, so the first row's top meets t.top and the last
            // row's bottom meets t.bottom. Each row is a bullet 1.4 lh wide, a gap of 1 lh, then
            // the bar.
            const double y = t.top() + i * (t.height() - lh) / 2;
            p.drawRect(QRectF(t.left(), y, lh * 1.4, lh));
            p.drawRect(QRectF(t.left() + lh * 2.4, y, t.width() - lh * 2.4, lh));
        }
        break;
    }
    case Symbol::Settings: {
        // Three sliders of a mixing desk.
        QRectF t = centred(box, u * 0.62, u * 0.62);
        p.setPen(QPen(c, std::max(1.0, u / 14.0)));
        for (int i = 0; i < 3; ++i) {
            // The three tracks sit at the left edge, the centre and the right edge of t.
            const double x = t.left() + i * t.width() / 2;
            p.drawLine(QPointF(x, t.top()), QPointF(x, t.bottom()));
        }
        p.setPen(Qt::NoPen);
        const double kw = u * 0.2, kh = u * 0.12;
        const double ys[3] = {0.3, 0.7, 0.45};
        for (int i = 0; i < 3; ++i) {
            const double x = t.left() + i * t.width() / 2;
            p.drawRoundedRect(QRectF(x - kw / 2, t.top() + t.height() * ys[i] - kh / 2, kw, kh), 1, 1);
        }
        break;
    }
    case Symbol::Home: {
        QRectF t = centred(box, u * 0.66, u * 0.6);
        p.drawPolygon(
            QPolygonF({QPointF(t.center().x(), t.top()), QPointF(t.right(), t.top() + t.height() * 0.45),
                       QPointF(t.left(), t.top() + t.height() * 0.45)}));
        p.drawRect(QRectF(t.left() + t.width() * 0.15, t.top() + t.height() * 0.45, t.width() * 0.7,
                          t.height() * 0.55));
        // The door is painted opaque black rather than cut out, so it shows black on any
        // background.
        p.setBrush(QColor(0, 0, 0));
        p.drawRect(QRectF(t.center().x() - t.width() * 0.1, t.bottom() - t.height() * 0.3, t.width() * 0.2,
                          t.height() * 0.3));
        break;
    }
    case Symbol::FullScreen: {
        QRectF t = centred(box, u * 0.62, u * 0.62);
        p.setPen(QPen(c, std::max(1.0, u / 10.0), Qt::SolidLine, Qt::SquareCap));
        const double k = t.width() * 0.32;
        for (int i = 0; i < 4; ++i) {
            // Bit 0 of i picks the right edge and bit 1 the bottom edge. The arms point inward, so
            // i = 3 is the bottom-right corner with arms of −k in both directions.
            const QPointF corner(i % 2 ? t.right() : t.left(), i / 2 ? t.bottom() : t.top());
            const double dx = i % 2 ? -k : k, dy = i / 2 ? -k : k;
            p.drawLine(corner, corner + QPointF(dx, 0));
            p.drawLine(corner, corner + QPointF(0, dy));
        }
        break;
    }
    case Symbol::Move: {
        QRectF t = centred(box, u * 0.8, u * 0.8);
        p.setPen(QPen(c, std::max(1.0, u / 12.0)));
        // The axis lines stop 2 px short of each end so they do not poke through the arrow tips.
        p.drawLine(QPointF(t.left() + 2, t.center().y()), QPointF(t.right() - 2, t.center().y()));
        p.drawLine(QPointF(t.center().x(), t.top() + 2), QPointF(t.center().x(), t.bottom() - 2));
        p.setPen(Qt::NoPen);
        const double k = u * 0.16;
        const QPointF cc = t.center();
        const double r = t.width() / 2;
        p.drawPolygon(
            QPolygonF({cc + QPointF(0, -r), cc + QPointF(-k, -r + k * 1.2), cc + QPointF(k, -r + k * 1.2)}));
        p.drawPolygon(
            QPolygonF({cc + QPointF(0, r), cc + QPointF(-k, r - k * 1.2), cc + QPointF(k, r - k * 1.2)}));
        p.drawPolygon(
            QPolygonF({cc + QPointF(-r, 0), cc + QPointF(-r + k * 1.2, -k), cc + QPointF(-r + k * 1.2, k)}));
        p.drawPolygon(
            QPolygonF({cc + QPointF(r, 0), cc + QPointF(r - k * 1.2, -k), cc + QPointF(r - k * 1.2, k)}));
        break;
    }
    case Symbol::Page: {
        QRectF t = centred(box, u * 0.5, u * 0.66);
        // The top-right corner is cut off diagonally by 35% of the width. The three text lines sit
        // at 42%, 59% and 76% of the height.
        const double f = t.width() * 0.35;
        p.drawPolygon(QPolygonF({t.topLeft(), QPointF(t.right() - f, t.top()),
                                 QPointF(t.right(), t.top() + f), t.bottomRight(), t.bottomLeft()}));
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        for (int i = 1; i <= 3; ++i) {
            const double y = t.top() + t.height() * (0.25 + i * 0.17);
            p.drawLine(QPointF(t.left() + 1.5, y), QPointF(t.right() - 1.5, y));
        }
        break;
    }
    case Symbol::FilmCamera: {
        QRectF t = centred(box, u * 0.8, u * 0.5);
        p.drawRoundedRect(QRectF(t.left(), t.top() + t.height() * 0.2, t.width() * 0.62, t.height() * 0.8), 1,
                          1);
        p.drawPolygon(QPolygonF({QPointF(t.left() + t.width() * 0.62, t.center().y() + t.height() * 0.1),
                                 QPointF(t.right(), t.top() + t.height() * 0.2), t.bottomRight()}));
        // The two reels start a quarter of t's height above t.top, so they rise above the camera
        // body. Their size comes from t's height alone.
        p.drawEllipse(QRectF(t.left(), t.top() - t.height() * 0.25, t.height() * 0.45, t.height() * 0.45));
        p.drawEllipse(QRectF(t.left() + t.height() * 0.5, t.top() - t.height() * 0.25, t.height() * 0.45,
                             t.height() * 0.45));
        break;
    }
    case Symbol::Speaker:
    case Symbol::VolumeUp:
    case Symbol::VolumeDown: {
        QRectF t = centred(box, u * 0.72, u * 0.62);
        const double bw = t.width() * 0.22;
        p.drawRect(QRectF(t.left(), t.center().y() - t.height() * 0.2, bw, t.height() * 0.4));
        p.drawPolygon(
            QPolygonF({QPointF(t.left() + bw, t.center().y() - t.height() * 0.2),
                       QPointF(t.left() + bw * 2.3, t.top()), QPointF(t.left() + bw * 2.3, t.bottom()),
                       QPointF(t.left() + bw, t.center().y() + t.height() * 0.2)}));
        p.setPen(QPen(c, std::max(1.0, u / 12.0), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QPointF m(t.right() - t.width() * 0.16, t.center().y());
        const double k = t.width() * 0.14;
        // Speaker draws two sound-wave arcs spanning ±50° around three o'clock. The volume
        // variants replace them with a minus sign, to which VolumeUp adds the vertical stroke of a
        // plus.
        if (s == Symbol::Speaker) {
            p.drawArc(
                QRectF(t.left() + bw * 1.6, t.top() + t.height() * 0.2, t.width() * 0.5, t.height() * 0.6),
                -50 * 16, 100 * 16);
            p.drawArc(QRectF(t.left() + bw * 1.4, t.top(), t.width() * 0.75, t.height()), -50 * 16, 100 * 16);
        } else {
            p.drawLine(m - QPointF(k, 0), m + QPointF(k, 0));
            if (s == Symbol::VolumeUp)
                p.drawLine(m - QPointF(0, k), m + QPointF(0, k));
        }
        break;
    }
    case Symbol::Caption: {
        QRectF t = centred(box, u * 0.8, u * 0.56);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, 1));
        p.drawRoundedRect(t.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double lh = std::max(1.0, t.height() * 0.16);
        p.drawRect(QRectF(t.left() + 2.5, t.bottom() - lh * 3.2, t.width() * 0.45, lh));
        p.drawRect(QRectF(t.left() + 2.5 + t.width() * 0.5, t.bottom() - lh * 3.2, t.width() * 0.3, lh));
        p.drawRect(QRectF(t.left() + 2.5, t.bottom() - lh * 1.7, t.width() * 0.7, lh));
        break;
    }
    case Symbol::PhotoCamera: {
        QRectF t = centred(box, u * 0.8, u * 0.56);
        QPainterPath body;
        body.addRoundedRect(QRectF(t.left(), t.top() + t.height() * 0.18, t.width(), t.height() * 0.82), 1.5,
                            1.5);
        body.addRect(QRectF(t.left() + t.width() * 0.3, t.top(), t.width() * 0.4, t.height() * 0.25));
        QPainterPath lens;
        lens.addEllipse(QPointF(t.center().x(), t.center().y() + t.height() * 0.12), t.height() * 0.28,
                        t.height() * 0.28);
        // The lens disc is subtracted from the body so a ring of background shows through. A dot
        // of half the lens radius is then drawn in the middle.
        p.drawPath(body.subtracted(lens));
        p.drawEllipse(QPointF(t.center().x(), t.center().y() + t.height() * 0.12), t.height() * 0.14,
                      t.height() * 0.14);
        break;
    }
    case Symbol::Crosshair: {
        QRectF t = centred(box, u * 0.78, u * 0.78);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, std::max(1.0, u / 12.0)));
        p.drawEllipse(t.adjusted(1.5, 1.5, -1.5, -1.5));
        p.drawLine(QPointF(t.center().x(), t.top()), QPointF(t.center().x(), t.bottom()));
        p.drawLine(QPointF(t.left(), t.center().y()), QPointF(t.right(), t.center().y()));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(t.center(), u * 0.09, u * 0.09);
        break;
    }
    case Symbol::ZoomIn:
    case Symbol::ZoomOut: {
        QRectF t = centred(box, u * 0.8, u * 0.8);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, std::max(1.0, u / 12.0)));
        p.drawEllipse(t.adjusted(1, 1, -1, -1));
        const double k = t.width() * 0.24;
        p.setPen(QPen(c, std::max(1.4, u / 8.0), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(t.center() - QPointF(k, 0), t.center() + QPointF(k, 0));
        if (s == Symbol::ZoomIn)
            p.drawLine(t.center() - QPointF(0, k), t.center() + QPointF(0, k));
        break;
    }
    }
    p.restore();
}

void drawText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, QColor c, int flags) {
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, text);
    p.restore();
}

// Centres the glyphs' tight ink bounds rather than the font's line box, so labels without
// descenders or capitals look centred. Rounding the baseline keeps the glyphs on whole pixels.
// Example: ink left 1, top −12, 20x12 in a rect centred at (50,20) gives a baseline of (39, 26).
void drawTextInkCentred(QPainter& p, const QRectF& r, const QString& text, const QFont& f, QColor c) {
    const QFontMetricsF fm(f);
    const QRectF ink = fm.tightBoundingRect(text);
    const QPointF baseline(std::round(r.center().x() - ink.width() / 2 - ink.left()),
                           std::round(r.center().y() - ink.height() / 2 - ink.top()));
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(baseline, text);
    p.restore();
}

// The shadow copy is drawn first, one pixel lower in translucent black, so the real text covers
// all of it except its lower edge.
void drawEngraved(QPainter& p, const QRectF& r, const QString& text, const QFont& f, QColor c, int flags) {
    drawText(p, r.translated(0, 1), text, f, QColor(0, 0, 0, 170), flags);
    drawText(p, r, text, f, c, flags);
}

// Creates any missing parent directories first. On failure it reports the path and returns false
// without recording it. On success it appends a tab-separated line to written, for example
// "keys_normal.png\t120x40".
bool Output::save(const QImage& img, const QString& relPath) {
    const QString path = root + QLatin1Char('/') + relPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path)) {
        problem(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    written << QStringLiteral("%1\t%2x%3").arg(relPath).arg(img.width()).arg(img.height());
    return true;
}

// Counts every pixel that differs between the two images but lies in no key rect, and reports the
// first one found in row-major order, all in one message. The images are converted to ARGB32 so
// equal colours compare equal whatever their source format. With an empty key list, any difference
// is reported.
void checkPressedInsideKeys(Output& out, const QString& name, const QImage& normal, const QImage& pressed,
                            const QList<QRect>& keys) {
    if (normal.size() != pressed.size()) {
        out.problem(name + QStringLiteral(": normal and pressed differ in size"));
        return;
    }
    const QImage a = normal.convertToFormat(QImage::Format_ARGB32);
    const QImage b = pressed.convertToFormat(QImage::Format_ARGB32);
    int outside = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            bool inside = false;
            for (const QRect& k : keys)
                inside = inside || k.contains(x, y);
            if (!inside && outside++ == 0)
                first = QPoint(x, y);
        }
    }
    if (outside > 0)
        out.problem(QStringLiteral("%1: %2 pressed pixels outside every key, first at (%3,%4)")
                        .arg(name)
                        .arg(outside)
                        .arg(first.x())
                        .arg(first.y()));
}

// Scans over base's size and reports only the first differing pixel outside allowed, then stops.
void checkDiffInside(Output& out, const QString& name, const QImage& base, const QImage& drawn,
                     const QRect& allowed) {
    const QImage a = base.convertToFormat(QImage::Format_ARGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !allowed.contains(x, y)) {
                out.problem(QStringLiteral("%1: drawn outside its place at (%2,%3)").arg(name).arg(x).arg(y));
                return;
            }
}

KeyedSkin makeKeyedSkin(Output& out, const QString& name, const QString& stem, const QImage& body,
                        int keyCount, const std::function<QRect(int)>& keyRect,
                        const std::function<void(QPainter&, int, bool)>& drawKey) {
    // Both images start as copies of body. Each key is then painted twice, unpressed onto normal
    // and pressed onto pressed, so the two pictures differ only where drawKey paints differently.
    KeyedSkin skin{body, body};
    QList<QRect> keys;
    for (int i = 0; i < keyCount; ++i) {
        keys << keyRect(i);
        for (bool pressed : {false, true}) {
            // Each painter is scoped to one pass of the loop, so it ends before the next painter
            // opens on the same image; QPainter allows only one active painter per device.
            QPainter p(pressed ? &skin.pressed : &skin.normal);
            setupPainter(p);
            drawKey(p, i, pressed);
        }
    }
    // The check runs before saving, but the images are written and returned even when it reports a
    // problem.
    checkPressedInsideKeys(out, name, skin.normal, skin.pressed, keys);
    out.save(skin.normal, stem + QStringLiteral("_normal.png"));
    out.save(skin.pressed, stem + QStringLiteral("_pressed.png"));
    return skin;
}

QImage volumeDragPicture(QColor rim, QColor plate, QColor speaker) {
    // The plate is offset by half a pixel so its 1-px rim falls on pixel centres. The speaker box
    // is 24x18, giving the symbol a unit of 18.
    QImage drag = newImage(32, 32);
    QPainter p(&drag);
    setupPainter(p);
    p.setPen(QPen(rim, 1));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(1.5, 5.5, 29, 21), 5, 5);
    drawSymbol(p, Symbol::Speaker, QRectF(4, 7, 24, 18), speaker);
    p.end();
    return drag;
}

void makeNotice(Output& out, const QString& dir, const QString& baseName, const QString& text, QSize size) {
    // 1. The glyphs, white on transparent, as large as the picture allows with a 2-pixel margin.
    const bool wide = text.size() > 2;
    // Text longer than two characters counts as wide and gets a font 6 px smaller than the height
    // in regular weight; shorter text gets height − 8 in bold. Example: 83x46 gives 38 px bold,
    // and 142x34 gives 28 px regular.
    QFont f = cjkFont(wide ? size.height() - 6 : size.height() - 8,
                      !wide); // dense four-character names stay open in regular weight
    QImage glyphs = newImage(size.width(), size.height());
    {
        QPainter p(&glyphs);
        setupPainter(p);
        QFontMetricsF fm(f);
        // Shrinks the font one pixel at a time until the text fits the width minus 6, but never
        // below 8 px; text that still does not fit at 8 px is drawn as is.
        while (fm.horizontalAdvance(text) > size.width() - 6 && f.pixelSize() > 8) {
            f.setPixelSize(f.pixelSize() - 1);
            fm = QFontMetricsF(f);
        }
        drawText(p, QRectF(2, 2, size.width() - 4, size.height() - 4), text, f, Qt::white);
    }
    // 2. Mask: the glyph pixels, pure white on pure black (the key pixel (0,0) stays black). Edge
    //    pixels of partial cover are kept, so the letters show a thin darker rim from the display.
    QImage mask(size, QImage::Format_RGB32);
    // A pixel counts as glyph only above alpha 64, roughly a quarter of full cover. The mask is
    // built from the glyphs image, so the display text must be placed the same way for the letters
    // to line up with it.
    mask.fill(Qt::black);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(glyphs.pixel(x, y)) > 64)
                mask.setPixel(x, y, qRgb(255, 255, 255));
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    // 3. Display: green letters on black.
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(Qt::black);
    {
        QPainter p(&shown);
        setupPainter(p);
        // The gradient runs from y 2 to height − 2, matching the text rect, so the full
        // light-to-dark range falls across the letters.
        QLinearGradient g(0, 2, 0, size.height() - 2);
        g.setColorAt(0.0, QColor(150, 255, 120));
        g.setColorAt(0.5, QColor(40, 235, 60));
        g.setColorAt(1.0, QColor(10, 170, 40));
        p.setFont(f);
        p.setPen(QPen(QBrush(g), 1));
        p.drawText(QRectF(2, 2, size.width() - 4, size.height() - 4), Qt::AlignCenter, text);
    }
    out.save(shown.convertToFormat(QImage::Format_RGB32),
             dir + QLatin1Char('/') + baseName + QStringLiteral(".png"));
    out.save(mask, dir + QLatin1Char('/') + baseName + QStringLiteral("_mask.png"));
}

void makeTransportNotices(Output& out, const QString& dir) {
    struct NoticeArt {
        const char* file;
        const char* text;
    };
    const NoticeArt notices[8] = {{"play", "播放"},     {"rewind", "快退"},  {"previous", "上一章节"},
                                  {"next", "下一章节"}, {"forward", "快进"}, {"pause", "暂停"},
                                  {"stop", "停止"},     {"eject", "推出"}};
    for (const NoticeArt& n : notices) {
        const QString text = QString::fromUtf8(n.text);
        // The subdirectory name is appended to dir with no separator, so dir is expected to end
        // with a slash. Four-character labels get a 142x34 picture and two-character labels an
        // 83x46 one.
        makeNotice(out, dir + QStringLiteral("notices"), QString::fromLatin1(n.file), text,
                   text.size() > 2 ? QSize(142, 34) : QSize(83, 46));
    }
}

} // namespace velto::skingen
