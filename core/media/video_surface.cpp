#include "core/media/video_surface.h"

#include "core/media/media_player.h"

#include <vlc/vlc.h>

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace velto {

// The buffers libvlc decodes into, shared between the video output thread and the UI thread.
struct VideoSurface::FrameRing {
    // Four are enough: libvlc holds at most two pictures at once in this output, one is the newest
    // finished frame and one may be being painted.
    static constexpr int kBuffers = 4;

    std::mutex mutex;
    std::array<QImage, kBuffers> images;   // allocated by the format callback only
    std::array<uchar*, kBuffers> pixels{}; // their memory, taken once (bits() would detach a shared image)
    std::array<bool, kBuffers> inUse{};    // handed to libvlc between lock and unlock
    int newest = -1;                       // last displayed frame
    int painting = -1;                     // being drawn by the UI thread
    QSize size;                            // size of the buffers

    std::atomic<int> hintWidth{0}, hintHeight{0}; // visible size from the track, set by the UI thread
    QSize startOffer; // smallest size offered since the last displayed frame (under mutex)
    std::atomic<bool> repaintPending{false};
    std::atomic<bool> firstPending{false};
    std::atomic<quint64> received{0};
    VideoSurface* widget = nullptr; // valid while any callback can run (see ~VideoSurface)
};

// ===== libvlc video output thread from here to the end of the block: pick, mark, post. =====
struct VideoSurfaceCallbacks {
    using Ring = VideoSurface::FrameRing;

    static unsigned format(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                           unsigned* lines) {
        auto* ring = static_cast<Ring*>(*opaque);
        // libvlc offers several sizes while it builds its output, the later ones padded to the decoder's
        // alignment (320x256 for a 320x240 picture, 1280x738 for 720p); asking for a padded size makes
        // it stretch the padding into the picture. So ask for the track's visible size when the UI thread
        // already knows it, else for the smallest size offered since the last frame was shown.
        int w = int(*width), h = int(*height);
        {
            std::lock_guard lock(ring->mutex);
            if (ring->startOffer.isEmpty())
                ring->startOffer = QSize(w, h);
            ring->startOffer = ring->startOffer.boundedTo(QSize(w, h));
            w = ring->startOffer.width();
            h = ring->startOffer.height();
        }
        const int hintW = ring->hintWidth.load(), hintH = ring->hintHeight.load();
        if (hintW > 0 && hintH > 0 && hintW <= int(*width) + 16 && hintH <= int(*height) + 64) {
            w = hintW;
            h = hintH;
        }
        std::memcpy(chroma, "RV32", 4);
        *width = unsigned(w);
        *height = unsigned(h);
        pitches[0] = unsigned(w) * 4;
        lines[0] = unsigned(h);
        std::lock_guard lock(ring->mutex);
        if (ring->size != QSize(w, h)) {
            for (int i = 0; i < Ring::kBuffers; ++i) {
                // A frame still held by a painter keeps its own reference; these are fresh.
                ring->images[i] = QImage(w, h, QImage::Format_RGB32);
                ring->images[i].fill(Qt::black);
                ring->pixels[i] = const_cast<uchar*>(std::as_const(ring->images[i]).constBits());
            }
            ring->size = QSize(w, h);
        }
        ring->inUse.fill(false);
        ring->newest = -1;
        ring->firstPending = true;
        return Ring::kBuffers;
    }

    static void cleanup(void*) {}

    static void* lock(void* opaque, void** planes) {
        auto* ring = static_cast<Ring*>(opaque);
        std::lock_guard lock(ring->mutex);
        int pick = -1;
        for (int i = 0; i < Ring::kBuffers && pick < 0; ++i)
            if (!ring->inUse[i] && i != ring->newest && i != ring->painting)
                pick = i;
        if (pick < 0) // cannot happen with libvlc's two pictures; tearing beats blocking the decoder
            pick = ring->newest >= 0 ? ring->newest : 0;
        ring->inUse[pick] = true;
        planes[0] = ring->pixels[pick];
        return reinterpret_cast<void*>(quintptr(pick));
    }

    static void unlock(void* opaque, void* picture, void* const*) {
        auto* ring = static_cast<Ring*>(opaque);
        std::lock_guard lock(ring->mutex);
        ring->inUse[int(quintptr(picture))] = false;
    }

    static void display(void* opaque, void* picture) {
        auto* ring = static_cast<Ring*>(opaque);
        {
            std::lock_guard lock(ring->mutex);
            ring->newest = int(quintptr(picture));
            ring->startOffer = QSize();
        }
        ++ring->received;
        // One repaint request at a time: a slow UI thread skips frames instead of queueing them.
        if (!ring->repaintPending.exchange(true) && ring->widget) {
            VideoSurface* widget = ring->widget;
            QMetaObject::invokeMethod(widget, [widget] { widget->onFrameReady(); }, Qt::QueuedConnection);
        }
    }
};
// ===== end of the video output thread block =====

VideoSurface::VideoSurface(QWidget* parent) : QWidget(parent), ring_(std::make_shared<FrameRing>()) {
    ring_->widget = this;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(false);
}

VideoSurface::~VideoSurface() {
    if (owner_)
        owner_->detachSurface(this); // stops libvlc's video thread, then calls detach()
    ring_->widget = nullptr;
}

void VideoSurface::attach(MediaPlayer* owner, libvlc_media_player_t* player) {
    owner_ = owner;
    libvlc_video_set_callbacks(player, &VideoSurfaceCallbacks::lock, &VideoSurfaceCallbacks::unlock,
                               &VideoSurfaceCallbacks::display, ring_.get());
    libvlc_video_set_format_callbacks(player, &VideoSurfaceCallbacks::format, &VideoSurfaceCallbacks::cleanup);
}

void VideoSurface::detach(MediaPlayer* owner) {
    if (owner_ != owner)
        return;
    if (owner->player_) {
        // Without callbacks libvlc's memory output refuses to start, so no late frame can reach us.
        libvlc_video_set_callbacks(owner->player_, nullptr, nullptr, nullptr, nullptr);
        libvlc_video_set_format_callbacks(owner->player_, nullptr, nullptr);
    }
    owner_ = nullptr;
}

void VideoSurface::setTrackGeometry(QSize visibleSize, double sampleAspect) {
    if (!visibleSize.isValid()) {
        ring_->hintWidth = 0;
        ring_->hintHeight = 0;
        {
            std::lock_guard lock(ring_->mutex);
            ring_->startOffer = QSize();
        }
        shownSize_ = QSize();
        sampleAspect_ = sampleAspect > 0 ? sampleAspect : 1.0;
        return;
    }
    if (!visibleSize.isEmpty()) {
        ring_->hintWidth = visibleSize.width();
        ring_->hintHeight = visibleSize.height();
        shownSize_ = visibleSize;
    }
    if (sampleAspect > 0)
        sampleAspect_ = sampleAspect;
    update();
}

QImage VideoSurface::currentFrame() const {
    std::lock_guard lock(ring_->mutex);
    if (ring_->newest < 0)
        return {};
    return ring_->images[ring_->newest].copy();
}

QSize VideoSurface::frameSize() const {
    std::lock_guard lock(ring_->mutex);
    return ring_->newest < 0 ? QSize() : ring_->size;
}

double VideoSurface::displayAspect() const {
    const QSize visible = shownSize_.isEmpty() ? frameSize() : shownSize_;
    if (visible.isEmpty())
        return 0;
    return visible.width() * sampleAspect_ / visible.height();
}

quint64 VideoSurface::framesReceived() const {
    return ring_->received.load();
}

QRect VideoSurface::pictureRect() const {
    const double aspect = displayAspect();
    if (aspect <= 0 || width() <= 0 || height() <= 0)
        return {};
    int w = width();
    int h = int(w / aspect + 0.5);
    if (h > height()) {
        h = height();
        w = std::min(width(), int(h * aspect + 0.5));
    }
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

void VideoSurface::setZoom(double factor, QPointF center) {
    zoom_ = std::clamp(factor, 1.0, 16.0);
    zoomCenter_ = QPointF(std::clamp(center.x(), 0.0, 1.0), std::clamp(center.y(), 0.0, 1.0));
    update();
}

void VideoSurface::clear() {
    {
        std::lock_guard lock(ring_->mutex);
        ring_->newest = -1;
    }
    update();
}

void VideoSurface::onFrameReady() {
    ring_->repaintPending = false;
    if (ring_->firstPending.exchange(false)) {
        emit frameSizeChanged(frameSize());
        emit firstFrame();
    }
    update();
}

// The part of the frame that is shown (all of it unless zoomed), in frame pixels.
static QRectF sourceRectFor(QSize frame, double zoom, QPointF center) {
    const double w = frame.width() / zoom, h = frame.height() / zoom;
    const double x = std::clamp(center.x() * frame.width() - w / 2, 0.0, frame.width() - w);
    const double y = std::clamp(center.y() * frame.height() - h / 2, 0.0, frame.height() - h);
    return QRectF(x, y, w, h);
}

void VideoSurface::paintEvent(QPaintEvent*) {
    QImage frame;
    {
        std::lock_guard lock(ring_->mutex);
        if (ring_->newest >= 0) {
            ring_->painting = ring_->newest;
            frame = ring_->images[ring_->newest]; // shallow: the ring will not write it while painting
        }
    }
    QPainter painter(this);
    const QRect target = frame.isNull() ? QRect() : pictureRect();
    if (target.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        // Black only around the picture; the picture itself is drawn once, scaled straight into place.
        const QRegion bars = QRegion(rect()).subtracted(target);
        for (const QRect& r : bars)
            painter.fillRect(r, Qt::black);
        const QRectF source = sourceRectFor(frame.size(), zoom_, zoomCenter_);
        if (source.size() != QSizeF(target.size()))
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(target), frame, source);
        ++framesPainted_;
    }
    painter.end();
    std::lock_guard lock(ring_->mutex);
    ring_->painting = -1;
}

QPoint VideoSurface::toPicture(QPointF widgetPos) const {
    const QRect target = pictureRect();
    const QSize frame = frameSize();
    if (target.isEmpty() || frame.isEmpty())
        return widgetPos.toPoint();
    const QRectF source = sourceRectFor(frame, zoom_, zoomCenter_);
    const double x = source.x() + (widgetPos.x() - target.x()) * source.width() / target.width();
    const double y = source.y() + (widgetPos.y() - target.y()) * source.height() / target.height();
    return QPoint(std::clamp(int(x), 0, frame.width() - 1), std::clamp(int(y), 0, frame.height() - 1));
}

void VideoSurface::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), toPicture(event->position()));
}

void VideoSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), toPicture(event->position()));
}

void VideoSurface::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(toPicture(event->position()));
    QWidget::mouseMoveEvent(event);
}

void VideoSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mouseDoubleClicked(event->button(), toPicture(event->position()));
}

} // namespace velto
