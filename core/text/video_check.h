// Whether a file is shown in the video window: the last three characters of its name, lower-cased, against
// a fixed list of endings (".qt" is one of them, dot included).
#pragma once

#include <QString>
#include <QStringList>

namespace velto {

const QStringList& videoEndings();
bool isVideoFile(const QString& fileName);

} // namespace velto
