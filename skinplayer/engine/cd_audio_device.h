// CdAudioDevice: the CdDevice of the control window on a real drive or a CD image given in its place.
// The table of contents comes from libcdio; the sound from libvlc, one "cdda://" medium per track, each
// track handed on to the next at its end so that the disc plays through like a CD player's.
//
// Positions are milliseconds from sector 0 of the disc (track 1 starts at 0). Everything runs on the UI
// thread; libvlc's events reach it through MediaPlayer's queued signals.
#pragma once

#include "core/media/cd_table_of_contents.h"
#include "skinplayer/engine/cd_device.h"

#include <memory>
#include <optional>
#include <vector>

namespace velto {

class MediaPlayer;

class CdAudioDevice : public CdDevice {
    Q_OBJECT
public:
    // A "prev" later than this into a track returns to the start of the track instead of the one before.
    static constexpr int kPreviousRestartsAfterMs = 3000;

    // devicePath: a drive (/dev/sr0) or a .cue sheet; it is only read when "open" is sent.
    explicit CdAudioDevice(QString devicePath, QObject* parent = nullptr);
    ~CdAudioDevice() override;

    void command(const QString& text) override;
    void setFrom(int position) override;
    int mode() const override;
    int cdPosition() const override;
    int timeFormat() const override { return timeFormat_; }
    void setTimeFormat(int format) override;
    bool silent() const override { return silent_; }
    void setSilent(bool silent) override;
    int track() const override { return track_; }
    void setTrack(int track) override { track_ = track; }
    int tracks() const override { return static_cast<int>(tracks_.size()); }
    int trackLength() const override;
    int trackStart() const override;

    const QString& devicePath() const { return device_; }
    // The player that makes the sound (tests capture its output).
    MediaPlayer& mediaPlayer() { return *player_; }

private:
    enum class Transport { Stopped, Playing, Paused };

    void open();
    void close();
    void play();
    void pause();
    void stop();
    void step(int delta);
    void previous();
    void eject();

    // Plays tracks_[index] from offsetMs into it.
    void startTrack(size_t index, int offsetMs);
    // Parks at a position without sound: stopped, or paused after a move while paused.
    void park(size_t index, int offsetMs);
    void onTrackEnded();
    void onPlaybackError();

    int offsetInCurrentTrack() const;
    std::optional<size_t> trackIndexAt(int discMs) const;
    const CdTrackEntry* entryOf(int trackNumber) const;
    int toMilliseconds(int position) const; // from the current time format

    QString device_;
    std::unique_ptr<MediaPlayer> player_;
    std::vector<CdTrackEntry> tracks_; // audio tracks only
    bool open_ = false;
    Transport transport_ = Transport::Stopped;
    size_t current_ = 0;     // index into tracks_
    int parkedOffsetMs_ = 0; // offset into the current track while the player does not hold it
    bool playerHoldsPosition_ = false;
    int startOffsetMs_ = 0;        // where the running medium was started
    bool playerTimeKnown_ = false; // libvlc reported a time for the running medium
    std::optional<int> from_;
    int timeFormat_ = TimeFormatMilliseconds;
    bool silent_ = false;
    int track_ = 1;
};

} // namespace velto
