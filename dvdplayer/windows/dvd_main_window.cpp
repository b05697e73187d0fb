/*
 * Builds the skinned DVD main window from its skin tables and pictures and keeps its information
 * panel current. The constructor reads the shape picture, builds the skin surface with its
 * hot-spot table and volume knob, takes the engine's picture widget into the window, then lays out
 * the labels, marks, turning disc, return picture and drag areas; later widgets stack above
 * earlier ones. The refresh timer is only set up here. Each tick reads the engine's texts and
 * numbers into the labels, turns the disc and sends the elapsed text out through
 * elapsedTextWritten. The destructor takes the engine's widget out of the window before Qt deletes
 * the window's children.
 */
#include "dvdplayer/windows/dvd_main_window.h"

#include "core/skin/hot_spot_table.h"
#include "core/skin/region_builder.h"
#include "core/skin/skin_paths.h"
#include "core/skin/skin_surface.h"
#include "core/skin/volume_staircase.h"
#include "core/text/twips.h"
#include "core/windows/drag_handle.h"
#include "dvdplayer/engine/dvd_engine.h"
#include "skins/tables/dvd_main_table.h"
#include "skins/tables/skin_layout.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace velto {

namespace {

// Converts each field of a twips rectangle to pixels separately, for widget geometry.
QRect pixels(const skins::TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

// Keeps the rectangle in twips, unconverted, because the engine's display rectangle is given in
// twips.
QRect twipsRect(const skins::TwipsRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// Turns a fixed table of UTF-8 C strings into a QStringList in table order, for the hot-spot table
// and its tooltips.
template <std::size_t N> QStringList listTexts(const std::array<const char*, N>& texts) {
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// The value holds blue in its high byte and red in its low byte, so 0x00112233 gives red 0x33,
// green 0x22 and blue 0x11; bits above 23 are ignored.
QColor colorFromBgr(unsigned bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Auto-fill must be on, or the palette's Window colour is never painted behind the widget.
void fillWith(QWidget* widget, const QColor& color) {
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    widget->setPalette(p);
}

// A label that shows a skin picture, or a plain patch of `fallback` when the picture cannot be read.
QLabel* makePicture(QWidget* parent, const char* name, const char* file, const QRect& place,
                    const QColor& fallback) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    const QPixmap picture(skinFile(QString::fromLatin1(file)));
    if (!picture.isNull())
        label->setPixmap(picture);
    else
        fillWith(label, fallback);
    return label;
}

// One cell of the disc strip in pixels: cell n starts at x = n * 57 in the strip picture.
constexpr int kDiscCellWidth = 57;
constexpr int kDiscCellHeight = 27;
constexpr int kLabelPixelSize = 11; // "MS Sans Serif" 8.25 on the design's screen

} // namespace

// The shape picture is read here but only applied through applySkinShape. Until then the window is
// a white rectangle sized from the skin's twips shape.
DvdMainWindow::DvdMainWindow(DvdEngine& engine, QWidget* parent) : ShapedWindow(parent), engine_(engine) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velto DVD"));
    fillWith(this, Qt::white);
    resize(twipsToPixels(skins::kDvdShape.width), twipsToPixels(skins::kDvdShape.height));

    QImageReader shapeReader(skinFile(QStringLiteral("dvdplayer/main_shape.png")));
    shape_ = shapeReader.read();

    // Build order sets stacking order: the skin surface goes in first, so the display, panel
    // labels and drag areas lie above it.
    buildSkin();
    buildDisplay();
    buildPanel();

    // The timer is configured but not started here, so ticks come only once it is started
    // elsewhere or refreshTick is called directly.
    refreshTimer_.setObjectName(QStringLiteral("Timer1"));
    refreshTimer_.setInterval(kRefreshIntervalMs);
    connect(&refreshTimer_, &QTimer::timeout, this, &DvdMainWindow::refreshTick);
}

DvdMainWindow::~DvdMainWindow() {
    refreshTimer_.stop();
    // The engine owns its picture widget and may draw into it until it is destroyed itself.
    if (QWidget* picture = display_.data()) {
        // The widget is hidden and unparented so that Qt's deletion of the window's children does
        // not destroy it. display_ is empty if the widget is already gone.
        picture->hide();
        picture->setParent(nullptr);
    }
}

void DvdMainWindow::buildSkin() {
    surface_ = new SkinSurface(this, SkinSurface::Options::dvdMain());
    surface_->setObjectName(QStringLiteral("Picture1"));
    // Builds the hot-spot table from the four parallel text lists; the same table is handed to the
    // volume knob below.
    HotSpotTable table = HotSpotTable::fromLists(
        skins::kDvdMainEntryCount, listTexts(skins::kDvdMainList1), listTexts(skins::kDvdMainList2),
        listTexts(skins::kDvdMainList3), listTexts(skins::kDvdMainList4));
    table.setToolTips(listTexts(skins::kDvdMainTooltips));
    surface_->setTable(table);
    const QPixmap normal(skinFile(QStringLiteral("dvdplayer/main_normal.png")));
    const QPixmap pressed(skinFile(QStringLiteral("dvdplayer/main_pressed.png")));
    // The surface gets both pictures; the pressed one is drawn from where a hot spot is held down.
    surface_->setPictures(normal, pressed);
    surface_->setGeometry(pixels(skins::kDvdSkin));
    // Black under the picture; without the picture a plain face keeps every key usable and visible.
    fillWith(surface_, normal.isNull() ? QColor(70, 80, 100) : QColor(Qt::black));

    // The pressed picture (only copied from) and the shape picture lie hidden under the skin.
    auto* pressedHolder = new QLabel(this);
    pressedHolder->setObjectName(QStringLiteral("Picture2"));
    pressedHolder->setPixmap(pressed);
    pressedHolder->hide();
    auto* shapeHolder = new QLabel(this);
    shapeHolder->setObjectName(QStringLiteral("Pictures1"));
    if (!shape_.isNull())
        shapeHolder->setPixmap(QPixmap::fromImage(shape_));
    shapeHolder->hide();

    // The volume knob works on the same table and pictures (its bars are entries 33..45).
    knob_ = new VolumeStaircase(VolumeVariant::dvdMain(), table, normal, pressed, this);
    // Each volume the knob asks for goes straight to engine_.setDvdVolume.
    connect(knob_, &VolumeStaircase::volumeRequested, this,
            [this](int volume) { engine_.setDvdVolume(volume); });
}

void DvdMainWindow::buildDisplay() {
    // The engine draws into its own widget; it becomes part of the window at DisplayRect.
    const QRect place = twipsRect(skins::kDvdDisplay);
    // Without an engine widget only the display rectangle is set and display_ stays empty, so
    // display() returns nullptr and the destructor has nothing to hand back.
    if (QWidget* picture = engine_.videoWidget()) {
        display_ = picture;
        picture->setParent(this);
        picture->setGeometry(pixels(skins::kDvdDisplay));
        // The engine gets the rectangle in twips, while the widget's geometry is the same place in
        // pixels.
        engine_.setDisplayRect(place);
        picture->show();
    } else {
        engine_.setDisplayRect(place);
    }

    // The curtain is created after the engine's widget, so it starts on top of it;
    // setCurtainVisible raises it again whenever it is shown.
    curtain_ = new QWidget(this);
    curtain_->setObjectName(QStringLiteral("Picture12"));
    curtain_->setGeometry(pixels(skins::kDvdCurtain));
    fillWith(curtain_, Qt::black);
}

QLabel* DvdMainWindow::makeInfoLabel(const char* name, int xTwips, int yTwips, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    // Clicks pass through the label to the skin surface and drag areas beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = label->font();
    f.setPixelSize(kLabelPixelSize);
    label->setFont(f);
    // With kLabelColorBgr at 0x00404040, red, green and blue each come out as 0x40.
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(colorFromBgr(kLabelColorBgr).name()));
    label->move(twipsToPixels(xTwips), twipsToPixels(yTwips));
    // Sizes the label to its starting text; setLabelText repeats this on each change so that
    // longer text is not clipped.
    label->adjustSize();
    return label;
}

void DvdMainWindow::buildPanel() {
    // Both time labels start at kIdleTime, so isIdle is true until a tick reads a different title
    // length.
    elapsed_ = makeInfoLabel("Label2", skins::kDvdElapsedLabel.x, skins::kDvdElapsedLabel.y, kIdleTime);
    titleLength_ =
        makeInfoLabel("Label41", skins::kDvdTitleLengthLabel.x, skins::kDvdTitleLengthLabel.y, kIdleTime);
    titleNumber_ = makeInfoLabel("Label4", skins::kDvdTitleNumberLabel.x, skins::kDvdTitleNumberLabel.y,
                                 QStringLiteral("0"));
    chapterNumber_ = makeInfoLabel("Label3", skins::kDvdChapterNumberLabel.x, skins::kDvdChapterNumberLabel.y,
                                   QStringLiteral("0"));

    const QColor markFallback(60, 60, 60);
    playMark_ =
        makePicture(this, "Image1", "dvdplayer/play_mark.png", pixels(skins::kDvdPlayMark), markFallback);
    playMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    playMark_->hide();
    pauseMark_ =
        makePicture(this, "Image2", "dvdplayer/pause_mark.png", pixels(skins::kDvdPauseMark), markFallback);
    pauseMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pauseMark_->hide();

    // The turning disc: one cell of a strip of six; hidden until the start-up shows it. It moves the window.
    disc_ = new QLabel(this);
    // The disc has no pixmap at first; a picture appears only when showSpinCell is called and the
    // strip could be read.
    disc_->setObjectName(QStringLiteral("Picture4"));
    disc_->setGeometry(pixels(skins::kDvdDiscArea));
    // If the strip cannot be read, discStrip_ stays null and showSpinCell only records the cell.
    discStrip_.load(skinFile(QStringLiteral("dvdplayer/disc_strip.png")));
    disc_->hide();
    (new DragHandle(disc_))->install();

    // The skin's return picture lies over the MENU key; a click on it leaves the disc menu.
    skinReturn_ = makePicture(this, "Picture11", "dvdplayer/return_skin.png", pixels(skins::kDvdSkinReturn),
                              QColor(Qt::black));
    skinReturn_->hide();
    // The window filters this picture's mouse events itself in eventFilter.
    skinReturn_->installEventFilter(this);

    // Transparent drag areas over the title strip and the information panel.
    auto makeDragArea = [this](const char* name, const skins::TwipsRect& place) {
        auto* area = new QWidget(this);
        area->setObjectName(QString::fromLatin1(name));
        area->setGeometry(pixels(place));
        (new DragHandle(area))->install();
        return area;
    };
    topDrag_ = makeDragArea("Label18", skins::kDvdTopDragArea);
    // This area is created after the disc, and later siblings stack above earlier ones, so without
    // the raise below it would cover the disc.
    panelDrag_ = makeDragArea("Label43", skins::kDvdPanelDragArea);
    // The disc lies inside the panel's drag area; both move the window, the disc shows on top.
    disc_->raise();
}

bool DvdMainWindow::applySkinShape() {
    // Without a shape picture nothing changes and false is returned.
    if (shape_.isNull())
        return false;
    resize(shape_.size());
    const QRegion region = regionFromPixels(shape_);
    // applyRegion's result is returned as is; update repaints the window under its new outline
    // either way.
    const bool shaped = applyRegion(region);
    update();
    return shaped;
}

void DvdMainWindow::centreOnScreen() {
    // The window's own screen is preferred and the primary screen is the fallback. With no screen
    // at all the window stays where it is.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->availableGeometry();
    // With an available area at x 0, 1920 wide, and a window 640 wide, x becomes 0 + (1920 - 640)
    // / 2 = 640. y is worked out the same way.
    move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
}

void DvdMainWindow::setHeightTwips(int twips) {
    // Only the height changes; the width and position stay, and the outline is not recut here.
    resize(width(), twipsToPixels(twips));
}

void DvdMainWindow::refreshTick() {
    // 1. The title length; 2. while it reads "00:00:00" nothing plays: the rest keeps its last values.
    setLabelText(titleLength_, engine_.titleLengthText().left(8));
    // Idle is judged from the text just written. A tick that reads 00:00:00 stops here, before the
    // elapsed label, the signal, the numbers or the disc change.
    if (isIdle())
        return;
    // 3. The elapsed time, also for the full-screen bar.
    const QString elapsed = engine_.elapsedTimeText().left(8);
    setLabelText(elapsed_, elapsed);
    emit elapsedTextWritten(elapsed);
    // 4. Chapter and title numbers.
    setLabelText(chapterNumber_, QString::number(engine_.chapterNumber()));
    setLabelText(titleNumber_, QString::number(engine_.titleNumber()));
    // 5. The disc turns one cell.
    spinFrame_ += 1;
    // The counter wraps after the last cell and also recovers from a negative value set through
    // setSpinFrame: 5 becomes 6 and then 0, and -3 becomes -2 and then 0.
    if (spinFrame_ >= kSpinCellCount || spinFrame_ < 0)
        spinFrame_ = 0;
    showSpinCell(spinFrame_);
}

bool DvdMainWindow::isIdle() const {
    // There is no separate state: idle means exactly that the title length label reads kIdleTime.
    return titleLength_->text() == kIdleTime;
}
QString DvdMainWindow::titleLengthText() const {
    return titleLength_->text();
}
QString DvdMainWindow::elapsedText() const {
    return elapsed_->text();
}
void DvdMainWindow::resetTitleLength() {
    // Goes through setLabelText, so the label is resized and isIdle becomes true at once.
    setLabelText(titleLength_, kIdleTime);
}
void DvdMainWindow::showPlayMark(bool shown) {
    playMark_->setVisible(shown);
}
void DvdMainWindow::showPauseMark(bool shown) {
    pauseMark_->setVisible(shown);
}
void DvdMainWindow::setCurtainVisible(bool visible) {
    curtain_->setVisible(visible);
    // Raised when shown so that it covers the engine's widget and anything stacked later.
    if (visible)
        curtain_->raise();
}

void DvdMainWindow::showSpinCell(int cell) {
    // Out-of-range cells are ignored and leave spinCell_ unchanged.
    if (cell < 0 || cell >= kSpinCellCount)
        return;
    spinCell_ = cell;
    if (discStrip_.isNull())
        return;
    // Cell 2 copies the 57 by 27 pixel block that starts at x = 114, y = 0 of the strip.
    disc_->setPixmap(discStrip_.copy(cell * kDiscCellWidth, 0, kDiscCellWidth, kDiscCellHeight));
}

void DvdMainWindow::setSpinningDiscVisible(bool visible) {
    disc_->setVisible(visible);
}

void DvdMainWindow::setSkinReturnPictureVisible(bool visible) {
    skinReturn_->setVisible(visible);
    if (visible)
        skinReturn_->raise();
}

bool DvdMainWindow::isSkinReturnPictureVisible() const {
    // isHidden reads only this widget's own hide flag, so it reports visible after
    // setSkinReturnPictureVisible(true) even while the window itself is not shown.
    return !skinReturn_->isHidden();
}

void DvdMainWindow::setLabelText(QLabel* label, const QString& text) {
    // Skipping equal text avoids re-laying out the label on every 90 ms tick when nothing has
    // changed.
    if (label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
}

void DvdMainWindow::closeEvent(QCloseEvent* event) {
    // The close is accepted, so Qt closes the window; the signal then lets the owner react.
    event->accept();
    emit systemCloseRequested();
}

bool DvdMainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a left release inside the picture counts, so a press dragged off the picture before
    // release does nothing. Every other event goes on to ShapedWindow's filter.
    if (watched == skinReturn_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && skinReturn_->rect().contains(mouse->position().toPoint())) {
            emit skinReturnPictureClicked();
            // Returning true consumes the release.
            return true;
        }
    }
    return ShapedWindow::eventFilter(watched, event);
}

} // namespace velto
