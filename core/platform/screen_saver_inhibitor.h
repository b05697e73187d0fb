// ScreenSaverInhibitor: keeps the desktop's screen saver off for as long as the object exists, through
// org.freedesktop.ScreenSaver Inhibit/UnInhibit on the session bus. The user's own screen-saver settings
// are never read or written. Without a session bus or a screen-saver service it quietly does nothing.
#pragma once

#include <QDBusConnection>
#include <QString>

#include <optional>

namespace velto {

class ScreenSaverInhibitor {
public:
    // Asks the service at once; waits at most a short time for its answer. reason is shown by desktops
    // that list inhibitors.
    explicit ScreenSaverInhibitor(const QString& reason = QStringLiteral("Playing video"),
                                  const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~ScreenSaverInhibitor(); // lifts the inhibition
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    // True when a service accepted the inhibition.
    bool isActive() const { return cookie_.has_value(); }

private:
    QDBusConnection bus_;
    QString path_; // the object path that answered
    std::optional<uint> cookie_;
};

} // namespace velto
