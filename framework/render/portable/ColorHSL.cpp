/*
 * Converts 0xAARRGGBB colors to and from hue, saturation and luminance, and applies the
 * framework's shift through that round trip. ShiftColorHSL goes through ColorToHSL, adjusts, then
 * ColorFromHSL, which builds each channel with HueToChannel at hue offsets of a third.
 * ShiftPremultipliedPixelsHSL wraps that in unpremultiply and premultiply per pixel.
 */
#include "framework/render/portable/ColorHSL.h"

#include "framework/render/portable/ColorMath.h"

#include <cmath>

namespace DIDizozodor {

namespace {

double HueToChannel(double p, double q, double t)
{
    // Folds t only once; callers pass h plus or minus a third with h in [0, 1], so one fold brings
    // it into [0, 1].
    if (t < 0.0)
        t += 1.0;
    else if (t > 1.0)
        t -= 1.0;
    if (6.0 * t < 1.0)
        return p + (q - p) * 6.0 * t;
    if (2.0 * t < 1.0)
        return q;
    if (3.0 * t < 2.0)
        return p + (q - p) * 6.0 * (2.0 / 3.0 - t);
    return p;
}

uint32_t ToByte(double value)
{
    const double scaled = value * 255.0;
    // NaN fails both tests and lands at 0.
    if (!(scaled > 0.0))
        return 0;
    if (scaled >= 255.0)
        return 255;
    // Truncates rather than rounds: 0.5 becomes 127.5 and then 127.
    return static_cast<uint32_t>(scaled);
}

} // namespace

void ColorToHSL(uint32_t color, double* hue, double* saturation, double* luminance)
{
    const double r = ColorRed(color) / 255.0;
    const double g = ColorGreen(color) / 255.0;
    const double b = ColorBlue(color) / 255.0;
    const double maxValue = std::fmax(r, std::fmax(g, b));
    const double minValue = std::fmin(r, std::fmin(g, b));
    const double l = (maxValue + minValue) / 2.0;
    double h = 0.0;
    double s = 0.0;
    if (maxValue != minValue) {
        const double range = maxValue - minValue;
        double f;
        double i;
        // The minimum channel picks the sector. For red 1, green 0, blue 0 the minimum is green,
        // so f = b - r = -1, i = 5, h = 6, which folds to 0 degrees; pure green gives 3 - 1 = 2,
        // that is 120 degrees.
        if (r == minValue) {
            f = g - b;
            i = 3.0;
        } else if (g == minValue) {
            f = b - r;
            i = 5.0;
        } else {
            f = r - g;
            i = 1.0;
        }
        h = i - f / range;
        if (h >= 6.0)
            h -= 6.0;
        h *= 60.0;
        // The range is divided by the channel sum or by its complement to 2, depending on which
        // side of one half the luminance lies.
        s = 2.0 * l <= 1.0 ? range / (maxValue + minValue) : range / (2.0 - maxValue - minValue);
    }
    if (hue != nullptr)
        *hue = h;
    if (saturation != nullptr)
        *saturation = s;
    if (luminance != nullptr)
        *luminance = l;
}

void ColorFromHSL(uint32_t* color, double hue, double saturation, double luminance)
{
    if (color == nullptr)
        return;
    const double l = luminance;
    const double s = saturation;
    // q and p are the highest and lowest channel values; with s = 0 both equal l and every channel
    // comes out grey.
    const double q = 2.0 * l < 1.0 ? l * (1.0 + s) : l + s - l * s;
    const double p = 2.0 * l - q;
    const double h = hue / 360.0;
    const uint32_t red = ToByte(HueToChannel(p, q, h + 1.0 / 3.0));
    const uint32_t green = ToByte(HueToChannel(p, q, h));
    const uint32_t blue = ToByte(HueToChannel(p, q, h - 1.0 / 3.0));
    *color = MakeColor(ColorAlpha(*color), red, green, blue);
}

uint32_t ShiftColorHSL(uint32_t color, int16_t hue, int16_t saturation, int16_t luminance)
{
    if (!IsHSLShift(hue, saturation, luminance))
        return color;
    double h;
    double s;
    double l;
    ColorToHSL(color, &h, &s, &l);
    // Hue 180 means no shift: hue 240 adds 60 degrees and hue 0 subtracts 180.
    h += hue - 180;
    // Any hue argument lands in (0, 360], so the channel formula sees a hue it can fold once.
    h = std::fmod(h, 360.0);
    if (h <= 0.0)
        h += 360.0;
    // The percentages scale the current values and are not clamped here; ToByte clamps the
    // channels that result.
    s = s * saturation / 100.0;
    l = l * luminance / 100.0;
    ColorFromHSL(&color, h, s, l);
    return color;
}

void ShiftPremultipliedPixelsHSL(const uint32_t* from, uint32_t* to, size_t count, int16_t hue,
                                 int16_t saturation, int16_t luminance)
{
    const bool shift = IsHSLShift(hue, saturation, luminance);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t pixel = from[i];
        // Without a shift every pixel is copied; fully transparent pixels are also copied as they
        // are, skipping the round trip.
        if (!shift || ColorAlpha(pixel) == 0) {
            to[i] = pixel;
            continue;
        }
        // Shifting premultiplied values would read a half-transparent white as grey and lift
        // channels above alpha; the shift belongs to the color itself.
        to[i] = PremultiplyColor(ShiftColorHSL(UnpremultiplyColor(pixel), hue, saturation, luminance));
    }
}

} // namespace DIDizozodor
