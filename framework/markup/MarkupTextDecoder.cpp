/*
 * Decodes a layout file's bytes as UTF-8, UTF-16 or Windows-1252 into wchar_t UTF-16 units,
 * stopping at the end of the bytes or at the first NUL. The constructor reads and skips any
 * byte-order mark and sets the byte range. Decode then turns a piece of that range into units
 * through one of the three encoding loops and writes a terminator and zero padding after them.
 * DecodeMarkupBytes sizes one buffer by UnitBound, allocates it with Allocate, and calls Decode
 * until Finished.
 */
#include "framework/markup/MarkupTextDecoder.h"

#include "framework/markup/MarkupScan.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace DIDizozodor {

namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// 0x80..0x9F of Windows-1252; the five unassigned bytes map to the C1 control of the same
// value, as the platform's own conversion does.
const unsigned short kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Room for `units` and the terminator, and the zeroed units a block scan may read after it.
bool Allocate(size_t units, DecodedText& out)
{
    out.length = 0;
    // Guards the product (units + 1 + padding) * sizeof(wchar_t) against overflow, so a huge count
    // fails instead of allocating a wrapped-around size.
    if (units > SIZE_MAX / sizeof(wchar_t) - 1 - MarkupScan::kScanPaddingUnits) {
        out.units.reset();
        return false;
    }
    out.units.reset(new (std::nothrow) wchar_t[units + 1 + MarkupScan::kScanPaddingUnits]);
    if (out.units == nullptr)
        return false;
    // Only the padding is zeroed here; Decode writes the terminator at the final length and zeroes
    // the padding after it again.
    std::memset(out.units.get() + units + 1, 0, MarkupScan::kScanPaddingUnits * sizeof(wchar_t));
    return true;
}

bool IsContinuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx, so 0xA9 masks to 0x80 and passes, while 0x41
    // masks to 0x40 and fails.
    return (byte & 0xC0) == 0x80;
}

// Widens whole blocks of sixteen bytes while a block holds neither a NUL nor a byte above
// 0x7F; answers the bytes widened.
size_t WidenAsciiBlocks(const unsigned char* bytes, size_t length, wchar_t* units)
{
    size_t done = 0;
#if KORVEL_MARKUP_SSE2
    const __m128i zero = _mm_setzero_si128();
    while (length - done >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + done));
        // The byte movemask is non-zero when a byte has its top bit set (above 0x7F), and the
        // compare movemask is non-zero when a byte is NUL; either stops the fast path.
        if ((_mm_movemask_epi8(block) | _mm_movemask_epi8(_mm_cmpeq_epi8(block, zero))) != 0)
            break;
        // Interleaving with zero zero-extends each byte to 16 bits: low holds bytes 0..7 and high
        // holds bytes 8..15.
        const __m128i low = _mm_unpacklo_epi8(block, zero);
        const __m128i high = _mm_unpackhi_epi8(block, zero);
        __m128i* out = reinterpret_cast<__m128i*>(units + done);
        if (sizeof(wchar_t) == 2) {
            _mm_storeu_si128(out, low);
            _mm_storeu_si128(out + 1, high);
        } else {
            // With a 4-byte wchar_t, each 16-bit half is widened again to 32 bits, giving four
            // stores of four units each.
            _mm_storeu_si128(out, _mm_unpacklo_epi16(low, zero));
            _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(low, zero));
            _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(high, zero));
            _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(high, zero));
        }
        done += 16;
    }
#else
    (void)bytes;
    (void)length;
    (void)units;
#endif
    // Always a multiple of sixteen, and zero without SSE2, so the caller's eight-byte and
    // single-byte loops handle everything that is left.
    return done;
}

} // namespace

MarkupTextDecoder::MarkupTextDecoder(const unsigned char* bytes, size_t length, MarkupEncoding encoding)
    : bytes_(bytes), length_(bytes != nullptr ? length : 0), encoding_(encoding)
{
    switch (encoding_) {
    case MarkupEncoding::Utf16:
        // Only FF FE (little-endian) or FE FF (big-endian) counts as a mark; littleEndian_ is
        // chosen from its first byte.
        byteOrderKnown_ = length_ >= 2 && ((bytes_[0] == 0xFF && bytes_[1] == 0xFE) || (bytes_[0] == 0xFE && bytes_[1] == 0xFF));
        littleEndian_ = byteOrderKnown_ && bytes_[0] == 0xFF;
        // Without a mark, length_ becomes 2, equal to position_, so the decoder starts finished
        // and decodes nothing.
        position_ = 2;
        // A trailing odd byte is no unit.
        length_ = byteOrderKnown_ ? length_ - length_ % 2 : 2;
        break;
    case MarkupEncoding::Ansi:
        break;
    case MarkupEncoding::Utf8:
    default:
        // Any encoding value not listed is decoded as UTF-8.
        encoding_ = MarkupEncoding::Utf8;
        if (length_ >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF)
            position_ = 3;
        break;
    }
    start_ = position_;
    // An input that is empty or holds only the mark is finished at once.
    finished_ = position_ >= length_;
}

// Every byte gives at most one unit except a four-byte sequence, which gives two, so the
// length in bytes bounds the units; UTF-16 gives one unit per pair.
size_t MarkupTextDecoder::UnitBound() const
{
    // For example, 10 UTF-16 bytes after a mark bound 5 units, and 10 UTF-8 bytes bound 10 units.
    const size_t bytes = length_ - start_;
    return encoding_ == MarkupEncoding::Utf16 ? bytes / 2 : bytes;
}

void MarkupTextDecoder::Decode(wchar_t* units, size_t& written, size_t wantedUnits)
{
    if (!finished_) {
        const size_t left = length_ - position_;
        const size_t unitBytes = encoding_ == MarkupEncoding::Utf16 ? 2 : 1;
        const size_t wanted = wantedUnits == 0 ? 1 : wantedUnits;
        // For example, UTF-16 with 10 bytes left and wantedUnits 3 gives end = position_ + 6; a
        // wanted count at or above what is left takes all remaining bytes.
        const size_t end = position_ + (wanted < left / unitBytes ? wanted * unitBytes : left);
        switch (encoding_) {
        case MarkupEncoding::Utf16:
            DecodeUtf16(units, written, end);
            break;
        case MarkupEncoding::Ansi:
            DecodeAnsi(units, written, end);
            break;
        case MarkupEncoding::Utf8:
        default:
            DecodeUtf8(units, written, end);
            break;
        }
        if (position_ >= length_)
            finished_ = true;
    }
    // Written even when already finished, so the buffer always needs room for written + 1 +
    // kScanPaddingUnits units.
    units[written] = L'\0';
    std::memset(units + written + 1, 0, MarkupScan::kScanPaddingUnits * sizeof(wchar_t));
}

// A sequence that starts before `end` is completed from the bytes after it.
void MarkupTextDecoder::DecodeUtf8(wchar_t* units, size_t& written, size_t end)
{
    const unsigned char* bytes = bytes_;
    const size_t length = length_;
    size_t i = position_;
    while (i < end) {
        // Layout files are almost all ASCII: sixteen, then eight bytes at a time while none
        // is a NUL or above 0x7F.
        const size_t widened = WidenAsciiBlocks(bytes + i, end - i, units + written);
        i += widened;
        written += widened;
        while (end - i >= 8) {
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            const uint64_t highBits = 0x8080808080808080ull;
            // A byte of the word is zero exactly when this classic test sets its high bit, which
            // holds here because the word has no high bits set.
            const uint64_t zeroBytes = (word - 0x0101010101010101ull) & ~word & highBits;
            if (((word & highBits) | zeroBytes) != 0)
                break;
            for (int k = 0; k < 8; ++k)
                units[written + k] = static_cast<wchar_t>(bytes[i + k]);
            written += 8;
            i += 8;
        }
        if (i >= end)
            break;
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            // A NUL ends the text as well as the piece; its position is not passed, so position_
            // stays on it.
            if (lead == 0) {
                finished_ = true;
                break;
            }
            units[written++] = static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        size_t needed = 0;
        unsigned long codePoint = 0;
        // The allowed range of the second byte rules out overlong forms, surrogates and
        // values past U+10FFFF.
        unsigned char secondLow = 0x80, secondHigh = 0xBF;
        // C0 and C1 would only begin overlong two-byte forms, so they fall through to the
        // replacement branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            codePoint = lead & 0x0F;
            if (lead == 0xE0)
                secondLow = 0xA0;
            else if (lead == 0xED)
                secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            codePoint = lead & 0x07;
            if (lead == 0xF0)
                secondLow = 0x90;
            else if (lead == 0xF4)
                secondHigh = 0x8F;
        } else {
            // Leads C0, C1 and F5..FF, and stray continuation bytes, each give one U+FFFD for that
            // single byte.
            units[written++] = kReplacement;
            ++i;
            continue;
        }
        size_t taken = 1;
        bool complete = true;
        for (size_t k = 0; k < needed; ++k) {
            // Checked against length rather than end, so a sequence that starts before the piece
            // ends is completed from the following bytes.
            if (i + taken >= length) {
                complete = false;
                break;
            }
            const unsigned char next = bytes[i + taken];
            const bool fits = (k == 0) ? (next >= secondLow && next <= secondHigh) : IsContinuation(next);
            if (!fits) {
                complete = false;
                break;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
            ++taken;
        }
        // On failure only the lead and the bytes that fitted are consumed; for E2 82 41 that gives
        // one U+FFFD, and the 41 is decoded next as 'A'.
        i += taken;
        if (!complete) {
            units[written++] = kReplacement;
        } else if (codePoint >= 0x10000) {
            // For example, U+1F600 gives 0xF600 here, so the high half is D800 + 0x3D = D83D and
            // the low half is DC00 + 0x200 = DE00.
            codePoint -= 0x10000;
            units[written++] = static_cast<wchar_t>(0xD800 + (codePoint >> 10));
            units[written++] = static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF));
        } else {
            units[written++] = static_cast<wchar_t>(codePoint);
        }
    }
    position_ = i;
}

void MarkupTextDecoder::DecodeUtf16(wchar_t* units, size_t& written, size_t end)
{
    size_t i = position_;
    for (; i < end; i += 2) {
        // The even length_ and the starting position of 2 keep i + 1 inside the bytes.
        const unsigned int unit = littleEndian_ ? (bytes_[i] | (bytes_[i + 1] << 8)) : ((bytes_[i] << 8) | bytes_[i + 1]);
        if (unit == 0) {
            finished_ = true;
            break;
        }
        units[written++] = static_cast<wchar_t>(unit);
        // The parser must never stand between the halves of a pair at the end of a piece.
        if (i + 2 == end && end < length_ && unit >= 0xD800 && unit <= 0xDBFF)
            end += 2;
    }
    position_ = i;
}

void MarkupTextDecoder::DecodeAnsi(wchar_t* units, size_t& written, size_t end)
{
    size_t i = position_;
    for (; i < end; ++i) {
        const unsigned char byte = bytes_[i];
        if (byte == 0) {
            finished_ = true;
            break;
        }
        // Outside 0x80..0x9F, Windows-1252 bytes equal their code points, e.g. 0xE9 becomes
        // U+00E9.
        units[written++] = static_cast<wchar_t>((byte >= 0x80 && byte <= 0x9F) ? kWindows1252High[byte - 0x80] : byte);
    }
    position_ = i;
}

DecodeResult DecodeMarkupBytes(const unsigned char* bytes, size_t length, MarkupEncoding encoding,
                               DecodedText& out)
{
    // Reset first, so a failed return leaves an empty result.
    out = DecodedText();
    MarkupTextDecoder decoder(bytes, length, encoding);
    if (!decoder.HasByteOrderMark())
        return DecodeResult::MissingByteOrderMark;
    if (!Allocate(decoder.UnitBound(), out))
        return DecodeResult::OutOfMemory;
    size_t written = 0;
    do {
        // The wanted count here is the whole bound, so the first call takes all remaining bytes;
        // the loop ends once the end or a NUL is reached.
        decoder.Decode(out.units.get(), written, decoder.UnitBound());
    } while (!decoder.Finished());
    out.length = written;
    return DecodeResult::Decoded;
}

} // namespace DIDizozodor
