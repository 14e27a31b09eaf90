/*
 * Checks that a window wrapper derived from CSelfDeletingWnd deletes itself exactly once when its
 * window ends, whether the window is destroyed from outside or from inside one of its own
 * messages, and that a failed creation deletes it too. Each wrapper is made with new and never
 * deleted by the test. Its destructor and OnOwnWindowGone count into a Record held outside it, so
 * the counts outlive it. Destroying the window inside a message records the deaths so far, which
 * must be none: the deletion waits until that message returns.
 */
#include "framework/core/CSelfDeletingWnd.h"

#include <gtest/gtest.h>

#include <functional>

using DIDizozodor::CSelfDeletingWnd;

namespace {

// A private message whose handler destroys the window from inside the wrapper's own message
// handling.
constexpr UINT kDestroyInside = WM_APP + 7;

// Lives on the test's stack, so it can still be read after the wrapper has deleted itself.
struct Record {
    int deaths = 0;
    int gone = 0;
    // How many wrappers had died when the message that destroyed the window got back.
    int deathsInsideMessage = -1;
};

class SelfDeletingWindow : public CSelfDeletingWnd {
public:
    SelfDeletingWindow(Record& record, const wchar_t* baseClass, bool failCreate)
        : record_(record), baseClass_(baseClass), failCreate_(failCreate)
    {
    }
    ~SelfDeletingWindow() override { ++record_.deaths; }

    // A derived window gets a different class name, so the own class and the derived class are
    // registered under separate names.
    const wchar_t* ClassName() const override
    {
        return baseClass_ != nullptr ? L"KorvelSelfDeletingDerived" : L"KorvelSelfDeleting";
    }
    const wchar_t* BaseClassName() const override { return baseClass_; }

    HWND Open() { return CreateOrDelete(nullptr, L"self-deleting", WS_POPUP, 0, RECT{10, 10, 110, 60}); }

private:
    LRESULT HandleOwnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Returning -1 from WM_CREATE makes creation fail after the wrapper was already bound at
        // WM_NCCREATE.
        if (message == WM_CREATE && failCreate_)
            return -1;
        if (message == kDestroyInside) {
            ::DestroyWindow(hwnd_);
            // Gone from the system, the wrapper still lives until this message is done.
            record_.deathsInsideMessage = record_.deaths;
            return 0;
        }
        return DefaultHandling(message, wParam, lParam);
    }
    void OnOwnWindowGone(HWND) override { ++record_.gone; }

    Record& record_;
    const wchar_t* baseClass_;
    bool failCreate_;
};

TEST(CSelfDeletingWnd, TheWrapperGoesOnceWithItsWindowButNeverUnderItsOwnMessage)
{
    struct Case {
        const char* what;
        std::function<void(HWND)> end;
        int deathsInsideMessage;
    };
    const Case kCases[] = {
        {"destroyed from outside", [](HWND window) { ::DestroyWindow(window); }, -1},
        {"destroyed inside its own message", [](HWND window) { ::SendMessageW(window, kDestroyInside, 0, 0); }, 0},
    };
    // The first case never sends the private message, so deathsInsideMessage stays -1. The second
    // expects 0 deaths at the point where DestroyWindow has returned inside the handler.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Record record;
        auto* wrapper = new SelfDeletingWindow(record, nullptr, false);
        const HWND window = wrapper->Open();
        ASSERT_NE(nullptr, window);
        c.end(window);
        EXPECT_FALSE(::IsWindow(window));
        EXPECT_EQ(c.deathsInsideMessage, record.deathsInsideMessage);
        EXPECT_EQ(1, record.gone);
        EXPECT_EQ(1, record.deaths);
    }
}

TEST(CSelfDeletingWnd, AWindowThatCannotBeMadeTakesItsWrapperAlongEitherWay)
{
    struct Case {
        const char* what;
        const wchar_t* baseClass;
        bool failCreate;
        int gone;
    };
    const Case kCases[] = {
        // Bound at WM_NCCREATE, then destroyed by the failed creation: gone with the window.
        {"creation refused after binding", nullptr, true, 1},
        // No class to derive from: no window ever, and the wrapper is deleted by the call.
        {"never made", L"KorvelNoSuchBaseClass", false, 0},
    };
    // Open returns null in both cases and the wrapper is already gone afterwards, so the test
    // reads only the record.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Record record;
        auto* wrapper = new SelfDeletingWindow(record, c.baseClass, c.failCreate);
        EXPECT_EQ(nullptr, wrapper->Open());
        EXPECT_EQ(c.gone, record.gone);
        EXPECT_EQ(1, record.deaths);
    }
}

} // namespace
