// The button rectangles of a skin: an ordered table whose index is the command number.
// Bounds are in twips and closed on both axes; when rectangles overlap, the highest index wins.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace velto {

struct HotSpot {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    // Closed intervals: a point on any edge belongs to the spot.
    bool contains(double xTwips, double yTwips) const {
        return left <= xTwips && xTwips <= right && top <= yTwips && yTwips <= bottom;
    }
    // The spot in skin pixels (each edge rounded to the nearest pixel); the area copied for the pressed look.
    QRect pixelRect() const;
};

class HotSpotTable {
public:
    HotSpotTable() = default;
    // `count` entries, all (0, 0, 0, 0) and without tooltip.
    explicit HotSpotTable(int count);

    // Loads `count` entries from the window's four design lists: lefts (List1), tops (List2), rights (List3),
    // bottoms (List4). A text that is not a decimal number gives 0 for that field; entries past the end of a
    // short list keep 0 for that field, so a wholly missing entry is (0, 0, 0, 0).
    static HotSpotTable fromLists(int count, const QStringList& lefts, const QStringList& tops,
                                  const QStringList& rights, const QStringList& bottoms);

    int size() const { return int(spots_.size()); }
    const HotSpot& at(int index) const { return spots_.at(index); }
    void setSpot(int index, const HotSpot& spot) { spots_[index] = spot; }

    // Tooltip per entry; an empty text means the entry has none (hovering it keeps the current tooltip).
    // A shorter list leaves the remaining entries without tooltip.
    void setToolTips(const QStringList& texts);
    QString toolTip(int index) const;
    bool hasToolTip(int index) const { return !toolTip(index).isEmpty(); }

    // Index of the highest entry containing the point, -1 when none does.
    int hitTest(double xTwips, double yTwips) const;
    // Every entry containing the point, in increasing order (a press draws all of them pressed).
    QList<int> hitsAt(double xTwips, double yTwips) const;

private:
    QList<HotSpot> spots_;
    QStringList toolTips_;
};

} // namespace velto
