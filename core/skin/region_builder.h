// Window outlines from pictures. Both methods cut away every pixel of the key colour (the top-left pixel)
// and keep the rest as a union of one-pixel-high runs; an empty result means "no opaque pixel" and the
// caller leaves the window rectangular.
#pragma once

#include <QImage>
#include <QRegion>

namespace velto {

// Pixel method: compares colours (any QImage format; alpha counts as part of the colour).
QRegion regionFromPixels(const QImage& picture);

// Byte method over raw 8-bit rows: `bytesPerRow` >= width; bytes past `width` in a row are padding and never
// belong to a run. The key is bits[0].
QRegion regionFromBytes(const uchar* bits, int width, int height, qsizetype bytesPerRow);
// The same over a stored 8-bit bitmap whose rows are padded to an even length.
QRegion regionFromEvenPaddedBytes(const QByteArray& data, int width, int height);
// Byte method over a picture: 8-bit pictures (indexed or grey) are read byte by byte; any other format is
// read by the pixel method, which gives the same runs for a two-colour shape picture.
QRegion regionFromBytes(const QImage& picture);

} // namespace velto
