// SplashWindow (Form8): the picture shown while skinplayer starts, borderless, centred and above other
// windows. Its 3000 ms timer runs from the moment it exists and closes (deletes) it.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace velto {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 3000;
    static constexpr int kWidthTwips = 8820;
    static constexpr int kHeightTwips = 3555;

    explicit SplashWindow(QWidget* parent = nullptr);

    QTimer& timer() { return timer_; }
    // The timer's handler, public so tests drive it without waiting.
    void timeout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QTimer timer_;
};

} // namespace velto
