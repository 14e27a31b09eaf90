// The plan of a label's text effects, natively: the passes that run, their rectangles and
// brushes, the glow's sizes, and the degenerate input that is refused before any drawing
// library sees it. The GDI+ side only follows this plan.

#include "framework/views/portable/TextEffectPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ViewPortableTest {
namespace {

using namespace DIDizozodor;

// Non-finite inputs for the cases that expect a shadow offset or a glow blur to be refused while
// the text itself is still drawn.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Baseline with all three extra passes (shadow, outline and glow) switched on and a shadow offset
// of (-2, -2). Each test starts from this and changes only the fields it is about, so any
// difference in the plan comes from that change.
TextEffectSettings AllEffects()
{
    TextEffectSettings s;
    s.textColor = 0xFF102030;
    s.strokeColor = 0xFFFFFFFF;
    s.shadowOffset = EffectPoint{-2.0f, -2.0f};
    s.luminous = true;
    s.stroke = true;
    s.shadow = true;
    return s;
}

// Worked numbers for {10, 20, 110, 50}: layout is at (10, 20) with size 110-10=100 by 50-20=30.
// The shadow moves it by (-2, -2) to (8, 18). The glow bitmap matches the layout at 100 x 30, and
// its blur bitmap is 100/3 and 30/3 truncated, 33 x 10, the same as the 3.0 case in the glow test.
TEST(TextEffectPlan, EveryPassOfAPlainLabelAtItsPlace)
{
    TextEffectSettings s = AllEffects();
    // The angle lands as the x of the text gradient's start point.
    s.gradientAngle = 5;
    const TextEffectPlan plan = PlanTextEffects(PixelRect{10, 20, 110, 50}, s);
    ASSERT_TRUE(plan.draw);
    EXPECT_EQ(10.0f, plan.layout.x);
    EXPECT_EQ(20.0f, plan.layout.y);
    EXPECT_EQ(100.0f, plan.layout.width);
    EXPECT_EQ(30.0f, plan.layout.height);
    // From (angle, 0) to (0, the rectangle's height), relative to where the text is drawn.
    EXPECT_EQ(5.0f, plan.textBrush.from.x);
    EXPECT_EQ(0.0f, plan.textBrush.from.y);
    EXPECT_EQ(0.0f, plan.textBrush.to.x);
    EXPECT_EQ(30.0f, plan.textBrush.to.y);
    // 0xFFFFFFFF names the first colour again.
    EXPECT_EQ(0xFF102030u, plan.textBrush.colorFrom);
    EXPECT_EQ(0xFF102030u, plan.textBrush.colorTo);
    EXPECT_TRUE(plan.shadow);
    EXPECT_EQ(8.0f, plan.shadowRect.x);
    EXPECT_EQ(18.0f, plan.shadowRect.y);
    // With the shadow colours left as AllEffects has them, both ends of the shadow gradient come
    // out opaque black.
    EXPECT_EQ(0xFF000000u, plan.shadowBrush.colorFrom);
    EXPECT_EQ(0xFF000000u, plan.shadowBrush.colorTo);
    EXPECT_TRUE(plan.stroke);
    // The outline gradient's end is 32, two more than the text brush's 30.
    EXPECT_EQ(32.0f, plan.strokeBrush.to.y);
    EXPECT_EQ(0xFFFFFFFFu, plan.strokeBrush.colorTo);
    // One outline pass per direction, each one pixel left, right, up or down of the text.
    EXPECT_EQ(-1.0f, plan.strokeOffsets[0].x);
    EXPECT_EQ(1.0f, plan.strokeOffsets[1].x);
    EXPECT_EQ(-1.0f, plan.strokeOffsets[2].y);
    EXPECT_EQ(1.0f, plan.strokeOffsets[3].y);
    EXPECT_TRUE(plan.glow);
    EXPECT_EQ(100, plan.glowWidth);
    EXPECT_EQ(30, plan.glowHeight);
    EXPECT_EQ(33, plan.blurWidth);
    EXPECT_EQ(10, plan.blurHeight);
    // The glow is moved by the same x as the shadow offset.
    EXPECT_EQ(-2.0f, plan.glowOffset.x);
}

// Set colours and lengths are carried over as given. A negative gradient length of -7 becomes the
// end point's y without clamping, and one nonzero shadow colour is enough to keep the shadow pass.
TEST(TextEffectPlan, ColoursAndLengthsAsSet)
{
    TextEffectSettings s = AllEffects();
    s.gradientTextColor = 0xFF0000FF;
    s.shadowColorFrom = 0;
    s.shadowColorTo = 0x80FF0000;
    s.gradientLength = -7;
    const TextEffectPlan plan = PlanTextEffects(PixelRect{0, 0, 50, 20}, s);
    ASSERT_TRUE(plan.draw);
    EXPECT_EQ(0xFF0000FFu, plan.textBrush.colorTo);
    EXPECT_EQ(-7.0f, plan.textBrush.to.y);
    EXPECT_EQ(0u, plan.shadowBrush.colorFrom);
    EXPECT_EQ(0x80FF0000u, plan.shadowBrush.colorTo);
    EXPECT_TRUE(plan.shadow);
}

// Each case switches off one input from AllEffects. A pass goes when its colours are all zero or
// its numbers are not usable. A non-finite shadow offset removes both the shadow and the glow, and
// a blur of 0 or less or a non-finite blur removes only the glow. The outline and the text stay in
// every case.
TEST(TextEffectPlan, PassesThatHaveNothingToDrawAreLeftOut)
{
    struct Case {
        const char* what;
        void (*change)(TextEffectSettings&);
        bool shadow;
        bool stroke;
        bool glow;
    };
    const Case kCases[] = {
        {"all on", [](TextEffectSettings&) {}, true, true, true},
        {"all off", [](TextEffectSettings& s) { s.luminous = s.stroke = s.shadow = false; }, false, false, false},
        {"no outline colour", [](TextEffectSettings& s) { s.strokeColor = 0; }, true, false, true},
        {"no shadow colours",
         [](TextEffectSettings& s) { s.shadowColorFrom = s.shadowColorTo = 0; }, false, true, true},
        // Not finite: the effect goes, the text stays.
        {"infinite offset", [](TextEffectSettings& s) { s.shadowOffset.x = kInf; }, false, true, false},
        {"offset not a number", [](TextEffectSettings& s) { s.shadowOffset.y = kNaN; }, false, true, false},
        {"blur not a number", [](TextEffectSettings& s) { s.luminousFuzzy = kNaN; }, true, true, false},
        {"infinite blur", [](TextEffectSettings& s) { s.luminousFuzzy = kInf; }, true, true, false},
        {"blur below the minimum", [](TextEffectSettings& s) { s.luminousFuzzy = 0.0f; }, true, true, false},
        {"negative blur", [](TextEffectSettings& s) { s.luminousFuzzy = -3.0f; }, true, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TextEffectSettings s = AllEffects();
        c.change(s);
        const TextEffectPlan plan = PlanTextEffects(PixelRect{0, 0, 60, 24}, s);
        EXPECT_TRUE(plan.draw);
        EXPECT_EQ(c.shadow, plan.shadow);
        EXPECT_EQ(c.stroke, plan.stroke);
        EXPECT_EQ(c.glow, plan.glow);
        // A dropped shadow keeps its rectangle at the layout origin, so an infinite or NaN offset
        // never reaches the rectangle.
        if (!plan.shadow) {
            EXPECT_EQ(plan.layout.x, plan.shadowRect.x);
            EXPECT_EQ(plan.layout.y, plan.shadowRect.y);
        }
    }
}

// Rectangles with no area: zero width, zero height, right left of left (10 to 5), bottom above top
// (30 to 10), and a fully inverted extreme one. In each of them neither the text nor the glow is
// planned.
TEST(TextEffectPlan, EmptyRectanglesAndGradientsWithoutLengthDrawNothing)
{
    struct Case {
        PixelRect rect;
        int32_t gradientLength;
        int32_t gradientAngle;
    };
    const Case kCases[] = {
        {{0, 0, 0, 20}, 0, 0},
        {{0, 0, 50, 0}, 0, 0},
        {{10, 10, 5, 30}, 0, 0},
        {{0, 30, 50, 10}, 0, 0},
        // A view whose padding passes its size.
        {{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}, 0, 0},
        // Zero height and no set length: both ends of the gradient at (0, 0).
        {{0, 5, 40, 5}, 0, 0},
        // Even a set length does not make an empty rectangle drawable.
        {{0, 5, 40, 5}, 12, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
                                        << c.rect.bottom);
        TextEffectSettings s = AllEffects();
        s.gradientLength = c.gradientLength;
        s.gradientAngle = c.gradientAngle;
        const TextEffectPlan plan = PlanTextEffects(c.rect, s);
        EXPECT_FALSE(plan.draw);
        EXPECT_FALSE(plan.glow);
    }
}

// Blur size is the text size divided by the blur value and truncated, 100/3=33 and 30/3=10. The 2
// x 2 case gives 2/3, which truncates to 0 and is held at 1. The 4096 and 4097 cases bracket the
// refusal, and the long 100000 x 30 case still passes, so the refusal does not depend on one side
// alone.
TEST(TextEffectPlan, TheGlowBitmapsStayWithinReason)
{
    struct Case {
        PixelRect rect;
        float fuzzy;
        bool glow;
        int32_t blurWidth;
        int32_t blurHeight;
    };
    const Case kCases[] = {
        {{0, 0, 100, 30}, 3.0f, true, 33, 10},
        {{0, 0, 2, 2}, 3.0f, true, 1, 1},
        // A divisor below 1 would make the "smaller" bitmap larger than the text's.
        {{0, 0, 100, 30}, 0.5f, true, 100, 30},
        {{0, 0, 100000, 30}, 0.0001f, true, 100000, 30},
        {{0, 0, 4096, 4096}, 3.0f, true, 1365, 1365},
        {{0, 0, 4097, 4096}, 3.0f, false, 0, 0},
        {{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28}, 3.0f, false, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.rect.Width() << "x" << c.rect.Height() << " / " << c.fuzzy);
        TextEffectSettings s = AllEffects();
        s.luminousFuzzy = c.fuzzy;
        const TextEffectPlan plan = PlanTextEffects(c.rect, s);
        // Refusing the glow never stops the text from being drawn.
        EXPECT_TRUE(plan.draw);
        EXPECT_EQ(c.glow, plan.glow);
        EXPECT_EQ(c.blurWidth, plan.blurWidth);
        EXPECT_EQ(c.blurHeight, plan.blurHeight);
    }
}

// ShadowOffsetFor turns a distance and an angle into an offset, and it accepts only angles from
// -180 to 180. The sign pattern is set by the table: 0 to 90 gives (-d, -d), 91 to 180 gives (-d,
// d), and the negative angles give the mirrored values. A negative distance flips both signs, so
// -3 at 45 gives (3, 3).
TEST(TextEffectPlan, ShadowOffsetFollowsTheAngle)
{
    struct Case {
        float distance;
        float angle;
        bool taken;
        float x;
        float y;
    };
    const Case kCases[] = {
        {2, 45, true, -2, -2},
        {2, 0, true, -2, -2},
        {2, 90, true, -2, -2},
        {2, 91, true, -2, 2},
        {2, 180, true, -2, 2},
        {2, -1, true, 2, -2},
        {2, -90, true, 2, 0},
        {2, -91, true, 2, 2},
        {2, -180, true, 0, 2},
        {-3, 45, true, 3, 3},
        {2, 200, false, 9, 9},
        {2, -180.5f, false, 9, 9},
        {kInf, 45, false, 9, 9},
        {2, kNaN, false, 9, 9},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.angle);
        // A sentinel of (9, 9) shows that a refused call returns false and leaves the offset
        // untouched.
        EffectPoint offset{9, 9};
        EXPECT_EQ(c.taken, ShadowOffsetFor(c.distance, c.angle, offset));
        EXPECT_EQ(c.x, offset.x);
        EXPECT_EQ(c.y, offset.y);
    }
}

} // namespace
} // namespace ViewPortableTest
