#include "skinplayer/engine/vlc_player_engine.h"

#include "core/media/video_surface.h"
#include "core/media/volume_scale.h"
#include "core/text/twips.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace velto {

namespace {

// MPEG program streams seek in ~250 ms with libavformat's demuxer instead of up to a second with
// libvlc's own; video-CD tracks (.dat) are the same kind of stream.
bool wantsAvformatDemux(const QString& path) {
    static const QStringList suffixes{"mpg", "mpeg", "mpe", "dat", "vob"};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

int toOldButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

VlcPlayerEngine::VlcPlayerEngine(QObject* parent) : PlayerEngine(parent) {
    openWatchdog_.setSingleShot(true);
    openWatchdog_.setInterval(OpenDecisionMs);
    connect(&openWatchdog_, &QTimer::timeout, this, [this] { resolveOpen(false); });
    connect(&player_, &MediaPlayer::openDecided, this, &VlcPlayerEngine::onOpenDecided);
    connect(&player_, &MediaPlayer::endReached, this, &VlcPlayerEngine::onEndReached);
    connect(&player_, &MediaPlayer::playing, this, &VlcPlayerEngine::onPlaying);
    connect(&player_, &MediaPlayer::lengthChanged, this, [this](qint64 ms) {
        if (ms > 0)
            lengthMs_ = ms;
    });
    ensureSurface();
    player_.setVolume(engineVolumeToPercent(volume_));
}

VlcPlayerEngine::~VlcPlayerEngine() {
    player_.stop();
    // A surface no window adopted is ours; one inside a window goes with that window.
    if (surface_ && (!surface_->parent() || fullScreen_))
        delete surface_.data();
}

VideoSurface* VlcPlayerEngine::ensureSurface() {
    if (!surface_) {
        // The window that held the previous one was destroyed with it; a fresh one takes its place.
        surface_ = new VideoSurface;
        surface_->installEventFilter(this);
        filteredSurface_ = surface_.data();
        connect(surface_, &VideoSurface::mouseReleased, this, [this](Qt::MouseButton button, QPoint at) {
            emit mouseUp(toOldButton(button), at.x(), at.y());
        });
        connect(surface_, &VideoSurface::mouseDoubleClicked, this, [this] {
            if (fullScreen_)
                setDisplaySize(DisplayFit);
        });
        if (widthTwips_ >= 0)
            surface_->resize(twipsToPixels(widthTwips_), twipsToPixels(heightTwips_));
        fullScreen_ = false;
    }
    if (player_.videoSurface() != surface_)
        player_.setVideoSurface(surface_);
    return surface_;
}

QWidget* VlcPlayerEngine::videoWidget() {
    return ensureSurface();
}

// ---- Transport ----

void VlcPlayerEngine::play() {
    if (source_.isEmpty())
        return;
    ensureSurface();
    if (ended_ || stopped_) {
        // libvlc ignores play() on an ended medium: stop it (we are on the UI thread, never inside a
        // libvlc callback) and start it again, from its beginning or where Position was set meanwhile.
        player_.stop();
        ended_ = false;
        stopped_ = false;
        ++endToken_;
        player_.play();
        return;
    }
    if (player_.state() == PlayerState::Paused)
        player_.setPaused(false);
    else if (player_.state() == PlayerState::Idle || player_.state() == PlayerState::Stopped)
        player_.play();
}

void VlcPlayerEngine::pause() {
    if (!source_.isEmpty() && !ended_ && !stopped_)
        player_.setPaused(true);
}

void VlcPlayerEngine::stop() {
    if (source_.isEmpty())
        return;
    player_.stop();
    stopped_ = true;
    ended_ = false;
    pendingSeekMs_ = -1;
    ++endToken_;
}

// ---- Source ----

void VlcPlayerEngine::setSourceFile(const QString& path) {
    ++endToken_;
    openWatchdog_.stop();
    openPending_ = false;
    ended_ = false;
    stopped_ = false;
    pendingSeekMs_ = -1;
    lengthMs_ = 0;
    source_.clear();

    // 1. Nothing, or nothing that can be read: decided at once.
    const QFileInfo info(path);
    QFile probe(path);
    if (path.isEmpty() || !info.isFile() || !probe.open(QIODevice::ReadOnly)) {
        player_.close();
        return;
    }
    probe.close();

    // 2. Start it; whether libvlc can play it is settled by its events (resolveOpen).
    ensureSurface();
    MediaSource media = MediaSource::fromPath(path);
    if (wantsAvformatDemux(path))
        media.addOption(QStringLiteral(":demux=avformat"));
    if (!player_.open(media))
        return;
    source_ = path;
    openPending_ = true;
    openClock_.start();
    openWatchdog_.start();
    player_.play();
}

QString VlcPlayerEngine::sourceFile() const {
    if (openPending_)
        resolveOpen(true);
    return source_;
}

void VlcPlayerEngine::resolveOpen(bool wait) const {
    if (!openPending_)
        return;
    const int left = OpenDecisionMs - int(openClock_.elapsed());
    const OpenStatus status = wait && left > 0 ? player_.waitOpenStatus(left) : player_.openStatus();
    if (status == OpenStatus::Failed) {
        source_.clear();
        openPending_ = false;
    } else if (status == OpenStatus::Playable || openClock_.elapsed() >= OpenDecisionMs) {
        openPending_ = false; // still undecided after the grace time: it is being played
    }
}

void VlcPlayerEngine::onOpenDecided(OpenStatus status) {
    if (status != OpenStatus::Failed || !player_.hasMedium())
        return;
    // Failed (also after the grace time): nothing of it plays, and it raises no end of stream.
    openPending_ = false;
    openWatchdog_.stop();
    source_.clear();
    ++endToken_;
    player_.close();
}

void VlcPlayerEngine::onPlaying() {
    if (pendingSeekMs_ >= 0) {
        player_.setTimeMs(pendingSeekMs_);
        pendingSeekMs_ = -1;
    }
}

void VlcPlayerEngine::onEndReached() {
    if (source_.isEmpty() || player_.openStatus() == OpenStatus::Failed)
        return; // a file that could not be opened ends without an end of stream
    ended_ = true;
    ++endToken_;
    emit endOfStream();
}

void VlcPlayerEngine::raiseEndOfStream() {
    // Stop now, report on the next turn of the event loop: the caller's handler finishes first, as it
    // would with an end that libvlc reports.
    player_.stop();
    ended_ = true;
    stopped_ = false;
    const int token = ++endToken_;
    QTimer::singleShot(0, this, [this, token] {
        if (token == endToken_ && ended_)
            emit endOfStream();
    });
}

// ---- Time ----

double VlcPlayerEngine::duration() const {
    if (source_.isEmpty())
        return 0;
    const qint64 live = player_.lengthMs();
    return double(live > 0 ? live : lengthMs_) / 1000.0;
}

double VlcPlayerEngine::position() const {
    if (source_.isEmpty())
        return 0;
    if (pendingSeekMs_ >= 0)
        return pendingSeekMs_ / 1000.0; // set while stopped, ended or opening: where it will play
    if (stopped_)
        return 0;
    if (ended_)
        return duration();
    const qint64 t = player_.timeMs();
    return t > 0 ? t / 1000.0 : 0;
}

void VlcPlayerEngine::setPosition(double seconds) {
    if (source_.isEmpty() || !std::isfinite(seconds))
        return;
    const double length = duration();
    if (length > 0 && seconds >= length) {
        raiseEndOfStream();
        return;
    }
    const qint64 ms = qint64(std::max(0.0, seconds) * 1000.0 + 0.5);
    if (ended_ || stopped_) {
        // Stopped or ended: remembered for the next play(), which starts there ("stop, position 0"
        // must not start anything).
        pendingSeekMs_ = ms;
        return;
    }
    if (player_.state() == PlayerState::Playing || player_.state() == PlayerState::Paused)
        player_.setTimeMs(ms);
    else
        pendingSeekMs_ = ms; // still opening: applied when it plays
}

// ---- Rate and sound ----

void VlcPlayerEngine::setRate(double rate) {
    if (!(rate > 0) || !std::isfinite(rate))
        return;
    rate_ = rate;
    player_.setRate(rate);
}

void VlcPlayerEngine::setVolume(int volume) {
    volume_ = std::clamp(volume, VolumeSilent, 0);
    player_.setVolume(engineVolumeToPercent(volume_));
}

void VlcPlayerEngine::setBalance(int balance) {
    balance_ = balance;
    player_.setChannel(balance > 0   ? AudioChannel::Right
                       : balance < 0 ? AudioChannel::Left
                                     : AudioChannel::Stereo);
}

void VlcPlayerEngine::setMute(bool mute) {
    mute_ = mute;
    player_.setMuted(mute);
}

// ---- Picture ----

int VlcPlayerEngine::width() const {
    if (widthTwips_ >= 0)
        return widthTwips_;
    return surface_ ? pixelsToTwips(surface_->width()) : 0;
}

int VlcPlayerEngine::height() const {
    if (heightTwips_ >= 0)
        return heightTwips_;
    return surface_ ? pixelsToTwips(surface_->height()) : 0;
}

void VlcPlayerEngine::setSize(int widthTwips, int heightTwips) {
    widthTwips_ = std::max(0, widthTwips);
    heightTwips_ = std::max(0, heightTwips);
    const QSize pixels(twipsToPixels(widthTwips_), twipsToPixels(heightTwips_));
    if (fullScreen_)
        normalGeometry_.setSize(pixels);
    else if (surface_)
        surface_->resize(pixels);
}

void VlcPlayerEngine::setDisplaySize(int mode) {
    displaySize_ = mode;
    if (mode == DisplayFullScreen)
        enterFullScreen();
    else if (mode == DisplayFit)
        leaveFullScreen();
}

void VlcPlayerEngine::enterFullScreen() {
    VideoSurface* surface = ensureSurface();
    if (fullScreen_)
        return;
    normalParent_ = surface->parentWidget();
    normalGeometry_ = surface->geometry();
    surface->setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    if (normalParent_ && normalParent_->window()->screen())
        surface->setScreen(normalParent_->window()->screen());
    fullScreen_ = true;
    surface->showFullScreen();
    surface->activateWindow();
    surface->setFocus();
}

void VlcPlayerEngine::leaveFullScreen() {
    if (!fullScreen_ || !surface_)
        return;
    fullScreen_ = false;
    surface_->hide();
    surface_->setParent(normalParent_.data(), normalParent_ ? Qt::Widget : Qt::Window);
    surface_->setGeometry(normalGeometry_);
    if (normalParent_)
        surface_->show();
}

bool VlcPlayerEngine::eventFilter(QObject* watched, QEvent* event) {
    // Compared as a plain QObject: the filter also sees the events of a surface being destroyed.
    if (watched == filteredSurface_ && fullScreen_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        setDisplaySize(DisplayFit);
        return true;
    }
    return PlayerEngine::eventFilter(watched, event);
}

} // namespace velto
