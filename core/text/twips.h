// Twips, the unit the window designs are written in: 15 twips per logical pixel.
#pragma once

#include <cmath>

namespace velto {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
// Twips to pixels, rounded to the nearest pixel (design values are multiples of 15 almost everywhere).
inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

} // namespace velto
