// Planar YUV 4:2:0 (I420) to 32-bit RGB (QImage::Format_RGB32 byte order, alpha 0xff), BT.601 limited
// range - the same result as libvlc's own conversion. The video surface converts each frame once, straight
// into the window's backing store, instead of letting libvlc convert into a buffer that is then copied
// again (libvlc 3's memory output always copies what it hands over).
//
// Two forms: convertI420ToRgb32() at the picture's own size (chroma from the nearest sample), and
// I420Scaler, which resamples (bilinear) to the size the picture is shown at in the same pass, so a
// scaled picture is never converted at full size first and scaled again afterwards.
#pragma once

#include <cstdint>
#include <vector>

namespace velto {

struct I420Planes {
    const std::uint8_t* y = nullptr;
    const std::uint8_t* u = nullptr;
    const std::uint8_t* v = nullptr;
    int yPitch = 0;
    int uvPitch = 0;
};

// Converts the width x height picture at column x0, row y0 of the planes (x0 and y0 even) into dst, whose
// rows are dstPitch bytes apart. AVX2 when the processor has it, else SSE2 on x86-64; plain C++ elsewhere.
void convertI420ToRgb32(const I420Planes& planes, int x0, int y0, int width, int height, std::uint8_t* dst,
                        int dstPitch);

// The same, one pixel at a time: the reference the fast path is tested against.
void convertI420ToRgb32Reference(const I420Planes& planes, int x0, int y0, int width, int height,
                                 std::uint8_t* dst, int dstPitch);

// A part of a picture in luma pixels; fractional when zoomed.
struct SourceRect {
    double x = 0, y = 0, width = 0, height = 0;
};

// Scales and converts in one pass: the source rectangle of a picture whose visible part is
// visibleWidth x visibleHeight is resampled bilinearly (luma and chroma alike) to dstWidth x dstHeight.
// Nothing outside the visible part is read (edge pixels repeat), so padding rows of the decoder's buffers
// never bleed into the picture. Per output row: shrinking, the two source rows are blended at source width
// and each pixel is then taken from its two neighbours; enlarging, each source row is resampled to the
// output width once and output rows are blended from those. Positions and weights are tabled once per
// geometry; the 4:4:4 row is then converted (SSE2). Tables and row buffers are kept between frames:
// memory is only allocated when the geometry changes. One object per thread.
class I420Scaler {
public:
    void convert(const I420Planes& planes, int visibleWidth, int visibleHeight, const SourceRect& source,
                 std::uint8_t* dst, int dstWidth, int dstHeight, int dstPitch);

private:
    // Where each output column (or row) samples: first neighbour, second neighbour, weight of the second
    // in 1/128; and the same as a pair of adjacent samples that are both inside the plane (pairAt, pairAt
    // + 1) with the weights of both, for the SIMD row resampler.
    struct Axis {
        std::vector<int> first, second;
        std::vector<std::uint8_t> weight;
        std::vector<int> pairAt;
        std::vector<std::int16_t> pairWeights;
        int from = 0, to = 0; // source range used, [from, to]
    };
    static void buildAxis(Axis& axis, double start, double length, int outCount, int sourceCount,
                          bool chroma);

    struct Geometry {
        int visibleWidth = -1, visibleHeight = -1, dstWidth = -1, dstHeight = -1;
        double x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Geometry&) const = default;
    };
    // Two source rows of one plane resampled to the output width, and which source rows they are.
    struct RowCache {
        std::vector<std::uint8_t> rows[2];
        int source[2] = {-1, -1};
        int lastUsed = 1;
    };
    void resample(const std::uint8_t* src, const Axis& axis, int count, std::uint8_t* out) const;
    const std::uint8_t* cachedRow(RowCache& cache, int sourceRow, const std::uint8_t* plane, int pitch,
                                  const Axis& axis, int count) const;

    Geometry geometry_;
    bool pairs_ = false;
    Axis lumaX_, lumaY_, chromaX_, chromaY_;
    std::vector<std::uint8_t> blendY_, blendU_, blendV_; // vertically blended source rows
    std::vector<std::uint8_t> rowY_, rowU_, rowV_;       // one output row, 4:4:4
    RowCache cacheY_, cacheU_, cacheV_;                  // when enlarging
};

} // namespace velto
