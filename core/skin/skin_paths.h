// Where the skin files are found: $VELTO_SKINS_DIR, then <program dir>/skins, <program dir>/../skins, then the
// source tree's skins folder compiled in for builds run from the tree.
#pragma once

#include <QString>
#include <QStringList>

namespace velto {

// The folders searched, in order (folders that are not set are left out).
QStringList skinSearchDirs();
// The first existing file `relativePath` in those folders; when none exists, the last candidate, so that
// loading it fails cleanly. An absolute path is returned as it is.
QString skinFile(const QString& relativePath);

} // namespace velto
