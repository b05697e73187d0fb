/*
 * Shows the start-up splash: the constructor loads the picture, sizes and centres the window,
 * keeps it on top and starts the single-shot close timer; timeout closes the window, and closing
 * deletes it.
 */
#include "skinplayer/windows/splash_window.h"

#include "core/skin/skin_paths.h"
#include "core/text/twips.h"
#include "core/windows/topmost.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace velto {

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::SplashScreen) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Velto Quorin"));
    // Makes close() in timeout delete the window, so no owner has to.
    setAttribute(Qt::WA_DeleteOnClose);
    picture_.load(skinFile(QStringLiteral("skinplayer/splash.png")));
    resize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    setTopmost(this, true);

    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &SplashWindow::timeout);
    timer_.start();
}

void SplashWindow::timeout() {
    // Acts only while the interval is still kIntervalMs; with any other interval the call does
    // nothing.
    if (timer_.interval() != kIntervalMs)
        return;
    timer_.stop();
    close();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        // The picture is drawn at its own size at the top-left, not scaled to the window.
        painter.drawPixmap(0, 0, picture_);
        return;
    }
    // No picture: the program's name on a plain face.
    painter.fillRect(rect(), QColor(40, 60, 120));
    painter.setPen(Qt::white);
    QFont f = font();
    f.setPixelSize(28);
    painter.setFont(f);
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Velto Quorin"));
}

} // namespace velto
