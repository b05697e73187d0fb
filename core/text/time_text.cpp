#include "core/text/time_text.h"

#include <cmath>

namespace velto {

long long roundHalfEven(double value) {
    if (!std::isfinite(value))
        return 0;
    const double floorValue = std::floor(value);
    const double fraction = value - floorValue;
    auto result = static_cast<long long>(floorValue);
    if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0)))
        ++result;
    return result;
}

namespace {
// Two digits at least, the minus sign in front of them: -1 -> "-01", 5 -> "05", 123 -> "123".
QString twoDigits(long long value) {
    const QString digits = QString::number(value < 0 ? -value : value).rightJustified(2, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}
} // namespace

QString formatSeconds(long long seconds) {
    // Both parts truncate toward zero, as the old integer division and Mod did.
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

long long wholeSeconds(double milliseconds) { return roundHalfEven(milliseconds / 1000.0); }

QString formatMilliseconds(double milliseconds) { return formatSeconds(wholeSeconds(milliseconds)); }

} // namespace velto
