/*
 * Converts I420 pictures (a full-size Y plane and U and V planes at half width and half height)
 * into 4-byte B, G, R, 0xff pixels. It works either at source size through convertI420ToRgb32,
 * which picks AVX2 at run time, else SSE2, or per pixel when built without SSE2, or scaled to any
 * output size in one pass through I420Scaler::convert. The scaler builds per-axis tables of
 * neighbour indices and 7-bit weights, and rebuilds them only when the geometry changes. For each
 * output row it blends vertically and resamples horizontally each plane to a 4:4:4 row at output
 * width, then converts that row. Every SIMD loop hands its leftover columns to a scalar loop with
 * the same formula, and streaming stores are fenced once after the last row.
 */
#include "core/media/yuv_to_rgb.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace velto {

namespace {

// Fixed point, 8 fractional bits: R = 1.164 (Y-16) + 1.596 (V-128) and so on (BT.601, limited range).
constexpr int kY = 298, kRV = 409, kGU = 100, kGV = 208, kBU = 516;

inline std::uint8_t clamp8(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// The +128 rounds the final >>8. Worked: Y=235, U=V=128 gives c = 298*219+128 = 65390 and d = e =
// 0, so every channel is 65390>>8 = 255; Y=16 gives 128>>8 = 0, black.
inline void pixel(int y, int u, int v, std::uint8_t* out) {
    const int c = kY * (y - 16) + 128, d = u - 128, e = v - 128;
    out[0] = clamp8((c + kBU * d) >> 8);
    out[1] = clamp8((c - kGU * d - kGV * e) >> 8);
    out[2] = clamp8((c + kRV * e) >> 8);
    out[3] = 0xff;
}

// Converts columns xFrom..width-1 of height rows, starting at source (x0, y0), one pixel at a
// time. Chroma is looked up from the absolute source position ((x0+col)/2, (y0+row)/2), so any
// parity of x0 and y0 is handled. It serves as the whole conversion in the reference path and as
// the column tail of the SIMD paths.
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

// a + (b - a) * weight / 128, rounded; the SIMD blend computes exactly the same.
inline std::uint8_t lerp(int a, int b, int weight) {
    // Worked: a=10, b=20, weight=64 gives (10*64+64)>>7 = 704>>7 = 5, so 15. Weight 0 returns a
    // exactly, which is why a zero weight lets callers skip the blend.
    return static_cast<std::uint8_t>(a + (((b - a) * weight + 64) >> 7));
}

void convertRow444Scalar(const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v, int from,
                         int width, std::uint8_t* out) {
    for (int col = from; col < width; ++col)
        pixel(y[col], u[col], v[col], out + col * 4);
}

// The to bound is inclusive: callers pass the last column they still need, for example
// 0..dstWidth-1.
void blendRowsScalar(const std::uint8_t* a, const std::uint8_t* b, int weight, int from, int to,
                     std::uint8_t* out) {
    for (int col = from; col <= to; ++col)
        out[col] = lerp(a[col], b[col], weight);
}

// The two weights of an output sample always add up to 128 (see buildAxis), so the sum stays
// within a byte without clamping: (255*128+64)>>7 = 255.
void resampleRowScalar(const std::uint8_t* src, const int* at, const std::int16_t* weights, int from,
                       int count, std::uint8_t* out) {
    for (int i = from; i < count; ++i)
        out[i] = static_cast<std::uint8_t>(
            (src[at[i]] * weights[2 * i] + src[at[i] + 1] * weights[2 * i + 1] + 64) >> 7);
}

} // namespace

// Always the per-pixel path, whatever the build or the CPU supports.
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
    // Pairs b with g and r with alpha byte by byte, then the 16-bit interleave joins them into B,
    // G, R, A per pixel. The four 16-byte stores cover 16 pixels, 64 bytes.
    const __m128i bgLo = _mm_unpacklo_epi8(b, g), bgHi = _mm_unpackhi_epi8(b, g);
    const __m128i raLo = _mm_unpacklo_epi8(r, alpha), raHi = _mm_unpackhi_epi8(r, alpha);
    __m128i* o = reinterpret_cast<__m128i*>(out);
    // Streaming stores need a 16-byte aligned address; the callers check the alignment before
    // choosing this variant.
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

// 16 pixels of one row in 4:4:4 (a sample of each plane per pixel), as the scaler produces them.
inline void convert16x444(const std::uint8_t* ys, const std::uint8_t* us, const std::uint8_t* vs,
                          std::uint8_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i y16 = _mm_set1_epi16(16), c128 = _mm_set1_epi16(128), round = _mm_set1_epi16(1);
    const __m128i cY = _mm_set1_epi16(kY * 2), cRV = _mm_set1_epi16(kRV * 2), cGU = _mm_set1_epi16(kGU * 2);
    const __m128i cGV = _mm_set1_epi16(kGV * 2), cBU = _mm_set1_epi16(kBU * 2);
    const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xff));
    // Each plane must hold 16 readable samples from these pointers; convertRow444 only calls this
    // for whole 16-pixel blocks.
    const __m128i y8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ys));
    const __m128i u8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(us));
    const __m128i v8 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(vs));
    __m128i bgr[2][3];
    for (int half = 0; half < 2; ++half) {
        const __m128i yw = half ? _mm_unpackhi_epi8(y8, zero) : _mm_unpacklo_epi8(y8, zero);
        const __m128i uw = half ? _mm_unpackhi_epi8(u8, zero) : _mm_unpacklo_epi8(u8, zero);
        const __m128i vw = half ? _mm_unpackhi_epi8(v8, zero) : _mm_unpacklo_epi8(v8, zero);
        // Worked for the largest luma: Y-16 = 239, and 239<<7 = 30592 still fits a signed 16-bit
        // lane. mulhi with 596 gives (30592*596)>>16 = 278, the same as 239*298>>8.
        const __m128i yv =
            _mm_add_epi16(_mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(yw, y16), 7), cY), round);
        const __m128i u = _mm_slli_epi16(_mm_sub_epi16(uw, c128), 7);
        const __m128i v = _mm_slli_epi16(_mm_sub_epi16(vw, c128), 7);
        bgr[half][0] = _mm_add_epi16(yv, _mm_mulhi_epi16(u, cBU));
        bgr[half][1] = _mm_sub_epi16(yv, _mm_add_epi16(_mm_mulhi_epi16(u, cGU), _mm_mulhi_epi16(v, cGV)));
        bgr[half][2] = _mm_add_epi16(yv, _mm_mulhi_epi16(v, cRV));
    }
    const __m128i b = _mm_packus_epi16(bgr[0][0], bgr[1][0]);
    const __m128i g = _mm_packus_epi16(bgr[0][1], bgr[1][1]);
    const __m128i r = _mm_packus_epi16(bgr[0][2], bgr[1][2]);
    // The alignment depends on the row start and the pitch, so it is tested for each block.
    if ((reinterpret_cast<std::uintptr_t>(out) & 15) == 0)
        storeBgra<true>(out, b, g, r, alpha);
    else
        storeBgra<false>(out, b, g, r, alpha);
}

void convertRow444(const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v, int width,
                   std::uint8_t* out) {
    // Whole 16-pixel blocks go through SIMD. For width 1000 that is 992 pixels, and the last 8 go
    // through the scalar loop.
    const int simdWidth = width & ~15;
    for (int col = 0; col < simdWidth; col += 16)
        convert16x444(y + col, u + col, v + col, out + col * 4);
    convertRow444Scalar(y, u, v, simdWidth, width, out);
}

// out[from..to] = a + (b - a) * weight / 128 (weight 0..127), rounded like lerp().
void blendRows(const std::uint8_t* a, const std::uint8_t* b, int weight, int from, int to,
               std::uint8_t* out) {
    // weight stays within 0..127 (buildAxis moves a rounded 128 to the next sample), so it fits a
    // 16-bit lane.
    const __m128i zero = _mm_setzero_si128(), w = _mm_set1_epi16(static_cast<short>(weight));
    const __m128i half = _mm_set1_epi16(64);
    int col = from;
    // Runs only while a full 16-column block ends at or before the inclusive to. With from=3 and
    // to=40 it covers 3..18 and 19..34, and the scalar loop does 35..40.
    for (; col + 15 <= to; col += 16) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + col));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + col));
        __m128i mixed[2];
        for (int k = 0; k < 2; ++k) {
            const __m128i wa = k ? _mm_unpackhi_epi8(va, zero) : _mm_unpacklo_epi8(va, zero);
            const __m128i wb = k ? _mm_unpackhi_epi8(vb, zero) : _mm_unpacklo_epi8(vb, zero);
            // |b - a| * weight < 2^15: the product fits the signed 16-bit lane.
            const __m128i step =
                _mm_srai_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(wb, wa), w), half), 7);
            mixed[k] = _mm_add_epi16(wa, step);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + col), _mm_packus_epi16(mixed[0], mixed[1]));
    }
    blendRowsScalar(a, b, weight, col, to, out);
}

// out[i] = (src[at[i]] * weights[2i] + src[at[i] + 1] * weights[2i + 1] + 64) / 128, 8 pixels per step: the
// sample pairs are gathered as 16-bit words, widened and weighted with one multiply-add.
void resampleRow(const std::uint8_t* src, const int* at, const std::int16_t* weights, int count,
                 std::uint8_t* out) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi32(64);
    auto pair = [src](int index) { return static_cast<short>(src[index] | (src[index + 1] << 8)); };
    int i = 0;
    // Eight outputs per step. The indices in at are arbitrary, so the pairs are gathered one by
    // one rather than loaded.
    for (; i + 8 <= count; i += 8) {
        const __m128i pairs =
            _mm_setr_epi16(pair(at[i]), pair(at[i + 1]), pair(at[i + 2]), pair(at[i + 3]), pair(at[i + 4]),
                           pair(at[i + 5]), pair(at[i + 6]), pair(at[i + 7]));
        // Sixteen weights: w0 holds the pairs for outputs i..i+3 and w1 those for i+4..i+7.
        const __m128i w0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 2 * i));
        const __m128i w1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 2 * i + 8));
        // madd multiplies each sample by its weight and adds neighbouring products, giving one
        // 32-bit sum per output. The +64 and >>7 round as the scalar loop does.
        const __m128i lo =
            _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(pairs, zero), w0), half), 7);
        const __m128i hi =
            _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi8(pairs, zero), w1), half), 7);
        // Narrows to 16 bits, then to bytes; only the low 8 bytes are the outputs.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(_mm_packs_epi32(lo, hi), zero));
    }
    resampleRowScalar(src, at, weights, i, count, out);
}

void convertSse2(const I420Planes& p, int x0, int y0, int width, int height, std::uint8_t* dst,
                 int dstPitch) {
    const int simdWidth = width & ~15;
    const __m128i zero = _mm_setzero_si128();
    const __m128i y16 = _mm_set1_epi16(16), c128 = _mm_set1_epi16(128), round = _mm_set1_epi16(1);
    const __m128i cY = _mm_set1_epi16(kY * 2), cRV = _mm_set1_epi16(kRV * 2), cGU = _mm_set1_epi16(kGU * 2);
    const __m128i cGV = _mm_set1_epi16(kGV * 2), cBU = _mm_set1_epi16(kBU * 2);
    const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xff));

    // Worked: with y0=1 the first step converts source row 1 alone, because it is odd. Then rows 2
    // and 3 share chroma row 1, rows 4 and 5 share chroma row 2, and a final even row with no
    // partner goes alone.
    for (int row = 0; row < height;) {
        const int sy = y0 + row;
        // Rows sharing one chroma row: this one and, when it is even and not the last, the next.
        const int rows = (sy % 2 == 0 && row + 1 < height) ? 2 : 1;
        // x0/2 moves the chroma pointer to the first column; col/2 then steps 8 chroma samples per
        // 16 pixels.
        const std::uint8_t* uRow = p.u + (sy / 2) * p.uvPitch + x0 / 2;
        const std::uint8_t* vRow = p.v + (sy / 2) * p.uvPitch + x0 / 2;
        for (int col = 0; col < simdWidth; col += 16) {
            // Eight chroma bytes widened to words, centred by subtracting 128 and shifted for the
            // mulhi scaling.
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
            // The chroma terms above are computed once and reused for one or both luma rows.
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
        // The leftover columns of the same one or two rows go through the scalar loop, which finds
        // its own chroma by absolute position.
        if (simdWidth < width)
            convertRows(p, x0, sy, simdWidth, width, rows, dst + row * dstPitch, dstPitch);
        row += rows;
    }
    _mm_sfence(); // streaming stores are visible to whoever reads the picture next
}

#if defined(__GNUC__) && !defined(__AVX2__)
#define VELTO_AVX2_TARGET __attribute__((target("avx2")))
#else
#define VELTO_AVX2_TARGET
#endif

// The same in 256-bit lanes: 32 pixels of two rows per step, a quarter less time than SSE2 for a 720p frame
// (measured, cold caches). AVX2 works within 128-bit halves, so the luma words are arranged to meet the
// chroma words where the duplication put them ([pixels 0-7 | 16-23] and [8-15 | 24-31]); packing then
// puts the bytes back in pixel order, and the 16-bit interleave is put back in order when storing.
VELTO_AVX2_TARGET void convertAvx2(const I420Planes& p, int x0, int y0, int width, int height,
                                   std::uint8_t* dst, int dstPitch) {
    // Whole 32-pixel blocks only. For width 1000 that is 992 pixels, and the other 8 go to
    // convertSse2 below.
    const int simdWidth = width & ~31;
    const __m256i y16 = _mm256_set1_epi16(16), c128 = _mm256_set1_epi16(128), round = _mm256_set1_epi16(1);
    const __m256i cY = _mm256_set1_epi16(kY * 2), cRV = _mm256_set1_epi16(kRV * 2);
    const __m256i cGU = _mm256_set1_epi16(kGU * 2), cGV = _mm256_set1_epi16(kGV * 2);
    const __m256i cBU = _mm256_set1_epi16(kBU * 2);
    const __m256i alpha = _mm256_set1_epi8(static_cast<char>(0xff));
    for (int row = 0; row < height;) {
        const int sy = y0 + row;
        const int rows = (sy % 2 == 0 && row + 1 < height) ? 2 : 1;
        const std::uint8_t* uRow = p.u + (sy / 2) * p.uvPitch + x0 / 2;
        const std::uint8_t* vRow = p.v + (sy / 2) * p.uvPitch + x0 / 2;
        for (int col = 0; col < simdWidth; col += 32) {
            // Sixteen chroma bytes widened to words. Lane 0 holds the samples for pixels 0-15 and
            // lane 1 those for pixels 16-31.
            const __m256i u = _mm256_slli_epi16(
                _mm256_sub_epi16(
                    _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(uRow + col / 2))),
                    c128),
                7);
            const __m256i v = _mm256_slli_epi16(
                _mm256_sub_epi16(
                    _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(vRow + col / 2))),
                    c128),
                7);
            const __m256i cb = _mm256_mulhi_epi16(u, cBU);
            const __m256i cg = _mm256_add_epi16(_mm256_mulhi_epi16(u, cGU), _mm256_mulhi_epi16(v, cGV));
            const __m256i cr = _mm256_mulhi_epi16(v, cRV);
            const __m256i cbA = _mm256_unpacklo_epi16(cb, cb), cbB = _mm256_unpackhi_epi16(cb, cb);
            const __m256i cgA = _mm256_unpacklo_epi16(cg, cg), cgB = _mm256_unpackhi_epi16(cg, cg);
            const __m256i crA = _mm256_unpacklo_epi16(cr, cr), crB = _mm256_unpackhi_epi16(cr, cr);
            for (int k = 0; k < rows; ++k) {
                const std::uint8_t* ys = p.y + (sy + k) * p.yPitch + x0 + col;
                const __m256i first =
                    _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ys)));
                const __m256i second =
                    _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ys + 16)));
                // Selector 0x20 takes the low 128-bit halves of both inputs and 0x31 the high
                // halves. wA becomes pixels [0-7 | 16-23] and wB becomes [8-15 | 24-31].
                const __m256i wA = _mm256_permute2x128_si256(first, second, 0x20);
                const __m256i wB = _mm256_permute2x128_si256(first, second, 0x31);
                const __m256i yA = _mm256_add_epi16(
                    _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(wA, y16), 7), cY), round);
                const __m256i yB = _mm256_add_epi16(
                    _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(wB, y16), 7), cY), round);
                // packus works within lanes, so lane 0 gets pixels 0-15 and lane 1 gets pixels
                // 16-31, in order.
                const __m256i b = _mm256_packus_epi16(_mm256_add_epi16(yA, cbA), _mm256_add_epi16(yB, cbB));
                const __m256i g = _mm256_packus_epi16(_mm256_sub_epi16(yA, cgA), _mm256_sub_epi16(yB, cgB));
                const __m256i r = _mm256_packus_epi16(_mm256_add_epi16(yA, crA), _mm256_add_epi16(yB, crB));
                const __m256i bgLo = _mm256_unpacklo_epi8(b, g), bgHi = _mm256_unpackhi_epi8(b, g);
                const __m256i raLo = _mm256_unpacklo_epi8(r, alpha), raHi = _mm256_unpackhi_epi8(r, alpha);
                const __m256i p0 = _mm256_unpacklo_epi16(bgLo, raLo), p1 = _mm256_unpackhi_epi16(bgLo, raLo);
                const __m256i p2 = _mm256_unpacklo_epi16(bgHi, raHi), p3 = _mm256_unpackhi_epi16(bgHi, raHi);
                // After the per-lane interleave, p0..p3 hold pixels [0-3|16-19], [4-7|20-23],
                // [8-11|24-27] and [12-15|28-31]. Recombining the halves gives 0-7, 8-15, 16-23
                // and 24-31 in memory order.
                const __m256i out[4] = {
                    _mm256_permute2x128_si256(p0, p1, 0x20), _mm256_permute2x128_si256(p2, p3, 0x20),
                    _mm256_permute2x128_si256(p0, p1, 0x31), _mm256_permute2x128_si256(p2, p3, 0x31)};
                auto* o = reinterpret_cast<__m256i*>(dst + (row + k) * dstPitch + col * 4);
                // 256-bit streaming stores need a 32-byte aligned address, so this test is
                // stricter than the SSE2 one.
                if ((reinterpret_cast<std::uintptr_t>(o) & 31) == 0)
                    for (int i = 0; i < 4; ++i)
                        _mm256_stream_si256(o + i, out[i]);
                else
                    for (int i = 0; i < 4; ++i)
                        _mm256_storeu_si256(o + i, out[i]);
            }
        }
        row += rows;
    }
    // The columns left of a 32-pixel block (and the fence for the streaming stores).
    convertSse2(p, x0 + simdWidth, y0, width - simdWidth, height, dst + simdWidth * 4, dstPitch);
}

// The CPU is queried once. The function-local static is initialised thread-safely by the language,
// and later calls read the cached answer.
bool hasAvx2() {
#if defined(__GNUC__)
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
#else
    return false;
#endif
}

} // namespace

// Full-size conversion with no scaling: width by height pixels from source (x0, y0) into dst,
// dstPitch bytes per row.
void convertI420ToRgb32(const I420Planes& p, int x0, int y0, int width, int height, std::uint8_t* dst,
                        int dstPitch) {
    if (hasAvx2())
        convertAvx2(p, x0, y0, width, height, dst, dstPitch);
    else
        convertSse2(p, x0, y0, width, height, dst, dstPitch);
}

namespace {

// convert calls this once after its last row, because convertRow444 streams aligned blocks.
void finishStores() {
    _mm_sfence(); // streaming stores are visible to whoever reads the picture next
}

} // namespace

#else

// Without SSE2 the whole picture is converted per pixel, and no streaming stores are made.
void convertI420ToRgb32(const I420Planes& planes, int x0, int y0, int width, int height, std::uint8_t* dst,
                        int dstPitch) {
    convertRows(planes, x0, y0, 0, width, height, dst, dstPitch);
}

namespace {

void convertRow444(const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v, int width,
                   std::uint8_t* out) {
    convertRow444Scalar(y, u, v, 0, width, out);
}

void blendRows(const std::uint8_t* a, const std::uint8_t* b, int weight, int from, int to,
               std::uint8_t* out) {
    blendRowsScalar(a, b, weight, from, to, out);
}

void resampleRow(const std::uint8_t* src, const int* at, const std::int16_t* weights, int count,
                 std::uint8_t* out) {
    resampleRowScalar(src, at, weights, 0, count, out);
}

// Nothing to fence: this build makes only ordinary stores.
void finishStores() {}

} // namespace

#endif

// Fills one table per plane and axis. For each output sample i it records the two neighbouring
// source samples and a 0..127 weight, the same as a pair inside the row with two weights that add
// up to 128, and the range from..to of samples touched. For chroma the count is rounded up: 1281
// visible pixels give 641 samples.
void I420Scaler::buildAxis(Axis& axis, double start, double length, int outCount, int sourceCount,
                           bool chroma) {
    const int n = chroma ? (sourceCount + 1) / 2 : sourceCount;
    axis.first.resize(outCount);
    axis.second.resize(outCount);
    axis.weight.resize(outCount);
    axis.pairAt.resize(outCount);
    axis.pairWeights.resize(2 * std::size_t(outCount));
    axis.from = n - 1;
    axis.to = 0;
    for (int i = 0; i < outCount; ++i) {
        // The centre of output pixel i in luma coordinates (pixel k spans [k, k + 1)), then in the plane's
        // own samples: a chroma sample spans two luma pixels.
        const double centre = start + (i + 0.5) * length / outCount;
        // Worked for luma with start 0, length 4 and outCount 8: i=1 has centre 0.75, at 0.25,
        // first 0 and weight 32. i=0 has at -0.25 and is clamped below to sample 0 with weight 0.
        const double at = chroma ? centre / 2 - 0.5 : centre - 0.5;
        int first = int(std::floor(at));
        int weight = int(std::lround((at - first) * 128));
        // A fraction of at least 127.5/128 rounds to 128, which does not fit the 7-bit weight, so
        // the sample is taken whole from the next neighbour instead.
        if (weight == 128) {
            ++first;
            weight = 0;
        }
        // Edges repeat the outermost sample, with weight 0 so the neighbour beyond it never
        // contributes.
        if (first < 0) {
            first = 0;
            weight = 0;
        }
        if (first >= n - 1) {
            first = n - 1;
            weight = 0;
        }
        axis.first[i] = first;
        axis.second[i] = std::min(first + 1, n - 1);
        axis.weight[i] = std::uint8_t(weight);
        // As a pair of neighbours that are both inside the row: the last sample is the second of its pair.
        const bool last = first == n - 1 && n > 1;
        axis.pairAt[i] = last ? n - 2 : first;
        axis.pairWeights[2 * i] = std::int16_t(last ? 0 : 128 - weight);
        axis.pairWeights[2 * i + 1] = std::int16_t(last ? 128 : weight);
        // from starts at n-1 and to at 0, so after the loop they bound every sample any output
        // reads. The shrinking path blends only these columns.
        axis.from = std::min(axis.from, first);
        axis.to = std::max(axis.to, axis.second[i]);
    }
}

// Uses the pair tables with SIMD when pairs_ allows it; otherwise a per-sample lerp through the
// first, second and weight tables.
void I420Scaler::resample(const std::uint8_t* src, const Axis& axis, int count, std::uint8_t* out) const {
    if (pairs_) {
        resampleRow(src, axis.pairAt.data(), axis.pairWeights.data(), count, out);
        return;
    }
    for (int i = 0; i < count; ++i)
        out[i] = lerp(src[axis.first[i]], src[axis.second[i]], axis.weight[i]);
}

// A two-slot cache of source rows already resampled to output width. A miss overwrites the slot
// not used last. Worked: requests 0, 1, then 0, 1, then 1, 2 fill slot 0 with row 0 and slot 1
// with row 1, hit both, then hit row 1 and put row 2 over row 0, keeping row 1.
const std::uint8_t* I420Scaler::cachedRow(RowCache& cache, int sourceRow, const std::uint8_t* plane,
                                          int pitch, const Axis& axis, int count) const {
    for (int k = 0; k < 2; ++k)
        if (cache.source[k] == sourceRow) {
            cache.lastUsed = k;
            return cache.rows[k].data();
        }
    const int k = 1 - cache.lastUsed; // the other row may be needed next to this one
    resample(plane + std::size_t(sourceRow) * pitch, axis, count, cache.rows[k].data());
    cache.source[k] = sourceRow;
    cache.lastUsed = k;
    return cache.rows[k].data();
}

void I420Scaler::convert(const I420Planes& planes, int visibleWidth, int visibleHeight,
                         const SourceRect& source, std::uint8_t* dst, int dstWidth, int dstHeight,
                         int dstPitch) {
    // Any empty size converts nothing and leaves dst untouched.
    if (visibleWidth <= 0 || visibleHeight <= 0 || dstWidth <= 0 || dstHeight <= 0 || source.width <= 0 ||
        source.height <= 0)
        return;
    // 1. Tables for this geometry (kept while it stays the same: a playing picture reuses them).
    const Geometry geometry{visibleWidth, visibleHeight, dstWidth,     dstHeight,
                            source.x,     source.y,      source.width, source.height};
    // A change in any of the eight values rebuilds every table and resizes the buffers.
    if (!(geometry == geometry_)) {
        buildAxis(lumaX_, source.x, source.width, dstWidth, visibleWidth, false);
        buildAxis(lumaY_, source.y, source.height, dstHeight, visibleHeight, false);
        buildAxis(chromaX_, source.x, source.width, dstWidth, visibleWidth, true);
        buildAxis(chromaY_, source.y, source.height, dstHeight, visibleHeight, true);
        blendY_.resize(std::size_t(visibleWidth));
        blendU_.resize(std::size_t(visibleWidth + 1) / 2);
        blendV_.resize(std::size_t(visibleWidth + 1) / 2);
        rowY_.resize(std::size_t(dstWidth));
        rowU_.resize(std::size_t(dstWidth));
        rowV_.resize(std::size_t(dstWidth));
        for (RowCache* cache : {&cacheY_, &cacheU_, &cacheV_})
            for (auto& row : cache->rows)
                row.resize(std::size_t(dstWidth));
        // The samples of a row as pairs of neighbours (SIMD) when every plane is at least two samples wide.
        pairs_ = visibleWidth >= 3;
        geometry_ = geometry;
    }
    // Enlarged, each source row serves several output rows: it is resampled to the output width once and
    // the output rows are blended from those. Else the two source rows are blended first, at source width.
    const bool enlarged = dstHeight > source.height;
    // A new frame brings new pixels, so both slots are marked empty, while their buffers are moved
    // back in to keep the allocations. lastUsed 1 makes the first miss fill slot 0.
    for (RowCache* cache : {&cacheY_, &cacheU_, &cacheV_})
        *cache = RowCache{{std::move(cache->rows[0]), std::move(cache->rows[1])}, {-1, -1}, 1};
    for (int row = 0; row < dstHeight; ++row) {
        // Vertical neighbours and weights of this output row, for luma and chroma separately,
        // since chroma rows are half as many.
        const int yWeight = lumaY_.weight[row], cWeight = chromaY_.weight[row];
        const std::uint8_t* yFirst = planes.y + std::size_t(lumaY_.first[row]) * planes.yPitch;
        const std::uint8_t* ySecond = planes.y + std::size_t(lumaY_.second[row]) * planes.yPitch;
        const std::size_t c0 = std::size_t(chromaY_.first[row]) * planes.uvPitch;
        const std::size_t c1 = std::size_t(chromaY_.second[row]) * planes.uvPitch;
        const std::uint8_t *y = rowY_.data(), *u = rowU_.data(), *v = rowV_.data();
        if (enlarged) {
            // 2a. Resampled source rows (cached), blended at output width.
            auto plane = [&](RowCache& cache, const std::uint8_t* base, int pitch, const Axis& x,
                             const Axis& ys, std::uint8_t* out) -> const std::uint8_t* {
                const std::uint8_t* a = cachedRow(cache, ys.first[row], base, pitch, x, dstWidth);
                // With weight 0 the cached row is used as it is, with no blend and no copy.
                if (!ys.weight[row])
                    return a;
                const std::uint8_t* b = cachedRow(cache, ys.second[row], base, pitch, x, dstWidth);
                blendRows(a, b, ys.weight[row], 0, dstWidth - 1, out);
                return out;
            };
            y = plane(cacheY_, planes.y, planes.yPitch, lumaX_, lumaY_, rowY_.data());
            u = plane(cacheU_, planes.u, planes.uvPitch, chromaX_, chromaY_, rowU_.data());
            v = plane(cacheV_, planes.v, planes.uvPitch, chromaX_, chromaY_, rowV_.data());
        } else {
            // 2b. The two source rows blended (only the columns the output samples), or the row itself;
            //     then each output pixel from its two neighbours in that row.
            const std::uint8_t* ys = yFirst;
            // A zero weight means the first row alone, so the blend is skipped.
            if (yWeight) {
                // Blend buffers are indexed by source column, and only lumaX_.from..to are
                // written, so resample can use the same absolute indices into them.
                blendRows(yFirst, ySecond, yWeight, lumaX_.from, lumaX_.to, blendY_.data());
                ys = blendY_.data();
            }
            const std::uint8_t* us = planes.u + c0;
            const std::uint8_t* vs = planes.v + c0;
            if (cWeight) {
                blendRows(us, planes.u + c1, cWeight, chromaX_.from, chromaX_.to, blendU_.data());
                blendRows(vs, planes.v + c1, cWeight, chromaX_.from, chromaX_.to, blendV_.data());
                us = blendU_.data();
                vs = blendV_.data();
            }
            resample(ys, lumaX_, dstWidth, rowY_.data());
            resample(us, chromaX_, dstWidth, rowU_.data());
            resample(vs, chromaX_, dstWidth, rowV_.data());
        }
        // 3. Converted into the destination row.
        convertRow444(y, u, v, dstWidth, dst + std::size_t(row) * dstPitch);
    }
    // Makes the streaming stores of convertRow444 visible before the picture is read; in builds
    // without SSE2 it does nothing.
    finishStores();
}

} // namespace velto
