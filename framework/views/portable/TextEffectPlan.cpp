/*
 * Builds a TextEffectPlan in one pass. An empty text rectangle, or a text gradient whose ends
 * meet, returns early with draw false. Otherwise the shadow, stroke and glow passes are each
 * switched on only when their settings and the checked numbers allow it. All three brushes share
 * the gradient angle, and the stroke brush has the height plus 2 as its length. ShadowOffsetFor
 * works apart from the plan: it turns a distance and an angle into the shadow offset.
 */
#include "framework/views/portable/TextEffectPlan.h"

#include <cmath>

namespace DIDizozodor {

namespace {

// The second colour's marker for "the same as the first".
constexpr uint32_t kSameAsFirst = 0xFFFFFFFF;

bool IsFinite(EffectPoint point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

EffectGradient Gradient(float angle, float length, uint32_t from, uint32_t to)
{
    // The angle is stored as the x of the start point and the length as the y of the end point, so
    // the ends meet only when both are 0.
    EffectGradient gradient;
    gradient.from = EffectPoint{angle, 0.0f};
    gradient.to = EffectPoint{0.0f, length};
    gradient.colorFrom = from;
    gradient.colorTo = to == kSameAsFirst ? from : to;
    return gradient;
}

bool HasLength(const EffectGradient& gradient)
{
    return gradient.from.x != gradient.to.x || gradient.from.y != gradient.to.y;
}

// int(size / fuzzy) at least 1, worked out in floating point so that a tiny divisor cannot
// overflow the conversion; never more than the size itself, since a blur needs no bitmap
// larger than what it blurs.
int32_t BlurredSize(int64_t size, float fuzzy)
{
    // Example: size 100 with fuzzy 3 gives 33; fuzzy 0.5 gives 200, which is not below 100, so
    // 100; size 2 with fuzzy 3 gives 0.67, raised to 1.
    const double scaled = static_cast<double>(size) / fuzzy;
    if (!(scaled < static_cast<double>(size)))
        return static_cast<int32_t>(size);
    return scaled < 1.0 ? 1 : static_cast<int32_t>(scaled);
}

} // namespace

TextEffectPlan PlanTextEffects(const PixelRect& textRect, const TextEffectSettings& settings)
{
    TextEffectPlan plan;
    const int64_t width = int64_t{textRect.right} - textRect.left;
    const int64_t height = int64_t{textRect.bottom} - textRect.top;
    if (width <= 0 || height <= 0)
        return plan;
    plan.layout = EffectRect{static_cast<float>(textRect.left), static_cast<float>(textRect.top),
                             static_cast<float>(width), static_cast<float>(height)};

    const float angle = static_cast<float>(settings.gradientAngle);
    // A gradient length of 0 means the text rectangle's height.
    const float length = static_cast<float>(settings.gradientLength != 0 ? settings.gradientLength : height);
    plan.textBrush = Gradient(angle, length, settings.textColor, settings.gradientTextColor);
    // The library refuses a gradient whose ends meet, and without the text brush nothing
    // of the text can be drawn.
    if (!HasLength(plan.textBrush))
        return plan;
    plan.draw = true;

    const bool offsetUsable = IsFinite(settings.shadowOffset);
    plan.shadowBrush = Gradient(angle, length, settings.shadowColorFrom, settings.shadowColorTo);
    // The shadow needs at least one colour that is not 0. shadowRect is always set, but it is
    // moved only when the shadow is drawn.
    plan.shadow = settings.shadow && offsetUsable &&
                  (settings.shadowColorFrom != 0 || settings.shadowColorTo != 0);
    plan.shadowRect = plan.layout;
    if (plan.shadow) {
        plan.shadowRect.x += settings.shadowOffset.x;
        plan.shadowRect.y += settings.shadowOffset.y;
    }

    plan.stroke = settings.stroke && settings.strokeColor != 0;
    plan.strokeBrush = Gradient(angle, static_cast<float>(height + 2), settings.strokeColor, settings.strokeColor);
    // One pixel to the left, the right, up and down.
    plan.strokeOffsets[0] = EffectPoint{-1.0f, 0.0f};
    plan.strokeOffsets[1] = EffectPoint{1.0f, 0.0f};
    plan.strokeOffsets[2] = EffectPoint{0.0f, -1.0f};
    plan.strokeOffsets[3] = EffectPoint{0.0f, 1.0f};

    const float fuzzy = settings.luminousFuzzy;
    // The pixel product is formed in 64 bits: 4096 x 4096 passes, while 4097 x 4096 does not. The
    // offset must be finite because the glow reuses it.
    plan.glow = settings.luminous && offsetUsable && std::isfinite(fuzzy) && fuzzy >= kMinLuminousFuzzy &&
                width * height <= kMaxGlowPixels;
    if (plan.glow) {
        plan.glowWidth = static_cast<int32_t>(width);
        plan.glowHeight = static_cast<int32_t>(height);
        plan.blurWidth = BlurredSize(width, fuzzy);
        plan.blurHeight = BlurredSize(height, fuzzy);
        plan.glowOffset = settings.shadowOffset;
    }
    return plan;
}

bool ShadowOffsetFor(float distance, float angle, EffectPoint& offset)
{
    // An input that is rejected leaves offset untouched. Example: distance 5 at angle 45 gives
    // (-5, -5), at -135 gives (5, 5), and at -90 gives (5, 0).
    if (!std::isfinite(distance) || !std::isfinite(angle) || angle < -180.0f || angle > 180.0f)
        return false;
    if (angle >= 0.0f)
        offset.x = -distance;
    else if (angle > -180.0f)
        offset.x = distance;
    else
        offset.x = 0.0f;
    if (angle > -90.0f && angle <= 90.0f)
        offset.y = -distance;
    else if (angle == -90.0f)
        offset.y = 0.0f;
    else
        offset.y = distance;
    return true;
}

} // namespace DIDizozodor
