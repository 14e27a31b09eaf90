// The animated GIF view's attribute table, natively: its three names, missing values, and
// the names it leaves to the common table.

#include "framework/controls/portable/GifAnimationAttributeTable.h"

#include <gtest/gtest.h>

#include "tests/framework/views/portable/CallLog.h"

namespace ControlPortableTest {
namespace {

using namespace DIDizozodor;
using ViewPortableTest::CallLog;
using ViewPortableTest::Calls;

// Logs each sink call as text through CallLog so a case compares the whole call sequence. A null
// image name gets its own "null" entry, which tells it apart from the empty string.
struct RecordingGif final : GifAnimationAttributeSink, CallLog {
    void SetImageFile(const wchar_t* name) override
    {
        if (name == nullptr)
            calls.push_back(L"SetImageFile null");
        else
            AddText(L"SetImageFile", name);
    }
    void SetAutoPlay(bool on) override { Add(L"SetAutoPlay", on); }
    void SetAutoSize(bool on) override { Add(L"SetAutoSize", on); }
};

// Each case uses a fresh sink and expects the name to be reported as handled, with exactly the
// listed call. Only the exact lowercase "true" turns a flag on: "TRUE", "true " with a trailing
// space and a missing value all read as off.
TEST(GifAnimationAttributeTable, EachNameCallsItsOperation)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* value;
        Calls calls;
    };
    const Case kCases[] = {
        // The view's own image, not a background.
        {L"bkimage", L"spinner.gif", {L"SetImageFile 'spinner.gif'"}},
        {L"bkimage", L"", {L"SetImageFile ''"}},
        // A missing name is handed over as missing, which the view ignores.
        {L"bkimage", nullptr, {L"SetImageFile null"}},
        {L"autoplay", L"true", {L"SetAutoPlay 1"}},
        {L"autoplay", L"false", {L"SetAutoPlay 0"}},
        {L"autoplay", L"TRUE", {L"SetAutoPlay 0"}},
        {L"autoplay", nullptr, {L"SetAutoPlay 0"}},
        {L"autosize", L"true", {L"SetAutoSize 1"}},
        {L"autosize", L"true ", {L"SetAutoSize 0"}},
    };
    for (const Case& c : kCases) {
        // A null value is printed as (null), so the trace never streams a null pointer.
        SCOPED_TRACE(testing::Message() << "'" << c.name << "'='" << (c.value != nullptr ? c.value : L"(null)")
                                        << "'");
        RecordingGif gif;
        EXPECT_TRUE(ApplyGifAnimationAttribute(c.name, c.value, gif));
        EXPECT_EQ(c.calls, gif.calls);
    }
}

// Names are matched exactly, case included, so "BkImage", "autoplays" and the empty name are
// refused with no call made. Returning false leaves them to the common table.
TEST(GifAnimationAttributeTable, OtherNamesAreLeftToTheCommonTable)
{
    const wchar_t* const kOthers[] = {L"bkcolor", L"image", L"BkImage", L"autoplays", L"", L"text"};
    for (const wchar_t* name : kOthers) {
        SCOPED_TRACE(testing::Message() << "'" << name << "'");
        RecordingGif gif;
        EXPECT_FALSE(ApplyGifAnimationAttribute(name, L"true", gif));
        EXPECT_TRUE(gif.calls.empty());
    }
    // A null name is checked outside the loop, whose trace would stream it.
    RecordingGif gif;
    EXPECT_FALSE(ApplyGifAnimationAttribute(nullptr, L"true", gif));
    EXPECT_TRUE(gif.calls.empty());
}

} // namespace
} // namespace ControlPortableTest
