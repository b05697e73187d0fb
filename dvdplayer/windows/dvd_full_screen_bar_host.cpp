/*
 * Creates the full-screen bar on first demand and hands out that one bar until unload, so writing
 * the elapsed time or showing the bar also creates it. The screen comes from the callback, or from
 * the primary screen when the callback is empty or returns an empty rectangle.
 */
#include "dvdplayer/windows/dvd_full_screen_bar_host.h"

#include "dvdplayer/windows/dvd_full_screen_bar.h"

#include <QGuiApplication>
#include <QScreen>

namespace velto {

DvdFullScreenBarHost::DvdFullScreenBarHost(DvdCommands& commands, std::function<QRect()> screen,
                                           QObject* parent)
    : QObject(parent), commands_(commands), screen_(std::move(screen)) {}

DvdFullScreenBarHost::~DvdFullScreenBarHost() {
    // The destructor deletes the bar at once, whereas unload defers deletion.
    delete bar_.data();
}

DvdFullScreenBar* DvdFullScreenBarHost::load() {
    if (bar_)
        return bar_;
    QRect screen = screen_ ? screen_() : QRect();
    if (screen.isEmpty()) {
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            screen = primary->geometry();
    }
    bar_ = new DvdFullScreenBar(commands_, screen);
    if (launchMixer_)
        bar_->setVolumeMixerLauncher(launchMixer_);
    emit loaded(bar_);
    return bar_;
}

void DvdFullScreenBarHost::writeElapsedText(const QString& text) {
    load()->setElapsedText(text);
}

void DvdFullScreenBarHost::show() {
    load()->show();
}

void DvdFullScreenBarHost::unload() {
    DvdFullScreenBar* bar = bar_.data();
    if (!bar)
        return;
    // The pointer is cleared before teardown, so a load that follows creates a fresh bar while the
    // old one waits for deleteLater.
    bar_.clear();
    bar->hideTimer().stop();
    bar->hide();
    bar->deleteLater();
}

bool DvdFullScreenBarHost::isShowing() const {
    return bar_ && !bar_->isHidden();
}

// This does not create the bar; with none loaded the call does nothing.
void DvdFullScreenBarHost::setReturnPictureVisible(bool visible) {
    if (bar_)
        bar_->setReturnPictureVisible(visible);
}

} // namespace velto
