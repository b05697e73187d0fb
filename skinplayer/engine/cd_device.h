// CdDevice: the CD-audio device driven by command texts, as the control window uses it.
//
// Commands: "open", "play", "pause", "stop", "next", "prev", "eject", "close". Commands sent to a device
// that is not open fail silently. "prev" more than a few seconds into a track first returns to its start.
// Mode: 524 not open, 525 stopped, 526 playing, 529 paused.
// With timeFormat 0 positions and lengths are milliseconds from the start of the disc; with timeFormat 10
// cdPosition() holds the current track number in its low byte.
#pragma once

#include <QObject>
#include <QString>

namespace velto {

class CdDevice : public QObject {
    Q_OBJECT
public:
    static constexpr int ModeNotOpen = 524;
    static constexpr int ModeStopped = 525;
    static constexpr int ModePlaying = 526;
    static constexpr int ModePaused = 529;
    static constexpr int TimeFormatMilliseconds = 0;
    static constexpr int TimeFormatTmsf = 10;

    using QObject::QObject;
    ~CdDevice() override = default;

    virtual void command(const QString& text) = 0;
    virtual void setFrom(int milliseconds) = 0;
    virtual int mode() const = 0;
    virtual int cdPosition() const = 0;
    virtual int timeFormat() const = 0;
    virtual void setTimeFormat(int format) = 0;
    virtual bool silent() const = 0;
    virtual void setSilent(bool silent) = 0;
    virtual int track() const = 0;
    virtual void setTrack(int track) = 0;
    virtual int tracks() const = 0;
    virtual int trackLength() const = 0;
    virtual int trackStart() const = 0;
};

} // namespace velto
