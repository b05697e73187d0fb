/*
 * Shows a UserMessage in a modal OK box; an empty title becomes the application's display name,
 * and only Warning gets an icon.
 */
#include "skinplayer/windows/user_message.h"

#include <QApplication>
#include <QMessageBox>

namespace velto {

void showUserMessage(const UserMessage& message, QWidget* parent) {
    const QString title = message.title.isEmpty() ? QApplication::applicationDisplayName() : message.title;
    const QMessageBox::Icon icon =
        message.icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon;
    QMessageBox box(icon, title, message.text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace velto
