// VideoSurface: the widget a MediaPlayer draws into. libvlc hands frames over in a small ring of
// preallocated I420 buffers of the picture's visible size; the widget paints the newest one into the
// largest rectangle of the picture's display aspect (sample aspect from the track), on black. Each painted
// frame is converted once, at the size it is shown at (scaled and converted in one pass), straight into
// the backing store where the painter allows it.
// It reports mouse buttons over the picture in picture pixels and hands out its current frame as a QImage.
//
// ===== THREADING BOUNDARY =====
// The frame callbacks (format, lock, unlock, display) run on libvlc's video output thread. They only pick a
// buffer, mark it filled and post one repaint request (never more than one pending); the buffers are
// allocated when the format is set, never per frame. Everything else runs on the UI thread.
#pragma once

#include "core/media/yuv_to_rgb.h"

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <memory>

struct libvlc_media_player_t;

namespace velto {

class MediaPlayer;

class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(QWidget* parent = nullptr);
    // Stops the attached player first: libvlc must not draw into a surface that is gone.
    ~VideoSurface() override;

    // A copy of the newest frame (visible pixels only, RGB32), or a null image before the first frame.
    QImage currentFrame() const;
    // The decoded picture size (visible pixels), empty before the first frame.
    QSize frameSize() const;
    // Width / height the picture is shown with (sample aspect applied); 0 before the first frame.
    double displayAspect() const;
    // Where the picture lies inside the widget (widget coordinates).
    QRect pictureRect() const;
    // Frames libvlc delivered since the surface was made (for tests and measurements).
    quint64 framesReceived() const;
    quint64 framesPainted() const { return framesPainted_; }

    // Zoom into the picture (1 = whole picture); center in picture fractions (0.5, 0.5 = middle).
    void setZoom(double factor, QPointF center = {0.5, 0.5});
    double zoom() const { return zoom_; }

    // Back to black (after stop or a new medium).
    void clear();

signals:
    // Picture pixels (the frame's own coordinates, clamped to it). Buttons as Qt reports them.
    void mousePressed(Qt::MouseButton button, QPoint picturePos);
    void mouseReleased(Qt::MouseButton button, QPoint picturePos);
    void mouseMoved(QPoint picturePos);
    void mouseDoubleClicked(Qt::MouseButton button, QPoint picturePos);
    // A picture of a new size arrived (also the first frame of each medium).
    void frameSizeChanged(QSize size);
    // The first frame of the current medium was painted or is about to be.
    void firstFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

public:
    struct FrameRing; // the shared frame buffers (defined in the .cpp)

private:
    friend class MediaPlayer;
    friend struct VideoSurfaceCallbacks;
    // Called by MediaPlayer: installs / removes the frame callbacks on its libvlc player.
    void attach(MediaPlayer* owner, libvlc_media_player_t* player);
    void detach(MediaPlayer* owner);
    // Display aspect from the track, and the visible size libvlc will be asked for (both from the UI thread).
    void setTrackGeometry(QSize visibleSize, double sampleAspect);
    void onFrameReady();
    QPoint toPicture(QPointF widgetPos) const;

    std::shared_ptr<FrameRing> ring_;
    MediaPlayer* owner_ = nullptr;
    double sampleAspect_ = 1.0;
    double zoom_ = 1.0;
    QPointF zoomCenter_{0.5, 0.5};
    QSize shownSize_;
    quint64 framesPainted_ = 0;
    I420Scaler scaler_; // its tables and rows are kept from frame to frame
    // The converted picture when the painter cannot be written into directly (clipped, transformed, not
    // an image); reallocated only when the shown size changes.
    QImage scratch_;
};

} // namespace velto
