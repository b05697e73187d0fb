#include "core/platform/cdio_log.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <cdio/logging.h>

#include <mutex>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(lcCdio, "velto.cdio", QtWarningMsg)

// libcdio's own handler, kept for its assertions: it aborts on them, and carrying on past a failed
// assertion inside the library would be worse than stopping.
cdio_log_handler_t libraryHandler = nullptr;

void handleCdioMessage(cdio_log_level_t level, const char message[]) {
    // Called on whatever thread called into libcdio; Qt's logging is thread-safe.
    if (level == CDIO_LOG_ASSERT && libraryHandler) {
        libraryHandler(level, message);
        return;
    }
    qCDebug(lcCdio, "%s", QByteArray(message).trimmed().constData());
}

} // namespace

void routeCdioMessagesToQtLog() {
    static std::once_flag installed;
    std::call_once(installed, [] { libraryHandler = cdio_log_set_handler(handleCdioMessage); });
}

} // namespace velto
