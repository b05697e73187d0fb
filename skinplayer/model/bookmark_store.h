// BookmarkStore: skinplayer's ten bookmark slots in the settings store, application "sqs". Slot N (1..10)
// is four texts under key "yxN": "pfm" the file's full path, "didian" the position in seconds, "tim" the
// time text the video window showed, "file" the file's name part; "shuqian"/"yx" is the slot written last.
// Every read falls back to "0". A slot counts as present when its time text is not "0". Slots fill 1..10
// and then start again at 1, overwriting the oldest; nothing is ever deleted.
//
// Positions are written with "." as the decimal separator whatever the locale, and read back the same way.
#pragma once

#include <QString>
#include <optional>

namespace velto {

class SettingsStore;

class BookmarkStore {
public:
    static constexpr int kSlotCount = 10;
    static inline const QString kApp = QStringLiteral("sqs");
    static inline const QString kAbsent = QStringLiteral("0");

    struct Slot {
        QString path = kAbsent;     // "pfm"
        QString position = kAbsent; // "didian"
        QString time = kAbsent;     // "tim"
        QString file = kAbsent;     // "file"
        bool isPresent() const { return time != kAbsent; }
    };

    explicit BookmarkStore(SettingsStore& settings) : settings_(settings) {}

    // "yx" followed by the slot number.
    static QString keyFor(int slot);
    // The name part of a path: the text after its last separator, the whole text when it has none.
    static QString namePart(const QString& path);
    // Slot 10 keeps whole seconds (halves to even); slots 1..9 keep the full value.
    static QString positionText(int slot, double seconds);
    // The stored position of a slot as a number; none when the text is not a number.
    static std::optional<double> positionValue(int slot, const QString& text);

    // The slot the next add writes: one after the pointer, 1 after 10. A pointer that is missing, not a
    // number or outside 0..10 (only a damaged file holds one) counts as 0.
    int nextSlot() const;
    Slot read(int slot) const;
    // Writes the four texts of the next slot in the order pfm, didian, tim, file, then moves the pointer to
    // it. Returns the slot written.
    int add(const QString& path, double seconds, const QString& timeText);

private:
    SettingsStore& settings_;
};

} // namespace velto
