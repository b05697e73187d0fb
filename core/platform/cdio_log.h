// Where libcdio's messages go: into the Qt log category "velto.cdio" (off by default; turn it on with
// QT_LOGGING_RULES="velto.cdio.debug=true"), so probing an empty drive or a broken image prints nothing.
#pragma once

namespace velto {

// Installs the handler once for the process; later calls do nothing. libcdio's log handler is process-wide,
// so every user of libcdio (drives, tables of contents, the CD device) shares it.
void routeCdioMessagesToQtLog();

} // namespace velto
