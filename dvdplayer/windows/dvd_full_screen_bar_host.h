// Keeps the full-screen bar's lifetime: the bar is made hidden by the first elapsed-time write of the main
// window (or by the full-screen command if that comes first), shown by the full-screen command, and unloaded
// by its "自由窗口", "返回主界面" and close buttons; the next time write makes it again, hidden.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

namespace velto {

class DvdCommands;
class DvdFullScreenBar;

class DvdFullScreenBarHost : public QObject {
    Q_OBJECT
public:
    // `screen`: the screen the bar stands on, in pixels, asked each time a bar is made.
    DvdFullScreenBarHost(DvdCommands& commands, std::function<QRect()> screen, QObject* parent = nullptr);
    ~DvdFullScreenBarHost() override;

    // The bar when it is loaded, nullptr otherwise.
    DvdFullScreenBar* bar() const { return bar_.data(); }
    // Loads the bar (hidden, parked) unless it is loaded.
    DvdFullScreenBar* load();
    // The main window's refresh: the time label (loading the bar the first time).
    void writeElapsedText(const QString& text);
    // The full-screen command.
    void show();
    // The bar goes away (safe from inside one of its own buttons: it is deleted once its event is over).
    void unload();
    // Loaded and not hidden (parked or open).
    bool isShowing() const;

    void setReturnPictureVisible(bool visible);
    // Given to every bar made from now on (tests replace the desktop's mixer).
    void setVolumeMixerLauncher(std::function<bool()> launch) { launchMixer_ = std::move(launch); }

signals:
    void loaded(velto::DvdFullScreenBar* bar);

private:
    DvdCommands& commands_;
    std::function<QRect()> screen_;
    std::function<bool()> launchMixer_;
    QPointer<DvdFullScreenBar> bar_;
};

} // namespace velto
