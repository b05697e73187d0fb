// Planar YUV 4:2:0 (I420) to 32-bit RGB (QImage::Format_RGB32 byte order, alpha 0xff), BT.601 limited
// range, chroma taken from the nearest sample - the same result as libvlc's own conversion. The video surface
// converts each frame once, straight into the window's backing store, instead of letting libvlc convert
// into a buffer that is then copied again (libvlc 3's memory output always copies what it hands over).
#pragma once

#include <cstdint>

namespace velto {

struct I420Planes {
    const std::uint8_t* y = nullptr;
    const std::uint8_t* u = nullptr;
    const std::uint8_t* v = nullptr;
    int yPitch = 0;
    int uvPitch = 0;
};

// Converts the width x height picture at column x0, row y0 of the planes (x0 and y0 even) into dst, whose
// rows are dstPitch bytes apart. SSE2 on x86-64, plain C++ elsewhere.
void convertI420ToRgb32(const I420Planes& planes, int x0, int y0, int width, int height, std::uint8_t* dst,
                        int dstPitch);

// The same, one pixel at a time: the reference the fast path is tested against.
void convertI420ToRgb32Reference(const I420Planes& planes, int x0, int y0, int width, int height,
                                 std::uint8_t* dst, int dstPitch);

} // namespace velto
