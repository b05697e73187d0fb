// MediaPlayer: one libvlc media player with a Qt face. The engine adapters (files, audio CD, DVD) are
// written against this class, never against libvlc.
//
// Use: open(source) loads a medium (stopping the previous one), play() starts it. Every call is made on the
// thread that owns the object (the UI thread) and returns without waiting for playback, except stop(),
// which returns once libvlc's threads for the medium are gone (a few ms), and waitOpenStatus(), which waits
// at most the given time.
//
// ===== THREADING BOUNDARY =====
// libvlc raises its events on its own threads. There the player only copies the event's data and posts it
// to its own thread (queued invocation); every signal below is emitted on the owning thread, in the order
// libvlc raised them. Events of a medium that was stopped or replaced are dropped, so after open() or
// stop() no late signal of the previous medium arrives. Nothing else runs on libvlc's threads, and the
// player never calls libvlc from inside a libvlc callback.
//
// Audio levels here are libvlc's: volume 0..200 percent (100 = unchanged; software outputs apply a cubic
// gain, (v/100)^3). Getters of volume, mute, rate and channel return what was last set here, because
// libvlc's own getters are unreliable on some outputs and before the audio output exists; the values are
// applied again whenever a new audio output appears.
#pragma once

#include "core/media/media_types.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>
#include <memory>

struct libvlc_media_player_t;

namespace velto {

class VideoSurface;

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    // Stops playback and releases the libvlc player (detaching the surface first).
    ~MediaPlayer() override;

    // False when libvlc could not be started; every call then does nothing.
    bool isValid() const;

    // --- Outputs (set before play(); a change takes effect at the next open()) ---

    // The widget the pictures are drawn into. Without a surface video is not decoded at all (":no-video").
    // The surface may be destroyed first: it stops this player before it goes away.
    void setVideoSurface(VideoSurface* surface);
    VideoSurface* videoSurface() const { return surface_; }

    // Sends decoded audio to memory instead of the sound device: signed 16-bit interleaved samples at the
    // given rate and channel count, after the channel mode, volume and mute were applied (what a speaker
    // would get; the volume as libvlc's software outputs apply it, gain = (percent/100)^3). For tests and
    // analysis. At most maxSeconds are kept; the oldest samples are dropped. Note that libvlc hands the
    // first ~0.5 s over at once (its pre-roll), and the rest in real time.
    void captureAudio(int sampleRate = 44100, int channels = 2, int maxSeconds = 20);
    // The samples captured since the last call (and clears them).
    QVector<qint16> takeCapturedAudio();

    // --- Medium and transport ---

    // Stops the current medium and loads this one (does not start it). False when libvlc refused it.
    bool open(const MediaSource& source);
    // Stops and unloads the medium.
    void close();
    const MediaSource& source() const { return source_; }
    bool hasMedium() const;

    void play();
    void pause(); // toggles
    void setPaused(bool paused);
    // Stops synchronously; the player can be started again with play() (from the start of the medium).
    // This is also the way to replay after the end: libvlc ignores play() on an ended medium.
    void stop();

    // As known from the delivered events (Idle before the first open()).
    PlayerState state() const { return state_; }
    bool isPlaying() const { return state_ == PlayerState::Playing; }

    // Whether the current medium proved playable: see OpenStatus. waitOpenStatus() blocks the calling
    // thread until the outcome is known or timeoutMs passed (libvlc's threads decide it; they never wait
    // for this thread, so this cannot dead-lock). Both read state fed straight from libvlc's threads.
    OpenStatus openStatus() const;
    OpenStatus waitOpenStatus(int timeoutMs) const;

    // --- Time ---
    qint64 timeMs() const; // -1 when nothing plays
    void setTimeMs(qint64 ms);
    qint64 lengthMs() const; // 0 when unknown
    double position() const; // 0..1, -1 when nothing plays
    void setPosition(double fraction);
    bool isSeekable() const;
    bool canPause() const;

    double rate() const { return rate_; }
    void setRate(double rate);

    // --- Audio ---
    int volume() const { return volume_; }
    void setVolume(int percent); // 0..200
    bool isMuted() const { return muted_; }
    void setMuted(bool muted);
    AudioChannel channel() const { return channel_; }
    void setChannel(AudioChannel channel);

    // --- Tracks (ids are libvlc's; -1 disables the kind) ---
    QList<TrackInfo> tracks(TrackKind kind) const;
    int currentTrack(TrackKind kind) const;
    bool setTrack(TrackKind kind, int id);

    // --- Titles and chapters (DVD). Title 0 of a DVD is its menu. ---
    int titleCount() const; // -1 when the medium has none
    int currentTitle() const;
    void setTitle(int title);
    QList<TitleInfo> titles() const;
    int chapterCount() const; // of the current title
    int chapterCount(int title) const;
    int currentChapter() const;
    void setChapter(int chapter);
    QList<ChapterInfo> chapters(int title) const;
    void nextChapter();
    void previousChapter();

    // Disc menus: move or activate the highlighted button.
    void navigate(NavigateAction action);

    // --- Video ---
    // The picture size of the video output (visible pixels); empty before the first picture.
    QSize videoSize() const;
    bool hasVideoOutput() const;
    // Writes a picture of the current frame (PNG) at the given size (0 = the picture's). The
    // snapshotTaken signal follows. The surface's currentFrame() is the cheaper way to get pixels.
    bool takeSnapshot(const QString& path, QSize size = {});

signals:
    void stateChanged(velto::PlayerState state);
    void opening();
    void playing();
    void paused();
    void stopped();
    void endReached();
    void encounteredError();
    void buffering(double percent);

    void timeChanged(qint64 ms);
    void positionChanged(double fraction);
    void lengthChanged(qint64 ms);
    void seekableChanged(bool seekable);
    void pausableChanged(bool pausable);

    void titleChanged(int title);
    void chapterChanged(int chapter);
    void trackAdded(velto::TrackKind kind, int id);
    void trackRemoved(velto::TrackKind kind, int id);
    void trackSelected(velto::TrackKind kind, int id);
    void videoOutputChanged(int count);
    void snapshotTaken(const QString& path);

    // Which outcome openStatus() reached (emitted once per open()).
    void openDecided(velto::OpenStatus status);

public:
    struct Shared; // what libvlc's threads may touch (defined in the .cpp)

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class VideoSurface;
    friend struct MediaPlayerCallbacks;
    void detachSurface(VideoSurface* surface); // called by a surface that goes away
    void deliver(int generation, int type, qint64 a, double b, const QString& text);
    void applyAudioSettings();
    void applyChannel();
    void startSettling();
    // Hands the video track's visible size and sample aspect to the surface; false while libvlc does not
    // know the sample aspect yet (see watchTrackGeometry()).
    bool refreshTrackGeometry(int trackId);
    void watchTrackGeometry();
    void stopWatchingTrackGeometry();
    void setState(PlayerState state);

    std::shared_ptr<Shared> shared_;
    libvlc_media_player_t* player_ = nullptr;
    VideoSurface* surface_ = nullptr;
    MediaSource source_;
    PlayerState state_ = PlayerState::Idle;
    double rate_ = 1.0;
    int volume_ = 100;
    bool muted_ = false;
    AudioChannel channel_ = AudioChannel::Stereo;
    bool openAnnounced_ = false;
    // After a start, the channel mode is re-checked every 20 ms for a while (see applyChannel()).
    int settleTimerId_ = 0;
    QElapsedTimer settleClock_;
    // libvlc fills in a track's sample aspect only once its decoder has run (a DVD's MPEG-2 track reads
    // 0 until shortly after its first picture was shown), and no event says so: until it is known, the
    // tracks are read again every 40 ms, for at most kGeometryWatchMs after the video output appeared.
    static constexpr int kGeometryWatchMs = 5000;
    int geometryTimerId_ = 0;
    QElapsedTimer geometryClock_;
};

} // namespace velto
