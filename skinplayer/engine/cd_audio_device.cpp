#include "skinplayer/engine/cd_audio_device.h"

#include "core/media/media_player.h"

#include <QUrl>

#include <algorithm>

namespace velto {

namespace {

constexpr int kFramesPerSecond = 75;
// A From naming no track of the disc: the next "play" fails, as a play from an impossible place does.
constexpr int kInvalidFrom = -1;

// Tracks/minutes/seconds/frames: the track in the low byte, then minutes, seconds and frames.
int packTmsf(int track, int offsetMs) {
    const int minutes = offsetMs / 60000;
    const int seconds = (offsetMs / 1000) % 60;
    const int frames = (offsetMs % 1000) * kFramesPerSecond / 1000;
    return (track & 0xff) | (std::min(minutes, 0xff) << 8) | (seconds << 16) | (frames << 24);
}

int packMsf(int lengthMs) {
    const int minutes = lengthMs / 60000;
    const int seconds = (lengthMs / 1000) % 60;
    const int frames = (lengthMs % 1000) * kFramesPerSecond / 1000;
    return std::min(minutes, 0xff) | (seconds << 8) | (frames << 16);
}

QString trackLocation(const QString& device) {
    // The cdda access decodes the location like a URI path, so every byte outside the safe set is escaped.
    return QStringLiteral("cdda://") + QString::fromLatin1(QUrl::toPercentEncoding(device, "/"));
}

} // namespace

CdAudioDevice::CdAudioDevice(QString devicePath, QObject* parent)
    : CdDevice(parent), device_(std::move(devicePath)), player_(std::make_unique<MediaPlayer>()) {
    connect(player_.get(), &MediaPlayer::endReached, this, &CdAudioDevice::onTrackEnded);
    connect(player_.get(), &MediaPlayer::encounteredError, this, &CdAudioDevice::onPlaybackError);
    connect(player_.get(), &MediaPlayer::timeChanged, this, [this](qint64 ms) {
        // The cdda access reports 0 until its buffer is full, also when it was started further in.
        if (ms <= 0 || playerTimeKnown_)
            return;
        playerTimeKnown_ = true;
        // Some audio outputs are made anew for each medium, after the player's own re-application of
        // mute: the sound of a track is certain to exist once its time runs, so mute is applied again.
        player_->setMuted(silent_);
    });
}

CdAudioDevice::~CdAudioDevice() = default;

void CdAudioDevice::command(const QString& text) {
    const QString name = text.trimmed().toLower();
    if (name == QLatin1String("open")) {
        open();
        return;
    }
    if (!open_)
        return; // a device that is not open ignores every other command
    if (name == QLatin1String("play"))
        play();
    else if (name == QLatin1String("pause"))
        pause();
    else if (name == QLatin1String("stop"))
        stop();
    else if (name == QLatin1String("next"))
        step(+1);
    else if (name == QLatin1String("prev"))
        previous();
    else if (name == QLatin1String("eject"))
        eject();
    else if (name == QLatin1String("close"))
        close();
}

void CdAudioDevice::setFrom(int position) {
    if (open_)
        from_ = toMilliseconds(position);
}

int CdAudioDevice::mode() const {
    if (!open_)
        return ModeNotOpen;
    switch (transport_) {
    case Transport::Playing:
        return ModePlaying;
    case Transport::Paused:
        return ModePaused;
    case Transport::Stopped:
        break;
    }
    return ModeStopped;
}

int CdAudioDevice::cdPosition() const {
    if (!open_ || tracks_.empty())
        return 0;
    const CdTrackEntry& entry = tracks_[current_];
    const int offset = offsetInCurrentTrack();
    if (timeFormat_ == TimeFormatTmsf)
        return packTmsf(entry.number, offset);
    return entry.startMs + offset;
}

void CdAudioDevice::setTimeFormat(int format) {
    if (format == TimeFormatMilliseconds || format == TimeFormatTmsf)
        timeFormat_ = format;
}

void CdAudioDevice::setSilent(bool silent) {
    silent_ = silent;
    player_->setMuted(silent);
}

int CdAudioDevice::trackLength() const {
    const CdTrackEntry* entry = entryOf(track_);
    if (!entry)
        return 0;
    return timeFormat_ == TimeFormatTmsf ? packMsf(entry->lengthMs) : entry->lengthMs;
}

int CdAudioDevice::trackStart() const {
    const CdTrackEntry* entry = entryOf(track_);
    if (!entry)
        return 0;
    return timeFormat_ == TimeFormatTmsf ? packTmsf(entry->number, 0) : entry->startMs;
}

void CdAudioDevice::open() {
    if (open_)
        return;
    const std::optional<CdTableOfContents> toc = readCdTableOfContents(device_);
    if (!toc)
        return;
    std::vector<CdTrackEntry> audio = toc->audioTracks();
    if (audio.empty())
        return; // a data disc is no audio CD
    tracks_ = std::move(audio);
    open_ = true;
    transport_ = Transport::Stopped;
    current_ = 0;
    parkedOffsetMs_ = 0;
    playerHoldsPosition_ = false;
    from_.reset();
    track_ = tracks_.front().number;
}

void CdAudioDevice::close() {
    player_->close();
    open_ = false;
    tracks_.clear();
    transport_ = Transport::Stopped;
    current_ = 0;
    parkedOffsetMs_ = 0;
    playerHoldsPosition_ = false;
    from_.reset();
}

void CdAudioDevice::play() {
    if (from_) {
        const int target = *from_;
        from_.reset();
        if (target == kInvalidFrom && timeFormat_ == TimeFormatTmsf)
            return;
        // Before the first track means its start (rewinding stops there); past the last track fails.
        const int clamped = std::max(target, tracks_.front().startMs);
        const std::optional<size_t> index = trackIndexAt(clamped);
        if (!index)
            return;
        startTrack(*index, clamped - tracks_[*index].startMs);
        return;
    }
    if (transport_ == Transport::Playing)
        return;
    startTrack(current_, parkedOffsetMs_);
}

void CdAudioDevice::pause() {
    if (transport_ != Transport::Playing)
        return;
    // Parking instead of pausing libvlc: a pause sent while the medium is still opening would be lost,
    // and resuming from a parked position costs only the cdda access's short start.
    park(current_, offsetInCurrentTrack());
    transport_ = Transport::Paused;
}

void CdAudioDevice::stop() {
    if (transport_ == Transport::Playing)
        park(current_, offsetInCurrentTrack());
    transport_ = Transport::Stopped;
}

void CdAudioDevice::step(int delta) {
    const long long target = static_cast<long long>(current_) + delta;
    if (target < 0 || target >= static_cast<long long>(tracks_.size()))
        return;
    if (transport_ == Transport::Playing)
        startTrack(static_cast<size_t>(target), 0);
    else
        park(static_cast<size_t>(target), 0);
}

void CdAudioDevice::previous() {
    const bool restartCurrent = offsetInCurrentTrack() > kPreviousRestartsAfterMs || current_ == 0;
    const size_t target = restartCurrent ? current_ : current_ - 1;
    if (transport_ == Transport::Playing)
        startTrack(target, 0);
    else
        park(target, 0);
}

void CdAudioDevice::eject() {
    close();
    // An image has no tray; for a drive the disc is gone afterwards, so the device is closed either way.
    ejectCdDrive(device_);
}

void CdAudioDevice::startTrack(size_t index, int offsetMs) {
    current_ = index;
    const CdTrackEntry& entry = tracks_[index];
    startOffsetMs_ = std::clamp(offsetMs, 0, std::max(0, entry.lengthMs - 1));
    playerTimeKnown_ = false;
    playerHoldsPosition_ = true;
    transport_ = Transport::Playing;
    MediaSource source = MediaSource::fromLocation(trackLocation(device_));
    source.addOption(QStringLiteral(":cdda-track=%1").arg(entry.number));
    if (startOffsetMs_ > 0)
        source.addOption(QStringLiteral(":start-time=") + QString::number(startOffsetMs_ / 1000.0, 'f', 3));
    player_->setMuted(silent_);
    if (player_->open(source))
        player_->play();
}

void CdAudioDevice::park(size_t index, int offsetMs) {
    player_->stop();
    current_ = index;
    parkedOffsetMs_ = std::max(0, offsetMs);
    playerHoldsPosition_ = false;
}

void CdAudioDevice::onTrackEnded() {
    if (!open_ || transport_ != Transport::Playing)
        return;
    if (current_ + 1 < tracks_.size()) {
        startTrack(current_ + 1, 0);
        return;
    }
    // The end of the disc: stopped, ready to play it again from the first track.
    park(0, 0);
    transport_ = Transport::Stopped;
}

void CdAudioDevice::onPlaybackError() {
    if (!open_ || transport_ != Transport::Playing)
        return;
    park(current_, offsetInCurrentTrack());
    transport_ = Transport::Stopped;
}

int CdAudioDevice::offsetInCurrentTrack() const {
    if (tracks_.empty())
        return 0;
    if (!playerHoldsPosition_)
        return parkedOffsetMs_;
    const qint64 time = playerTimeKnown_ ? player_->timeMs() : startOffsetMs_;
    return static_cast<int>(std::clamp<qint64>(time, 0, tracks_[current_].lengthMs));
}

std::optional<size_t> CdAudioDevice::trackIndexAt(int discMs) const {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const CdTrackEntry& t = tracks_[i];
        if (discMs >= t.startMs && discMs < t.startMs + t.lengthMs)
            return i;
    }
    return std::nullopt;
}

const CdTrackEntry* CdAudioDevice::entryOf(int trackNumber) const {
    for (const CdTrackEntry& t : tracks_)
        if (t.number == trackNumber)
            return &t;
    return nullptr;
}

int CdAudioDevice::toMilliseconds(int position) const {
    if (timeFormat_ != TimeFormatTmsf)
        return position;
    const CdTrackEntry* entry = entryOf(position & 0xff);
    if (!entry)
        return kInvalidFrom;
    const int minutes = (position >> 8) & 0xff;
    const int seconds = (position >> 16) & 0xff;
    const int frames = (position >> 24) & 0xff;
    return entry->startMs + minutes * 60000 + seconds * 1000 + frames * 1000 / kFramesPerSecond;
}

} // namespace velto
