#include "core/text/video_check.h"

namespace velto {

const QStringList& videoEndings() {
    static const QStringList endings{"dat", "mvb", "avi", "mov", "gif", "m1v", ".qt", "vob",
                                     "mpg", "peg", "mpe", "mp2", "pv2", "p2v", "mpa"};
    return endings;
}

bool isVideoFile(const QString& fileName) {
    // Only the last three characters count, so "x.mpeg" matches through "peg" and "a.qt" through ".qt".
    return videoEndings().contains(fileName.right(3).toLower());
}

} // namespace velto
