// Looking up one notice in a program's list of notice specs.
#pragma once

#include "core/windows/notice_window.h"

namespace velto::testing {

// The spec named `designName`; an empty spec when the list lacks it.
inline NoticeSpec noticeSpecNamed(const QList<NoticeSpec>& specs, const QString& designName) {
    for (const NoticeSpec& spec : specs)
        if (spec.designName == designName)
            return spec;
    return {};
}

} // namespace velto::testing
