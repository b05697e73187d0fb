#include "core/media/video_surface.h"

#include "core/media/media_player.h"
#include "core/media/yuv_to_rgb.h"

#include <vlc/vlc.h>

#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace velto {

// The buffers libvlc hands frames over in, shared between the video output thread and the UI thread.
// Frames stay planar I420: libvlc 3's memory output copies every frame into our buffer anyway, so asking
// it for RGB would add its conversion pass to that copy, and painting would copy the RGB frame once more
// into the backing store. As I420 the copy is 2.7x smaller and the one conversion writes straight into
// the backing store (see paintEvent).
struct VideoSurface::FrameRing {
    // Four are enough: libvlc fills one at a time, one is the newest finished frame and one may be being
    // painted.
    static constexpr int kBuffers = 4;

    std::mutex mutex;
    // Allocated by the format callback only; shared so a frame being painted outlives a reallocation.
    std::array<std::shared_ptr<std::uint8_t[]>, kBuffers> buffers;
    std::array<bool, kBuffers> inUse{}; // handed to libvlc between lock and unlock
    int newest = -1;                    // last displayed frame
    int painting = -1;                  // being drawn by the UI thread
    QSize size;                         // visible size of the frames
    int yPitch = 0, uvPitch = 0, yLines = 0, uvLines = 0;
    QSize startOffer; // smallest size offered since the last displayed frame

    std::atomic<int> hintWidth{0}, hintHeight{0}; // visible size from the track, set by the UI thread
    std::atomic<bool> repaintPending{false};
    std::atomic<bool> firstPending{false};
    std::atomic<quint64> received{0};
    VideoSurface* widget = nullptr; // valid while any callback can run (see ~VideoSurface)

    // Under mutex.
    I420Planes planes(int index) const {
        const std::uint8_t* base = buffers[index].get();
        I420Planes p;
        p.y = base;
        p.u = base + std::size_t(yPitch) * yLines;
        p.v = p.u + std::size_t(uvPitch) * uvLines;
        p.yPitch = yPitch;
        p.uvPitch = uvPitch;
        return p;
    }
};

// ===== libvlc video output thread from here to the end of the block: pick, mark, post. =====
struct VideoSurfaceCallbacks {
    using Ring = VideoSurface::FrameRing;

    static unsigned format(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches,
                           unsigned* lines) {
        auto* ring = static_cast<Ring*>(*opaque);
        // libvlc offers several sizes while it builds its output, the later ones padded to the decoder's
        // alignment (320x256 for a 320x240 picture, 1280x738 for 720p). Its memory output takes whatever
        // size is answered as the whole picture, so a padded decoder picture always passes through one
        // swscale pass before libvlc's copy into our buffer: asked for the padded size, that pass stretches
        // the 720 visible rows over 738 (bicubic, checked on the frames); asked for the visible size, it is
        // a plain cropping copy, the cheapest there is. Unpadded pictures (a DVD's 720x576) skip it. So ask
        // for the track's visible size when the UI thread already knows it, else for the smallest size
        // offered since the last frame was shown.
        int w = int(*width), h = int(*height);
        {
            std::lock_guard lock(ring->mutex);
            if (ring->startOffer.isEmpty())
                ring->startOffer = QSize(w, h);
            ring->startOffer = ring->startOffer.boundedTo(QSize(w, h));
            w = ring->startOffer.width();
            h = ring->startOffer.height();
        }
        // A hint is only taken as the visible part of this offer: at most the padding smaller than it.
        const int hintW = ring->hintWidth.load(), hintH = ring->hintHeight.load();
        const int padW = int(*width) - hintW, padH = int(*height) - hintH;
        if (hintW > 0 && hintH > 0 && padW >= 0 && padW <= 64 && padH >= 0 && padH <= 64) {
            w = hintW;
            h = hintH;
        }
        std::memcpy(chroma, "I420", 4);
        *width = unsigned(w);
        *height = unsigned(h);
        // Rows padded for 16-byte loads; an odd size rounds the chroma planes up.
        const int yPitch = (w + 31) & ~31, uvPitch = ((w + 1) / 2 + 15) & ~15;
        const int yLines = (h + 1) & ~1, uvLines = yLines / 2;
        pitches[0] = unsigned(yPitch);
        pitches[1] = pitches[2] = unsigned(uvPitch);
        lines[0] = unsigned(yLines);
        lines[1] = lines[2] = unsigned(uvLines);
        std::lock_guard lock(ring->mutex);
        if (ring->size != QSize(w, h) || !ring->buffers[0]) {
            const std::size_t bytes = std::size_t(yPitch) * yLines + 2 * std::size_t(uvPitch) * uvLines + 64;
            for (auto& buffer : ring->buffers) {
                buffer = std::shared_ptr<std::uint8_t[]>(new std::uint8_t[bytes]);
                // Black: Y 16, U and V 128.
                std::fill_n(buffer.get(), std::size_t(yPitch) * yLines, std::uint8_t(16));
                std::fill_n(buffer.get() + std::size_t(yPitch) * yLines, bytes - std::size_t(yPitch) * yLines,
                            std::uint8_t(128));
            }
            ring->size = QSize(w, h);
            ring->yPitch = yPitch;
            ring->uvPitch = uvPitch;
            ring->yLines = yLines;
            ring->uvLines = uvLines;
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
        const I420Planes p = ring->planes(pick);
        planes[0] = const_cast<std::uint8_t*>(p.y);
        planes[1] = const_cast<std::uint8_t*>(p.u);
        planes[2] = const_cast<std::uint8_t*>(p.v);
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
            QMetaObject::invokeMethod(
                widget, [widget] { widget->onFrameReady(); }, Qt::QueuedConnection);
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
    libvlc_video_set_format_callbacks(player, &VideoSurfaceCallbacks::format,
                                      &VideoSurfaceCallbacks::cleanup);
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
    const QSize oldSize = shownSize_;
    const double oldAspect = sampleAspect_;
    if (!visibleSize.isEmpty()) {
        ring_->hintWidth = visibleSize.width();
        ring_->hintHeight = visibleSize.height();
        shownSize_ = visibleSize;
    }
    if (sampleAspect > 0)
        sampleAspect_ = sampleAspect;
    if (shownSize_ != oldSize || sampleAspect_ != oldAspect)
        update();
}

QImage VideoSurface::currentFrame() const {
    std::lock_guard lock(ring_->mutex);
    if (ring_->newest < 0)
        return {};
    QImage frame(ring_->size, QImage::Format_RGB32);
    convertI420ToRgb32(ring_->planes(ring_->newest), 0, 0, frame.width(), frame.height(), frame.bits(),
                       int(frame.bytesPerLine()));
    return frame;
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

// The backing store image a raster painter draws into, when the picture can be written there directly:
// not rotated or scaled by the painter, inside the image and not clipped. Else null. Two clips count: the
// painter's own and the system clip Qt gives the paint engine (the part of the widget being repainted,
// without siblings lying over it): writing past it would overwrite pixels of other widgets.
static QImage* directTarget(QPainter& painter, const QRect& target, QRect* deviceRect) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format f = image->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    if (image->devicePixelRatio() != 1.0 || painter.deviceTransform().type() > QTransform::TxTranslate)
        return nullptr;
    if (painter.hasClipping() && !QRegion(target).subtracted(painter.clipRegion()).isEmpty())
        return nullptr;
    *deviceRect = painter.deviceTransform().mapRect(target);
    if (!image->rect().contains(*deviceRect))
        return nullptr;
    const QRegion systemClip = engine->systemClip(); // device coordinates; empty = none
    if (!systemClip.isEmpty() && !QRegion(*deviceRect).subtracted(systemClip).isEmpty())
        return nullptr;
    return image;
}

void VideoSurface::paintEvent(QPaintEvent*) {
    int index = -1;
    QSize frameSize;
    std::shared_ptr<std::uint8_t[]> frameMemory; // keeps the frame alive if libvlc reallocates meanwhile
    I420Planes planes;
    {
        std::lock_guard lock(ring_->mutex);
        if (ring_->newest >= 0) {
            index = ring_->painting = ring_->newest; // libvlc will not refill it while it is painted
            frameSize = ring_->size;
            frameMemory = ring_->buffers[index];
            planes = ring_->planes(index);
        }
    }
    QPainter painter(this);
    const QRect target = index < 0 ? QRect() : pictureRect();
    if (target.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        // Black only around the picture.
        const QRegion bars = QRegion(rect()).subtracted(target);
        for (const QRect& r : bars)
            painter.fillRect(r, Qt::black);
        // The frame is converted once, at the size it is shown at (scaled and converted in one pass when
        // the sizes differ): straight into the backing store when the painter draws into a plain image,
        // else into a picture of the target's device size that the painter copies unscaled.
        const QRectF shown = sourceRectFor(frameSize, zoom_, zoomCenter_);
        const SourceRect source{shown.x(), shown.y(), shown.width(), shown.height()};
        const bool whole = zoom_ == 1.0;
        auto convert = [&](std::uint8_t* bits, QSize size, qsizetype pitch) {
            if (whole && size == frameSize)
                convertI420ToRgb32(planes, 0, 0, size.width(), size.height(), bits, int(pitch));
            else
                scaler_.convert(planes, frameSize.width(), frameSize.height(), source, bits, size.width(),
                                size.height(), int(pitch));
        };
        QRect deviceRect;
        if (QImage* device = directTarget(painter, target, &deviceRect)) {
            const qsizetype pitch = device->bytesPerLine();
            // constBits(): the backing store is written in place, never detached.
            auto* bits =
                const_cast<uchar*>(device->constBits()) + deviceRect.y() * pitch + deviceRect.x() * 4;
            convert(bits, deviceRect.size(), pitch);
        } else {
            const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
            const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
            if (scratch_.size() != pixels)
                scratch_ = QImage(pixels, QImage::Format_RGB32);
            scratch_.setDevicePixelRatio(ratio);
            convert(scratch_.bits(), pixels, scratch_.bytesPerLine());
            painter.drawImage(target.topLeft(), scratch_);
        }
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
