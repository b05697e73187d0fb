// MediaInstance: the one libvlc instance of the process (the only singleton of the tree), created on first
// use with the plugin cache in place and options that suit an embedded player:
//  - no title overlay, no stray video windows (players without a surface get video disabled, and the
//    instance default video output is "dummy" so a player can never open its own X window);
//  - audio output: PulseAudio (or PipeWire's Pulse server) when its socket is there, else ALSA when a
//    sound card is listed, else "adummy", which plays in real time into nothing. libvlc's own choice is
//    not good enough: with no card ALSA "opens" and then fails at start, leaving the player without an
//    audio output (no volume, no channel modes). VELTO_AUDIO_OUTPUT=<module> overrides the choice
//    (e.g. "adummy" for benchmarks); VELTO_VLC_VERBOSE=1 lets libvlc log to stderr.
// The instance lives until the process ends; it is never released, so players may outlive main().
#pragma once

#include <QString>

struct libvlc_instance_t;

namespace velto {

class MediaInstance {
public:
    // Creates the instance on the first call (thread-safe); later calls return the same one.
    static MediaInstance& get();

    // False when libvlc could not be started (plugins missing): every player then does nothing.
    bool isValid() const { return handle_ != nullptr; }
    // The audio output module that was chosen ("pulse", "alsa", "adummy" ...).
    const QString& audioOutput() const { return audioOutput_; }
    // libvlc's version text, e.g. "3.0.24 Vetinari".
    QString version() const;

    // For core/media only.
    libvlc_instance_t* handle() const { return handle_; }

    MediaInstance(const MediaInstance&) = delete;
    MediaInstance& operator=(const MediaInstance&) = delete;

private:
    MediaInstance();
    libvlc_instance_t* handle_ = nullptr;
    QString audioOutput_;
};

} // namespace velto
