#include "framework/render/portable/ColorMath.h"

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

void BlendRowOver(uint32_t* destination, const uint32_t* source, size_t count, uint32_t constantAlpha,
                  bool perPixelAlpha)
{
    for (size_t i = 0; i < count; ++i)
        destination[i] = BlendPixelOver(destination[i], source[i], constantAlpha, perPixelAlpha);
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
