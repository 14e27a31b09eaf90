#pragma once

// What a label's text effects draw, worked out before any drawing library is asked: the
// rectangles, the gradient brushes, the glow's bitmap sizes and which passes run. Input that
// would hand the library a degenerate shape (an empty rectangle, a gradient with no length,
// a blur or offset that is not a finite number) is refused here, so the drawing side only
// follows the plan. Needs no operating system.

#include "framework/render/portable/PixelRect.h"

#include <cstdint>

namespace DIDizozodor {

struct EffectPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct EffectRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A linear gradient between two points, both colours 0xAARRGGBB, tiled beyond them. The
// points are relative to the top-left corner of the rectangle the text is drawn in.
struct EffectGradient {
    EffectPoint from;
    EffectPoint to;
    uint32_t colorFrom = 0;
    uint32_t colorTo = 0;
};

// The label's effect settings as it stores them.
struct TextEffectSettings {
    uint32_t textColor = 0;
    uint32_t gradientTextColor = 0xFFFFFFFF; // 0xFFFFFFFF: the same as textColor
    uint32_t shadowColorFrom = 0xFF000000;
    uint32_t shadowColorTo = 0xFFFFFFFF;     // 0xFFFFFFFF: the same as shadowColorFrom
    uint32_t strokeColor = 0;                // 0: no outline
    int32_t gradientLength = 0;              // 0: the text rectangle's height
    int32_t gradientAngle = 0;
    float luminousFuzzy = 3.0f;
    EffectPoint shadowOffset;
    bool luminous = false;
    bool stroke = false;
    bool shadow = false;
};

struct TextEffectPlan {
    // False: nothing is drawn at all.
    bool draw = false;
    EffectRect layout;
    EffectGradient textBrush;

    bool shadow = false;
    EffectRect shadowRect;
    EffectGradient shadowBrush;

    bool stroke = false;
    EffectGradient strokeBrush;
    // The outline is the text drawn once at each of these offsets.
    EffectPoint strokeOffsets[4];

    bool glow = false;
    // The glow bitmap has the text rectangle's size; the text is blurred by scaling it down
    // to blurWidth x blurHeight and back up at glowOffset.
    int32_t glowWidth = 0;
    int32_t glowHeight = 0;
    int32_t blurWidth = 0;
    int32_t blurHeight = 0;
    EffectPoint glowOffset;
};

// A glow bitmap larger than this many pixels is not made: no label needs one, and the
// drawing library's own size arithmetic is not to be trusted near 32 bits.
constexpr int64_t kMaxGlowPixels = int64_t{4096} * 4096;

// The smallest blur divisor a label keeps; smaller ones (and ones that are not finite
// numbers) are ignored by its setter.
constexpr float kMinLuminousFuzzy = 0.0001f;

// The plan for drawing the text in `textRect` with `settings`.
TextEffectPlan PlanTextEffects(const PixelRect& textRect, const TextEffectSettings& settings);

// The shadow offset for a distance and an angle in degrees: false (nothing to change) unless
// both are finite and -180 <= angle <= 180. Angles from 0 to 180 move it left, below 0
// right; from -90 to 90 (exclusive at -90) up, beyond that down; -180 and -90 leave x and y
// at 0 respectively.
bool ShadowOffsetFor(float distance, float angle, EffectPoint& offset);

} // namespace DIDizozodor
