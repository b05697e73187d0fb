#include "core/platform/screen_saver_inhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>

namespace velto {

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString interfaceName = QStringLiteral("org.freedesktop.ScreenSaver");
// Desktops differ in where they put the object; KDE serves both, GNOME and Xfce the first.
const QStringList objectPaths{QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")};

// Long enough for a busy session, short enough that a hung service does not freeze the window opening.
constexpr int replyTimeoutMs = 500;

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(const QString& reason, const QDBusConnection& bus) : bus_(bus) {
    if (!bus_.isConnected())
        return;
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        application = QStringLiteral("velto");
    for (const QString& path : objectPaths) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interfaceName, "Inhibit");
        call << application << reason;
        const QDBusMessage reply = bus_.call(call, QDBus::Block, replyTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1) {
            bool ok = false;
            const uint cookie = reply.arguments().first().toUInt(&ok);
            if (ok) {
                cookie_ = cookie;
                path_ = path;
                return;
            }
        }
        // No such service at all (or no answer): the other path would fail the same way.
        if (reply.type() == QDBusMessage::ErrorMessage &&
            reply.errorName() != "org.freedesktop.DBus.Error.UnknownObject" &&
            reply.errorName() != "org.freedesktop.DBus.Error.UnknownMethod")
            return;
    }
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    if (!cookie_)
        return;
    // Sent without waiting: closing a window must not stall on the bus. The service also lifts the
    // inhibition by itself when our connection closes.
    QDBusMessage call = QDBusMessage::createMethodCall(service, path_, interfaceName, "UnInhibit");
    call << *cookie_;
    bus_.send(call);
}

} // namespace velto
