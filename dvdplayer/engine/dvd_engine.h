// DvdEngine: the DVD navigation component the dvdplayer windows drive. The windows poll it; it raises
// no events. All calls on the UI thread; a call that fails does nothing.
//
// Callers rely on: titleLengthText() reading "00:00:00" whenever no title plays (disc menu, no disc);
// both time texts beginning with "hh:mm:ss"; playFromTime() accepting any text elapsedTimeText() gave.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace velto {

enum class DvdStartResult { Ok, DecoderMissing, NoDiscInDrive, OtherFailure };

class DvdEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int RootMenu = 3;

    using QObject::QObject;
    ~DvdEngine() override = default;

    virtual DvdStartResult playDisc() = 0;
    virtual void pauseDisc() = 0;
    virtual void stopDisc() = 0;
    virtual void ejectDisc() = 0;

    virtual void playTitle(int title) = 0;     // 1-based
    virtual void playChapter(int chapter) = 0; // 1-based, in the current title
    virtual void nextChapter() = 0;
    virtual void previousChapter() = 0;
    virtual void scanForward(double speed) = 0;
    virtual void scanBackward(double speed) = 0;
    virtual void playFromTime(const QString& elapsedText) = 0;

    virtual void showDiscMenu(int menu) = 0;
    virtual void resumeFromMenu() = 0;
    virtual void menuModeOn() = 0;
    virtual void menuModeOff() = 0;
    virtual void menuUp() = 0;
    virtual void menuDown() = 0;
    virtual void menuLeft() = 0;
    virtual void menuRight() = 0;
    virtual void menuActivate() = 0;
    virtual void menuReturn() = 0;

    virtual void takeSnapshot() = 0;

    virtual int titleCount() const = 0;
    virtual int chapterCount(int title) const = 0;
    virtual int audioStreamCount() const = 0;
    virtual int subtitleStreamCount() const = 0;
    virtual int angleCount() const = 0;
    virtual QString subtitleLanguageName(int stream) const = 0; // 0-based
    virtual void setAudioStreamNumber(int stream) = 0;          // 0-based
    virtual void setSubtitleStreamNumber(int stream) = 0;       // 0-based
    virtual void setAngleNumber(int angle) = 0;                 // 0-based

    virtual int titleNumber() const = 0;
    virtual int chapterNumber() const = 0;
    virtual QString elapsedTimeText() const = 0;
    virtual QString titleLengthText() const = 0;

    virtual int dvdVolume() const = 0; // 0 loudest, -10000 silent (same scale as PlayerEngine::volume)
    virtual void setDvdVolume(int volume) = 0;
    virtual int pointerMode() const = 0; // 0 normal, 1 zoom in, 2 zoom out
    virtual void setPointerMode(int mode) = 0;

    // Where the picture lies in its window, twips.
    virtual QRect displayRect() const = 0;
    virtual void setDisplayRect(const QRect& twips) = 0;

    // The widget the picture is drawn into; the main window makes it its child.
    virtual QWidget* videoWidget() = 0;
};

} // namespace velto
