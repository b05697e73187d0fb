/*
 * Builds and drives the settings panel. The constructor lays out the skin, the tabs, both pages,
 * the segment labels and the information line. Every label it creates is registered by design name
 * in labels_ and routed through eventFilter. Mouse moves become hoverSkin, hoverTitleStrip or
 * hoverLabel, which recolour the tabs and commands, show one window-key frame and install or
 * remove the drag handle. Left-button releases become clickLabel, which switches pages, drives
 * SegmentPlay or presses a window key. Check box clicks go through onCheckClicked to applyValue,
 * and SegmentPlay's textsChanged refreshes the segment labels through showSegmentTexts.
 */
#include "skinplayer/windows/settings_panel.h"

#include "core/skin/skin_paths.h"
#include "core/text/twips.h"
#include "core/windows/drag_handle.h"
#include "skinplayer/engine/cd_device.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/outline_shape.h"
#include "skins/tables/skin_layout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTextBrowser>

namespace velto {

namespace {

// The groups of mutually exclusive boxes; onCheckClicked compares these to untick the other
// members of a group.
enum class Group { Speed, Sound, Channels, Scrolling, Strip };

// One table row per check box; the table's index is what each box's click handler passes to
// onCheckClicked.
struct CheckBoxSpec {
    const char* name;
    const char* caption;
    Group group;
    bool tickedAtLoad;
    int frame; // 0 top (speed, sound), 1 middle (channels), 2 bottom (title text)
    QPoint at; // pixels inside the frame
};

// Every box of the settings page, in the order of the page.
const CheckBoxSpec kCheckBoxes[] = {
    {"Check2", "慢动作 1", Group::Speed, false, 0, {8, 4}},
    {"Check3", "慢动作 2", Group::Speed, false, 0, {96, 4}},
    {"Check1", "2 倍速", Group::Speed, false, 0, {184, 4}},
    {"Check4", "正常播放", Group::Speed, true, 0, {264, 4}},
    {"Check11", "正常", Group::Sound, true, 0, {8, 26}},
    {"Check10", "静音", Group::Sound, false, 0, {96, 26}},
    {"Check5", "拆分1/2", Group::Channels, false, 1, {8, 6}},
    {"Check6", "声道合并  ", Group::Channels, true, 1, {136, 6}},
    {"Check7", "拆分1/2", Group::Channels, false, 1, {264, 6}},
    {"Check8", "字幕开", Group::Scrolling, true, 2, {8, 4}},
    {"Check9", "字幕关", Group::Scrolling, false, 2, {96, 4}},
    {"Check18", "显示字幕", Group::Strip, true, 2, {8, 26}},
    {"Check17", "隐藏字幕", Group::Strip, false, 2, {96, 26}},
};
// Derived from the table, so adding a row needs no other count to change.
constexpr int kCheckBoxCount = int(std::size(kCheckBoxes));

// Converts each edge and size separately, so a rect is rounded per field rather than by its right
// and bottom edges.
QRect pixels(const skins::TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

// The labels the hover colours: the two page tabs and the three segment commands.
const char* const kHoverLabels[] = {"Label1", "Label2", "Label8", "Label9", "Label10"};

// Background of the settings page, shown behind its frames and check boxes.
const QColor kPageColor(238, 240, 243);

// Sets only the WindowText role of a copy of the label's palette, leaving its other colours as
// they were.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

} // namespace

SettingsPanel::SettingsPanel(PlayerEngine& engine, CdDevice& cd, ControlState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), engine_(engine), cd_(cd), state_(state),
      segment_(engine, state) {
    // The design names set here and on children are the keys the lookups and the click and hover
    // dispatch go by.
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("设置窗口"));
    setFixedSize(pixels(skins::kSettingsPanel).size());

    // The build order matters: skin_ is created first so later siblings stack above it, and
    // paintLabels below looks up labels that only exist once every build step has run.
    buildSkin();
    buildSettingsPage();
    buildAdvertPage();
    buildSegmentAndInformation();
    // The design colours: black tabs and commands, the advertisement tab in orange.
    paintLabels(QString());
    // Any later paintLabels call, as on the first hover, repaints Label2 black or in the hover
    // colour, so this colour lasts only until then.
    setTextColor(labels_.value(QStringLiteral("Label2")), colorFromBgr(kAdvertTabBgr));

    // Load: centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Example: a 1920x1080 screen at the origin and a 400x300 panel give a position of (760,
        // 390).
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

SettingsPanel::~SettingsPanel() = default;

QLabel* SettingsPanel::addLabel(QWidget* parent, const char* name, const QString& text, int xTwips,
                                int yTwips) {
    // Each label is a child of the given parent and is owned and deleted by it through Qt's parent
    // chain.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    label->move(twipsToPixels(xTwips), twipsToPixels(yTwips));
    // Sized after the font is set, so the label fits the 12-pixel text.
    label->adjustSize();
    // Tracking makes MouseMove arrive without a button held, which the hover handling needs.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    // Keyed by object name; a repeated name would replace the earlier entry, so each design name
    // must be unique.
    labels_.insert(label->objectName(), label);
    return label;
}

void SettingsPanel::buildSkin() {
    skin_ = new QLabel(this);
    skin_->setObjectName(QStringLiteral("Picture1"));
    skin_->setGeometry(rect());
    // A missing or unreadable file gives a null pixmap, which selects the plain face below.
    const QPixmap picture(skinFile(QStringLiteral("skinplayer/settings_panel.png")));
    if (picture.isNull()) {
        // Without the picture a plain face keeps every control usable.
        skin_->setAutoFillBackground(true);
        QPalette p = skin_->palette();
        p.setColor(QPalette::Window, QColor(120, 124, 132));
        skin_->setPalette(p);
    } else {
        skin_->setPixmap(picture);
    }
    skin_->setMouseTracking(true);
    skin_->installEventFilter(this);

    titleStrip_ = new QLabel(this);
    titleStrip_->setObjectName(QStringLiteral("Picture3"));
    titleStrip_->setGeometry(pixels(skins::kSettingsTitleStrip));
    titleStrip_->setPixmap(QPixmap(skinFile(QStringLiteral("skinplayer/settings_title.png"))));
    titleStrip_->setCursor(Qt::SizeAllCursor);
    titleStrip_->setMouseTracking(true);
    titleStrip_->installEventFilter(this);
    // The handle is attached to the title strip; it is installed or removed by the hover methods.
    drag_ = new DragHandle(titleStrip_);

    // Each window key is a transparent label carrying only a tooltip; its outline frame covers the
    // same rect and stays hidden until hoverLabel shows it.
    auto windowKey = [this](const char* name, const char* tip, const skins::TwipsRect& place) {
        auto* key = new QLabel(this);
        key->setObjectName(QString::fromLatin1(name));
        key->setToolTip(QString::fromUtf8(tip));
        key->setGeometry(pixels(place));
        key->setMouseTracking(true);
        key->installEventFilter(this);
        // Registered in labels_ so the filter's click and hover dispatch reach the key by its
        // design name.
        labels_.insert(key->objectName(), key);
        auto* frame = new OutlineShape(OutlineShape::Kind::Rectangle, colorFromBgr(kKeyFrameBgr), this);
        frame->setGeometry(key->geometry());
        frame->hide();
        return frame;
    };
    minimiseFrame_ = windowKey("Label33", "最小化", skins::kSettingsMinimiseKey);
    minimiseFrame_->setObjectName(QStringLiteral("Shape1"));
    closeFrame_ = windowKey("Label43", "关闭", skins::kSettingsCloseKey);
    closeFrame_->setObjectName(QStringLiteral("Shape2"));

    addLabel(this, "Label1", QStringLiteral("设置"), skins::kSettingsTabSettings.x,
             skins::kSettingsTabSettings.y);
    addLabel(this, "Label2", QStringLiteral("精彩点播"), skins::kSettingsTabAdvert.x,
             skins::kSettingsTabAdvert.y);
}

void SettingsPanel::buildSettingsPage() {
    settingsPage_ = new QWidget(this);
    settingsPage_->setObjectName(QStringLiteral("Picture2"));
    settingsPage_->setGeometry(pixels(skins::kSettingsPage));
    settingsPage_->setAutoFillBackground(true);
    QPalette p = settingsPage_->palette();
    p.setColor(QPalette::Window, kPageColor);
    settingsPage_->setPalette(p);

    // Three frames: speed and sound, channels, title text.
    const int width = settingsPage_->width() - 12;
    // Frames are inset 6 px on each side and stacked with 6 px gaps: y from 6 to 56, 62 to 92 and
    // 98 to 148.
    const QRect frames[] = {{6, 6, width, 50}, {6, 62, width, 30}, {6, 98, width, 50}};
    QFrame* frameWidgets[3] = {};
    for (int i = 0; i < 3; ++i) {
        frameWidgets[i] = new QFrame(settingsPage_);
        frameWidgets[i]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        frameWidgets[i]->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frameWidgets[i]->setGeometry(frames[i]);
    }
    for (int i = 0; i < kCheckBoxCount; ++i) {
        const CheckBoxSpec& spec = kCheckBoxes[i];
        // Each box sits in the frame its row names, and its position is relative to that frame.
        auto* box = new QCheckBox(QString::fromUtf8(spec.caption), frameWidgets[spec.frame]);
        box->setObjectName(QString::fromLatin1(spec.name));
        // setChecked does not emit clicked, so the initial ticks apply nothing to the engine.
        box->setChecked(spec.tickedAtLoad);
        box->move(spec.at);
        box->adjustSize();
        checks_.insert(box->objectName(), box);
        // The table index is captured per box; clicked fires only on user clicks and not on the
        // setChecked calls in onCheckClicked, so unticking the others cannot recurse.
        connect(box, &QCheckBox::clicked, this, [this, i](bool ticked) { onCheckClicked(i, ticked); });
    }
}

void SettingsPanel::buildAdvertPage() {
    advertPage_ = new QFrame(this);
    advertPage_->setObjectName(QStringLiteral("Picture10"));
    advertPage_->setGeometry(pixels(skins::kSettingsPage));
    // Starts hidden, so the settings page is the one shown at load.
    advertPage_->hide();

    // The page is the skin's own local file: no network, no context menu, no keyboard shortcuts.
    web_ = new QTextBrowser(advertPage_);
    web_->setObjectName(QStringLiteral("Web"));
    web_->setGeometry(advertPage_->rect());
    web_->setFrameStyle(QFrame::NoFrame);
    // With both link options off, a clicked link does not navigate the browser away from the local
    // page.
    web_->setOpenLinks(false);
    web_->setOpenExternalLinks(false);
    web_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    web_->setFocusPolicy(Qt::NoFocus);
    web_->setContextMenuPolicy(Qt::NoContextMenu);
    web_->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    web_->installEventFilter(this);
    // Filtered on both the browser and its viewport because key events reach the browser while
    // mouse and context-menu events reach the viewport.
    web_->viewport()->installEventFilter(this);
    web_->setSource(QUrl::fromLocalFile(skinFile(kAdvertPage)));
}

void SettingsPanel::buildSegmentAndInformation() {
    addLabel(this, "Label8", QStringLiteral("起点"), skins::kSettingsSegmentStart.x,
             skins::kSettingsSegmentStart.y);
    addLabel(this, "Label9", QStringLiteral("终点"), skins::kSettingsSegmentEnd.x,
             skins::kSettingsSegmentEnd.y);
    addLabel(this, "Label10", SegmentPlay::kLoopOffCaption, skins::kSettingsSegmentLoop.x,
             skins::kSettingsSegmentLoop.y);

    const skins::TwipsRect& info = skins::kSettingsInfoLine;
    // Label20 is the caption, Label21 gets the CD elapsed text and Label22 the file elapsed text
    // (see showInformation); Label19 takes the title.
    for (QLabel* l : {addLabel(this, "Label20", QStringLiteral("Duration:"), info.left, info.top),
                      addLabel(this, "Label21", QStringLiteral("00:00"), 2520, 4455),
                      addLabel(this, "Label22", QStringLiteral("00:00"), 3600, 4455),
                      addLabel(this, "Label19", QString(), info.left, 4680)})
        setTextColor(l, Qt::white);
    // A fixed size keeps long titles from growing the label past its design area.
    labels_.value(QStringLiteral("Label19"))->setFixedSize(twipsToPixels(3015), twipsToPixels(375));

    const skins::TwipsRect& times = skins::kSettingsSegmentTimes;
    for (QLabel* l : {addLabel(this, "Label17", segment_.startText(), times.left, times.top),
                      addLabel(this, "Label16", segment_.endText(), times.left, 4700)})
        setTextColor(l, QColor(170, 205, 255));
    // The start position itself is kept, not shown.
    addLabel(this, "Label15", QString(), times.left, times.top)->hide();

    // Without this connection the segment labels would keep their initial texts.
    connect(&segment_, &SegmentPlay::textsChanged, this, &SettingsPanel::showSegmentTexts);
}

void SettingsPanel::showSegmentTexts() {
    labels_.value(QStringLiteral("Label17"))->setText(segment_.startText());
    labels_.value(QStringLiteral("Label16"))->setText(segment_.endText());
    labels_.value(QStringLiteral("Label15"))->setText(segment_.startPosition());
    QLabel* loop = labels_.value(QStringLiteral("Label10"));
    loop->setText(segment_.loopCaption());
    // Resized because the caption switches between the two loop captions.
    loop->adjustSize();
}

void SettingsPanel::showInformation(const QString& title, const QString& elapsed, const QString& cdElapsed) {
    // Plain copies: nothing here refreshes them later.
    labels_.value(QStringLiteral("Label19"))->setText(title);
    labels_.value(QStringLiteral("Label22"))->setText(elapsed);
    labels_.value(QStringLiteral("Label21"))->setText(cdElapsed);
}

void SettingsPanel::onCheckClicked(int index, bool ticked) {
    const CheckBoxSpec& spec = kCheckBoxes[index];
    if (ticked) {
        // Runs only for a tick; unticking a box leaves the rest of its group untouched.
        for (int other = 0; other < kCheckBoxCount; ++other)
            if (other != index && kCheckBoxes[other].group == spec.group)
                checks_.value(QString::fromLatin1(kCheckBoxes[other].name))->setChecked(false);
    }
    // Applied whether the click ticked or unticked the box.
    applyValue(QString::fromLatin1(spec.name));
}

// Names not listed here change nothing.
void SettingsPanel::applyValue(const QString& name) {
    if (name == QLatin1String("Check2")) {
        engine_.setRate(0.8);
    } else if (name == QLatin1String("Check3")) {
        engine_.setRate(0.5);
    } else if (name == QLatin1String("Check1")) {
        engine_.setRate(2.0);
    } else if (name == QLatin1String("Check4")) {
        engine_.setRate(1.0);
    } else if (name == QLatin1String("Check11")) {
        engine_.setMute(false);
        // Sound settings go to both the file engine and the CD device, so muting holds whichever
        // source is playing.
        cd_.setSilent(false);
    } else if (name == QLatin1String("Check10")) {
        engine_.setMute(true);
        cd_.setSilent(true);
    } else if (name == QLatin1String("Check5")) {
        engine_.setBalance(kLeftBalance);
    } else if (name == QLatin1String("Check6")) {
        engine_.setBalance(0);
    } else if (name == QLatin1String("Check7")) {
        engine_.setBalance(kRightBalance);
    } else if (name == QLatin1String("Check8")) {
        state_.setMarqueeOn(QStringLiteral("1"));
    } else if (name == QLatin1String("Check9")) {
        state_.setMarqueeOn(QStringLiteral("2"));
        // Turning scrolling off also puts the title back at its left position.
        state_.placeTitleAtLeft();
    } else if (name == QLatin1String("Check18")) {
        state_.setTitleStripVisible(true);
    } else if (name == QLatin1String("Check17")) {
        state_.setTitleStripVisible(false);
    }
}

void SettingsPanel::paintLabels(const QString& hovered) {
    for (const char* name : kHoverLabels) {
        QLabel* label = labels_.value(QString::fromLatin1(name));
        // An empty name matches none of the labels, so every hover label turns black.
        setTextColor(label, hovered == QLatin1String(name) ? colorFromBgr(kHoverTextBgr) : QColor(Qt::black));
    }
}

void SettingsPanel::hoverLabel(const QString& name) {
    if (name == QLatin1String("Label33")) {
        minimiseFrame_->show();
        closeFrame_->hide();
    } else if (name == QLatin1String("Label43")) {
        closeFrame_->show();
        minimiseFrame_->hide();
    } else {
        // Moves over other labels, such as the information line, match no name here and leave the
        // colours as they are.
        for (const char* hoverName : kHoverLabels)
            if (name == QLatin1String(hoverName))
                paintLabels(name);
    }
}

void SettingsPanel::hoverSkin() {
    paintLabels(QString());
    minimiseFrame_->hide();
    closeFrame_->hide();
    // Leaving the title strip for the skin removes the drag handle, so dragging only works while
    // the mouse has last moved over the strip.
    drag_->remove();
}

void SettingsPanel::hoverTitleStrip() {
    paintLabels(QString());
    minimiseFrame_->hide();
    closeFrame_->hide();
    // Pairs with hoverSkin: this is the only place the handle is installed.
    drag_->install();
}

bool SettingsPanel::dragInstalled() const {
    return drag_->isInstalled();
}

void SettingsPanel::clickLabel(const QString& name) {
    // Names other than these are ignored.
    if (name == QLatin1String("Label1"))
        showPage(true);
    else if (name == QLatin1String("Label2"))
        showPage(false);
    else if (name == QLatin1String("Label8"))
        segment_.setStart();
    else if (name == QLatin1String("Label9"))
        segment_.setEnd();
    else if (name == QLatin1String("Label10"))
        segment_.toggleLoop();
    else if (name == QLatin1String("Label33"))
        minimiseKey();
    else if (name == QLatin1String("Label43"))
        closeKey();
}

void SettingsPanel::showPage(bool settings) {
    if (settings) {
        settingsPage_->show();
        advertPage_->hide();
    } else {
        // The advertisement page's geometry is reset and it is raised each time it is shown,
        // putting it back in place and above its siblings.
        advertPage_->setGeometry(pixels(skins::kSettingsPage));
        advertPage_->show();
        advertPage_->raise();
        settingsPage_->hide();
    }
}

void SettingsPanel::minimiseKey() {
    showMinimized();
}

void SettingsPanel::closeKey() {
    // A running loop keeps playing with the panel out of sight.
    if (segment_.isRunning())
        hide();
    else
        emit unloadRequested();
}

void SettingsPanel::closeEvent(QCloseEvent* event) {
    // A close from the desktop (the panel has no caption of its own) does what the close key does.
    if (event->spontaneous()) {
        // Ignoring the event keeps Qt from closing the panel so that closeKey decides between
        // hiding and unloading; a close() from code is not spontaneous and closes normally.
        event->ignore();
        closeKey();
        return;
    }
    QWidget::closeEvent(event);
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The web_ test keeps web_->viewport() from being dereferenced for events that arrive before
    // buildAdvertPage has created the browser.
    if (web_ && (watched == web_ || watched == web_->viewport())) {
        // The page takes no keyboard shortcut and offers no context menu.
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride ||
            type == QEvent::ContextMenu)
            return true;
        // Other browser events go on untouched.
        return QWidget::eventFilter(watched, event);
    }
    if (type == QEvent::MouseMove) {
        if (watched == skin_) {
            hoverSkin();
        } else if (watched == titleStrip_) {
            // While the strip is being dragged by hand, moves are not treated as hovers.
            if (!drag_->isDraggingByHand())
                hoverTitleStrip();
        } else if (auto* label = qobject_cast<QLabel*>(watched)) {
            hoverLabel(label->objectName());
        }
        // Returning false lets the watched widget still receive the move.
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        // skin_ and titleStrip_ are labels too, so they are excluded by name. A release outside
        // the label's rect, after the mouse was dragged off, is not a click.
        if (label && label != skin_ && label != titleStrip_ && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            clickLabel(label->objectName());
            // The release is consumed once it has been handled as a click.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velto
