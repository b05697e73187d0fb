/*
 * Frameless top-level window shaped by a region: applyRegion() stores and applies it,
 * shapeFromPicture() builds it from an image with one of two region builders, and shapeFromFile()
 * reads the image first.
 */
#include "core/windows/shaped_window.h"

#include "core/skin/region_builder.h"

#include <QImageReader>

namespace velto {

ShapedWindow::ShapedWindow(QWidget* parent, Qt::WindowFlags extraFlags)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | extraFlags) {}

bool ShapedWindow::applyRegion(const QRegion& region) {
    shape_ = region;
    if (region.isEmpty())
        clearMask();
    else
        setMask(region);
    update();
    return !region.isEmpty();
}

bool ShapedWindow::shapeFromPicture(const QImage& picture, Method method) {
    // A failed read in shapeFromFile() also arrives here as a null image, leaving the window
    // rectangular and returning false.
    if (picture.isNull())
        return applyRegion({});
    return applyRegion(method == Method::Bytes ? regionFromBytes(picture) : regionFromPixels(picture));
}

bool ShapedWindow::shapeFromFile(const QString& path, Method method) {
    QImageReader reader(path);
    return shapeFromPicture(reader.read(), method);
}

} // namespace velto
