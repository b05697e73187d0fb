/*
 * Builds and queries the skin's button table. Four design lists of decimal texts become twip
 * rectangles, point queries return the indices containing a point, and pixelRect converts an entry
 * for drawing.
 */
#include "core/skin/hot_spot_table.h"

#include "core/text/twips.h"

namespace velto {

namespace {

// Design lists hold plain decimal texts; anything else leaves the field at 0.
float fieldFrom(const QStringList& list, int index) {
    if (index >= list.size())
        return 0.0f;
    bool ok = false;
    const float value = list.at(index).toFloat(&ok);
    return ok ? value : 0.0f;
}

} // namespace

QRect HotSpot::pixelRect() const {
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    // Width and height come from converting the twip span itself: left 150 and right 450 give
    // twipsToPixels(300).
    return QRect(x, y, twipsToPixels(right - left), twipsToPixels(bottom - top));
}

// A negative count clamps to an empty table.
HotSpotTable::HotSpotTable(int count) : spots_(qMax(0, count)) {}

HotSpotTable HotSpotTable::fromLists(int count, const QStringList& lefts, const QStringList& tops,
                                     const QStringList& rights, const QStringList& bottoms) {
    HotSpotTable table(count);
    // The loop runs to table.size(), which is count clamped at 0, so the lists' own lengths never
    // change the table's size.
    for (int i = 0; i < table.size(); ++i) {
        HotSpot& spot = table.spots_[i];
        spot.left = fieldFrom(lefts, i);
        spot.top = fieldFrom(tops, i);
        spot.right = fieldFrom(rights, i);
        spot.bottom = fieldFrom(bottoms, i);
    }
    return table;
}

void HotSpotTable::setToolTips(const QStringList& texts) { toolTips_ = texts; }

// QStringList::value gives an empty text for an index out of range, which callers read as no
// tooltip.
QString HotSpotTable::toolTip(int index) const { return toolTips_.value(index); }

int HotSpotTable::hitTest(double xTwips, double yTwips) const {
    // Every entry is tested; the last hit wins (overlapping and shared edges go to the higher index).
    int hit = -1;
    for (int i = 0; i < spots_.size(); ++i) {
        if (spots_[i].contains(xTwips, yTwips))
            hit = i;
    }
    return hit;
}

QList<int> HotSpotTable::hitsAt(double xTwips, double yTwips) const {
    QList<int> hits;
    for (int i = 0; i < spots_.size(); ++i) {
        if (spots_[i].contains(xTwips, yTwips))
            hits.append(i);
    }
    return hits;
}

} // namespace velto
