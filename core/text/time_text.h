// Time texts of the control window: minutes and seconds, each at least two digits, sign kept
// ("00:-01" for -1 s); milliseconds are rounded to whole seconds with halves going to the even neighbour.
#pragma once

#include <QString>

namespace velto {

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
long long roundHalfEven(double value);

QString formatSeconds(long long seconds);
QString formatMilliseconds(double milliseconds);
long long wholeSeconds(double milliseconds);

} // namespace velto
