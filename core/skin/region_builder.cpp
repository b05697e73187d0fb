#include "core/skin/region_builder.h"

#include <QList>
#include <QRect>

#include <algorithm>

namespace velto {

namespace {

// Collects the runs of one row after another and hands Qt the finished banded form in one go.
// QRegion's own union would give the same region, but one union per run costs O(runs) each, which is
// quadratic over a whole picture. Rows whose runs equal the previous row's are merged into one taller band,
// which is exactly the y-x banded form QRegion keeps after a union, so results compare equal to it.
class RunCollector {
public:
    void beginRow(int y) {
        y_ = y;
        row_.clear();
    }
    void addRun(int start, int end) { row_.append(QRect(start, y_, end - start, 1)); }
    void endRow() {
        const bool sameAsBand = !row_.isEmpty() && bandY_ + bandHeight_ == y_ && row_.size() == bandSpans_ &&
                                std::equal(row_.cbegin(), row_.cend(), rects_.cend() - bandSpans_,
                                           [](const QRect& a, const QRect& b) {
                                               return a.left() == b.left() && a.right() == b.right();
                                           });
        if (sameAsBand) {
            ++bandHeight_;
            for (auto it = rects_.end() - bandSpans_; it != rects_.end(); ++it)
                it->setHeight(bandHeight_);
            return;
        }
        if (row_.isEmpty())
            return;
        rects_.append(row_);
        bandY_ = y_;
        bandHeight_ = 1;
        bandSpans_ = int(row_.size());
    }
    QRegion region() const {
        QRegion region;
        if (!rects_.isEmpty())
            region.setRects(rects_.constData(), int(rects_.size()));
        return region;
    }

private:
    QList<QRect> rects_;
    QList<QRect> row_;
    int y_ = 0;
    int bandY_ = -2;
    int bandHeight_ = 0;
    int bandSpans_ = 0;
};

// Runs of one row: starts at a value differing from key, ends at the next key value or at width.
template <typename T>
void scanRow(const T* row, int width, T key, RunCollector& out) {
    int x = 0;
    while (x < width) {
        while (x < width && row[x] == key)
            ++x;
        if (x >= width)
            break;
        const int start = x;
        while (x < width && row[x] != key)
            ++x;
        out.addRun(start, x);
    }
}

} // namespace

QRegion regionFromPixels(const QImage& picture) {
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    // Straight (not premultiplied) 32-bit colours keep every distinct colour distinct.
    const QImage image = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
                             ? picture
                             : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                                 : QImage::Format_RGB32);
    const int width = image.width();
    const QRgb key = reinterpret_cast<const QRgb*>(image.constScanLine(0))[0];
    RunCollector runs;
    for (int y = 0; y < image.height(); ++y) {
        runs.beginRow(y);
        scanRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), width, key, runs);
        runs.endRow();
    }
    return runs.region();
}

QRegion regionFromBytes(const uchar* bits, int width, int height, qsizetype bytesPerRow) {
    if (!bits || width <= 0 || height <= 0 || bytesPerRow < width)
        return {};
    const uchar key = bits[0];
    RunCollector runs;
    for (int y = 0; y < height; ++y) {
        runs.beginRow(y);
        scanRow(bits + y * bytesPerRow, width, key, runs); // padding bytes past width are never read
        runs.endRow();
    }
    return runs.region();
}

QRegion regionFromEvenPaddedBytes(const QByteArray& data, int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    const qsizetype stride = (qsizetype(width) + 1) / 2 * 2;
    if (data.size() < stride * height)
        return {};
    return regionFromBytes(reinterpret_cast<const uchar*>(data.constData()), width, height, stride);
}

QRegion regionFromBytes(const QImage& picture) {
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Grayscale8 ||
        picture.format() == QImage::Format_Alpha8)
        return regionFromBytes(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine());
    return regionFromPixels(picture);
}

} // namespace velto
