#include "core/media/yuv_to_rgb.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velto {

namespace {

// Fixed point, 8 fractional bits: R = 1.164 (Y-16) + 1.596 (V-128) and so on (BT.601, limited range).
constexpr int kY = 298, kRV = 409, kGU = 100, kGV = 208, kBU = 516;

inline std::uint8_t clamp8(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

inline void pixel(int y, int u, int v, std::uint8_t* out) {
    const int c = kY * (y - 16) + 128, d = u - 128, e = v - 128;
    out[0] = clamp8((c + kBU * d) >> 8);
    out[1] = clamp8((c - kGU * d - kGV * e) >> 8);
    out[2] = clamp8((c + kRV * e) >> 8);
    out[3] = 0xff;
}

void convertRows(const I420Planes& p, int x0, int y0, int xFrom, int width, int height, std::uint8_t* dst,
                 int dstPitch) {
    for (int row = 0; row < height; ++row) {
        const int sy = y0 + row;
        const std::uint8_t* yRow = p.y + sy * p.yPitch;
        const std::uint8_t* uRow = p.u + (sy / 2) * p.uvPitch;
        const std::uint8_t* vRow = p.v + (sy / 2) * p.uvPitch;
        std::uint8_t* out = dst + row * dstPitch;
        for (int col = xFrom; col < width; ++col) {
            const int sx = x0 + col;
            pixel(yRow[sx], uRow[sx / 2], vRow[sx / 2], out + col * 4);
        }
    }
}

} // namespace

void convertI420ToRgb32Reference(const I420Planes& planes, int x0, int y0, int width, int height,
                                 std::uint8_t* dst, int dstPitch) {
    convertRows(planes, x0, y0, 0, width, height, dst, dstPitch);
}

#if defined(__SSE2__)

// 16 pixels of two rows per step, in 16-bit lanes. Each product is mulhi(value << 7, coefficient << 1),
// which is (value * coefficient) >> 8 without overflowing 16 bits; packus clamps to 0..255. The chroma
// terms are computed once for the two rows that share them.
namespace {

// Aligned rows are written with streaming stores: the picture is not read back by this process (the
// window system reads it), so it need not pass through the cache, which also saves reading every
// destination line before it is overwritten.
template <bool Stream>
inline void storeBgra(std::uint8_t* out, __m128i b, __m128i g, __m128i r, __m128i alpha) {
    const __m128i bgLo = _mm_unpacklo_epi8(b, g), bgHi = _mm_unpackhi_epi8(b, g);
    const __m128i raLo = _mm_unpacklo_epi8(r, alpha), raHi = _mm_unpackhi_epi8(r, alpha);
    __m128i* o = reinterpret_cast<__m128i*>(out);
    if constexpr (Stream) {
        _mm_stream_si128(o + 0, _mm_unpacklo_epi16(bgLo, raLo));
        _mm_stream_si128(o + 1, _mm_unpackhi_epi16(bgLo, raLo));
        _mm_stream_si128(o + 2, _mm_unpacklo_epi16(bgHi, raHi));
        _mm_stream_si128(o + 3, _mm_unpackhi_epi16(bgHi, raHi));
    } else {
        _mm_storeu_si128(o + 0, _mm_unpacklo_epi16(bgLo, raLo));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(bgLo, raLo));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(bgHi, raHi));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(bgHi, raHi));
    }
}

} // namespace

void convertI420ToRgb32(const I420Planes& p, int x0, int y0, int width, int height, std::uint8_t* dst,
                        int dstPitch) {
    const int simdWidth = width & ~15;
    const __m128i zero = _mm_setzero_si128();
    const __m128i y16 = _mm_set1_epi16(16), c128 = _mm_set1_epi16(128), round = _mm_set1_epi16(1);
    const __m128i cY = _mm_set1_epi16(kY * 2), cRV = _mm_set1_epi16(kRV * 2), cGU = _mm_set1_epi16(kGU * 2);
    const __m128i cGV = _mm_set1_epi16(kGV * 2), cBU = _mm_set1_epi16(kBU * 2);
    const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xff));

    for (int row = 0; row < height;) {
        const int sy = y0 + row;
        // Rows sharing one chroma row: this one and, when it is even and not the last, the next.
        const int rows = (sy % 2 == 0 && row + 1 < height) ? 2 : 1;
        const std::uint8_t* uRow = p.u + (sy / 2) * p.uvPitch + x0 / 2;
        const std::uint8_t* vRow = p.v + (sy / 2) * p.uvPitch + x0 / 2;
        for (int col = 0; col < simdWidth; col += 16) {
            const __m128i u = _mm_slli_epi16(
                _mm_sub_epi16(_mm_unpacklo_epi8(
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(uRow + col / 2)), zero),
                              c128),
                7);
            const __m128i v = _mm_slli_epi16(
                _mm_sub_epi16(_mm_unpacklo_epi8(
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(vRow + col / 2)), zero),
                              c128),
                7);
            const __m128i cb = _mm_mulhi_epi16(u, cBU);
            const __m128i cg = _mm_add_epi16(_mm_mulhi_epi16(u, cGU), _mm_mulhi_epi16(v, cGV));
            const __m128i cr = _mm_mulhi_epi16(v, cRV);
            // Each chroma term covers two neighbouring pixels.
            const __m128i cbLo = _mm_unpacklo_epi16(cb, cb), cbHi = _mm_unpackhi_epi16(cb, cb);
            const __m128i cgLo = _mm_unpacklo_epi16(cg, cg), cgHi = _mm_unpackhi_epi16(cg, cg);
            const __m128i crLo = _mm_unpacklo_epi16(cr, cr), crHi = _mm_unpackhi_epi16(cr, cr);
            for (int k = 0; k < rows; ++k) {
                const __m128i y8 =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(p.y + (sy + k) * p.yPitch + x0 + col));
                const __m128i yLo = _mm_add_epi16(
                    _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(_mm_unpacklo_epi8(y8, zero), y16), 7), cY),
                    round);
                const __m128i yHi = _mm_add_epi16(
                    _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(_mm_unpackhi_epi8(y8, zero), y16), 7), cY),
                    round);
                const __m128i b = _mm_packus_epi16(_mm_add_epi16(yLo, cbLo), _mm_add_epi16(yHi, cbHi));
                const __m128i g = _mm_packus_epi16(_mm_sub_epi16(yLo, cgLo), _mm_sub_epi16(yHi, cgHi));
                const __m128i r = _mm_packus_epi16(_mm_add_epi16(yLo, crLo), _mm_add_epi16(yHi, crHi));
                std::uint8_t* out = dst + (row + k) * dstPitch + col * 4;
                if ((reinterpret_cast<std::uintptr_t>(out) & 15) == 0)
                    storeBgra<true>(out, b, g, r, alpha);
                else
                    storeBgra<false>(out, b, g, r, alpha);
            }
        }
        if (simdWidth < width)
            convertRows(p, x0, sy, simdWidth, width, rows, dst + row * dstPitch, dstPitch);
        row += rows;
    }
    _mm_sfence(); // streaming stores are visible to whoever reads the picture next
}

#else

void convertI420ToRgb32(const I420Planes& planes, int x0, int y0, int width, int height, std::uint8_t* dst,
                        int dstPitch) {
    convertRows(planes, x0, y0, 0, width, height, dst, dstPitch);
}

#endif

} // namespace velto
