/*
 * Maps bookmark slots onto texts in the settings store: keyFor names a slot's key, positionText
 * and positionValue convert positions, nextSlot reads the pointer to choose where add writes, and
 * read gathers a slot's four texts with "0" for any that is missing.
 */
#include "skinplayer/model/bookmark_store.h"

#include "core/platform/settings_store.h"
#include "core/text/time_text.h"

#include <QLocale>
#include <cmath>

namespace velto {

namespace {
const QString kPathSection = QStringLiteral("pfm");
const QString kPositionSection = QStringLiteral("didian");
const QString kTimeSection = QStringLiteral("tim");
const QString kFileSection = QStringLiteral("file");
const QString kPointerSection = QStringLiteral("shuqian");
const QString kPointerKey = QStringLiteral("yx");
// Only slot 10 keeps its position in whole seconds, both when written and when read back.
constexpr int kWholeSecondsSlot = 10;
} // namespace

QString BookmarkStore::keyFor(int slot) {
    return QStringLiteral("yx%1").arg(slot);
}

QString BookmarkStore::namePart(const QString& path) {
    // lastIndexOf gives -1 when there is no '/', so mid(0) returns the whole text; "/a/b.mpg"
    // gives "b.mpg".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString BookmarkStore::positionText(int slot, double seconds) {
    if (slot == kWholeSecondsSlot)
        return QString::number(roundHalfEven(seconds));
    // The shortest text that reads back as the same number.
    return QString::number(seconds, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> BookmarkStore::positionValue(int slot, const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Slot 10 is rounded on reading too, so a fractional text there reads back whole: "2.5" gives
    // 2.
    return slot == kWholeSecondsSlot ? double(roundHalfEven(value)) : value;
}

int BookmarkStore::nextSlot() const {
    bool ok = false;
    int last = settings_.read(kApp, kPointerSection, kPointerKey, kAbsent).trimmed().toInt(&ok);
    // A pointer of 10 wraps: it becomes 0 and the next slot is 1, while 3 gives 4.
    if (!ok || last < 0 || last >= kSlotCount)
        last = 0;
    return last + 1;
}

BookmarkStore::Slot BookmarkStore::read(int slot) const {
    Slot s;
    // A slot outside 1..10 reads as all "0", an absent slot.
    if (slot < 1 || slot > kSlotCount)
        return s;
    const QString key = keyFor(slot);
    s.path = settings_.read(kApp, kPathSection, key, kAbsent);
    s.position = settings_.read(kApp, kPositionSection, key, kAbsent);
    s.time = settings_.read(kApp, kTimeSection, key, kAbsent);
    s.file = settings_.read(kApp, kFileSection, key, kAbsent);
    return s;
}

int BookmarkStore::add(const QString& path, double seconds, const QString& timeText) {
    const int slot = nextSlot();
    const QString key = keyFor(slot);
    // The pointer moves last, so a write that fails half-way leaves it at the slot before.
    settings_.write(kApp, kPathSection, key, path);
    settings_.write(kApp, kPositionSection, key, positionText(slot, seconds));
    settings_.write(kApp, kTimeSection, key, timeText);
    settings_.write(kApp, kFileSection, key, namePart(path));
    settings_.write(kApp, kPointerSection, kPointerKey, QString::number(slot));
    return slot;
}

} // namespace velto
