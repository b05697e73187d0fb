// Fakes of the three engines for window tests: they record every call in order and hold the values
// the tests set, so a test can assert on the exact sequence a handler produced.
#pragma once

#include "dvdplayer/engine/dvd_engine.h"
#include "skinplayer/engine/cd_device.h"
#include "skinplayer/engine/player_engine.h"

#include <QStringList>
#include <QWidget>
#include <memory>

namespace velto::testing {

// Records every transport and setter call as text in call order, and answers the getters from
// public fields the test sets or the setters updated.
class FakePlayerEngine : public PlayerEngine {
    Q_OBJECT
public:
    using PlayerEngine::PlayerEngine;
    // Numbers are formatted with QString::number, so setPosition(20.0) is recorded as
    // "setPosition:20".
    QStringList calls;               // "play", "setSourceFile:/x.mpg", "setPosition:20" ...
    // Loading a path listed here still records the call but leaves sourceFile() empty.
    QStringList unplayableFiles;     // files whose load reads back as ""
    QString source;
    double pos = 0, dur = 0, rateValue = 1.0;
    int display = 4, vol = 0, bal = 0, w = 0, h = 0;
    bool muted = false, property1021 = true;
    // The video surface belongs to the fake and lives as long as it does; videoWidget hands out
    // the same widget each time.
    std::unique_ptr<QWidget> surface = std::make_unique<QWidget>();

    void play() override { calls << "play"; }
    void pause() override { calls << "pause"; }
    void stop() override { calls << "stop"; }
    QString sourceFile() const override { return source; }
    void setSourceFile(const QString& p) override {
        calls << "setSourceFile:" + p;
        source = unplayableFiles.contains(p) ? QString() : p;
    }
    double position() const override { return pos; }
    // The call is recorded and the position stored before endOfStream, so a handler sees the new
    // position. The signal is emitted synchronously only with a source loaded, a positive duration
    // and s at or past it: with dur 60, setPosition(60) emits and setPosition(59) does not, and
    // dur 0 never emits.
    void setPosition(double s) override {
        calls << "setPosition:" + QString::number(s);
        pos = s;
        if (!source.isEmpty() && dur > 0 && s >= dur)
            emit endOfStream();
    }
    double duration() const override { return dur; }
    double rate() const override { return rateValue; }
    void setRate(double r) override { calls << "setRate:" + QString::number(r); rateValue = r; }
    int displaySize() const override { return display; }
    void setDisplaySize(int m) override { calls << "setDisplaySize:" + QString::number(m); display = m; }
    int volume() const override { return vol; }
    void setVolume(int v) override { calls << "setVolume:" + QString::number(v); vol = v; }
    int balance() const override { return bal; }
    void setBalance(int b) override { calls << "setBalance:" + QString::number(b); bal = b; }
    bool mute() const override { return muted; }
    void setMute(bool m) override { calls << QString("setMute:") + (m ? "1" : "0"); muted = m; }
    // Only stored; this call leaves no entry in calls.
    void setProperty1021(bool v) override { property1021 = v; }
    int width() const override { return w; }
    int height() const override { return h; }
    // The size is stored without an entry in calls.
    void setSize(int wt, int ht) override { w = wt; h = ht; }
    QWidget* videoWidget() override { return surface.get(); }
};

// Records commands, start points and silence changes, and answers position, track and mode queries
// from fields the test sets.
class FakeCdDevice : public CdDevice {
    Q_OBJECT
public:
    using CdDevice::CdDevice;
    QStringList calls; // "command:play", "from:5000", ...
    // The device starts in ModeNotOpen with time format 0 and track 1.
    int modeValue = ModeNotOpen, position = 0, format = 0, trackValue = 1, trackCount = 0;
    int length = 0, start = 0, currentTrack = 0;
    bool silentValue = false;

    void command(const QString& t) override { calls << "command:" + t; }
    // The commands sent ("open", "play", ...), in order, without the other calls.
    QStringList commands() const {
        QStringList sent;
        for (const QString& c : calls)
            if (c.startsWith("command:"))
                sent << c.mid(8);
        return sent;
    }
    // The start point is only recorded, so cdPosition does not change.
    void setFrom(int ms) override { calls << "from:" + QString::number(ms); }
    int mode() const override { return modeValue; }
    // In TMSF format the position answer is currentTrack; in any other format it is position.
    int cdPosition() const override { return format == TimeFormatTmsf ? currentTrack : position; }
    int timeFormat() const override { return format; }
    // The time format and the track are stored without an entry in calls.
    void setTimeFormat(int f) override { format = f; }
    bool silent() const override { return silentValue; }
    void setSilent(bool s) override { calls << QString("silent:") + (s ? "1" : "0"); silentValue = s; }
    int track() const override { return trackValue; }
    void setTrack(int t) override { trackValue = t; }
    int tracks() const override { return trackCount; }
    int trackLength() const override { return length; }
    int trackStart() const override { return start; }
};

// Records every disc, menu and stream call in order, and answers counts and times from fields
// whose defaults describe two titles.
class FakeDvdEngine : public DvdEngine {
    Q_OBJECT
public:
    using DvdEngine::DvdEngine;
    QStringList calls;
    DvdStartResult startResult = DvdStartResult::Ok;
    int titles = 2, audio = 2, subtitles = 1, angles = 1, title = 1, chapter = 1, vol = 0, pointer = 0;
    QList<int> chapters{3, 2};
    QStringList subtitleNames{"en"};
    QString elapsed = "00:00:00", length = "00:00:00";
    QRect rect;
    std::unique_ptr<QWidget> surface = std::make_unique<QWidget>();

    // Records the call first, then returns whatever start result the test set.
    DvdStartResult playDisc() override { calls << "playDisc"; return startResult; }
    void pauseDisc() override { calls << "pauseDisc"; }
    void stopDisc() override { calls << "stopDisc"; }
    void ejectDisc() override { calls << "ejectDisc"; }
    void playTitle(int t) override { calls << "playTitle:" + QString::number(t); }
    void playChapter(int c) override { calls << "playChapter:" + QString::number(c); }
    void nextChapter() override { calls << "nextChapter"; }
    void previousChapter() override { calls << "previousChapter"; }
    void scanForward(double s) override { calls << "scanForward:" + QString::number(s); }
    void scanBackward(double s) override { calls << "scanBackward:" + QString::number(s); }
    void playFromTime(const QString& t) override { calls << "playFromTime:" + t; }
    void showDiscMenu(int m) override { calls << "showDiscMenu:" + QString::number(m); }
    void resumeFromMenu() override { calls << "resumeFromMenu"; }
    void menuModeOn() override { calls << "menuModeOn"; }
    void menuModeOff() override { calls << "menuModeOff"; }
    void menuUp() override { calls << "menuUp"; }
    void menuDown() override { calls << "menuDown"; }
    void menuLeft() override { calls << "menuLeft"; }
    void menuRight() override { calls << "menuRight"; }
    void menuActivate() override { calls << "menuActivate"; }
    void menuReturn() override { calls << "menuReturn"; }
    void takeSnapshot() override { calls << "takeSnapshot"; }
    int titleCount() const override { return titles; }
    // Titles count from 1: with the default {3, 2}, title 1 gives 3 and title 2 gives 2, while 0
    // or 3 gives 0.
    int chapterCount(int t) const override { return t >= 1 && t <= chapters.size() ? chapters[t - 1] : 0; }
    int audioStreamCount() const override { return audio; }
    int subtitleStreamCount() const override { return subtitles; }
    int angleCount() const override { return angles; }
    // An index outside the list yields an empty name, so with the default list only stream 0 has
    // the name "en".
    QString subtitleLanguageName(int s) const override { return subtitleNames.value(s); }
    // The stream and angle setters only record; the counts and numbers read back stay as the test
    // set them.
    void setAudioStreamNumber(int s) override { calls << "audioStream:" + QString::number(s); }
    void setSubtitleStreamNumber(int s) override { calls << "subtitleStream:" + QString::number(s); }
    void setAngleNumber(int a) override { calls << "angle:" + QString::number(a); }
    int titleNumber() const override { return title; }
    int chapterNumber() const override { return chapter; }
    QString elapsedTimeText() const override { return elapsed; }
    QString titleLengthText() const override { return length; }
    int dvdVolume() const override { return vol; }
    void setDvdVolume(int v) override { calls << "dvdVolume:" + QString::number(v); vol = v; }
    int pointerMode() const override { return pointer; }
    void setPointerMode(int m) override { calls << "pointerMode:" + QString::number(m); pointer = m; }
    QRect displayRect() const override { return rect; }
    // The display rectangle is stored without an entry in calls.
    void setDisplayRect(const QRect& r) override { rect = r; }
    QWidget* videoWidget() override { return surface.get(); }
};

} // namespace velto::testing
