// dvdplayer's pictures: main skin (normal, pressed, shape), spinning disc, marks, return pictures,
// button strips, size grip, volume knob, full-screen bar and the eight notices.
#include "art.h"
#include "kit.h"
#include "skins/tables/dvd_main_table.h"

#include <QPainterPath>

namespace velto::skingen {

using namespace velto::skins;

namespace {

// Rectangle of main-skin key i, looked up across the four main-table lists by one running index.
QRect dvdKey(int i) {
    return tableEntry(kDvdMainList1, kDvdMainList2, kDvdMainList3, kDvdMainList4, i);
}

// Rounded 426×431 outline with 10 px corners. Both the body fill and the shape mask come from it,
// so the painted edge and the window shape coincide.
QPainterPath dvdOutline() {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, 426, 431), 10, 10);
    return path;
}

// The information display's glass. The same rectangle is painted into the body and into
// plainPanel, so the disc-strip cells share its background.
const QRectF kInfoLcd(70, 338, 287, 51);

// Three layers: a dark rim with 4 px corners, the glass inset by 1.5 px with a light-to-darker
// blue top-down gradient, then a 5 px shadow at the top fading to clear. save/restore leaves the
// caller's painter unchanged.
void fillDvdLcd(QPainter& p, const QRectF& r) {
    p.save();
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    p.fillPath(path, QColor(8, 10, 14));
    QPainterPath glass;
    glass.addRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(196, 220, 250));
    g.setColorAt(1.0, QColor(150, 184, 236));
    p.fillPath(glass, g);
    QLinearGradient s(r.topLeft(), r.topLeft() + QPointF(0, 5));
    s.setColorAt(0.0, QColor(0, 0, 40, 80));
    s.setColorAt(1.0, QColor(0, 0, 40, 0));
    p.fillPath(glass, s);
    p.restore();
}

QColor dvdInk() {
    return QColor(40, 46, 64);
}

void drawLegend(QPainter& p, const QRectF& r, const QString& text,
                int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    drawText(p, r, text, legendFont(8), QColor(40, 56, 100), flags);
}

// The first five bars fill their key. From the sixth, length is 22 + (k − 5)·5 capped at the key
// width, e.g. k = 7 gives 32 px, so later bars grow step by step.
QRectF volumeBarShape(int i) {
    const QRect r = dvdKey(i);
    const int k = i - kDvdMainFirstVolumeBar;
    const int len = k < 5 ? r.width() : std::min(r.width(), 22 + (k - 5) * 5);
    return QRectF(r.left(), r.top(), len, r.height());
}

// Lit bars run green to yellow from left to right; unlit bars are flat grey. The clip to the key
// rect keeps the bar inside its own key.
void drawVolumeBar(QPainter& p, int i, bool lit) {
    const QRectF b = volumeBarShape(i);
    p.save();
    p.setClipRect(dvdKey(i));
    p.setPen(Qt::NoPen);
    if (lit) {
        QLinearGradient g(b.topLeft(), b.topRight());
        g.setColorAt(0.0, QColor(40, 220, 120));
        g.setColorAt(0.6, QColor(120, 240, 90));
        g.setColorAt(1.0, QColor(250, 210, 60));
        p.setBrush(g);
    } else {
        p.setBrush(QColor(60, 70, 84));
    }
    p.drawRect(b);
    p.restore();
}

// `frame` is 0..5. The conical sheen starts at 30 − 60·frame degrees, so each frame turns it by
// 60° and six frames make one turn. The disc (radius 11.5, centred at 13.5, 13.5) fits a 27-row
// cell. The dot at index `frame` is drawn solid, so the dots appear to run. The cell clip keeps
// neighbouring strip cells untouched.
void drawSpinCell(QPainter& p, const QRectF& cell, int frame) {
    p.save();
    p.setClipRect(cell);
    const QPointF c(cell.left() + 13.5, cell.top() + 13.5);
    const double r = 11.5;
    QConicalGradient sheen(c, 30 - frame * 60);
    sheen.setColorAt(0.00, QColor(190, 200, 220));
    sheen.setColorAt(0.15, QColor(120, 170, 250));
    sheen.setColorAt(0.30, QColor(225, 230, 245));
    sheen.setColorAt(0.50, QColor(190, 200, 220));
    sheen.setColorAt(0.65, QColor(240, 170, 220));
    sheen.setColorAt(0.80, QColor(225, 230, 245));
    sheen.setColorAt(1.00, QColor(190, 200, 220));
    p.setPen(QPen(dvdInk(), 1));
    p.setBrush(sheen);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(170, 200, 245));
    p.drawEllipse(c, 3.2, 3.2);
    QFont f = latinFont(10, true);
    f.setItalic(true);
    drawText(p, QRectF(cell.left() + 27, cell.top() + 2, 30, 13), QStringLiteral("DVD"), f, dvdInk());
    // Running dots under the word.
    for (int k = 0; k < 6; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(k == frame ? QColor(30, 90, 200) : QColor(40, 56, 100, 60));
        p.drawEllipse(QPointF(cell.left() + 30 + k * 4.3, cell.top() + 20), 1.4, 1.4);
    }
    p.restore();
}

QImage dvdBody() {
    // 427 wide and 431 high. Layers go from the back forward: body gradient, brushed top strip,
    // trim and brand, tab, display, information panel, then the transport tray.
    QImage img = newImage(427, 431, Qt::black);
    QPainter p(&img);
    setupPainter(p);
    const QPainterPath outline = dvdOutline();
    // Piano-black body with a brushed top strip and a silver trim.
    QLinearGradient g(0, 0, 0, 431);
    g.setColorAt(0, QColor(38, 40, 46));
    g.setColorAt(0.5, QColor(14, 15, 18));
    g.setColorAt(1, QColor(26, 28, 32));
    p.fillPath(outline, g);
    QPainterPath top;
    top.addRect(QRectF(0, 0, 427, 19));
    // The top strip is intersected with the outline so the brushed metal keeps to the rounded
    // corners.
    fillBrushedMetal(p, top.intersected(outline), QColor(120, 126, 138), QColor(60, 64, 72), 23);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.drawLine(QPointF(6, 19.5), QPointF(420, 19.5));
    p.setPen(QPen(QColor(190, 196, 208, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.setBrush(Qt::NoBrush);
    // The half-pixel shift puts the 1 px trim on whole pixels so it is drawn sharp.
    p.drawPath(outline.translated(0.5, 0.5));
    drawEngraved(p, QRectF(12, 1, 120, 17), QStringLiteral("Velto DVD"), brandFont(12), QColor(235, 238, 245),
                 Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(96, 1, 160, 17), QStringLiteral("数码影碟播放器"), cjkFont(10), QColor(30, 34, 42),
             Qt::AlignLeft | Qt::AlignVCenter);
    // Marks tab.
    {
        QPainterPath tab;
        // The tab starts at y = −3, so only its lower part with the bottom corners shows.
        tab.addRoundedRect(QRectF(359.5, -3, 64, 13), 3, 3);
        p.fillPath(tab, QColor(0, 0, 0, 120));
    }
    // Display bezel and screen.
    {
        QLinearGradient bg(0, 20, 0, 336);
        bg.setColorAt(0, QColor(70, 74, 84));
        bg.setColorAt(1, QColor(24, 26, 30));
        drawRoundedPanel(p, QRectF(9.5, 20.5, 408, 316), 6, bg, QPen(QColor(0, 0, 0), 1));
        const QRect screen = px(kDvdDisplay);
        p.fillRect(screen, Qt::black);
        QRadialGradient glow(QPointF(screen.center()), screen.width() / 1.6);
        glow.setColorAt(0, QColor(20, 30, 60));
        glow.setColorAt(1, QColor(0, 0, 0));
        p.fillRect(screen, glow);
        QFont f = latinFont(36, true);
        f.setItalic(true);
        drawText(p, screen, QStringLiteral("DVD"), f, QColor(60, 80, 130, 110));
        drawText(p, QRectF(screen.left(), screen.center().y() + 24, screen.width(), 20),
                 QStringLiteral("VIDEO"), latinFont(11, true), QColor(60, 80, 130, 110));
    }
    // Information panel: knob well, display, key column.
    {
        QPainterPath well;
        well.addRoundedRect(QRectF(8.5, 336.5, 60, 52), 4, 4);
        p.fillPath(well, QColor(4, 5, 7));
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawLine(QPointF(12, 389), QPointF(66, 389));
        // The body carries every volume bar unlit. drawDvdKey draws them lit for pressed.
        for (int i = kDvdMainFirstVolumeBar; i <= kDvdMainLastVolumeBar; ++i)
            drawVolumeBar(p, i, false);
        drawSymbol(p, Symbol::Speaker, QRectF(35, 369, 12, 11), QColor(150, 160, 180));
        drawText(p, QRectF(49, 369, 19, 11), QStringLiteral("VOL"), latinFont(6.5, true),
                 QColor(150, 160, 180), Qt::AlignLeft | Qt::AlignVCenter);
    }
    fillDvdLcd(p, kInfoLcd);
    drawLegend(p, QRectF(73, 345, 30, 11), QStringLiteral("TITLE"));
    p.setPen(QPen(QColor(40, 56, 100), 1));
    p.drawLine(QPointF(117.5, 347), QPointF(115.5, 353)); // title / chapter separator
    drawLegend(p, QRectF(226, 345, 35, 11), QStringLiteral("TIME"), Qt::AlignRight | Qt::AlignVCenter);
    drawLegend(p, QRectF(262, 368, 39, 11), QStringLiteral("TOTAL"), Qt::AlignRight | Qt::AlignVCenter);
    // Frame 2 of the spinning disc is painted into the body as its resting picture.
    drawSpinCell(p, QRectF(px(kDvdDiscArea).topLeft(), QSizeF(57, 27)), 2);
    // Transport tray and the bottom row's groove.
    {
        QPainterPath tray;
        tray.addRoundedRect(QRectF(22.5, 391.5, 388, 17), 5, 5);
        p.fillPath(tray, QColor(0, 0, 0, 150));
        p.setPen(QPen(QColor(255, 255, 255, 30), 1));
        p.drawLine(QPointF(28, 409), QPointF(405, 409));
        p.setPen(QPen(QColor(120, 126, 138, 120), 1));
        p.drawLine(QPointF(120.5, 414), QPointF(120.5, 426));
        p.drawLine(QPointF(239.5, 414), QPointF(239.5, 426));
    }
    return img;
}

void drawDvdKey(QPainter& p, int i, bool pressed) {
    const QRect r = dvdKey(i);
    // Volume-bar indices come last in the table. For them `pressed` means lit, so the pressed main
    // image shows the full bar.
    if (i >= kDvdMainFirstVolumeBar) {
        drawVolumeBar(p, i, pressed);
        return;
    }
    const QColor ink = pressed ? QColor(150, 200, 255) : QColor(222, 226, 234);
    // Pressed keys draw their symbol or word 1 px lower (window keys 0.5 px) in a lighter ink, so
    // they look pushed in.
    const QPointF push = pressed ? QPointF(0, 1) : QPointF(0, 0);
    p.save();
    p.setClipRect(r);
    // Index ranges choose the kind of key: 0–4 window controls, 5–7 chrome word keys, 8–15
    // transport, 28 and 29 word keys, and the rest from 16 on icons[i − 16].
    if (i <= 4) {
        static const Symbol marks[5] = {Symbol::SmallDown, Symbol::SmallUp, Symbol::Minimise,
                                        Symbol::Windowed, Symbol::Close};
        drawKeyPlate(p, r, pressed, KeyStyle::Flat);
        drawSymbol(p, marks[i], QRectF(r).adjusted(1, 0, -1, 0).translated(push * 0.5), ink);
    } else if (i <= 7) {
        static const char* words[3] = {"MENU", "CHAPTER", "TITLE"};
        drawKeyPlate(p, r, pressed, KeyStyle::Chrome);
        drawText(p, QRectF(r).translated(push), QString::fromLatin1(words[i - 5]), narrowLatinFont(8),
                 pressed ? QColor(235, 242, 255) : QColor(26, 30, 38));
    } else if (i <= 15) {
        static const Symbol transport[8] = {Symbol::Rewind,  Symbol::Previous, Symbol::Play, Symbol::Next,
                                            Symbol::Forward, Symbol::Pause,    Symbol::Stop, Symbol::Eject};
        drawKeyPlate(p, r, pressed, KeyStyle::Transport);
        drawSymbol(p, transport[i - 8], QRectF(r).adjusted(2, 0.5, -2, -0.5).translated(push), ink);
    } else if (i == 28 || i == 29) {
        drawKeyPlate(p, r, pressed, KeyStyle::Flat);
        drawText(p, QRectF(r).translated(push),
                 i == 28 ? QStringLiteral("FULL SCREEN") : QStringLiteral("FREE"), narrowLatinFont(8), ink);
    } else {
        // Seventeen entries cover indices 16..32. Entries 12 and 13 fall on 28 and 29, which the
        // branch above takes first.
        static const Symbol icons[17] = {Symbol::Restart,       Symbol::Page,       Symbol::FilmCamera,
                                         Symbol::Speaker,       Symbol::Caption,    Symbol::PhotoCamera,
                                         Symbol::TriangleLeft,  Symbol::TriangleUp, Symbol::TriangleDown,
                                         Symbol::TriangleRight, Symbol::Crosshair,  Symbol::Return,
                                         Symbol::Cross,         Symbol::Cross,      Symbol::ZoomIn,
                                         Symbol::ZoomOut,       Symbol::Cross};
        drawKeyPlate(p, r, pressed, KeyStyle::Flat);
        drawSymbol(p, icons[i - 16], QRectF(r).adjusted(1, 1, -1, -1).translated(push), ink);
    }
    p.restore();
}

// Symbols and words of a strip key at its place; Chinese words for the keys the design names in words.
void drawStripKey(QPainter& p, const StripKey& key, int stripHeight) {
    const QRect r = px(key.rect);
    const QColor ink(214, 220, 232);
    const QString tip = QString::fromUtf8(key.tooltip);
    // The symbol box is inset 3 px on each side and starts at least 2 px down. Its height is
    // capped by the strip: with a 28-row strip, a 30 px key gives min(30, 26) − 4 = 22.
    const QRectF box(r.left() + 3, std::max(1, r.top()) + 1, r.width() - 6,
                     std::min(r.height(), stripHeight - 2) - 4);
    struct Map {
        const char* tooltip;
        Symbol symbol;
    };
    static const Map symbols[] = {
        {"快退", Symbol::Rewind},       {"上一章节", Symbol::Previous},   {"播放", Symbol::Play},
        {"快进", Symbol::Forward},      {"下一章节", Symbol::Next},       {"暂停", Symbol::Pause},
        {"停止", Symbol::Stop},         {"推出", Symbol::Eject},          {"DVD设置", Symbol::Settings},
        {"返回主界面", Symbol::Home},   {"增加音量", Symbol::VolumeUp},   {"减低音量", Symbol::VolumeDown},
        {"最小窗口", Symbol::Minimise}, {"关闭Brisa", Symbol::Close},     {"重新开始", Symbol::Restart},
        {"书签", Symbol::Bookmark},     {"视角", Symbol::FilmCamera},     {"音频", Symbol::Speaker},
        {"字幕", Symbol::Caption},      {"照相", Symbol::PhotoCamera},    {"左按钮", Symbol::TriangleLeft},
        {"上按钮", Symbol::TriangleUp}, {"下按钮", Symbol::TriangleDown}, {"右按钮", Symbol::TriangleRight},
        {"激活", Symbol::Crosshair},    {"章节返回", Symbol::Return},     {"放大", Symbol::ZoomIn},
        {"缩小", Symbol::ZoomOut},      {"关闭DVD设置", Symbol::Close},
    };
    // Keys are matched by their tooltip text. A key whose tooltip is not in the table falls
    // through to drawing the tooltip itself as words.
    for (const Map& m : symbols)
        if (tip == QString::fromUtf8(m.tooltip)) {
            drawSymbol(p, m.symbol, box, ink);
            return;
        }
    // Word keys: 菜单, 章节, 主题, 自由窗口.
    drawText(p, QRectF(r.left(), 0, r.width(), 25), tip, cjkFont(tip.size() > 2 ? 11 : 13, true), ink);
}

// A button strip of `size`: the strip background and every key's symbol or words at its place.
template <std::size_t N> QImage keyStrip(QSize size, const std::array<StripKey, N>& keys) {
    // The strip is painted in order: background first, then each key's symbol or words.
    QImage strip = newImage(size.width(), size.height(), Qt::black);
    QPainter p(&strip);
    setupPainter(p);
    fillStripBackground(p, strip.rect());
    for (const StripKey& k : keys)
        drawStripKey(p, k, size.height());
    p.end();
    return strip;
}

// Words centred on a plain background, shown as a picture where the window puts them.
QImage wordsPicture(QSize size, QColor background, const QString& words, const QFont& font, QColor ink) {
    QImage img = newImage(size.width(), size.height(), background);
    QPainter p(&img);
    setupPainter(p);
    drawText(p, QRectF(QPointF(0, 0), QSizeF(size)), words, font, ink);
    p.end();
    return img;
}

} // namespace

DvdplayerPictures makeDvdplayer(Output& out) {
    DvdplayerPictures pics;
    const QString dir = QStringLiteral("dvdplayer/");

    // 1. Main skin.
    const KeyedSkin skin = makeKeyedSkin(out, QStringLiteral("dvd main window"), dir + QStringLiteral("main"),
                                         dvdBody(), kDvdMainEntryCount, dvdKey, drawDvdKey);
    // Pixel method: the key colour is the top-left pixel, white; everything inside is black.
    const QImage shape = outlineMask(dvdOutline(), QSize(426, 431), Qt::white, Qt::black);
    out.save(shape, dir + QStringLiteral("main_shape.png"));
    const QRect knob = px(kDvdVolumeKnob);
    // The knob picture is cut from the finished normal image, so it matches the skin exactly.
    out.save(skin.normal.copy(knob), dir + QStringLiteral("volume_knob.png"));
    pics.mainNormal = skin.normal;
    pics.mainPressed = skin.pressed;
    pics.mainShape = shape;

    // 2. Information-panel pictures, each over the display background of its place.
    QImage plainPanel = newImage(427, 431, Qt::black);
    {
        QPainter p(&plainPanel);
        setupPainter(p);
        fillDvdLcd(p, kInfoLcd);
    }
    {
        const QRect area(px(kDvdDiscArea).topLeft(), QSize(57, 27));
        // Six 57-pixel cells in one row, 342×27: cell k starts at x = 57·k and shows frame k.
        QImage strip = newImage(57 * 6, 27);
        QPainter p(&strip);
        setupPainter(p);
        for (int k = 0; k < 6; ++k) {
            p.drawImage(QPoint(57 * k, 0), plainPanel.copy(area));
            drawSpinCell(p, QRectF(57 * k, 0, 57, 27), k);
        }
        p.end();
        out.save(strip, dir + QStringLiteral("disc_strip.png"));
        pics.discStrip = strip;
    }
    for (int k = 0; k < 2; ++k) {
        const QRect r = px(k == 0 ? kDvdPlayMark : kDvdPauseMark);
        // Each mark starts as a copy of the skin at its place, so the blue symbol sits over what
        // the window already shows there.
        QImage mark = skin.normal.copy(r);
        QPainter p(&mark);
        setupPainter(p);
        drawSymbol(p, k == 0 ? Symbol::Play : Symbol::Pause, QRectF(1, 0, r.width() - 2, r.height()),
                   QColor(20, 90, 200));
        p.end();
        out.save(mark, dir + (k == 0 ? QStringLiteral("play_mark.png") : QStringLiteral("pause_mark.png")));
        (k == 0 ? pics.playMark : pics.pauseMark) = mark;
    }
    pics.skinReturn = wordsPicture(px(kDvdSkinReturn).size(), QColor(14, 26, 78), QStringLiteral("RETURN"),
                                   narrowLatinFont(8), QColor(255, 210, 90));
    out.save(pics.skinReturn, dir + QStringLiteral("return_skin.png"));
    out.save(wordsPicture(px(kDvdStripReturn).size(), Qt::black, QStringLiteral("返回"), cjkFont(12, true),
                          QColor(255, 180, 60)),
             dir + QStringLiteral("return_strip.png"));
    out.save(wordsPicture(px(kDvdStripFullScreenWords).size(), Qt::black, QStringLiteral("全屏显示"),
                          cjkFont(11, true), QColor(214, 220, 232)),
             dir + QStringLiteral("fullscreen_words.png"));

    // 3. Button strips and the full-screen bar (same keys, same places as the main strip).
    {
        // The move-handle symbol is added over the key strip after it is drawn.
        QImage strip = keyStrip(QSize(805, 28), kDvdMainStripKeys);
        QPainter p(&strip);
        setupPainter(p);
        drawSymbol(p, Symbol::Move, QRectF(px(kDvdStripMoveHandle)).adjusted(2, 1, -2, -1),
                   QColor(150, 170, 210));
        p.end();
        out.save(strip, dir + QStringLiteral("main_strip.png"));
        pics.mainStrip = strip;
    }
    {
        QImage strip = keyStrip(QSize(516, 27), kDvdSettingsStripKeys);
        QPainter p(&strip);
        setupPainter(p);
        // Separators at x = 213, 408 and 476 divide the settings keys into groups.
        drawStripSeparators(p, {213, 408, 476});
        p.end();
        out.save(strip, dir + QStringLiteral("settings_strip.png"));
        pics.settingsStrip = strip;
    }
    {
        // 44 rows: 42 show while the bar is open, the last 2 are the band left showing while it is parked.
        const QRect r(0, 0, 1024, 44);
        QImage bar = newImage(r.width(), r.height(), Qt::black);
        QPainter p(&bar);
        setupPainter(p);
        QLinearGradient g(0, 0, 0, 42);
        g.setColorAt(0, QColor(30, 32, 38));
        g.setColorAt(0.6, QColor(6, 7, 9));
        g.setColorAt(1, QColor(16, 18, 24));
        p.fillRect(QRect(0, 0, 1024, 42), g);
        // Keys use the main strip's rectangles and its 28-row height, so they sit exactly where
        // they do in the main strip.
        for (const StripKey& k : kDvdMainStripKeys)
            drawStripKey(p, k, 28);
        p.fillRect(px(kDvdFullScreenBarVolumeHolder), Qt::black);
        const QPoint time = px(kDvdFullScreenBarTimeLabel);
        // The time panel is 66×19 and starts 6.5 px left of the label's point. The brand text goes
        // 70 px to its right.
        drawRoundedPanel(p, QRectF(time.x() - 6.5, 4.5, 66, 19), 3, QColor(10, 18, 40),
                         QPen(QColor(90, 120, 200, 140), 1));
        drawText(p, QRectF(time.x() + 70, 4, 140, 20), QStringLiteral("Velto DVD"), brandFont(11),
                 QColor(110, 120, 140), Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(QPen(QColor(255, 255, 255, 30), 1));
        p.drawLine(QPointF(0, 29.5), QPointF(1024, 29.5));
        QLinearGradient band(0, 40, 0, 44);
        band.setColorAt(0, QColor(40, 80, 180));
        band.setColorAt(1, QColor(110, 160, 255));
        p.fillRect(QRect(0, 41, 1024, 3), band);
        p.end();
        out.save(bar, dir + QStringLiteral("fullscreen_bar.png"));
        pics.fullScreenBar = bar;
    }
    {
        QImage grip = newImage(14, 14, Qt::black);
        QPainter p(&grip);
        setupPainter(p);
        for (int k = 0; k < 3; ++k) {
            const double o = 3.5 + k * 4;
            p.setPen(QPen(QColor(200, 206, 218), 1));
            p.drawLine(QPointF(13, o), QPointF(o, 13));
            p.setPen(QPen(QColor(70, 74, 84), 1));
            p.drawLine(QPointF(13, o + 1.2), QPointF(o + 1.2, 13));
        }
        p.end();
        out.save(grip, dir + QStringLiteral("size_grip.png"));
        out.save(volumeDragPicture(QColor(0, 0, 0), QColor(40, 200, 110, 220), QColor(0, 30, 10)),
                 dir + QStringLiteral("volume_drag.png"));
    }

    // 4. Notices.
    makeTransportNotices(out, dir);
    return pics;
}

} // namespace velto::skingen
