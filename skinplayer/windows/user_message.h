// UserMessage: the few modal message boxes skinplayer shows (a missing bookmark file, a segment loop without
// a start point, no system-information program). Windows take a MessageSink so tests can read the exact
// text instead of facing a modal box; the default sink shows a QMessageBox and waits for OK.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velto {

enum class MessageIcon { None, Warning };

struct UserMessage {
    QString text;
    QString title; // empty: the program's own name, as a box without a title of its own shows
    MessageIcon icon = MessageIcon::None;
};

using MessageSink = std::function<void(const UserMessage&)>;

// Shows the message in a modal box with an OK button and returns when it is closed.
void showUserMessage(const UserMessage& message, QWidget* parent = nullptr);

// The sink to use: `sink` itself, or showUserMessage when it is empty.
inline void deliverMessage(const MessageSink& sink, const UserMessage& message) {
    if (sink)
        sink(message);
    else
        showUserMessage(message);
}

} // namespace velto
