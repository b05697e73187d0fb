#include "core/media/media_player.h"

#include "core/media/media_instance.h"
#include "core/media/video_surface.h"

#include <vlc/vlc.h>

#include <QMetaObject>
#include <QTimerEvent>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace velto {

// What libvlc's threads may touch. It is owned by the player and only freed after the libvlc player was
// released, so a callback never sees it dangling.
struct MediaPlayer::Shared {
    MediaPlayer* owner = nullptr;
    std::atomic<int> generation{0};

    // Open outcome of the current medium, written straight from libvlc's event thread.
    mutable std::mutex probeMutex;
    mutable std::condition_variable probeChanged;
    OpenStatus probe = OpenStatus::Failed;
    int probeGeneration = 0;

    // Captured audio (captureAudio()).
    std::mutex audioMutex;
    QVector<qint16> audio;
    qsizetype maxSamples = 0;
    int audioChannels = 2;
    std::atomic<float> audioGain{1.0f}; // libvlc's software volume law applied to captured sound

    // The attached surface's frame buffers, kept alive for as long as libvlc may still call into them.
    std::shared_ptr<void> surfaceRing;
};

namespace {

constexpr int kEventTypes[] = {
    libvlc_MediaPlayerOpening,          libvlc_MediaPlayerBuffering,       libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,           libvlc_MediaPlayerStopped,         libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerTimeChanged,     libvlc_MediaPlayerPositionChanged,
    libvlc_MediaPlayerSeekableChanged,  libvlc_MediaPlayerPausableChanged, libvlc_MediaPlayerTitleChanged,
    libvlc_MediaPlayerChapterChanged,   libvlc_MediaPlayerLengthChanged,   libvlc_MediaPlayerVout,
    libvlc_MediaPlayerESAdded,          libvlc_MediaPlayerESDeleted,       libvlc_MediaPlayerESSelected,
    libvlc_MediaPlayerSnapshotTaken,
};

TrackKind kindOf(int libvlcType) {
    switch (libvlcType) {
    case libvlc_track_video:
        return TrackKind::Video;
    case libvlc_track_text:
        return TrackKind::Subtitle;
    default:
        return TrackKind::Audio;
    }
}

libvlc_audio_output_channel_t toLibvlc(AudioChannel c) {
    switch (c) {
    case AudioChannel::ReverseStereo:
        return libvlc_AudioChannel_RStereo;
    case AudioChannel::Left:
        return libvlc_AudioChannel_Left;
    case AudioChannel::Right:
        return libvlc_AudioChannel_Right;
    case AudioChannel::Dolby:
        return libvlc_AudioChannel_Dolbys;
    case AudioChannel::Stereo:
        break;
    }
    return libvlc_AudioChannel_Stereo;
}

} // namespace

// ===== libvlc threads from here to the end of the block: copy, post, return. =====
namespace {

void settleProbe(MediaPlayer::Shared* s, int generation, OpenStatus outcome) {
    std::lock_guard lock(s->probeMutex);
    if (s->probeGeneration != generation || s->probe != OpenStatus::Pending)
        return;
    s->probe = outcome;
    s->probeChanged.notify_all();
}

} // namespace

struct MediaPlayerCallbacks {
    static void onEvent(const libvlc_event_t* event, void* opaque);
};

void MediaPlayerCallbacks::onEvent(const libvlc_event_t* event, void* opaque) {
    auto* shared = static_cast<MediaPlayer::Shared*>(opaque);
    const int generation = shared->generation.load();
    const int type = event->type;
    qint64 a = 0;
    double b = 0;
    QString text;
    switch (type) {
    case libvlc_MediaPlayerBuffering:
        b = event->u.media_player_buffering.new_cache;
        break;
    case libvlc_MediaPlayerTimeChanged:
        a = event->u.media_player_time_changed.new_time;
        break;
    case libvlc_MediaPlayerPositionChanged:
        b = event->u.media_player_position_changed.new_position;
        break;
    case libvlc_MediaPlayerSeekableChanged:
        a = event->u.media_player_seekable_changed.new_seekable;
        break;
    case libvlc_MediaPlayerPausableChanged:
        a = event->u.media_player_pausable_changed.new_pausable;
        break;
    case libvlc_MediaPlayerTitleChanged:
        a = event->u.media_player_title_changed.new_title;
        break;
    case libvlc_MediaPlayerChapterChanged:
        a = event->u.media_player_chapter_changed.new_chapter;
        break;
    case libvlc_MediaPlayerLengthChanged:
        a = event->u.media_player_length_changed.new_length;
        break;
    case libvlc_MediaPlayerVout:
        a = event->u.media_player_vout.new_count;
        break;
    case libvlc_MediaPlayerESAdded:
    case libvlc_MediaPlayerESDeleted:
    case libvlc_MediaPlayerESSelected:
        a = event->u.media_player_es_changed.i_type;
        b = event->u.media_player_es_changed.i_id;
        break;
    case libvlc_MediaPlayerSnapshotTaken:
        text = QString::fromUtf8(event->u.media_player_snapshot_taken.psz_filename);
        break;
    default:
        break;
    }
    if (type == libvlc_MediaPlayerESAdded || (type == libvlc_MediaPlayerVout && a > 0))
        settleProbe(shared, generation, OpenStatus::Playable);
    else if (type == libvlc_MediaPlayerEncounteredError || type == libvlc_MediaPlayerEndReached)
        settleProbe(shared, generation, OpenStatus::Failed);

    MediaPlayer* owner = shared->owner;
    QMetaObject::invokeMethod(
        owner, [owner, generation, type, a, b, text] { owner->deliver(generation, type, a, b, text); },
        Qt::QueuedConnection);
}

namespace {

void onAudioPlay(void* opaque, const void* samples, unsigned count, int64_t /*pts*/) {
    auto* shared = static_cast<MediaPlayer::Shared*>(opaque);
    std::lock_guard lock(shared->audioMutex);
    const auto* first = static_cast<const qint16*>(samples);
    const qsizetype n = qsizetype(count) * shared->audioChannels;
    const qsizetype old = shared->audio.size();
    shared->audio.resize(old + n);
    const float gain = shared->audioGain.load();
    if (gain == 1.0f) {
        std::copy(first, first + n, shared->audio.begin() + old);
    } else {
        qint16* out = shared->audio.data() + old;
        for (qsizetype i = 0; i < n; ++i)
            out[i] = qint16(std::clamp(std::lround(first[i] * gain), -32768L, 32767L));
    }
    const qsizetype excess = shared->audio.size() - shared->maxSamples;
    if (excess > 0)
        shared->audio.remove(0, excess - excess % shared->audioChannels);
}

// libvlc leaves the volume to an output that takes the sound by callback; the capture applies it the way
// libvlc's software-volume outputs (ALSA, files) do: gain = volume^3, 0 when muted.
void onAudioVolume(void* opaque, float volume, bool mute) {
    auto* shared = static_cast<MediaPlayer::Shared*>(opaque);
    shared->audioGain = mute ? 0.0f : volume * volume * volume;
}

} // namespace
// ===== end of the libvlc-thread block =====

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    MediaInstance& instance = MediaInstance::get();
    if (!instance.isValid())
        return;
    player_ = libvlc_media_player_new(instance.handle());
    if (!player_)
        return;
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player_);
    for (int type : kEventTypes)
        libvlc_event_attach(events, type, MediaPlayerCallbacks::onEvent, shared_.get());
}

MediaPlayer::~MediaPlayer() {
    if (player_)
        libvlc_media_player_stop(player_);
    if (surface_)
        surface_->detach(this);
    if (!player_)
        return;
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player_);
    for (int type : kEventTypes)
        libvlc_event_detach(events, type, MediaPlayerCallbacks::onEvent, shared_.get());
    libvlc_media_player_release(player_);
    player_ = nullptr;
}

bool MediaPlayer::isValid() const {
    return player_ != nullptr;
}

void MediaPlayer::setVideoSurface(VideoSurface* surface) {
    if (surface == surface_)
        return;
    if (surface_) {
        stop();
        surface_->detach(this);
    }
    surface_ = surface;
    if (surface_ && player_) {
        shared_->surfaceRing = surface_->ring_;
        surface_->attach(this, player_);
    }
}

void MediaPlayer::detachSurface(VideoSurface* surface) {
    if (surface != surface_)
        return;
    // The surface is going away: libvlc's video thread must be gone before its buffers are.
    stop();
    surface->detach(this);
    surface_ = nullptr;
}

void MediaPlayer::captureAudio(int sampleRate, int channels, int maxSeconds) {
    if (!player_)
        return;
    {
        std::lock_guard lock(shared_->audioMutex);
        shared_->audioChannels = std::max(1, channels);
        shared_->maxSamples = qsizetype(sampleRate) * shared_->audioChannels * std::max(1, maxSeconds);
        shared_->audio.clear();
        shared_->audio.reserve(shared_->maxSamples);
    }
    libvlc_audio_set_callbacks(player_, onAudioPlay, nullptr, nullptr, nullptr, nullptr, shared_.get());
    libvlc_audio_set_volume_callback(player_, onAudioVolume);
    libvlc_audio_set_format(player_, "S16N", unsigned(sampleRate), unsigned(shared_->audioChannels));
}

QVector<qint16> MediaPlayer::takeCapturedAudio() {
    std::lock_guard lock(shared_->audioMutex);
    QVector<qint16> out;
    out.swap(shared_->audio);
    shared_->audio.reserve(shared_->maxSamples);
    return out;
}

bool MediaPlayer::open(const MediaSource& source) {
    if (!player_)
        return false;
    stop();
    source_ = source;
    openAnnounced_ = false;
    libvlc_instance_t* instance = MediaInstance::get().handle();
    libvlc_media_t* media = nullptr;
    if (!source.isNull()) {
        const QByteArray text = source.text().toUtf8();
        media = source.isLocalPath() ? libvlc_media_new_path(instance, text.constData())
                                     : libvlc_media_new_location(instance, text.constData());
    }
    {
        std::lock_guard lock(shared_->probeMutex);
        shared_->probeGeneration = shared_->generation.load();
        shared_->probe = media ? OpenStatus::Pending : OpenStatus::Failed;
    }
    if (!media) {
        libvlc_media_player_set_media(player_, nullptr);
        return false;
    }
    for (const QString& option : source.options())
        libvlc_media_add_option(media, option.toUtf8().constData());
    if (!surface_)
        libvlc_media_add_option(media, ":no-video");
    else
        surface_->setTrackGeometry(QSize(), 1.0); // a new medium: forget the previous picture's geometry
    libvlc_media_player_set_media(player_, media);
    libvlc_media_release(media); // the player holds its own reference
    return true;
}

void MediaPlayer::close() {
    if (!player_)
        return;
    stop();
    libvlc_media_player_set_media(player_, nullptr);
    source_ = MediaSource();
    std::lock_guard lock(shared_->probeMutex);
    shared_->probe = OpenStatus::Failed;
}

bool MediaPlayer::hasMedium() const {
    return !source_.isNull();
}

void MediaPlayer::play() {
    if (!player_ || source_.isNull())
        return;
    if (libvlc_media_player_play(player_) == 0) {
        libvlc_media_player_set_rate(player_, float(rate_));
        applyAudioSettings();
    }
}

void MediaPlayer::pause() {
    if (player_)
        libvlc_media_player_pause(player_);
}

void MediaPlayer::setPaused(bool paused) {
    if (player_)
        libvlc_media_player_set_pause(player_, paused ? 1 : 0);
}

void MediaPlayer::stop() {
    if (!player_)
        return;
    const bool wasActive = state_ != PlayerState::Idle && state_ != PlayerState::Stopped;
    // libvlc joins its input thread here: every event of this run has been posted when it returns, so
    // bumping the generation afterwards drops exactly the events of the stopped run.
    libvlc_media_player_stop(player_);
    stopWatchingTrackGeometry();
    const int generation = shared_->generation.fetch_add(1) + 1;
    {
        std::lock_guard lock(shared_->probeMutex);
        // The medium stays loaded: a later play() restarts it, and its outcome carries over.
        shared_->probeGeneration = generation;
    }
    if (surface_)
        surface_->clear();
    if (wasActive) {
        setState(PlayerState::Stopped);
        emit stopped();
    }
}

OpenStatus MediaPlayer::openStatus() const {
    std::lock_guard lock(shared_->probeMutex);
    return shared_->probe;
}

OpenStatus MediaPlayer::waitOpenStatus(int timeoutMs) const {
    std::unique_lock lock(shared_->probeMutex);
    shared_->probeChanged.wait_for(lock, std::chrono::milliseconds(std::max(0, timeoutMs)),
                                   [this] { return shared_->probe != OpenStatus::Pending; });
    return shared_->probe;
}

qint64 MediaPlayer::timeMs() const {
    return player_ ? qint64(libvlc_media_player_get_time(player_)) : -1;
}

void MediaPlayer::setTimeMs(qint64 ms) {
    if (player_)
        libvlc_media_player_set_time(player_, libvlc_time_t(std::max<qint64>(0, ms)));
}

qint64 MediaPlayer::lengthMs() const {
    if (!player_)
        return 0;
    const qint64 length = libvlc_media_player_get_length(player_);
    return length > 0 ? length : 0;
}

double MediaPlayer::position() const {
    return player_ ? double(libvlc_media_player_get_position(player_)) : -1.0;
}

void MediaPlayer::setPosition(double fraction) {
    if (player_)
        libvlc_media_player_set_position(player_, float(std::clamp(fraction, 0.0, 1.0)));
}

bool MediaPlayer::isSeekable() const {
    return player_ && libvlc_media_player_is_seekable(player_);
}

bool MediaPlayer::canPause() const {
    return player_ && libvlc_media_player_can_pause(player_);
}

void MediaPlayer::setRate(double rate) {
    if (rate <= 0)
        return;
    rate_ = rate;
    if (player_)
        libvlc_media_player_set_rate(player_, float(rate));
}

void MediaPlayer::setVolume(int percent) {
    volume_ = std::clamp(percent, 0, 200);
    if (player_)
        libvlc_audio_set_volume(player_, volume_);
}

void MediaPlayer::setMuted(bool muted) {
    muted_ = muted;
    if (player_)
        libvlc_audio_set_mute(player_, muted ? 1 : 0);
}

void MediaPlayer::setChannel(AudioChannel channel) {
    channel_ = channel;
    if (player_ && libvlc_audio_get_channel(player_) != toLibvlc(channel))
        libvlc_audio_set_channel(player_, toLibvlc(channel));
}

void MediaPlayer::applyAudioSettings() {
    libvlc_audio_set_volume(player_, volume_);
    libvlc_audio_set_mute(player_, muted_ ? 1 : 0);
    applyChannel();
}

// The channel mode belongs to the running audio stream: libvlc resets it to stereo whenever its output
// (re)starts, which happens just after Playing, with no event of its own. Setting a mode that is already
// in force would restart the output, so compare first. startSettling() polls this (and the volume and mute,
// which are lost the same way when the output is made at the start) for at least the first 1.5 s.
void MediaPlayer::applyChannel() {
    if (player_ && libvlc_audio_get_channel(player_) != toLibvlc(channel_))
        libvlc_audio_set_channel(player_, toLibvlc(channel_));
}

void MediaPlayer::startSettling() {
    settleClock_.start();
    if (!settleTimerId_)
        settleTimerId_ = startTimer(20, Qt::PreciseTimer);
}

void MediaPlayer::watchTrackGeometry() {
    geometryClock_.start();
    if (!geometryTimerId_)
        geometryTimerId_ = startTimer(40);
}

void MediaPlayer::stopWatchingTrackGeometry() {
    if (geometryTimerId_)
        killTimer(geometryTimerId_);
    geometryTimerId_ = 0;
}

void MediaPlayer::timerEvent(QTimerEvent* event) {
    if (event->timerId() == geometryTimerId_) {
        if (refreshTrackGeometry(-1) || geometryClock_.elapsed() > kGeometryWatchMs)
            stopWatchingTrackGeometry();
        return;
    }
    if (event->timerId() != settleTimerId_)
        return QObject::timerEvent(event);
    // The audio output may appear only now (after captureAudio() it is made when the sound starts), and
    // until it exists libvlc drops volume and mute. Setting the volume fails exactly while there is no
    // output; once it succeeds the output keeps the value for its start. (Reading it back cannot tell:
    // with no output the getter says -1, which looks like a held volume of 0.)
    const bool outputHasVolume = libvlc_audio_set_volume(player_, volume_) == 0;
    if (libvlc_audio_get_mute(player_) != (muted_ ? 1 : 0))
        libvlc_audio_set_mute(player_, muted_ ? 1 : 0);
    applyChannel();
    // Watch at least 1.5 s (the channel is reset when the output restarts) and until the output has taken
    // the volume: on a slow machine it can appear later, and a quiet setting must not be lost to it. The
    // bound is for outputs that never take a volume.
    const qint64 settled = settleClock_.elapsed();
    if ((settled > 1500 && outputHasVolume) || settled > 15000 || state_ != PlayerState::Playing) {
        killTimer(settleTimerId_);
        settleTimerId_ = 0;
    }
}

QList<TrackInfo> MediaPlayer::tracks(TrackKind kind) const {
    QList<TrackInfo> out;
    if (!player_)
        return out;
    libvlc_track_description_t* list = nullptr;
    switch (kind) {
    case TrackKind::Audio:
        list = libvlc_audio_get_track_description(player_);
        break;
    case TrackKind::Video:
        list = libvlc_video_get_track_description(player_);
        break;
    case TrackKind::Subtitle:
        list = libvlc_video_get_spu_description(player_);
        break;
    }
    for (auto* t = list; t; t = t->p_next)
        out.append({t->i_id, QString::fromUtf8(t->psz_name)});
    if (list)
        libvlc_track_description_list_release(list);
    return out;
}

int MediaPlayer::currentTrack(TrackKind kind) const {
    if (!player_)
        return -1;
    switch (kind) {
    case TrackKind::Audio:
        return libvlc_audio_get_track(player_);
    case TrackKind::Video:
        return libvlc_video_get_track(player_);
    case TrackKind::Subtitle:
        return libvlc_video_get_spu(player_);
    }
    return -1;
}

bool MediaPlayer::setTrack(TrackKind kind, int id) {
    if (!player_)
        return false;
    switch (kind) {
    case TrackKind::Audio:
        return libvlc_audio_set_track(player_, id) == 0;
    case TrackKind::Video:
        return libvlc_video_set_track(player_, id) == 0;
    case TrackKind::Subtitle:
        return libvlc_video_set_spu(player_, id) == 0;
    }
    return false;
}

int MediaPlayer::titleCount() const {
    return player_ ? libvlc_media_player_get_title_count(player_) : -1;
}

int MediaPlayer::currentTitle() const {
    return player_ ? libvlc_media_player_get_title(player_) : -1;
}

void MediaPlayer::setTitle(int title) {
    if (player_)
        libvlc_media_player_set_title(player_, title);
}

QList<TitleInfo> MediaPlayer::titles() const {
    QList<TitleInfo> out;
    if (!player_)
        return out;
    libvlc_title_description_t** list = nullptr;
    const int n = libvlc_media_player_get_full_title_descriptions(player_, &list);
    for (int i = 0; i < n; ++i) {
        const auto* t = list[i];
        out.append({t->i_duration, QString::fromUtf8(t->psz_name), bool(t->i_flags & libvlc_title_menu),
                    bool(t->i_flags & libvlc_title_interactive)});
    }
    if (n > 0)
        libvlc_title_descriptions_release(list, unsigned(n));
    return out;
}

int MediaPlayer::chapterCount() const {
    return player_ ? libvlc_media_player_get_chapter_count(player_) : -1;
}

int MediaPlayer::chapterCount(int title) const {
    return player_ ? libvlc_media_player_get_chapter_count_for_title(player_, title) : -1;
}

int MediaPlayer::currentChapter() const {
    return player_ ? libvlc_media_player_get_chapter(player_) : -1;
}

void MediaPlayer::setChapter(int chapter) {
    if (player_)
        libvlc_media_player_set_chapter(player_, chapter);
}

QList<ChapterInfo> MediaPlayer::chapters(int title) const {
    QList<ChapterInfo> out;
    if (!player_)
        return out;
    libvlc_chapter_description_t** list = nullptr;
    const int n = libvlc_media_player_get_full_chapter_descriptions(player_, title, &list);
    for (int i = 0; i < n; ++i)
        out.append({list[i]->i_time_offset, list[i]->i_duration, QString::fromUtf8(list[i]->psz_name)});
    if (n > 0)
        libvlc_chapter_descriptions_release(list, unsigned(n));
    return out;
}

void MediaPlayer::nextChapter() {
    if (player_)
        libvlc_media_player_next_chapter(player_);
}

void MediaPlayer::previousChapter() {
    if (player_)
        libvlc_media_player_previous_chapter(player_);
}

void MediaPlayer::navigate(NavigateAction action) {
    if (!player_)
        return;
    static_assert(int(NavigateAction::Activate) == libvlc_navigate_activate &&
                  int(NavigateAction::Popup) == libvlc_navigate_popup);
    libvlc_media_player_navigate(player_, unsigned(action));
}

QSize MediaPlayer::videoSize() const {
    unsigned w = 0, h = 0;
    if (!player_ || libvlc_video_get_size(player_, 0, &w, &h) != 0)
        return {};
    return QSize(int(w), int(h));
}

bool MediaPlayer::hasVideoOutput() const {
    return player_ && libvlc_media_player_has_vout(player_) > 0;
}

bool MediaPlayer::takeSnapshot(const QString& path, QSize size) {
    if (!player_)
        return false;
    return libvlc_video_take_snapshot(player_, 0, path.toUtf8().constData(),
                                      unsigned(std::max(0, size.width())),
                                      unsigned(std::max(0, size.height()))) == 0;
}

// Tells the surface the picture's visible size and sample aspect as soon as libvlc knows them: early
// enough (a video track was added) the surface asks libvlc for exactly that size. A sample aspect libvlc
// does not know yet (0) leaves the surface's as it was.
// The medium's track list does not always use the ids of the player's tracks: for a DVD the player's
// video track is 224 (its MPEG stream id) while the list numbers it 1. So the track of that id is taken
// when the list has one, else the list's first video track.
bool MediaPlayer::refreshTrackGeometry(int trackId) {
    if (!surface_ || !player_)
        return true; // nothing to tell anyone
    QSize visible = videoSize();
    double sampleAspect = 0;
    if (libvlc_media_t* media = libvlc_media_player_get_media(player_)) {
        libvlc_media_track_t** list = nullptr;
        const unsigned n = libvlc_media_tracks_get(media, &list);
        const int wanted = trackId >= 0 ? trackId : libvlc_video_get_track(player_);
        const libvlc_media_track_t* track = nullptr;
        for (unsigned i = 0; i < n; ++i) {
            const libvlc_media_track_t* t = list[i];
            if (t->i_type != libvlc_track_video)
                continue;
            if (!track || t->i_id == wanted)
                track = t;
            if (t->i_id == wanted)
                break;
        }
        if (track) {
            if (visible.isEmpty())
                visible = QSize(int(track->video->i_width), int(track->video->i_height));
            if (track->video->i_sar_num && track->video->i_sar_den)
                sampleAspect = double(track->video->i_sar_num) / track->video->i_sar_den;
        }
        if (n)
            libvlc_media_tracks_release(list, n);
        libvlc_media_release(media);
    }
    surface_->setTrackGeometry(visible.isEmpty() ? QSize(0, 0) : visible, sampleAspect);
    return sampleAspect > 0;
}

void MediaPlayer::setState(PlayerState state) {
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged(state);
}

// Runs on the owning thread: the posted copy of one libvlc event.
void MediaPlayer::deliver(int generation, int type, qint64 a, double b, const QString& text) {
    if (generation != shared_->generation.load())
        return; // an event of a run that was stopped or replaced since
    if (!openAnnounced_) {
        const OpenStatus status = openStatus();
        if (status != OpenStatus::Pending) {
            openAnnounced_ = true;
            emit openDecided(status);
        }
    }
    switch (type) {
    case libvlc_MediaPlayerOpening:
        setState(PlayerState::Opening);
        emit opening();
        break;
    case libvlc_MediaPlayerBuffering:
        if (state_ == PlayerState::Opening)
            setState(PlayerState::Buffering);
        emit buffering(b);
        break;
    case libvlc_MediaPlayerPlaying:
        setState(PlayerState::Playing);
        applyAudioSettings();
        startSettling();
        emit playing();
        break;
    case libvlc_MediaPlayerPaused:
        setState(PlayerState::Paused);
        emit paused();
        break;
    case libvlc_MediaPlayerStopped:
        setState(PlayerState::Stopped);
        emit stopped();
        break;
    case libvlc_MediaPlayerEndReached:
        setState(PlayerState::Ended);
        emit endReached();
        break;
    case libvlc_MediaPlayerEncounteredError:
        setState(PlayerState::Error);
        emit encounteredError();
        break;
    case libvlc_MediaPlayerTimeChanged:
        applyChannel(); // the output may have restarted (new audio format)
        emit timeChanged(a);
        break;
    case libvlc_MediaPlayerPositionChanged:
        emit positionChanged(b);
        break;
    case libvlc_MediaPlayerSeekableChanged:
        emit seekableChanged(a != 0);
        break;
    case libvlc_MediaPlayerPausableChanged:
        emit pausableChanged(a != 0);
        break;
    case libvlc_MediaPlayerTitleChanged:
        emit titleChanged(int(a));
        break;
    case libvlc_MediaPlayerChapterChanged:
        emit chapterChanged(int(a));
        break;
    case libvlc_MediaPlayerLengthChanged:
        emit lengthChanged(a);
        break;
    case libvlc_MediaPlayerVout:
        if (a > 0 && !refreshTrackGeometry(-1))
            watchTrackGeometry();
        emit videoOutputChanged(int(a));
        break;
    case libvlc_MediaPlayerESAdded:
        if (int(a) == libvlc_track_video && !refreshTrackGeometry(int(b)))
            watchTrackGeometry();
        if (int(a) == libvlc_track_audio)
            applyAudioSettings();
        emit trackAdded(kindOf(int(a)), int(b));
        break;
    case libvlc_MediaPlayerESDeleted:
        emit trackRemoved(kindOf(int(a)), int(b));
        break;
    case libvlc_MediaPlayerESSelected:
        emit trackSelected(kindOf(int(a)), int(b));
        break;
    case libvlc_MediaPlayerSnapshotTaken:
        emit snapshotTaken(text);
        break;
    default:
        break;
    }
}

} // namespace velto
