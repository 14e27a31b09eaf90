#pragma once

// Finding the next character that matters inside attribute values and element data, where a
// layout's text spends most of its length. With SSE2 (every x64 build) the units are compared
// a block at a time; the blocks may read up to kScanPaddingUnits past the text's terminator,
// so every buffer scanned this way carries that many extra units. Needs no operating system.

#include <cstddef>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#define KORVEL_MARKUP_SSE2 1
#else
#define KORVEL_MARKUP_SSE2 0
#endif

namespace DIDizozodor {
namespace MarkupScan {

// Units after a text's terminator that a block comparison may read.
constexpr size_t kScanPaddingUnits = 16 / sizeof(wchar_t);

#if KORVEL_MARKUP_SSE2
// Index of the lowest set bit of a mask that is not zero.
inline size_t LowestSetBit(unsigned mask)
{
#if defined(_MSC_VER) && !defined(__clang__)
    unsigned long index = 0;
    _BitScanForward(&index, mask);
    return index;
#else
    return static_cast<size_t>(__builtin_ctz(mask));
#endif
}
#endif

// Index of the first unit at or after `position` that is `stop`, '&' or the terminator.
inline size_t FindDataEnd(const wchar_t* text, size_t position, wchar_t stop)
{
#if KORVEL_MARKUP_SSE2
    constexpr size_t kUnitsPerBlock = 16 / sizeof(wchar_t);
    const bool narrow = sizeof(wchar_t) == 2;
    const __m128i stops = narrow ? _mm_set1_epi16(static_cast<short>(stop)) : _mm_set1_epi32(static_cast<int>(stop));
    const __m128i ampersands = narrow ? _mm_set1_epi16(static_cast<short>(L'&')) : _mm_set1_epi32(static_cast<int>(L'&'));
    const __m128i zero = _mm_setzero_si128();
    for (;;) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + position));
        const __m128i hits = narrow
            ? _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, stops), _mm_cmpeq_epi16(block, ampersands)),
                           _mm_cmpeq_epi16(block, zero))
            : _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(block, stops), _mm_cmpeq_epi32(block, ampersands)),
                           _mm_cmpeq_epi32(block, zero));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0)
            return position + LowestSetBit(static_cast<unsigned>(mask)) / sizeof(wchar_t);
        position += kUnitsPerBlock;
    }
#else
    for (;; ++position) {
        const wchar_t ch = text[position];
        if (ch == stop || ch == L'&' || ch == L'\0')
            return position;
    }
#endif
}

} // namespace MarkupScan
} // namespace DIDizozodor
