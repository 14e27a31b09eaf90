// The attribute table of every view, natively: what each name reads from its value and which
// operations it calls, in order.

#include "framework/views/portable/ViewAttributeTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/views/portable/AttributeTestView.h"

namespace ViewPortableTest {
namespace {

using Calls = std::vector<std::wstring>;

// One attribute and the calls it must cause, written as the strings the test view records, in
// order.
struct Case {
    const wchar_t* name;
    const wchar_t* value;
    Calls calls;
};

// A fresh view for each case, so no case sees the calls or state of another.
void ExpectCalls(const Case* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << c.value << "'");
        AttributeTestView view;
        view.Apply(c.name, c.value);
        EXPECT_EQ(c.calls, view.calls);
    }
}

// pos reads left, top, right and bottom, and sets the size as right minus left and bottom minus
// top: 110-10=100 and 50-20=30. Missing fields read as 0, so "10,20" gives -10 and -20. Values
// past 32 bits saturate, so 2147483647 minus -2147483648 is 4294967295 and the reverse is
// -4294967295. Numbers skip leading spaces, stop at the first non-digit, and read 0 when there is
// none. float takes exactly "true" or a fraction list, where inf and nan read 0 but 1e999
// saturates to the largest double.
TEST(ViewAttributeTable, PlacementAttributes)
{
    const Case kCases[] = {
        {L"pos", L"10,20,110,50", {L"SetPresetOrigin 10 20", L"SetPresetWidth 100", L"SetPresetHeight 30"}},
        {L"pos", L"10,20", {L"SetPresetOrigin 10 20", L"SetPresetWidth -10", L"SetPresetHeight -20"}},
        // Edges at the ends of the 32-bit range: the difference is taken in 64 bits.
        {L"pos", L"-2147483648,0,2147483647,5",
         {L"SetPresetOrigin -2147483648 0", L"SetPresetWidth 4294967295", L"SetPresetHeight 5"}},
        {L"pos", L"99999999999,0,-99999999999,0",
         {L"SetPresetOrigin 2147483647 0", L"SetPresetWidth -4294967295", L"SetPresetHeight 0"}},
        {L"size", L"100,30", {L"SetPresetOrigin 0 0", L"SetPresetWidth 100", L"SetPresetHeight 30"}},
        {L"size", L"100", {L"SetPresetOrigin 0 0", L"SetPresetWidth 100", L"SetPresetHeight 0"}},
        {L"padding", L"1,2,3,4", {L"SetPaddingRect 1 2 3 4"}},
        {L"padding", L"1,,3", {L"SetPaddingRect 1 0 3 0"}},
        {L"width", L" 42px", {L"SetPresetWidth 42"}},
        {L"height", L"-5", {L"SetPresetHeight -5"}},
        {L"minwidth", L"x", {L"SetMinimumWidth 0"}},
        {L"minheight", L"7", {L"SetMinimumHeight 7"}},
        {L"maxwidth", L"10", {L"SetMaximumWidth 10"}},
        {L"maxheight", L"99999999999", {L"SetMaximumHeight 2147483647"}},
        {L"float", L"true", {L"SetFloating 1"}},
        {L"float", L"True", {L"SetFloating 0"}},
        {L"float", L"0.5,0,0.5,0", {L"SetFloatFractions 0.5 0 0.5 0", L"SetFloating 1"}},
        {L"float", L"0.25,", {L"SetFloatFractions 0.25 0 0 0", L"SetFloating 1"}},
        // Not a number, as far as a view is concerned: nothing that is not finite comes out.
        {L"float", L"inf,nan,0.5,0.5", {L"SetFloatFractions 0 0 0 0", L"SetFloating 1"}},
        {L"float", L"1e999,-1e999", {L"SetFloatFractions 1.79769e+308 -1.79769e+308 0 0", L"SetFloating 1"}},
    };
    ExpectCalls(kCases, sizeof kCases / sizeof kCases[0]);
}

// Background colours take an optional '#' after leading whitespace and print without leading
// zeros, so "#00FF00" gives FF00. More than eight digits keeps the low eight. bkcolor and bkcolor1
// make the same call. bordersize with a comma switches to four widths, with missing ones read as
// 0. background makes a colour call when, after spaces, it starts with '#', and otherwise passes
// the rest as an image description.
TEST(ViewAttributeTable, AppearanceAttributes)
{
    const Case kCases[] = {
        {L"bkcolor", L"#FF00FF00", {L"UpdateBackgroundColor FF00FF00"}},
        // Without the alpha byte the color has alpha 0 and draws nothing.
        {L"bkcolor", L"#00FF00", {L"UpdateBackgroundColor FF00"}},
        {L"bkcolor", L" \t#FF112233", {L"UpdateBackgroundColor FF112233"}},
        {L"bkcolor", L"FF112233", {L"UpdateBackgroundColor FF112233"}},
        {L"bkcolor1", L"#FF010203", {L"UpdateBackgroundColor FF010203"}},
        {L"bkcolor2", L"#ff0000ff", {L"UpdateBackgroundColor2 FF0000FF"}},
        {L"bkcolor3", L"#FFFFFFFFFF", {L"UpdateBackgroundColor3 FFFFFFFF"}},
        {L"bordercolor", L"#FF102030", {L"UpdateBorderColor FF102030"}},
        // Border colors skip no space: a leading one reads 0.
        {L"bordercolor", L" #FF102030", {L"UpdateBorderColor 0"}},
        {L"focusbordercolor", L"FF405060", {L"UpdateFocusBorderColor FF405060"}},
        {L"colorhsl", L"true", {L"UpdateHslAdjust 1"}},
        {L"colorhsl", L"1", {L"UpdateHslAdjust 0"}},
        {L"bordersize", L"2", {L"UpdateBorderWidth 2"}},
        {L"bordersize", L"0,1,0,1", {L"UpdateBorderWidths 0 1 0 1"}},
        {L"bordersize", L"3,", {L"UpdateBorderWidths 3 0 0 0"}},
        {L"borderstyle", L"2", {L"UpdateBorderStyle 2"}},
        {L"borderround", L"6,4", {L"UpdateBorderRound 6 4"}},
        {L"borderround", L"6", {L"UpdateBorderRound 6 0"}},
        {L"background", L"#FF00FF00", {L"UpdateBackgroundColor FF00FF00"}},
        {L"background", L"  #FF00FF00", {L"UpdateBackgroundColor FF00FF00"}},
        {L"background", L" file='bg.png' corner='2,2,2,2'", {L"UpdateBackgroundImage 'file='bg.png' corner='2,2,2,2''"}},
        {L"bkimage", L"knob.png", {L"UpdateBackgroundImage 'knob.png'"}},
    };
    ExpectCalls(kCases, sizeof kCases / sizeof kCases[0]);
}

// name and id set the same view name. tag saturates at INT32_MAX. The boolean attributes accept
// only the exact "true", so "TRUE" and "true " read false. shortcut takes the first character's
// code, 'S' being 83, and an empty value gives 0.
TEST(ViewAttributeTable, StateAndTextAttributes)
{
    const Case kCases[] = {
        {L"name", L"slider_eq_1", {L"SetViewName 'slider_eq_1'"}},
        {L"id", L"option_eq", {L"SetViewName 'option_eq'"}},
        {L"text", L"Equaliser", {L"SetViewText 'Equaliser'"}},
        {L"tooltip", L"a<n>b", {L"SetTooltipText 'a<n>b'"}},
        {L"userdata", L"x=1", {L"SetUserString 'x=1'"}},
        {L"tag", L"-1", {L"SetTagValue -1"}},
        {L"tag", L"99999999999", {L"SetTagValue 2147483647"}},
        {L"enabled", L"false", {L"SetEnabledState 0"}},
        {L"mouse", L"true", {L"SetAcceptsMouse 1"}},
        {L"keyboard", L"TRUE", {L"SetAcceptsKeyboard 0"}},
        {L"visible", L"true ", {L"SetShown 0"}},
        {L"shortcut", L"Sx", {L"SetAccessKey 83"}},
        {L"shortcut", L"", {L"SetAccessKey 0"}},
        {L"menu", L"true", {L"SetWantsContextMenu 1"}},
        {L"virtualwnd", L"eq", {L"SetVirtualWindowName 'eq'"}},
        // Names are compared exactly; anything else is kept as a custom attribute.
        {L"Name", L"x", {L"StoreCustomAttribute 'Name' 'x'"}},
        {L"bkcolor ", L"#FF000000", {L"StoreCustomAttribute 'bkcolor ' '#FF000000'"}},
        {L"knob", L"", {L"StoreCustomAttribute 'knob' ''"}},
    };
    ExpectCalls(kCases, sizeof kCases / sizeof kCases[0]);
}

// A null value reads as empty and still makes its call. A null name makes no call at all, not even
// a custom attribute.
TEST(ViewAttributeTable, MissingTextsReadAsEmpty)
{
    AttributeTestView view;
    view.Apply(L"width", nullptr);
    EXPECT_EQ((Calls{L"SetPresetWidth 0"}), view.calls);
    view.Apply(nullptr, L"1");
    EXPECT_TRUE(view.calls.empty());
}

// One view across all steps, so each check sees the state left by the ones before it.
TEST(ViewAttributeTable, AttributesCombineAsTheLayoutRequestsSay)
{
    AttributeTestView view;
    view.Apply(L"pos", L"10,20,110,50");
    EXPECT_EQ(10, view.placement.PresetX());
    EXPECT_EQ(20, view.placement.PresetY());
    EXPECT_EQ(100, view.placement.PresetWidth());
    EXPECT_EQ(30, view.placement.PresetHeight());
    // "size" also puts the origin back.
    view.Apply(L"size", L"100,30");
    EXPECT_EQ(0, view.placement.PresetX());
    EXPECT_EQ(0, view.placement.PresetY());
    // A negative width leaves the one before.
    view.Apply(L"width", L"-5");
    EXPECT_EQ(100, view.placement.PresetWidth());
    view.Apply(L"maxwidth", L"10");
    view.Apply(L"minwidth", L"50");
    // A minimum above the maximum raises the maximum to 50.
    EXPECT_EQ(50, view.placement.MaximumWidth());
    // An inverted "pos" leaves the sizes alone; a huge one is held at the limit.
    view.Apply(L"pos", L"110,50,10,20");
    EXPECT_EQ(100, view.placement.PresetWidth());
    view.Apply(L"pos", L"-2147483648,-2147483648,2147483647,2147483647");
    EXPECT_EQ(kViewCoordinateLimit, view.placement.PresetWidth());
    EXPECT_EQ(-kViewCoordinateLimit, view.placement.PresetX());
    view.Apply(L"float", L"0.5,0,0.5,0");
    EXPECT_TRUE(view.placement.IsFloating());
    EXPECT_EQ((FloatFractions{0.5, 0, 0.5, 0}), view.placement.Fractions());
    view.Apply(L"float", L"1e999,-1e999");
    // Saturated fractions are then held at kFloatFractionLimit in the placement.
    EXPECT_EQ((FloatFractions{kFloatFractionLimit, -kFloatFractionLimit, 0, 0}), view.placement.Fractions());
}

TEST(ViewAttributeTable, ValueReaders)
{
    // Only the exact lowercase "true" is true. Case, spaces, trailing text, empty text and null
    // are all false.
    EXPECT_TRUE(ReadAttributeBool(L"true"));
    for (const wchar_t* text : {L"True", L"1", L"yes", L" true", L"truex", L""})
        EXPECT_FALSE(ReadAttributeBool(text)) << text;
    EXPECT_FALSE(ReadAttributeBool(nullptr));
    // The background reader also skips control characters and a space before the '#'. Both colour
    // readers return 0 for null, and a short "#AB" reads as 0xAB.
    EXPECT_EQ(0xFF00FF00u, ReadBackgroundColor(L"\x01\x1F #FF00FF00"));
    EXPECT_EQ(0u, ReadBackgroundColor(nullptr));
    EXPECT_EQ(0u, ReadBorderColor(nullptr));
    EXPECT_EQ(0xABu, ReadBorderColor(L"#AB"));
}

} // namespace
} // namespace ViewPortableTest
