// VlcPlayerEngine: the PlayerEngine of skinplayer, over core/media's MediaPlayer and VideoSurface.
//
// Opening: setSourceFile() checks synchronously that the file exists and is readable, then starts it.
// Whether libvlc can play it is known a few ms later (a stream appears, or an error / an end without
// any stream); sourceFile() read within 300 ms of the write waits for that outcome (at most until those
// 300 ms are up; libvlc's threads decide it and never wait for the UI thread). Undecided after 300 ms
// counts as playable; a failure found later still empties SourceFile. A file that cannot be opened never
// raises endOfStream.
//
// Volume is in hundredths of a decibel (0 loudest, -10000 silent), turned into libvlc's percent by
// core/media/volume_scale.h: libvlc's software volume applies the gain (p/100)^3, so p = 100 * 10^(v/6000)
// gives exactly v/100 dB: -600 halves the amplitude, -2000 is a tenth; -10000 and below are silent (p = 0).
// Positive values are taken as 0.
// Balance > 0 plays the right channel on both speakers, < 0 the left channel, 0 stereo.
// DisplaySize 3 makes the picture (the video surface) a full-screen window of its own; 4 puts it back into
// its window, fitted (Escape or a double click on the full-screen picture does the same).
// Volume, mute, rate and balance are this adapter's own record, applied to every file it plays.
#pragma once

#include "core/media/media_player.h"
#include "skinplayer/engine/player_engine.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QTimer>

namespace velto {

class VideoSurface;

class VlcPlayerEngine : public PlayerEngine {
    Q_OBJECT
public:
    // How long an open may stay undecided before it counts as playable.
    static constexpr int OpenDecisionMs = 300;

    explicit VlcPlayerEngine(QObject* parent = nullptr);
    ~VlcPlayerEngine() override;

    void play() override;
    void pause() override;
    void stop() override;

    QString sourceFile() const override;
    void setSourceFile(const QString& path) override;

    double position() const override;
    void setPosition(double seconds) override;
    double duration() const override;

    double rate() const override { return rate_; }
    void setRate(double rate) override;

    int displaySize() const override { return displaySize_; }
    void setDisplaySize(int mode) override;

    int volume() const override { return volume_; }
    void setVolume(int volume) override;
    int balance() const override { return balance_; }
    void setBalance(int balance) override;
    bool mute() const override { return mute_; }
    void setMute(bool mute) override;

    void setProperty1021(bool value) override { property1021_ = value; }
    bool property1021() const { return property1021_; }

    int width() const override;
    int height() const override;
    void setSize(int widthTwips, int heightTwips) override;

    QWidget* videoWidget() override;

    // The player underneath, for measurements and tests (e.g. routing audio to memory).
    MediaPlayer& mediaPlayer() { return player_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resolveOpen(bool wait) const;
    void onOpenDecided(OpenStatus status);
    void onEndReached();
    void onPlaying();
    void raiseEndOfStream();
    void enterFullScreen();
    void leaveFullScreen();
    VideoSurface* ensureSurface();

    MediaPlayer player_;
    QPointer<VideoSurface> surface_;
    QObject* filteredSurface_ = nullptr; // identity only, never dereferenced

    // mutable: reading SourceFile settles a pending open.
    mutable QString source_;
    mutable bool openPending_ = false;
    QElapsedTimer openClock_;
    QTimer openWatchdog_;

    bool ended_ = false;
    bool stopped_ = false;
    qint64 pendingSeekMs_ = -1;
    qint64 lengthMs_ = 0;
    int endToken_ = 0;

    double rate_ = 1.0;
    int displaySize_ = DisplayFit;
    int volume_ = 0;
    int balance_ = 0;
    bool mute_ = false;
    bool property1021_ = true;
    int widthTwips_ = -1;
    int heightTwips_ = -1;

    // Where the picture was before it went full screen.
    QPointer<QWidget> normalParent_;
    QRect normalGeometry_;
    bool fullScreen_ = false;
};

} // namespace velto
