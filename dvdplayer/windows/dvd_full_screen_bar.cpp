/*
 * Builds the full-screen bar's widgets on a button-strip face and wires each main-strip key to its
 * catalogue command, with the bar as source. It also acts as the slide logic's port: the slide
 * calls place and the timer hooks, while the 1 ms hide timer feeds it the pointer position. The
 * volume label and its black holder are watched through this object's event filter, which
 * recolours the label and launches the mixer. The time label and return picture change only
 * through their setters.
 */
#include "dvdplayer/windows/dvd_full_screen_bar.h"

#include "core/platform/launcher.h"
#include "core/skin/skin_paths.h"
#include "core/text/twips.h"
#include "core/windows/topmost.h"
#include "dvdplayer/windows/dvd_button_strip.h"
#include "dvdplayer/windows/dvd_strip_keys.h"
#include "skins/tables/skin_layout.h"

#include <QCursor>
#include <QMouseEvent>

namespace velto {

namespace {

// Each edge and size of the twips rectangle is converted separately, so width and height are
// rounded on their own rather than derived from converted right and bottom edges.
QRect pixels(const skins::TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

// The palette is fetched by value, so the new text colour applies only once it is set back on the
// label.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

constexpr int kLabelPixelSize = 12;

} // namespace

// Tool keeps the bar out of the task bar. Together with WindowDoesNotAcceptFocus and
// WA_ShowWithoutActivating, it lets the bar appear without taking the focus from the window that
// has it.
DvdFullScreenBar::DvdFullScreenBar(DvdCommands& commands, const QRect& screen, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      slide_(*this), launchMixer_([] { return launchFirstAvailable(volumeMixerCandidates()); }) {
    setObjectName(QStringLiteral("Form20"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    // 1. At the corner with no size until it is placed.
    setGeometry(0, 0, 0, 0);

    // The face: the bar artwork, background of every button.
    face_ =
        new DvdButtonStrip(QStringLiteral("picFrame"), QStringLiteral("dvdplayer/fullscreen_bar.png"), this);
    face_->move(0, 0);
    // The face's background signal drives backgroundHovered, which tells the slide and resets
    // outlines and label colour.
    connect(face_, &DvdButtonStrip::backgroundHovered, this, &DvdFullScreenBar::backgroundHovered);

    // The volume label on its black holder.
    volumeHolder_ = new QWidget(face_);
    volumeHolder_->setObjectName(QStringLiteral("Picture1"));
    volumeHolder_->setGeometry(pixels(skins::kDvdFullScreenBarVolumeHolder));
    volumeHolder_->setAutoFillBackground(true);
    // The holder reuses the black palette built for the bar, so it shows black behind the label.
    volumeHolder_->setPalette(p);
    // Mouse tracking delivers move events without a button held, and the filter turns those moves
    // into colour changes.
    volumeHolder_->setMouseTracking(true);
    volumeHolder_->installEventFilter(this);
    volumeLabel_ = new QLabel(QStringLiteral("音量控制"), volumeHolder_);
    volumeLabel_->setObjectName(QStringLiteral("Label1"));
    QFont f = volumeLabel_->font();
    f.setPixelSize(kLabelPixelSize);
    volumeLabel_->setFont(f);
    volumeLabel_->move(twipsToPixels(120), twipsToPixels(120));
    volumeLabel_->adjustSize();
    volumeLabel_->setMouseTracking(true);
    volumeLabel_->installEventFilter(this);
    setTextColor(volumeLabel_, kLabelColor);

    // The elapsed time.
    time_ = new QLabel(QStringLiteral("00:00:00"), face_);
    time_->setObjectName(QStringLiteral("Label18"));
    // The time label shares the volume label's 12-pixel font.
    time_->setFont(f);
    time_->setAttribute(Qt::WA_TranslucentBackground);
    time_->move(twipsToPixels(skins::kDvdFullScreenBarTimeLabel.x),
                twipsToPixels(skins::kDvdFullScreenBarTimeLabel.y));
    time_->adjustSize();
    setTextColor(time_, kLabelColor);

    // The 18 buttons, their outlines, and the return picture over "菜单" sharing its outline.
    for (const skins::StripKey& key : skins::kDvdMainStripKeys) {
        const QString name = QString::fromLatin1(key.name);
        // Label39 gets its own tooltip; every other key takes the table's UTF-8 tooltip.
        const QString tip =
            name == QLatin1String("Label39") ? QStringLiteral("关闭 Lunard") : QString::fromUtf8(key.tooltip);
        QWidget* button = face_->addLabelButton(name, tip, pixels(key.rect));
        DvdButtonFrame* frame = nullptr;
        // When several outlines name this key, the last one wins; a key with no outline is added
        // with a null frame.
        for (const DvdKeyOutline& outline : kDvdMainKeyOutlines) {
            if (name == QLatin1String(outline.key))
                frame = face_->addFrame(QString::fromLatin1(outline.frame), dvdMainKeyOutlinePixels(name));
        }
        // Fast forward's outline turns white only after the command.
        const auto order = name == QLatin1String("Label6") ? DvdButtonStrip::Order::RunThenRestore
                                                           : DvdButtonStrip::Order::RestoreThenRun;
        face_->addButton(button, frame, dvdKeyCommand(commands, name, DvdSource::Bar), order);
    }
    // Created after the buttons, the picture is a later sibling and so is stacked above them. It
    // borrows the frame named Shape9 from the face, and findChild yields null if no key added one.
    return_ = new QLabel(face_);
    return_->setObjectName(QStringLiteral("Picture7"));
    return_->setGeometry(pixels(skins::kDvdStripReturn));
    return_->setPixmap(QPixmap(skinFile(QStringLiteral("dvdplayer/return_strip.png"))));
    return_->setToolTip(QStringLiteral("菜单"));
    return_->hide();
    face_->addButton(return_, face_->findChild<DvdButtonFrame*>(QStringLiteral("Shape9")),
                     dvdKeyCommand(commands, QStringLiteral("Picture7"), DvdSource::Bar));

    hideTimer_.setObjectName(QStringLiteral("tmrHide"));
    // A 1 ms interval has the slide check the pointer almost continuously while the bar is shown.
    hideTimer_.setInterval(kHideIntervalMs);
    connect(&hideTimer_, &QTimer::timeout, this, [this] {
        // A hidden bar (windowed modes) has nothing to slide away: polling the pointer every millisecond
        // there only costs CPU. Opening the bar starts the timer again.
        if (isHidden()) {
            hideTimer_.stop();
            return;
        }
        hideTickAt(QCursor::pos());
    });

    // 2.-4. Parked at the top edge; the hide timer runs from here on.
    slide_.create(screen);
}

DvdFullScreenBar::~DvdFullScreenBar() {
    hideTimer_.stop();
}

void DvdFullScreenBar::setElapsedText(const QString& text) {
    // Equal text returns early and skips the relabel; otherwise adjustSize refits the label to the
    // new text's width.
    if (time_->text() == text)
        return;
    time_->setText(text);
    time_->adjustSize();
}

QString DvdFullScreenBar::elapsedText() const {
    return time_->text();
}

void DvdFullScreenBar::setReturnPictureVisible(bool visible) {
    return_->setVisible(visible);
    // Raising on show puts the picture back above any sibling raised since, so it covers the 菜单
    // button.
    if (visible)
        return_->raise();
}

bool DvdFullScreenBar::isReturnPictureVisible() const {
    // isHidden reads the picture's own flag, so this reports true after
    // setReturnPictureVisible(true) even while the bar window itself is hidden; isVisible would
    // not.
    return !return_->isHidden();
}

void DvdFullScreenBar::clickVolumeLabel() {
    // An empty launcher makes the click do nothing, and the launcher's bool result is discarded.
    if (launchMixer_)
        launchMixer_(); // a mixer that is missing or fails to start is no error for the user
}

QRect DvdFullScreenBar::buttonGlobalRect(const QString& name) const {
    // Only direct children of the face are searched, so names inside the volume holder give an
    // empty rect. The button's pos is in face coordinates, hence the mapping through the face.
    const QWidget* button = face_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (!button)
        return {};
    return QRect(face_->mapToGlobal(button->pos()), button->size());
}

void DvdFullScreenBar::hideTickAt(const QPoint& pointer) {
    slide_.hideTick(pointer);
}

void DvdFullScreenBar::backgroundHovered() {
    // The slide hears of the pointer first; then the outlines are hidden and the volume label gets
    // its plain colour back.
    slide_.pointerOverBackground();
    face_->hideFrames();
    setVolumeLabelColor(kLabelColor);
}

void DvdFullScreenBar::place(const DvdBarSlide::Placement& placement) {
    setGeometry(placement.rect);
    // A hidden window gets its resize event only when shown: the face follows the bar's size at once.
    face_->setGeometry(0, 0, placement.rect.width(), placement.rect.height());
    // Raise runs only for a bar that is already visible; a hidden bar just gets the topmost flag.
    if (placement.topmost) {
        setTopmost(this, true);
        if (isVisible())
            raise();
    }
    if (placement.show)
        show();
}

void DvdFullScreenBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Keeps the face covering the whole bar on every later resize, as place does directly for
    // hidden bars.
    face_->setGeometry(0, 0, width(), height());
}

void DvdFullScreenBar::setVolumeLabelColor(const QColor& color) {
    setTextColor(volumeLabel_, color);
}

bool DvdFullScreenBar::eventFilter(QObject* watched, QEvent* event) {
    // Presses, releases and moves on the label are all consumed. A release counts as a click only
    // for the left button with the pointer still inside the label, so dragging off cancels it.
    if (watched == volumeLabel_) {
        if (event->type() == QEvent::MouseMove) {
            setVolumeLabelColor(kLabelHotColor);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                volumeLabel_->rect().contains(mouse->position().toPoint()))
                clickVolumeLabel();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress)
            return true;
    } else if (watched == volumeHolder_ && event->type() == QEvent::MouseMove) {
        setVolumeLabelColor(kLabelColor);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto
