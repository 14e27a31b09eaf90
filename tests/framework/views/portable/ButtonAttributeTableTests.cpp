// The button and option attribute tables, natively: what each name reads from its value, and
// the names each leaves to the table of the class below.

#include "framework/views/portable/ButtonAttributeTable.h"

#include <gtest/gtest.h>

#include "tests/framework/views/portable/CallLog.h"

namespace ViewPortableTest {
namespace {

using namespace DIDizozodor;

// Logs every button sink call through CallLog; image setters log the text as given, colors go
// through AddColor, and the fade delta is widened to int so the logged line shows a plain number.
struct RecordingButton final : ButtonAttributeSink, CallLog {
    void SetNormalImage(const wchar_t* d) override { AddText(L"SetNormalImage", d); }
    void SetHotImage(const wchar_t* d) override { AddText(L"SetHotImage", d); }
    void SetPushedImage(const wchar_t* d) override { AddText(L"SetPushedImage", d); }
    void SetFocusedImage(const wchar_t* d) override { AddText(L"SetFocusedImage", d); }
    void SetDisabledImage(const wchar_t* d) override { AddText(L"SetDisabledImage", d); }
    void SetHotForeImage(const wchar_t* d) override { AddText(L"SetHotForeImage", d); }
    void UpdateForegroundImage(const wchar_t* d) override { AddText(L"UpdateForegroundImage", d); }
    void SplitFiveStateImage(const wchar_t* d) override { AddText(L"SplitFiveStateImage", d); }
    void SetHotBkColor(uint32_t c) override { AddColor(L"SetHotBkColor", c); }
    void SetHotTextColor(uint32_t c) override { AddColor(L"SetHotTextColor", c); }
    void SetPushedTextColor(uint32_t c) override { AddColor(L"SetPushedTextColor", c); }
    void SetFocusedTextColor(uint32_t c) override { AddColor(L"SetFocusedTextColor", c); }
    void SetFadeDelta(uint8_t delta) override { Add(L"SetFadeDelta", int{delta}); }
};

// Records the option sink calls the same way; the option's foreground image has its own setter,
// separate from the button's.
struct RecordingOption final : OptionAttributeSink, CallLog {
    void AssignGroup(const wchar_t* g) override { AddText(L"AssignGroup", g); }
    void SetSelected(bool selected) override { Add(L"SetSelected", selected); }
    void SetSelectedImage(const wchar_t* d) override { AddText(L"SetSelectedImage", d); }
    void SetSelectedHotImage(const wchar_t* d) override { AddText(L"SetSelectedHotImage", d); }
    void SetOptionForeImage(const wchar_t* d) override { AddText(L"SetOptionForeImage", d); }
    void SetSelectedBkColor(uint32_t c) override { AddColor(L"SetSelectedBkColor", c); }
    void SetSelectedTextColor(uint32_t c) override { AddColor(L"SetSelectedTextColor", c); }
};

// One pair of input and the exact log lines it must produce.
struct Case {
    const wchar_t* name;
    const wchar_t* value;
    Calls calls;
};

TEST(ButtonAttributeTable, EachNameCallsItsOperation)
{
    // Image values are passed through whole and unparsed, quotes and commas included, and an empty
    // value still calls its setter. For the fade delta, 300 keeps 300 - 256 = 44 and -1 wraps to
    // 255, while a non-number reads as 0.
    const Case kCases[] = {
        {L"normalimage", L"file='b.png' source='0,0,8,8'", {L"SetNormalImage 'file='b.png' source='0,0,8,8''"}},
        {L"hotimage", L"h.png", {L"SetHotImage 'h.png'"}},
        {L"pushedimage", L"", {L"SetPushedImage ''"}},
        {L"focusedimage", L"f.png", {L"SetFocusedImage 'f.png'"}},
        {L"disabledimage", L"d.png", {L"SetDisabledImage 'd.png'"}},
        {L"hotforeimage", L"hf.png", {L"SetHotForeImage 'hf.png'"}},
        {L"foreimage", L"fore.png", {L"UpdateForegroundImage 'fore.png'"}},
        {L"fivestatusimage", L"strip.png", {L"SplitFiveStateImage 'strip.png'"}},
        {L"hotbkcolor", L"#FF102030", {L"SetHotBkColor FF102030"}},
        // Six digits leave the alpha 0; no '#' is as good; a space before it reads nothing.
        {L"hottextcolor", L"#118BC4", {L"SetHotTextColor 118BC4"}},
        {L"pushedtextcolor", L"FF00FF00", {L"SetPushedTextColor FF00FF00"}},
        {L"focusedtextcolor", L" #FFFFFFFF", {L"SetFocusedTextColor 0"}},
        {L"fadedelta", L"20", {L"SetFadeDelta 20"}},
        // Only the low 8 bits are kept, of negative numbers too.
        {L"fadedelta", L"300", {L"SetFadeDelta 44"}},
        {L"fadedelta", L"-1", {L"SetFadeDelta 255"}},
        {L"fadedelta", L"fast", {L"SetFadeDelta 0"}},
    };
    // A fresh button per case keeps each log to the calls of that one pair, and every name here
    // must be claimed.
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << c.value << "'");
        RecordingButton button;
        EXPECT_TRUE(ApplyButtonAttribute(c.name, c.value, button));
        EXPECT_EQ(c.calls, button.calls);
    }
}

TEST(ButtonAttributeTable, OptionNamesCallTheirOperations)
{
    // selected is true only for the exact lowercase word true; True and 1 both give false, and an
    // unreadable color gives 0.
    const Case kCases[] = {
        {L"group", L"mode", {L"AssignGroup 'mode'"}},
        {L"group", L"", {L"AssignGroup ''"}},
        {L"selected", L"true", {L"SetSelected 1"}},
        {L"selected", L"True", {L"SetSelected 0"}},
        {L"selected", L"1", {L"SetSelected 0"}},
        {L"selectedimage", L"s.png", {L"SetSelectedImage 's.png'"}},
        {L"selectedhotimage", L"sh.png", {L"SetSelectedHotImage 'sh.png'"}},
        // The option's own foreground image, not the button's.
        {L"foreimage", L"check.png", {L"SetOptionForeImage 'check.png'"}},
        {L"selectedbkcolor", L"#FF2060A0", {L"SetSelectedBkColor FF2060A0"}},
        {L"selectedtextcolor", L"zz", {L"SetSelectedTextColor 0"}},
    };
    // Each case uses a new option so its log holds that pair's call alone.
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << c.value << "'");
        RecordingOption option;
        EXPECT_TRUE(ApplyOptionAttribute(c.name, c.value, option));
        EXPECT_EQ(c.calls, option.calls);
    }
}

// Name matching is exact and case-sensitive: a name the table does not own returns false and makes
// no call, so the caller can pass it on to the next table.
TEST(ButtonAttributeTable, OtherNamesAreLeftToTheClassBelowAndMissingValuesReadEmpty)
{
    // Names of the class below, names differing in case or by a letter, and the empty name.
    const wchar_t* const kNotButton[] = {L"text", L"align", L"NormalImage", L"hotimages", L"", L"selected"};
    // selected belongs to the option table, so the button table refuses it; likewise normalimage
    // and hotbkcolor are refused by the option table below.
    for (const wchar_t* name : kNotButton) {
        SCOPED_TRACE(testing::Message() << "'" << name << "'");
        RecordingButton button;
        EXPECT_FALSE(ApplyButtonAttribute(name, L"1", button));
        EXPECT_TRUE(button.calls.empty());
    }
    const wchar_t* const kNotOption[] = {L"normalimage", L"hotbkcolor", L"Group", L"select", L""};
    for (const wchar_t* name : kNotOption) {
        SCOPED_TRACE(testing::Message() << "'" << name << "'");
        RecordingOption option;
        EXPECT_FALSE(ApplyOptionAttribute(name, L"1", option));
        EXPECT_TRUE(option.calls.empty());
    }
    RecordingButton button;
    // A null name is refused like an unknown one, while a null value reads as empty: an image gets
    // '' and the fade delta gets 0.
    EXPECT_FALSE(ApplyButtonAttribute(nullptr, L"1", button));
    EXPECT_TRUE(ApplyButtonAttribute(L"hotimage", nullptr, button));
    EXPECT_TRUE(ApplyButtonAttribute(L"fadedelta", nullptr, button));
    // The same button collects both calls, so they appear in one log in call order.
    EXPECT_EQ((Calls{L"SetHotImage ''", L"SetFadeDelta 0"}), button.calls);
    RecordingOption option;
    EXPECT_FALSE(ApplyOptionAttribute(nullptr, L"1", option));
    EXPECT_TRUE(ApplyOptionAttribute(L"group", nullptr, option));
    EXPECT_EQ((Calls{L"AssignGroup ''"}), option.calls);
}

} // namespace
} // namespace ViewPortableTest
