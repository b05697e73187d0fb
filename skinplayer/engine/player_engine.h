// PlayerEngine: the contract every skinplayer window plays files through.
//
// Callers rely on (all calls on the UI thread, none reports an error):
//  1. setSourceFile() loads the file and starts it without a further play(); play() afterwards is harmless.
//  2. sourceFile() reads back the written text while that file can be opened, and the empty text when it
//     cannot (missing, unreadable, not a playable medium), when nothing is loaded, or after "" was written.
//  3. setPosition(duration()) reaches the end at once and raises endOfStream(); play() inside the
//     endOfStream handler plays the same file again from its start.
//
// Scales: position/duration in seconds; volume 0 = loudest, negative quieter, -10000 = silent;
// balance > 0 right channel on both speakers, < 0 left channel, 0 stereo; displaySize 3 = full screen,
// 4 = fit the picture to the control; width/height in twips.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace velto {

class PlayerEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int DisplayFullScreen = 3;
    static constexpr int DisplayFit = 4;
    static constexpr int VolumeSilent = -10000;

    using QObject::QObject;
    ~PlayerEngine() override = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

    virtual QString sourceFile() const = 0;
    virtual void setSourceFile(const QString& path) = 0;

    virtual double position() const = 0;
    virtual void setPosition(double seconds) = 0;
    virtual double duration() const = 0;

    virtual double rate() const = 0;
    virtual void setRate(double rate) = 0;

    virtual int displaySize() const = 0;
    virtual void setDisplaySize(int mode) = 0;

    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;
    virtual int balance() const = 0;
    virtual void setBalance(int balance) = 0;
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;

    // Property 1021: accepted and remembered; it has no effect on playback.
    virtual void setProperty1021(bool value) = 0;

    // Size of the picture control inside its window, twips.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setSize(int widthTwips, int heightTwips) = 0;

    // The widget the picture is drawn into (owned by the engine until a window takes it as a child).
    virtual QWidget* videoWidget() = 0;

signals:
    void endOfStream();
    // button: 1 left, 2 right, 4 middle (the old control's numbering); x, y in the picture's pixels.
    void mouseUp(int button, int x, int y);
};

} // namespace velto
