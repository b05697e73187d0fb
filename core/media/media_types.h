// Plain values the media API hands out: player states, track/title/chapter descriptions, audio channel
// modes, disc-menu moves and the source of a medium (an MRL or a local path plus per-media options).
// Nothing here touches libvlc, so every layer may include it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace velto {

enum class PlayerState { Idle, Opening, Buffering, Playing, Paused, Stopped, Ended, Error };

// What the audio output does with a stereo signal (libvlc's channel modes).
enum class AudioChannel { Stereo, ReverseStereo, Left, Right, Dolby };

// Disc-menu moves (DVD menus): the highlighted button moves or is activated.
enum class NavigateAction { Activate, Up, Down, Left, Right, Popup };

enum class TrackKind { Audio, Video, Subtitle };

// The outcome of opening the current medium, as far as known (see MediaPlayer::openStatus()).
//  Pending: nothing decided yet. Playable: a stream or a video output appeared.
//  Failed: libvlc reported an error, or the end came before any stream appeared (a text file renamed .avi).
enum class OpenStatus { Pending, Playable, Failed };

struct TrackInfo {
    int id = -1; // libvlc's track id; -1 = "none / disabled"
    QString name;
};

struct TitleInfo {
    qint64 durationMs = 0;
    QString name;
    bool isMenu = false;
    bool isInteractive = false;
};

struct ChapterInfo {
    qint64 startMs = 0;
    qint64 durationMs = 0;
    QString name;
};

// A medium to open: either a local path (any characters; libvlc turns it into a file:// MRL) or an MRL
// such as "cdda:///dev/sr0" or "dvd:///media/disc", plus options like ":cdda-track=3" or ":demux=avformat".
// Programs of a multi-program stream are chosen with the ":program=N" option (libvlc 3 has no call for it).
class MediaSource {
public:
    MediaSource() = default;
    static MediaSource fromPath(const QString& path);
    static MediaSource fromLocation(const QString& mrl);

    MediaSource& addOption(const QString& option) {
        options_ << option;
        return *this;
    }

    bool isNull() const { return text_.isEmpty(); }
    bool isLocalPath() const { return isPath_; }
    // The path (fromPath) or the MRL (fromLocation) as given.
    const QString& text() const { return text_; }
    const QStringList& options() const { return options_; }

private:
    QString text_;
    bool isPath_ = false;
    QStringList options_;
};

inline MediaSource MediaSource::fromPath(const QString& path) {
    MediaSource s;
    s.text_ = path;
    s.isPath_ = true;
    return s;
}

inline MediaSource MediaSource::fromLocation(const QString& mrl) {
    MediaSource s;
    s.text_ = mrl;
    return s;
}

} // namespace velto
