/*
 * Builds the panel from its picture and hands mouse input to its keys. Each key is a label whose
 * mouse events the panel's event filter takes: moving over a key shows its hover frame, and a left
 * click runs clickLoopKey or clickBookmarkKey. Moving over the panel itself hides both frames, and
 * a right-button release there asks PlayerWindows for the context menu. The length label follows
 * ControlState's lengthTextChanged signal for as long as the panel lives.
 */
#include "skinplayer/windows/extension_panel.h"

#include "core/skin/skin_paths.h"
#include "core/text/twips.h"
#include "skinplayer/app/player_windows.h"
#include "skinplayer/engine/player_engine.h"
#include "skinplayer/windows/control_state.h"
#include "skinplayer/windows/outline_shape.h"
#include "skins/tables/skin_layout.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace velto {

namespace {
// Each field is converted on its own, so the pixel width is the converted twips width, not the
// difference of two converted edges.
QRect pixels(const skins::TwipsRect& r) {
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}
} // namespace

ExtensionPanel::ExtensionPanel(ControlState& state, PlayerEngine& engine, PlayerWindows& windows,
                               QWidget* parent)
    : QWidget(parent), state_(state), engine_(engine), windows_(windows) {
    setObjectName(QStringLiteral("Picture5"));
    // Without tracking, move events would arrive only while a button is held, and the frames would
    // not follow the pointer.
    setMouseTracking(true);
    picture_.load(skinFile(QStringLiteral("skinplayer/extension_panel.png")));
    // Decided once for both keys: a picture that fails to load leaves the pixmap null, and then
    // the keys draw their own words.
    const bool drawnKeys = !picture_.isNull();

    auto makeKey = [&](const char* name, const char* word, const skins::TwipsRect& place) {
        auto* key = new QLabel(this);
        key->setObjectName(QString::fromLatin1(name));
        key->setGeometry(pixels(place));
        key->setMouseTracking(true);
        key->setCursor(Qt::PointingHandCursor);
        // The panel picture carries the keys' words; without it the keys write them themselves.
        if (!drawnKeys) {
            key->setText(QString::fromUtf8(word));
            key->setAlignment(Qt::AlignCenter);
        }
        // From here on, the key's mouse events reach eventFilter before the label sees them.
        key->installEventFilter(this);
        return key;
    };
    loopKey_ = makeKey("Label4", "循环", skins::kExtensionLoopKey);
    bookmarkKey_ = makeKey("Label6", "书签", skins::kExtensionBookmarkKey);

    auto makeFrame = [&](const char* name, const skins::TwipsRect& place) {
        // Each frame gets exactly its key's rectangle and stays hidden until a hover method shows
        // it.
        auto* frame = new OutlineShape(OutlineShape::Kind::Rectangle, colorFromBgr(kFrameColorBgr), this);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setGeometry(pixels(place));
        frame->hide();
        return frame;
    };
    loopFrame_ = makeFrame("Shape1", skins::kExtensionLoopKey);
    bookmarkFrame_ = makeFrame("Shape3", skins::kExtensionBookmarkKey);

    length_ = new QLabel(state_.lengthText(), this);
    length_->setObjectName(QStringLiteral("Label9"));
    length_->setStyleSheet(QStringLiteral("color: white;"));
    // Moves over the length label pass through to the panel, so they clear the frames like any
    // other background move.
    length_->setAttribute(Qt::WA_TransparentForMouseEvents);
    length_->move(twipsToPixels(skins::kExtensionLengthLabel.x),
                  twipsToPixels(skins::kExtensionLengthLabel.y));
    // The label is placed with move() and sits in no layout, so it must resize itself to fit each
    // new text.
    length_->adjustSize();
    // `this` as context ends the connection when the panel is destroyed.
    connect(&state_, &ControlState::lengthTextChanged, this, [this](const QString& text) {
        length_->setText(text);
        length_->adjustSize();
    });
}

void ExtensionPanel::hoverLoopKey() {
    loopFrame_->show();
    bookmarkFrame_->hide();
}

void ExtensionPanel::hoverBookmarkKey() {
    bookmarkFrame_->show();
    loopFrame_->hide();
}

void ExtensionPanel::hoverBackground() {
    loopFrame_->hide();
    bookmarkFrame_->hide();
}

void ExtensionPanel::clickLoopKey() {
    // With no file loaded the key does nothing, and the loop mode and indicator stay as they are.
    if (engine_.sourceFile().isEmpty())
        return;
    // Toggles between the two modes EndOfFileHandler knows: "2" replays the same file (indicator
    // on), "1" goes on through the play list (indicator off). Any other value is left unchanged.
    if (state_.loopMode == QLatin1String("1")) {
        state_.loopMode = QStringLiteral("2");
        state_.setIndicator(Indicator::Loop, true);
    } else if (state_.loopMode == QLatin1String("2")) {
        state_.loopMode = QStringLiteral("1");
        state_.setIndicator(Indicator::Loop, false);
    }
}

void ExtensionPanel::clickBookmarkKey(const QPoint& globalPos) {
    windows_.popupBookmarkMenu(globalPos);
}

void ExtensionPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
    else
        painter.fillRect(rect(), QColor(60, 70, 110));
}

// Moves over a key never get here because the filter consumes them, so only background moves clear
// the frames.
void ExtensionPanel::mouseMoveEvent(QMouseEvent*) {
    hoverBackground();
}

void ExtensionPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        windows_.popupContextMenu(event->globalPosition().toPoint());
}

bool ExtensionPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the two keys are handled; events for any other watched object keep their normal
    // handling.
    if (watched != loopKey_ && watched != bookmarkKey_)
        return QWidget::eventFilter(watched, event);
    const bool loop = watched == loopKey_;
    switch (event->type()) {
    case QEvent::MouseMove:
        loop ? hoverLoopKey() : hoverBookmarkKey();
        return true;
    case QEvent::MouseButtonPress:
        // The press is swallowed so that the label does nothing with it; the release alone decides
        // the click.
        return true;
    case QEvent::MouseButtonRelease: {
        // A label's click: a left press and release over the key.
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* key = static_cast<QWidget*>(watched);
        // A press that is dragged off the key and released outside it is no click. The release is
        // consumed either way.
        if (mouse->button() == Qt::LeftButton && key->rect().contains(mouse->position().toPoint())) {
            if (loop)
                clickLoopKey();
            else
                clickBookmarkKey(mouse->globalPosition().toPoint());
        }
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace velto
