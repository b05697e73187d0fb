// A frameless top-level window cut to the outline of a picture. Shaping is best effort: a picture that is
// missing, unreadable or without an opaque pixel leaves the window rectangular and fully working.
#pragma once

#include <QRegion>
#include <QWidget>

namespace velto {

class ShapedWindow : public QWidget {
    Q_OBJECT
public:
    enum class Method { Pixels, Bytes }; // see core/skin/region_builder.h

    // `extraFlags` are added to Qt::FramelessWindowHint (e.g. Qt::Tool to stay out of the task bar).
    explicit ShapedWindow(QWidget* parent = nullptr, Qt::WindowFlags extraFlags = {});

    // Cuts the window to `region`; an empty region makes it rectangular again. Returns !region.isEmpty().
    bool applyRegion(const QRegion& region);
    // Builds the region from a picture and applies it; false (and rectangular) when that is impossible.
    bool shapeFromPicture(const QImage& picture, Method method = Method::Pixels);
    bool shapeFromFile(const QString& path, Method method = Method::Pixels);
    // The outline now applied (empty = rectangular). Offscreen platforms ignore masks, so tests read this.
    QRegion shapeRegion() const { return shape_; }

private:
    QRegion shape_;
};

} // namespace velto
