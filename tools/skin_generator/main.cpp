// make_skins: draws every skin picture of skinplayer and dvdplayer from the hot-spot tables and the
// layout header, checks that pressed looks stay inside their keys, and writes the pictures.
//
//   make_skins [SKINS_DIR] [--preview]
//
// SKINS_DIR defaults to the source tree's skins/ folder. --preview also writes skins/preview_*.png
// (composed windows with every key rectangle outlined) for a person to look at; they are not shipped.
#include "art.h"
#include "kit.h"
#include "skins/tables/control_window_table.h"
#include "skins/tables/dvd_main_table.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTextStream>

using namespace velto;
using namespace velto::skingen;
using namespace velto::skins;

namespace {

// Outlines each rectangle in translucent red and, when `numbers` is set, writes its list index in
// yellow at the top-left corner. For the table-based lists, that index is the entry number that
// checkLayout's messages use.
void outlineKeys(QPainter& p, const QList<QRect>& keys, bool numbers) {
    p.save();
    // Antialiasing is turned off so the 1-pixel outline falls on whole pixels and is not smeared
    // across two.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < keys.size(); ++i) {
        p.setPen(QPen(QColor(255, 40, 40, 200), 1));
        p.setBrush(Qt::NoBrush);
        // With antialiasing off, a 1-pixel pen draws a QRect one pixel wider and taller than the
        // rectangle itself. Shrinking by one keeps the outline on the key's own last column and
        // row.
        p.drawRect(keys[i].adjusted(0, 0, -1, -1));
        if (numbers) {
            QFont f = latinFont(7, true);
            p.setFont(f);
            p.setPen(QColor(255, 255, 0));
            // The point passed to drawText is the baseline. Seven pixels down puts the 7-pixel
            // digits just inside the top edge, and one pixel in keeps them off the red line.
            p.drawText(keys[i].topLeft() + QPoint(1, 7), QString::number(i));
        }
    }
    p.restore();
}

// The window as the desktop shows it: the skin cut by its shape over a desktop-coloured backdrop.
QImage cutOut(const QImage& skin, const QImage& shapeMask, bool keyIsBlack, QSize window) {
    // Fills the window with the backdrop colour, then copies each skin pixel that the mask marks
    // as inside. Only the area shared by the window, the skin and the mask is visited; the rest
    // stays backdrop.
    QImage img(window, QImage::Format_ARGB32);
    img.fill(QColor(58, 110, 165));
    QPainter p(&img);
    for (int y = 0; y < window.height() && y < skin.height() && y < shapeMask.height(); ++y)
        for (int x = 0; x < window.width() && x < skin.width() && x < shapeMask.width(); ++x) {
            // The mask's top-left pixel is taken as the outside colour. For the control shape this
            // is index 0, black, which makeSkinplayer checks before saving it.
            const QRgb key = shapeMask.pixel(0, 0);
            // With keyIsBlack, pixels are compared by grey level, so on the 0/255 grey shape any
            // pixel whose grey is not 0 counts as inside. Otherwise the comparison needs an exact
            // RGB match.
            const bool inside =
                keyIsBlack ? qGray(shapeMask.pixel(x, y)) != qGray(key) : shapeMask.pixel(x, y) != key;
            if (inside)
                img.setPixel(x, y, skin.pixel(x, y));
        }
    return img;
}

// Writes sample text in an 11-pixel face, top-left aligned in a 200x14 box starting at `at`.
void labelText(QPainter& p, QPoint at, const QString& text, QColor c) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRect(at, QSize(200, 14)), Qt::AlignLeft | Qt::AlignTop, text);
}

// Writes three sheets: the control window, the DVD main window, and the strips with the settings
// panel. Each sheet is laid over the same blue backdrop and saved through `out`, so its path is
// listed with the shipped pictures.
void writePreviews(Output& out, const SkinplayerPictures& sp, const DvdplayerPictures& dv) {
    // Control window: live look (labels, indicators, disc cell, extension panel shown) and key map.
    {
        // These are the same entry rectangles the keyed skin's press check uses, so the outlines
        // show exactly where presses are allowed.
        QList<QRect> keys;
        for (int i = 0; i < kControlWindowEntryCount; ++i)
            keys << tableEntry(kControlWindowList1, kControlWindowList2, kControlWindowList3,
                               kControlWindowList4, i);
        QImage live = sp.controlNormal;
        {
            QPainter p(&live);
            // The thumb is placed 140 pixels into the seek bar, at the table's thumb top.
            p.drawImage(px(kControlSeekBar).topLeft() + QPoint(140, px(kControlSeekThumb.top)), sp.seekThumb);
            // Drops element 1, the paused indicator in makeSkinplayer's order, so only one of play
            // and pause appears in the sample.
            for (const auto& ind : sp.indicators.mid(0, 1) + sp.indicators.mid(2))
                p.drawImage(ind.first.topLeft(), ind.second);
            labelText(p, px(kControlElapsedLabel), QStringLiteral("01:15"), Qt::black);
            labelText(p, px(kControlCdElapsedLabel), QStringLiteral("00:00"), Qt::black);
            labelText(p, px(kControlTrackCountLabel), QStringLiteral("12"), Qt::black);
            labelText(p, px(kControlCurrentTrackLabel), QStringLiteral("3"), Qt::black);
            labelText(p, px(kControlMarqueeArea).topLeft() + QPoint(20, 1),
                      QStringLiteral("holiday_film.avi"), Qt::black);
        }
        QImage withPanel = live;
        {
            QPainter p(&withPanel);
            p.drawImage(px(kControlExtensionPanel).topLeft(), sp.extensionPanel);
            // The length label's offset is relative to the panel, so the panel's top-left is added
            // to it.
            labelText(p, px(kControlExtensionPanel).topLeft() + px(kExtensionLengthLabel),
                      QStringLiteral("02:06"), Qt::white);
        }
        // The cut-out is limited to the smaller of this size and the skin and shape sizes.
        const QSize win(575, 96);
        // Four rows 110 pixels apart, starting at y = 10, 120, 230 and 340, plus a 10-pixel
        // margin.
        QImage sheet(620, 4 * 110 + 10, QImage::Format_ARGB32);
        sheet.fill(QColor(58, 110, 165));
        QPainter p(&sheet);
        // The control shape is the 8-bit grey picture, so it is compared by grey level.
        p.drawImage(20, 10, cutOut(live, sp.controlShape, true, win));
        p.drawImage(20, 120, cutOut(withPanel, sp.controlShape, true, win));
        // The pressed skin is shown uncut, as a full rectangle, so that everything outside the
        // shape can be seen too.
        p.drawImage(20, 230, sp.controlPressed);
        QImage map = sp.controlNormal;
        {
            QPainter q(&map);
            outlineKeys(q, keys, true);
        }
        p.drawImage(20, 340, map);
        p.end();
        out.save(sheet, QStringLiteral("preview_control.png"));
    }
    // DVD main window.
    {
        QList<QRect> keys;
        for (int i = 0; i < kDvdMainEntryCount; ++i)
            keys << tableEntry(kDvdMainList1, kDvdMainList2, kDvdMainList3, kDvdMainList4, i);
        QImage live = dv.mainNormal;
        {
            QPainter p(&live);
            p.drawImage(px(kDvdPlayMark).topLeft(), dv.playMark);
            p.drawImage(px(kDvdSkinReturn).topLeft(), dv.skinReturn);
            const QColor ink(0x40, 0x40, 0x40);
            labelText(p, px(kDvdElapsedLabel), QStringLiteral("00:12:34"), ink);
            labelText(p, px(kDvdTitleLengthLabel), QStringLiteral("01:45:10"), ink);
            labelText(p, px(kDvdTitleNumberLabel), QStringLiteral("1"), ink);
            labelText(p, px(kDvdChapterNumberLabel), QStringLiteral("4"), ink);
        }
        QImage pressedHalf = dv.mainPressed;
        QImage map = dv.mainNormal;
        {
            QPainter q(&map);
            outlineKeys(q, keys, true);
        }
        // Three columns 447 pixels apart, at x = 20, 467 and 914, plus 20 pixels of margin.
        QImage sheet(3 * 447 + 20, 460, QImage::Format_ARGB32);
        sheet.fill(QColor(58, 110, 165));
        QPainter p(&sheet);
        // The DVD shape is compared by exact colour against its top-left pixel.
        p.drawImage(20, 15, cutOut(live, dv.mainShape, false, QSize(426, 431)));
        p.drawImage(467, 15, pressedHalf);
        p.drawImage(914, 15, map);
        p.end();
        out.save(sheet, QStringLiteral("preview_dvd.png"));
    }
    // Strips, bar, settings panel.
    {
        QImage sheet(1044, 560, QImage::Format_ARGB32);
        sheet.fill(QColor(58, 110, 165));
        QPainter p(&sheet);
        QImage video = sp.videoStrip;
        {
            QPainter q(&video);
            outlineKeys(q, sp.videoStripKeys, false);
        }
        // Only the first 700x28 pixels of the video strip fit in the sheet's 1044-pixel width next
        // to the margin.
        p.drawImage(10, 10, video.copy(0, 0, 700, 28));
        QImage mainStrip = dv.mainStrip;
        {
            QPainter q(&mainStrip);
            QList<QRect> k;
            // Strip keys come from layout-header rectangles, rounded to the nearest pixel, not
            // from a hot-spot table.
            for (const StripKey& s : kDvdMainStripKeys)
                k << px(s.rect);
            outlineKeys(q, k, false);
        }
        p.drawImage(10, 50, mainStrip);
        QImage settingsStrip = dv.settingsStrip;
        {
            QPainter q(&settingsStrip);
            QList<QRect> k;
            for (const StripKey& s : kDvdSettingsStripKeys)
                k << px(s.rect);
            outlineKeys(q, k, false);
        }
        p.drawImage(10, 90, settingsStrip);
        p.drawImage(10, 130, dv.fullScreenBar);
        QImage panel = sp.settingsPanel;
        {
            QPainter q(&panel);
            // The title strip is drawn at its layout place over the panel, as the window lays it.
            q.drawImage(px(kSettingsTitleStrip).topLeft(), sp.settingsTitle);
            labelText(q, px(kSettingsTabSettings), QStringLiteral("设置"), Qt::black);
            labelText(q, px(kSettingsTabAdvert), QStringLiteral("精彩点播"), QColor(255, 128, 0));
            labelText(q, px(kSettingsSegmentStart), QStringLiteral("起点"), Qt::black);
            labelText(q, px(kSettingsSegmentEnd), QStringLiteral("终点"), Qt::black);
            labelText(q, px(kSettingsSegmentLoop), QStringLiteral("循环"), Qt::black);
            const QRect info = px(kSettingsInfoLine);
            labelText(q, info.topLeft(), QStringLiteral("Duration:   00:00    01:15"), Qt::white);
            labelText(q, info.topLeft() + QPoint(0, 16), QStringLiteral("holiday_film.avi"), Qt::white);
            labelText(q, px(kSettingsSegmentTimes).topLeft(), QStringLiteral("00:10"), Qt::white);
            labelText(q, px(kSettingsSegmentTimes).topLeft() + QPoint(0, 14), QStringLiteral("00:40"),
                      Qt::white);
        }
        p.drawImage(10, 190, panel);
        p.drawImage(420, 190, sp.discStrip);
        p.drawImage(420, 230, dv.discStrip);
        p.end();
        out.save(sheet, QStringLiteral("preview_strips.png"));
    }
}

// Live parts of the control window must not lie on keys (the volume area holds its bars by design,
// the extension panel covers the digit pad by design).
void checkLayout(Output& out) {
    // These are the control window's live areas, in pixels rounded to the nearest pixel.
    QList<QPair<QString, QRect>> places = {
        {QStringLiteral("disc area"), px(kControlDiscArea)},
        {QStringLiteral("marquee"), px(kControlMarqueeArea)},
        {QStringLiteral("playing indicator"), px(kControlPlayingIndicator)},
        {QStringLiteral("loop indicator"), px(kControlLoopIndicator)},
        {QStringLiteral("segment indicator"), px(kControlSegmentIndicator)},
        {QStringLiteral("seek bar"), px(kControlSeekBar)},
    };
    // Every place is tested against every table entry, and each overlapping pair adds its own
    // problem. The drawing still goes on, but the exit status becomes 1.
    for (const auto& place : places)
        for (int i = 0; i < kControlWindowEntryCount; ++i) {
            const QRect key = tableEntry(kControlWindowList1, kControlWindowList2, kControlWindowList3,
                                         kControlWindowList4, i);
            if (place.second.intersects(key))
                out.problem(QStringLiteral("control window: %1 overlaps entry %2").arg(place.first).arg(i));
        }
}

} // namespace

int main(int argc, char** argv) {
    // Selects the offscreen platform so the tool runs without a display. A platform already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // removeAll strips every "--preview", so the first argument left over is the skins directory.
    // Any further arguments are ignored.
    const bool preview = args.removeAll(QStringLiteral("--preview")) > 0;
    Output out;
    out.root = args.isEmpty() ? QStringLiteral(VELTO_SKINS_SOURCE_DIR) : args.first();
    // Creates the output root, and any missing parent folders, before anything is saved into it.
    QDir().mkpath(out.root);

    // The layout check runs first, but its problems do not stop the drawing; every picture is
    // still drawn and saved.
    checkLayout(out);
    const SkinplayerPictures sp = makeSkinplayer(out);
    const DvdplayerPictures dv = makeDvdplayer(out);
    if (preview)
        writePreviews(out, sp, dv);

    // Each saved path is listed on standard output, and each problem on standard error with the
    // program's name in front.
    QTextStream cout(stdout);
    for (const QString& w : out.written)
        cout << w << '\n';
    QTextStream cerr(stderr);
    for (const QString& problem : out.problems)
        cerr << "make_skins: " << problem << '\n';
    // Exits with 1 if any check or save recorded a problem, otherwise with 0.
    return out.problems.isEmpty() ? 0 : 1;
}
