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

#if KORVEL_MARKUP_SSE2
// Per unit of a block, all ones where the unit is `stops`, '&' or the terminator.
inline int DataEndMask(__m128i block, __m128i stops)
{
    const __m128i zero = _mm_setzero_si128();
    if (sizeof(wchar_t) == 2) {
        const __m128i ampersands = _mm_set1_epi16(static_cast<short>(L'&'));
        return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(block, stops), _mm_cmpeq_epi16(block, ampersands)),
                                              _mm_cmpeq_epi16(block, zero)));
    }
    const __m128i ampersands = _mm_set1_epi32(static_cast<int>(L'&'));
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(block, stops), _mm_cmpeq_epi32(block, ampersands)),
                                          _mm_cmpeq_epi32(block, zero)));
}

inline __m128i BroadcastUnit(wchar_t unit)
{
    return sizeof(wchar_t) == 2 ? _mm_set1_epi16(static_cast<short>(unit)) : _mm_set1_epi32(static_cast<int>(unit));
}
#endif

// Index of the first unit at or after `position` that is `stop`, '&' or the terminator.
inline size_t FindDataEnd(const wchar_t* text, size_t position, wchar_t stop)
{
#if KORVEL_MARKUP_SSE2
    constexpr size_t kUnitsPerBlock = 16 / sizeof(wchar_t);
    const __m128i stops = BroadcastUnit(stop);
    for (;;) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + position));
        const int mask = DataEndMask(block, stops);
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

// As FindDataEnd, moving the units it passes down to `target`, which lies before `position`
// and is advanced past them. A block is stored only when all of it moves, so nothing at or
// after the unit found is overwritten.
inline size_t MoveDataDown(wchar_t* text, size_t position, size_t& target, wchar_t stop)
{
#if KORVEL_MARKUP_SSE2
    constexpr size_t kUnitsPerBlock = 16 / sizeof(wchar_t);
    const __m128i stops = BroadcastUnit(stop);
    for (;;) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + position));
        const int mask = DataEndMask(block, stops);
        if (mask != 0) {
            const size_t end = position + LowestSetBit(static_cast<unsigned>(mask)) / sizeof(wchar_t);
            while (position < end)
                text[target++] = text[position++];
            return end;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text + target), block);
        position += kUnitsPerBlock;
        target += kUnitsPerBlock;
    }
#else
    for (;; ++position) {
        const wchar_t ch = text[position];
        if (ch == stop || ch == L'&' || ch == L'\0')
            return position;
        text[target++] = ch;
    }
#endif
}

} // namespace MarkupScan
} // namespace DIDizozodor
