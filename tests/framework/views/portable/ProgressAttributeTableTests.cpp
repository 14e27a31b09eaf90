// The progress bar and slider attribute tables, natively: what each name reads from its value,
// and the names each leaves to the table of the class below.

#include "framework/views/portable/ProgressAttributeTable.h"

#include <gtest/gtest.h>

#include "tests/framework/views/portable/CallLog.h"

namespace ViewPortableTest {
namespace {

using namespace DIDizozodor;

// Logs each setter with its arguments; the image names are quoted so an empty one shows as ''.
struct RecordingProgress final : ProgressAttributeSink, CallLog {
    void SetBarImage(const wchar_t* d) override { AddText(L"SetBarImage", d); }
    void SetHorizontal(bool horizontal) override { Add(L"SetHorizontal", horizontal); }
    void SetMinValue(int32_t v) override { Add(L"SetMinValue", v); }
    void SetMaxValue(int32_t v) override { Add(L"SetMaxValue", v); }
    void SetValue(int32_t v) override { Add(L"SetValue", v); }
};

struct RecordingSlider final : SliderAttributeSink, CallLog {
    void SetThumbImage(const wchar_t* d) override { AddText(L"SetThumbImage", d); }
    void SetThumbHotImage(const wchar_t* d) override { AddText(L"SetThumbHotImage", d); }
    void SetThumbPushedImage(const wchar_t* d) override { AddText(L"SetThumbPushedImage", d); }
    void SetThumbSize(int32_t w, int32_t h) override { Add(L"SetThumbSize", w, h); }
    void SetStep(int32_t step) override { Add(L"SetStep", step); }
    void SetImmediate(bool immediate) override { Add(L"SetImmediate", immediate); }
};

// Shared by both tests: a name, its value and the exact ordered calls expected.
struct Case {
    const wchar_t* name;
    const wchar_t* value;
    Calls calls;
};

// "hor" is on only for lower-case "true", while "orientation" is off only for exactly "vertical",
// so "Vertical" and an empty value give horizontal. Numbers are held to the int32 range and stop
// at a unit such as "px"; "half" reads as 0; "range" sets min before max and reads a missing field
// as 0.
TEST(ProgressAttributeTable, EachProgressNameCallsItsOperations)
{
    const Case kCases[] = {
        {L"foreimage", L"bar.png", {L"SetBarImage 'bar.png'"}},
        {L"hor", L"true", {L"SetHorizontal 1"}},
        {L"hor", L"false", {L"SetHorizontal 0"}},
        {L"hor", L"TRUE", {L"SetHorizontal 0"}},
        // The opposite default: anything but the exact word is horizontal.
        {L"orientation", L"vertical", {L"SetHorizontal 0"}},
        {L"orientation", L"horizontal", {L"SetHorizontal 1"}},
        {L"orientation", L"Vertical", {L"SetHorizontal 1"}},
        {L"orientation", L"", {L"SetHorizontal 1"}},
        {L"min", L"-10", {L"SetMinValue -10"}},
        {L"max", L" 200px", {L"SetMaxValue 200"}},
        {L"value", L"99999999999", {L"SetValue 2147483647"}},
        {L"value", L"half", {L"SetValue 0"}},
        {L"range", L"5,95", {L"SetMinValue 5", L"SetMaxValue 95"}},
        {L"range", L"5", {L"SetMinValue 5", L"SetMaxValue 0"}},
        {L"range", L",7", {L"SetMinValue 0", L"SetMaxValue 7"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << c.value << "'");
        RecordingProgress progress;
        EXPECT_TRUE(ApplyProgressAttribute(c.name, c.value, progress));
        EXPECT_EQ(c.calls, progress.calls);
    }
}

// A single "thumbsize" number is the width with height 0, and an unreadable height reads as 0; a
// negative step is passed through, and "imm" needs the exact word "true".
TEST(ProgressAttributeTable, EachSliderNameCallsItsOperation)
{
    const Case kCases[] = {
        {L"thumbimage", L"t.png", {L"SetThumbImage 't.png'"}},
        {L"thumbhotimage", L"th.png", {L"SetThumbHotImage 'th.png'"}},
        {L"thumbpushedimage", L"", {L"SetThumbPushedImage ''"}},
        {L"thumbsize", L"10,24", {L"SetThumbSize 10 24"}},
        {L"thumbsize", L"24", {L"SetThumbSize 24 0"}},
        {L"thumbsize", L"-1,x", {L"SetThumbSize -1 0"}},
        {L"step", L"5", {L"SetStep 5"}},
        {L"step", L"-2", {L"SetStep -2"}},
        {L"imm", L"true", {L"SetImmediate 1"}},
        {L"imm", L"1", {L"SetImmediate 0"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << c.value << "'");
        RecordingSlider slider;
        EXPECT_TRUE(ApplySliderAttribute(c.name, c.value, slider));
        EXPECT_EQ(c.calls, slider.calls);
    }
}

// Each table takes only its own names: the slider table refuses "value", "range" and "foreimage",
// the progress table refuses "thumbimage", and names in another case or partial names are refused
// too.
TEST(ProgressAttributeTable, OtherNamesAreLeftToTheClassBelowAndMissingValuesReadEmpty)
{
    const wchar_t* const kNotProgress[] = {L"text", L"Value", L"minimum", L"", L"thumbimage", L"vertical"};
    for (const wchar_t* name : kNotProgress) {
        SCOPED_TRACE(testing::Message() << "'" << name << "'");
        RecordingProgress progress;
        EXPECT_FALSE(ApplyProgressAttribute(name, L"1", progress));
        EXPECT_TRUE(progress.calls.empty());
    }
    const wchar_t* const kNotSlider[] = {L"value", L"range", L"foreimage", L"Step", L"thumb", L""};
    for (const wchar_t* name : kNotSlider) {
        SCOPED_TRACE(testing::Message() << "'" << name << "'");
        RecordingSlider slider;
        EXPECT_FALSE(ApplySliderAttribute(name, L"1", slider));
        EXPECT_TRUE(slider.calls.empty());
    }
    // One recorder takes the three calls, so the expected list is their calls in order: a null
    // name makes none, a null "orientation" reads as empty and gives horizontal, and a null
    // "range" sets both ends to 0.
    RecordingProgress progress;
    EXPECT_FALSE(ApplyProgressAttribute(nullptr, L"1", progress));
    EXPECT_TRUE(ApplyProgressAttribute(L"orientation", nullptr, progress));
    EXPECT_TRUE(ApplyProgressAttribute(L"range", nullptr, progress));
    EXPECT_EQ((Calls{L"SetHorizontal 1", L"SetMinValue 0", L"SetMaxValue 0"}), progress.calls);
    RecordingSlider slider;
    EXPECT_FALSE(ApplySliderAttribute(nullptr, L"1", slider));
    // A null size reads as empty, so both numbers are 0.
    EXPECT_TRUE(ApplySliderAttribute(L"thumbsize", nullptr, slider));
    EXPECT_EQ((Calls{L"SetThumbSize 0 0"}), slider.calls);
}

} // namespace
} // namespace ViewPortableTest
