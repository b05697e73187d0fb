#include "dvdplayer/windows/dvd_bookmarks.h"

#include "core/platform/settings_store.h"
#include "dvdplayer/engine/dvd_engine.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <cmath>
#include <limits>
#include <optional>

namespace velto {

namespace {

// The counter as a 16-bit number: decimal, possibly with a fraction (rounded half to even); nothing when the
// text is no number or does not fit.
std::optional<int> toCounter(const QString& text) {
    bool ok = false;
    double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    value = std::nearbyint(value);
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

QString SettingsDvdBookmarkStore::read(const QString& section, const QString& key,
                                       const QString& defaultValue) {
    return settings_.read(kApplication, section, key, defaultValue);
}

bool SettingsDvdBookmarkStore::write(const QString& section, const QString& key, const QString& value) {
    return settings_.write(kApplication, section, key, value);
}

DvdBookmarks::DvdBookmarks(DvdEngine& engine, SettingsStore& settings, std::function<bool()> isIdle,
                           QObject* parent)
    : DvdBookmarks(engine, std::make_unique<SettingsDvdBookmarkStore>(settings), std::move(isIdle), parent) {}

DvdBookmarks::DvdBookmarks(DvdEngine& engine, std::unique_ptr<DvdBookmarkStore> store,
                           std::function<bool()> isIdle, QObject* parent)
    : QObject(parent), engine_(engine), store_(std::move(store)), isIdle_(std::move(isIdle)) {
    // The menu's owner is a window of its own that is never shown.
    owner_ = new QWidget(nullptr, Qt::Tool);
    owner_->setObjectName(QStringLiteral("Form3"));
    menu_ = new QMenu(owner_);
    menu_->setObjectName(QStringLiteral("zhuti"));
    add_ = menu_->addAction(QStringLiteral("添加书签"));
    add_->setObjectName(QStringLiteral("tian"));
    connect(add_, &QAction::triggered, this, &DvdBookmarks::add);
    menu_->addSeparator();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        QAction* action = menu_->addAction(slotLabel(slot));
        action->setObjectName(QStringLiteral("zhuti%1").arg(slot));
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, slot] { recall(slot); });
        slots_[static_cast<std::size_t>(slot - 1)] = action;
    }
}

DvdBookmarks::~DvdBookmarks() {
    delete owner_;
}

QString DvdBookmarks::slotLabel(int slot) {
    return QStringLiteral("书签 - %1 :").arg(slot);
}

QAction* DvdBookmarks::slotAction(int slot) const {
    if (slot < 1 || slot > kSlotCount)
        return nullptr;
    return slots_[static_cast<std::size_t>(slot - 1)];
}

void DvdBookmarks::setSlotCaption(int slot, const QString& time) {
    QAction* action = slotAction(slot);
    if (!action)
        return;
    action->setText(slotLabel(slot) + time);
    action->setVisible(true);
}

void DvdBookmarks::fillCaptions() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const QString time = store_->read(kSlotSection, kKeyPrefix + QString::number(slot), kEmpty);
        if (time != kEmpty)
            setSlotCaption(slot, time);
    }
}

void DvdBookmarks::popup(const QPoint& globalPos) {
    menu_->popup(globalPos);
}

void DvdBookmarks::add() {
    // 1. Nothing plays: no bookmark, and the store is not even read.
    if (isIdle_ && isIdle_())
        return;
    // 2. The slot written last, as a 16-bit number; a text that is no such number leaves the count of the
    //    previous add of this run.
    int counter = counter_;
    if (const std::optional<int> read = toCounter(store_->read(kCounterSection, kKeyPrefix, kEmpty)))
        counter = *read;
    // 3. The next slot in turn: after the tenth comes the first.
    if (counter == kSlotCount)
        counter = 0;
    counter += 1;
    counter_ = counter;
    // 4. A counter outside the ten slots writes nothing.
    if (counter < 1 || counter > kSlotCount)
        return;
    const QString time = engine_.elapsedTimeText();
    store_->write(kSlotSection, kKeyPrefix + QString::number(counter), time);
    store_->write(kCounterSection, kKeyPrefix, QString::number(counter));
    setSlotCaption(counter, time);
}

void DvdBookmarks::recall(int slot) {
    if (slot < 1 || slot > kSlotCount)
        return;
    engine_.playFromTime(store_->read(kSlotSection, kKeyPrefix + QString::number(slot), kEmpty));
}

} // namespace velto
