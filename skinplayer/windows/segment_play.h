// SegmentPlay: the settings panel's loop between a start and an end point of the playing file. "起点" and
// "终点" take the engine's position; "循环" jumps to the start, plays, and from then on a 200 ms timer
// (Timer2) jumps back to the start whenever the control window's elapsed text equals the end text; "停止"
// ends it. While the loop runs the control window's seek bar is disabled (which also stops the skip commands)
// and the segment indicator (Image6) shows.
//
// After a jump the elapsed text is refreshed from the engine at once: otherwise it would keep showing the
// end time until the next once-a-second status tick, and every 200 ms tick in between would jump again,
// restarting the start of the segment up to five times per pass.
//
// Unloading the panel ends a running loop: the seek bar comes back, the indicator goes.
#pragma once

#include "skinplayer/windows/user_message.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace velto {

class ControlState;
class PlayerEngine;

class SegmentPlay : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 200;
    static inline const QString kLoopOffCaption = QStringLiteral("循环");
    static inline const QString kLoopOnCaption = QStringLiteral("停止");
    static inline const QString kNoStartText = QStringLiteral("请选择起始、结束位置！");
    static inline const QString kMessageTitle = QStringLiteral("提示");

    SegmentPlay(PlayerEngine& engine, ControlState& state, QObject* parent = nullptr);
    ~SegmentPlay() override;

    void setMessageSink(MessageSink sink) { message_ = std::move(sink); }

    void setStart();   // Label8 "起点"
    void setEnd();     // Label9 "终点"
    void toggleLoop(); // Label10 "循环" / "停止"
    // Timer2's handler, public so tests drive it.
    void tick();

    bool isRunning() const { return timer_.isActive(); }
    QTimer* timer() { return &timer_; }
    const QString& startText() const { return startText_; }         // Label17
    const QString& endText() const { return endText_; }             // Label16
    const QString& startPosition() const { return startPosition_; } // Label15, "" until set
    const QString& loopCaption() const { return loopCaption_; }     // Label10

signals:
    // The start, end or caption text changed.
    void textsChanged();

private:
    void jumpToStart();
    void endLoop();

    PlayerEngine& engine_;
    ControlState& state_;
    MessageSink message_;
    QTimer timer_;
    QString startText_ = QStringLiteral("00:00");
    QString endText_ = QStringLiteral("00:00");
    QString startPosition_;
    QString loopCaption_ = kLoopOffCaption;
};

} // namespace velto
