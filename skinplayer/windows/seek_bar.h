// SeekBar (Picture3) with its thumb (Image3): the thumb follows the playing position (ControlState's
// thumbLeft, written by the status tick), a press anywhere on the bar holds it there and the release seeks
// to that place; dragging the thumb itself only moves it (the next status tick puts it back). A disabled
// bar (segment play) takes no mouse input. It seeks the player engine only, never an audio CD.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace velto {

class ControlState;
class PlayerEngine;

class SeekBar : public QWidget {
    Q_OBJECT
public:
    static constexpr double kThumbTravelTwips = 4200;
    static constexpr int kThumbTopTwips = 60;

    SeekBar(ControlState& state, PlayerEngine& engine, QWidget* parent = nullptr);

    QLabel* thumb() const { return thumb_; }

    // The mouse on the bar (x in twips of the bar); public so tests drive them.
    void pressAt(double xTwips);
    void releaseAt(double xTwips);
    void dragThumbTo(double xTwips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeThumb(double leftTwips);

    ControlState& state_;
    PlayerEngine& engine_;
    QPixmap picture_;
    QLabel* thumb_ = nullptr;
    bool draggingThumb_ = false;
};

} // namespace velto
