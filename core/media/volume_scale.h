// The engines' volume scale (hundredths of a decibel: 0 = loudest, -10000 = silent, as the old players
// used) turned into libvlc's volume percent. libvlc's software outputs apply the cube of the percent as
// gain, so the cube root of the wanted amplitude keeps each step of the old scale the same loudness step.
#pragma once

#include <algorithm>
#include <cmath>

namespace velto {

inline constexpr int kEngineVolumeSilent = -10000;

inline int engineVolumeToPercent(int volume) {
    if (volume <= kEngineVolumeSilent)
        return 0;
    volume = std::min(volume, 0);
    // amplitude = 10^(volume / 2000); percent = 100 * amplitude^(1/3).
    return static_cast<int>(std::lround(100.0 * std::pow(10.0, volume / 6000.0)));
}

} // namespace velto
