#include "framework/render/portable/ColorMath.h"

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define KORVEL_BLEND_SSE2 1
#include <emmintrin.h>
#endif

namespace DIDizozodor {

namespace {

// x / 255 rounded to nearest, for x up to 255 * 255 + 255.
inline uint32_t DivideBy255(uint32_t x)
{
    return (x + 127) / 255;
}

} // namespace

uint32_t PremultiplyColor(uint32_t color)
{
    const uint32_t alpha = ColorAlpha(color);
    if (alpha == 255)
        return color;
    return MakeColor(alpha, ColorRed(color) * alpha / 255, ColorGreen(color) * alpha / 255,
                      ColorBlue(color) * alpha / 255);
}

uint32_t UnpremultiplyColor(uint32_t pixel)
{
    const uint32_t alpha = ColorAlpha(pixel);
    if (alpha == 255)
        return pixel;
    if (alpha == 0)
        return 0;
    auto channel = [alpha](uint32_t value) {
        const uint32_t restored = (value * 255 + alpha / 2) / alpha;
        return restored > 255 ? 255u : restored;
    };
    return MakeColor(alpha, channel(ColorRed(pixel)), channel(ColorGreen(pixel)), channel(ColorBlue(pixel)));
}

uint32_t BlendPixelOver(uint32_t destination, uint32_t source, uint32_t constantAlpha, bool perPixelAlpha)
{
    constantAlpha &= 0xFF;
    if (!perPixelAlpha) {
        // A plain mix: the source counts as opaque, the constant alone decides the share.
        const uint32_t keep = 255 - constantAlpha;
        uint32_t result = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t s = (source >> shift) & 0xFF;
            const uint32_t d = (destination >> shift) & 0xFF;
            result |= DivideBy255(s * constantAlpha + d * keep) << shift;
        }
        return result;
    }
    // The source is premultiplied already: scale it by the constant only, never by its own
    // alpha again, and let the destination show through by what the scaled alpha leaves.
    uint32_t scaled = source;
    if (constantAlpha != 255) {
        scaled = 0;
        for (int shift = 0; shift < 32; shift += 8)
            scaled |= DivideBy255(((source >> shift) & 0xFF) * constantAlpha) << shift;
    }
    const uint32_t keep = 255 - ColorAlpha(scaled);
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t s = (scaled >> shift) & 0xFF;
        const uint32_t d = (destination >> shift) & 0xFF;
        uint32_t value = s + DivideBy255(d * keep);
        if (value > 255)
            value = 255;
        result |= value << shift;
    }
    return result;
}

namespace {

// Two channels at once, in the low bytes of two 16-bit lanes: each product stays below
// 65536, so no lane carries into the next.
constexpr uint32_t kLanes = 0x00FF00FFu;

// DivideBy255 of both lanes: (t + 1 + (t >> 8)) >> 8 equals (x + 127) / 255 for
// t = x + 127 and every x up to 255 x 255 + 255, and the sum stays within the lane.
inline uint32_t DivideLanesBy255(uint32_t x)
{
    const uint32_t t = x + 0x007F007Fu;
    return ((t + 0x00010001u + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

// Lanes above 255 (a source that is not premultiplied) saturate, as BlendPixelOver clamps.
inline uint32_t SaturateLanes(uint32_t x)
{
    const uint32_t over = x & 0x01000100u;
    return (x | (over - (over >> 8))) & kLanes;
}

inline uint32_t ScalePixel(uint32_t pixel, uint32_t factor)
{
    return DivideLanesBy255((pixel & kLanes) * factor) | (DivideLanesBy255(((pixel >> 8) & kLanes) * factor) << 8);
}

inline uint32_t MixPixel(uint32_t destination, uint32_t source, uint32_t constantAlpha)
{
    const uint32_t keep = 255 - constantAlpha;
    const uint32_t low = DivideLanesBy255((source & kLanes) * constantAlpha + (destination & kLanes) * keep);
    const uint32_t high =
        DivideLanesBy255(((source >> 8) & kLanes) * constantAlpha + ((destination >> 8) & kLanes) * keep);
    return low | (high << 8);
}

inline uint32_t CoverPixel(uint32_t destination, uint32_t scaled)
{
    // Fully covering and fully clear sources are most of an image: a copy, or nothing.
    const uint32_t alpha = ColorAlpha(scaled);
    if (alpha == 255)
        return scaled;
    if (scaled == 0)
        return destination;
    const uint32_t keep = 255 - alpha;
    const uint32_t low = SaturateLanes((scaled & kLanes) + DivideLanesBy255((destination & kLanes) * keep));
    const uint32_t high =
        SaturateLanes(((scaled >> 8) & kLanes) + DivideLanesBy255(((destination >> 8) & kLanes) * keep));
    return low | (high << 8);
}

#if defined(KORVEL_BLEND_SSE2)

// The same lanes four pixels at a time: two pixels per register, a channel per 16-bit lane.
inline __m128i DivideWordsBy255(__m128i x)
{
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(127));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha in all four of its lanes.
inline __m128i AlphaWords(__m128i words)
{
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(words, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Pixels [i, i + 4) of a row through BlendRowOver's arithmetic; `mode` 0 mixes by the
// constant, 1 covers by the source's alpha, 2 covers by the source's alpha after scaling it.
template <int mode>
inline void BlendFour(uint32_t* destination, const uint32_t* source, __m128i constant, __m128i keepConstant)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
    if constexpr (mode == 1) {
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255)));
        if (opaque == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(destination), s);
            return;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF)
            return;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(destination));
    __m128i halves[2];
    for (int half = 0; half < 2; ++half) {
        __m128i sw = half == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
        const __m128i dw = half == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
        if constexpr (mode == 0) {
            halves[half] = DivideWordsBy255(
                _mm_add_epi16(_mm_mullo_epi16(sw, constant), _mm_mullo_epi16(dw, keepConstant)));
        } else {
            if constexpr (mode == 2)
                sw = DivideWordsBy255(_mm_mullo_epi16(sw, constant));
            const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), AlphaWords(sw));
            halves[half] = _mm_add_epi16(sw, DivideWordsBy255(_mm_mullo_epi16(dw, keep)));
        }
    }
    // Packing saturates lanes above 255, as BlendPixelOver clamps.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destination), _mm_packus_epi16(halves[0], halves[1]));
}

template <int mode>
size_t BlendFours(uint32_t* destination, const uint32_t* source, size_t count, uint32_t constantAlpha)
{
    const __m128i constant = _mm_set1_epi16(static_cast<short>(constantAlpha));
    const __m128i keepConstant = _mm_set1_epi16(static_cast<short>(255 - constantAlpha));
    size_t i = 0;
    for (; i + 4 <= count; i += 4)
        BlendFour<mode>(destination + i, source + i, constant, keepConstant);
    return i;
}

#endif

} // namespace

void BlendRowOver(uint32_t* destination, const uint32_t* source, size_t count, uint32_t constantAlpha,
                  bool perPixelAlpha)
{
    // The same arithmetic as BlendPixelOver, several channels per multiplication.
    constantAlpha &= 0xFF;
    const int mode = !perPixelAlpha ? 0 : constantAlpha == 255 ? 1 : 2;
    size_t i = 0;
#if defined(KORVEL_BLEND_SSE2)
    if (mode == 0)
        i = BlendFours<0>(destination, source, count, constantAlpha);
    else if (mode == 1)
        i = BlendFours<1>(destination, source, count, constantAlpha);
    else
        i = BlendFours<2>(destination, source, count, constantAlpha);
#endif
    for (; i < count; ++i) {
        if (mode == 0)
            destination[i] = MixPixel(destination[i], source[i], constantAlpha);
        else if (mode == 1)
            destination[i] = CoverPixel(destination[i], source[i]);
        else
            destination[i] = CoverPixel(destination[i], ScalePixel(source[i], constantAlpha));
    }
}

uint32_t ParseColorText(const wchar_t* text, const wchar_t* end)
{
    if (text == nullptr)
        return 0;
    const wchar_t* p = text;
    auto more = [&p, end]() { return end != nullptr ? p < end : *p != L'\0'; };
    if (more() && *p == L'#')
        ++p;
    uint32_t value = 0;
    bool saturated = false;
    for (; more(); ++p) {
        const wchar_t ch = *p;
        uint32_t digit;
        if (ch >= L'0' && ch <= L'9')
            digit = static_cast<uint32_t>(ch - L'0');
        else if (ch >= L'a' && ch <= L'f')
            digit = static_cast<uint32_t>(ch - L'a' + 10);
        else if (ch >= L'A' && ch <= L'F')
            digit = static_cast<uint32_t>(ch - L'A' + 10);
        else
            break;
        if (value > 0x0FFFFFFFu)
            saturated = true;
        value = (value << 4) | digit;
    }
    return saturated ? 0xFFFFFFFFu : value;
}

} // namespace DIDizozodor
