/*
 * Parses decimal integers and doubles from wide text bounded by an end pointer, and splits
 * separated lists of them. Both readers skip leading space and one sign, report through stop where
 * reading ended (text itself when no digit was read), and clamp out-of-range input instead of
 * failing. The list readers zero every slot, then read one number per slot, stepping one character
 * past each stop as the separator.
 */
#include "framework/render/portable/DecimalText.h"

#include <cfloat>
#include <cmath>
#include <cwchar>

namespace DIDizozodor {

namespace {

bool IsNumberSpace(wchar_t ch)
{
    // A space, or one of the characters from '\t' through '\r'.
    return ch == L' ' || (ch >= L'\t' && ch <= L'\r');
}

bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// Leading spaces and one sign, as the C library skips them before the digits of a number.
const wchar_t* SkipSpacesAndSign(const wchar_t* p, const wchar_t* end, bool* negative)
{
    while (p < end && IsNumberSpace(*p))
        ++p;
    *negative = p < end && *p == L'-';
    if (p < end && (*p == L'+' || *p == L'-'))
        ++p;
    return p;
}

// Mantissas keep this many digits at most; later ones only move the decimal point.
constexpr uint64_t kMantissaLimit = 100000000000000000ull; // 10^17
// Beyond these powers of ten every double mantissa over- or underflows anyway.
constexpr int64_t kExponentLimit = 400;

// 10^0 .. 10^22 are exact doubles, so a mantissa below 2^53 scaled by one of them is
// rounded once, exactly as a careful wcstod rounds it.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double ScaleByPowerOfTen(uint64_t mantissa, int64_t exponent)
{
    // A zero mantissa or an exponent below -400 gives 0.0; an exponent above 400 or an overflowing
    // pow product gives DBL_MAX rather than infinity.
    if (mantissa == 0 || exponent < -kExponentLimit)
        return 0.0;
    if (exponent > kExponentLimit)
        return DBL_MAX;
    const double value = static_cast<double>(mantissa);
    if (exponent >= 0 && exponent <= 22)
        return value * kExactPowers[exponent];
    if (exponent < 0 && exponent >= -22)
        return value / kExactPowers[-exponent];
    const double scaled = value * std::pow(10.0, static_cast<double>(exponent));
    return std::isfinite(scaled) ? scaled : DBL_MAX;
}

} // namespace

const wchar_t* TextEnd(const wchar_t* text)
{
    return text == nullptr ? nullptr : text + std::wcslen(text);
}

int32_t ReadDecimalInt(const wchar_t* text, const wchar_t* end, const wchar_t** stop)
{
    bool negative = false;
    const wchar_t* p = text == nullptr ? end : SkipSpacesAndSign(text, end, &negative);
    const wchar_t* digits = p;
    int64_t value = 0;
    for (; p < end && IsDigit(*p); ++p) {
        // Accumulation stops once value passes INT32_MAX, so the int64 never overflows however
        // many digits follow, and the final clamps apply. "-2147483648" reads 2147483648, is
        // negated and is exactly INT32_MIN.
        if (value <= INT32_MAX)
            value = value * 10 + (*p - L'0');
    }
    if (stop != nullptr)
        *stop = p == digits ? text : p;
    if (p == digits)
        return 0;
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

double ReadDecimalDouble(const wchar_t* text, const wchar_t* end, const wchar_t** stop)
{
    bool negative = false;
    const wchar_t* p = text == nullptr ? end : SkipSpacesAndSign(text, end, &negative);
    uint64_t mantissa = 0;
    int64_t exponent = 0;
    bool anyDigit = false;
    for (; p < end && IsDigit(*p); ++p) {
        anyDigit = true;
        // Integer digits past the mantissa limit are dropped but still raise the exponent;
        // fraction digits past it are dropped with no change. "1.5e2" gives mantissa 15 and
        // exponent -1 + 2 = 1, so 150.
        if (mantissa < kMantissaLimit)
            mantissa = mantissa * 10 + static_cast<uint64_t>(*p - L'0');
        else if (exponent < kExponentLimit)
            ++exponent;
    }
    if (p < end && *p == L'.') {
        const wchar_t* fraction = p + 1;
        const wchar_t* q = fraction;
        for (; q < end && IsDigit(*q); ++q) {
            if (mantissa < kMantissaLimit) {
                mantissa = mantissa * 10 + static_cast<uint64_t>(*q - L'0');
                --exponent;
            }
        }
        // "5." is 5 read up to and with the point; a point alone is no number.
        if (anyDigit || q != fraction) {
            anyDigit = true;
            p = q;
        }
    }
    if (!anyDigit) {
        if (stop != nullptr)
            *stop = text;
        return 0.0;
    }
    if (p < end && (*p == L'e' || *p == L'E')) {
        bool exponentNegative = false;
        const wchar_t* q = p + 1;
        if (q < end && (*q == L'+' || *q == L'-')) {
            exponentNegative = *q == L'-';
            ++q;
        }
        // Without digits the 'e' is not part of the number.
        if (q < end && IsDigit(*q)) {
            int64_t written = 0;
            for (; q < end && IsDigit(*q); ++q) {
                // Exponent digits stop accumulating past 4000, so huge exponents saturate in
                // ScaleByPowerOfTen instead of overflowing.
                if (written <= kExponentLimit * 10)
                    written = written * 10 + (*q - L'0');
            }
            exponent += exponentNegative ? -written : written;
            p = q;
        }
    }
    if (stop != nullptr)
        *stop = p;
    const double value = ScaleByPowerOfTen(mantissa, exponent);
    return negative ? -value : value;
}

void ReadDecimalIntList(const wchar_t* text, const wchar_t* end, int32_t* values, int count)
{
    for (int i = 0; i < count; ++i)
        values[i] = 0;
    const wchar_t* p = text;
    for (int i = 0; i < count && p != nullptr && p < end; ++i) {
        const wchar_t* stop = p;
        values[i] = ReadDecimalInt(p, end, &stop);
        if (stop >= end)
            break;
        // One character past stop is taken as the separator: "10, 20" reads 10, skips the comma,
        // and the reader skips the space, giving 20.
        p = stop + 1;
    }
}

void ReadDecimalDoubleList(const wchar_t* text, const wchar_t* end, double* values, int count)
{
    for (int i = 0; i < count; ++i)
        values[i] = 0.0;
    const wchar_t* p = text;
    for (int i = 0; i < count && p != nullptr && p < end; ++i) {
        const wchar_t* stop = p;
        values[i] = ReadDecimalDouble(p, end, &stop);
        if (stop >= end)
            break;
        p = stop + 1;
    }
}

} // namespace DIDizozodor
