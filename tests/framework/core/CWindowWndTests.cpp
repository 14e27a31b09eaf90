/*
 * Exercises CWindowWnd, which binds a wrapper object to its native window from WM_NCCREATE until
 * the window goes. A class of its own keeps the wrapper in GWLP_USERDATA, and a class derived from
 * a system class keeps it in the "WndX" property. Both are cleared before OnWindowGone runs.
 * RecordingWindow logs its messages and what it sees at that moment. SelfDeletingWindow lives in
 * static storage that is filled with a pattern on delete, so any write after self-deletion shows.
 * Further tests follow creation failures, ShowNative, the RunModal loop with close codes, quit and
 * fetch errors, CenterOnOwner against the work area, and SetWindowIcons.
 */
#include "framework/core/CWindowWnd.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

using DIDizozodor::CWindowWnd;

namespace {

// Posted so that it is handled while RunModal's loop runs, when the owner's enabled state can be
// sampled.
constexpr UINT kProbeMessage = WM_APP + 1;
// Resource id of an icon that SetWindowIcons must find in the module; the same id plus 1000 serves
// as one that is not found.
constexpr UINT kTestIconId = 128;

// Logs every message before handling it. failCreate refuses WM_CREATE. closesToIgnore swallows
// that many WM_CLOSE messages, so the modal loop has to keep running. The probe message samples
// whether the owner is enabled.
class RecordingWindow : public CWindowWnd {
public:
    const wchar_t* ClassName() const override { return L"KorvelTestOwnClass"; }

    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(message);
        if (message == WM_CREATE && failCreate)
            return -1;
        if (message == kProbeMessage)
            ownerEnabledDuringLoop = ::IsWindowEnabled(::GetWindow(hwnd_, GW_OWNER)) != FALSE;
        if (message == WM_CLOSE && closesToIgnore > 0) {
            --closesToIgnore;
            return 0;
        }
        return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
    }

    // Reads the user data and the property at the moment the window goes. The tests expect 0 and
    // null, which shows both bindings are cleared before OnWindowGone runs.
    void OnWindowGone(HWND window) override
    {
        ++goneCount;
        goneWindow = window;
        userDataWhenGone = ::GetWindowLongPtrW(window, GWLP_USERDATA);
        propertyWhenGone = ::GetPropW(window, L"WndX");
    }

    HWND CreatePopup(HWND owner = nullptr, int x = 10, int y = 10, int cx = 200, int cy = 100)
    {
        return CreateNative(owner, L"test", WS_POPUP, 0, x, y, cx, cy);
    }

    using CWindowWnd::RunModalWith;

    std::vector<UINT> messages;
    bool failCreate = false;
    int closesToIgnore = 0;
    bool ownerEnabledDuringLoop = true;
    int goneCount = 0;
    HWND goneWindow = nullptr;
    // The starting -1 and INVALID_HANDLE_VALUE tell a value never recorded apart from a recorded 0
    // or null.
    LONG_PTR userDataWhenGone = -1;
    HANDLE propertyWhenGone = INVALID_HANDLE_VALUE;
};

// Derives from the system EDIT class, so the wrapper is found through the window property and the
// edit control's own procedure does the default handling.
class DerivedEditWindow : public RecordingWindow {
public:
    const wchar_t* ClassName() const override { return L"KorvelTestDerivedEdit"; }
    const wchar_t* BaseClassName() const override { return L"EDIT"; }
};

// Names a base class that does not exist, so registration fails before any window is made.
class MissingBaseWindow : public RecordingWindow {
public:
    const wchar_t* ClassName() const override { return L"KorvelTestMissingBase"; }
    const wchar_t* BaseClassName() const override { return L"KorvelNoSuchBaseClass"; }
};

// A wrapper that deletes itself when its window goes, living in storage the test can inspect:
// deletion fills it with a pattern, so any later write through the dead wrapper shows.
class SelfDeletingWindow : public CWindowWnd {
public:
    // Every allocation returns the one static block, so only one instance can exist at a time. The
    // size check fails the test if the class outgrows the block.
    static void* operator new(size_t size)
    {
        EXPECT_LE(size, sizeof(storage));
        deleted = false;
        return storage;
    }
    // Fills the block with kDeadByte instead of freeing it and marks the deletion. Any later write
    // through the dead wrapper then breaks the pattern.
    static void operator delete(void* block)
    {
        std::memset(block, kDeadByte, sizeof(SelfDeletingWindow));
        deleted = true;
    }
    // True only if every byte of the object still holds the fill pattern.
    static bool StorageUntouchedSinceDelete()
    {
        for (size_t i = 0; i < sizeof(SelfDeletingWindow); ++i) {
            if (storage[i] != kDeadByte)
                return false;
        }
        return true;
    }

    const wchar_t* ClassName() const override { return L"KorvelTestSelfDeleting"; }
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE && failCreate)
            return -1;
        return CWindowWnd::HandleWindowMessage(message, wParam, lParam);
    }
    // Deletes the wrapper while its window is ending, after which CWindowWnd must not touch it.
    void OnWindowGone(HWND) override { delete this; }

    bool failCreate = false;

    static constexpr unsigned char kDeadByte = 0xDD;
    // Aligned to max_align_t so the block suits any object placed in it.
    alignas(std::max_align_t) static unsigned char storage[256];
    static bool deleted;
};

alignas(std::max_align_t) unsigned char SelfDeletingWindow::storage[256];
bool SelfDeletingWindow::deleted = false;

// Dispatches every message queued for this thread until the queue is empty.
void PumpPendingMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Expectations follow the nearest monitor of the machine running the test rather than fixed screen
// numbers.
RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

RECT WindowRect(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    return rect;
}

} // namespace

// Both wrappers use one class, so the second CreatePopup shows that an already registered class is
// accepted. After DestroyWindow the handle is reset, and OnWindowGone runs once with the destroyed
// handle and the user data already 0. The other window is untouched until it is destroyed itself.
TEST(CWindowWnd, OwnClassBindsTheWrapperFromNcCreateToNcDestroy)
{
    RecordingWindow first;
    RecordingWindow second;
    const HWND a = first.CreatePopup();
    const HWND b = second.CreatePopup();  // the class is registered already: still fine
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(a, first.Handle());
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&first), ::GetWindowLongPtrW(a, GWLP_USERDATA));

    // Messages sent before WM_NCCREATE (WM_GETMINMAXINFO among them) never reach the wrapper.
    ASSERT_FALSE(first.messages.empty());
    EXPECT_EQ(static_cast<UINT>(WM_NCCREATE), first.messages.front());

    // Send goes through the wrapper's handler, which logs the message last.
    first.Send(WM_NULL);
    EXPECT_EQ(static_cast<UINT>(WM_NULL), first.messages.back());

    ::DestroyWindow(a);
    EXPECT_EQ(nullptr, first.Handle());
    EXPECT_EQ(1, first.goneCount);
    EXPECT_EQ(a, first.goneWindow);
    EXPECT_EQ(0, first.userDataWhenGone);
    EXPECT_EQ(0, second.goneCount);
    ::DestroyWindow(b);
    EXPECT_EQ(1, second.goneCount);
}

TEST(CWindowWnd, DerivedClassKeepsTheBaseBehaviourAndUsesTheWindowProperty)
{
    DerivedEditWindow edit;
    const HWND window = edit.CreatePopup();
    ASSERT_NE(nullptr, window);
    // The property holds the wrapper's own address.
    EXPECT_EQ(static_cast<HANDLE>(&edit), ::GetPropW(window, L"WndX"));

    // The edit control's own procedure is the default handler.
    ::SetWindowTextW(window, L"typed text");
    wchar_t text[32] = {};
    ::GetWindowTextW(window, text, 32);
    EXPECT_STREQ(L"typed text", text);
    // 10 is the length of "typed text", answered by the edit procedure through the wrapper.
    EXPECT_EQ(10, edit.Send(WM_GETTEXTLENGTH));

    ::DestroyWindow(window);
    EXPECT_EQ(1, edit.goneCount);
    EXPECT_EQ(nullptr, edit.propertyWhenGone);
    EXPECT_EQ(nullptr, edit.Handle());
}

TEST(CWindowWnd, RegistrationFailureCreatesNothing)
{
    MissingBaseWindow window;
    // Registration fails first, so no message ever reaches the wrapper and no handle is kept.
    EXPECT_EQ(nullptr, window.CreatePopup());
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(nullptr, window.Handle());
}

TEST(CWindowWnd, FailedCreationLeavesHandleNoneAndCallsOnWindowGoneOnce)
{
    RecordingWindow window;
    // Refused at WM_CREATE after binding at WM_NCCREATE, the window is destroyed during creation.
    // The handle ends null and OnWindowGone runs exactly once.
    window.failCreate = true;
    EXPECT_EQ(nullptr, window.CreatePopup());
    EXPECT_EQ(nullptr, window.Handle());
    EXPECT_EQ(1, window.goneCount);
}

TEST(CWindowWnd, FailedCreationNeverTouchesASelfDeletedWrapper)
{
    // The wrapper deletes itself while creation is failing. The storage still holding the pattern
    // shows that CreateNative wrote nothing through it afterwards.
    auto* window = new SelfDeletingWindow;
    window->failCreate = true;
    EXPECT_EQ(nullptr, window->CreateNative(nullptr, L"test", WS_POPUP, 0, 0, 0, 50, 50));
    EXPECT_TRUE(SelfDeletingWindow::deleted);
    EXPECT_TRUE(SelfDeletingWindow::StorageUntouchedSinceDelete());
}

TEST(CWindowWnd, RunModalNeverTouchesAWrapperThatDeletedItself)
{
    auto* window = new SelfDeletingWindow;
    ASSERT_NE(nullptr, window->CreateNative(nullptr, L"test", WS_POPUP, 0, 0, 0, 50, 50));
    // The close is requested before the loop starts. The window ends inside RunModal and the
    // wrapper deletes itself, yet the loop returns code 3 without writing to the dead wrapper's
    // storage.
    window->RequestClose(3);
    EXPECT_EQ(3u, window->RunModal());
    EXPECT_TRUE(SelfDeletingWindow::deleted);
    EXPECT_TRUE(SelfDeletingWindow::StorageUntouchedSinceDelete());
}

TEST(CWindowWnd, ShowNativeFollowsItsArgumentsAndIgnoresAGoneWindow)
{
    RecordingWindow window;
    const HWND handle = window.CreatePopup();
    ASSERT_NE(nullptr, handle);
    // After each call, visibility follows the first argument.
    window.ShowNative(true, false);
    EXPECT_TRUE(::IsWindowVisible(handle));
    window.ShowNative(false);
    EXPECT_FALSE(::IsWindowVisible(handle));
    window.ShowNative(true, true);
    EXPECT_TRUE(::IsWindowVisible(handle));
    ::DestroyWindow(handle);
    // Once the window is gone, both calls do nothing and the handle stays null.
    window.ShowNative(true);
    window.RequestClose(1);
    EXPECT_EQ(nullptr, window.Handle());
}

TEST(CWindowWnd, RunModalDisablesTheOwnerAndAnswersTheLastCloseCode)
{
    RecordingWindow owner;
    ASSERT_NE(nullptr, owner.CreatePopup());
    owner.ShowNative();
    RecordingWindow dialog;
    ASSERT_NE(nullptr, dialog.CreatePopup(owner.Handle()));
    // With the first close swallowed, the loop ends only at the second WM_CLOSE, and the code
    // returned is 9 from the second request.
    dialog.closesToIgnore = 1;

    // Posted ahead of the closes, the probe is handled inside the loop and finds the owner
    // disabled. After RunModal the owner is enabled again and the dialog's window is gone.
    ASSERT_TRUE(dialog.Post(kProbeMessage));
    dialog.RequestClose(1);
    dialog.RequestClose(9);
    EXPECT_EQ(9u, dialog.RunModal());

    EXPECT_FALSE(dialog.ownerEnabledDuringLoop);
    EXPECT_TRUE(::IsWindowEnabled(owner.Handle()));
    EXPECT_EQ(nullptr, dialog.Handle());
    ::DestroyWindow(owner.Handle());
}

TEST(CWindowWnd, RunModalRepostsAQuitItReceived)
{
    RecordingWindow window;
    ASSERT_NE(nullptr, window.CreatePopup());
    ::PostQuitMessage(5);
    EXPECT_EQ(0u, window.RunModal());
    EXPECT_NE(nullptr, window.Handle());

    MSG quit = {};
    ASSERT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(5u, quit.wParam);
    ::DestroyWindow(window.Handle());
}

namespace {

// A global counter, because the fetch function is passed as a plain function pointer and cannot
// capture.
int g_fetchCalls = 0;

// Has GetMessageW's signature and answers -1, the error result, on its first call.
BOOL WINAPI FailingFetch(LPMSG message, HWND, UINT, UINT)
{
    ++g_fetchCalls;
    // A second call means the loop went on after the error; answer WM_QUIT so the test ends.
    if (g_fetchCalls > 1) {
        *message = MSG{};
        message->message = WM_QUIT;
        return 0;
    }
    return -1;
}

} // namespace

TEST(CWindowWnd, RunModalEndsOnAMessageLoopError)
{
    RecordingWindow window;
    ASSERT_NE(nullptr, window.CreatePopup());
    g_fetchCalls = 0;
    // On the error result the loop ends after a single fetch and returns 0. Unlike the quit case,
    // it posts no WM_QUIT.
    EXPECT_EQ(0u, window.RunModalWith(FailingFetch));
    EXPECT_EQ(1, g_fetchCalls);
    MSG quit = {};
    EXPECT_FALSE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    ::DestroyWindow(window.Handle());
}

// The owner spans x 100..500 and y 100..400. A 200-wide, 100-high window centred on it lands at
// left (100+500)/2 - 100 = 200 and top (100+400)/2 - 50 = 200. With the owner at work.right - 350,
// centring would push a 300-wide window past the right edge, so it is clamped to end at
// work.right. Past the left edge it starts at work.left. A window wider than the work area keeps
// its width, with its left at work.left.
TEST(CWindowWnd, CenterOnOwnerCentresAndClampsToTheWorkArea)
{
    RecordingWindow owner;
    ASSERT_NE(nullptr, owner.CreatePopup(nullptr, 100, 100, 400, 300));
    owner.ShowNative();
    const RECT work = WorkAreaOf(owner.Handle());

    struct Case { const char* name; bool owned; int width; int ownerLeft; int expectedLeft; };
    const int workWidth = work.right - work.left;
    const Case kCases[] = {
        {"centred on the owner", true, 200, 100, (100 + 500) / 2 - 100},
        {"centred on the work area", false, 200, 100, (work.left + work.right) / 2 - 100},
        {"past the right edge", true, 300, work.right - 350, work.right - 300},
        {"past the left edge", true, 300, work.left - 300, work.left},
        {"wider than the work area", false, workWidth + 200, 100, work.left},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ::SetWindowPos(owner.Handle(), nullptr, c.ownerLeft, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RecordingWindow window;
        ASSERT_NE(nullptr, window.CreatePopup(c.owned ? owner.Handle() : nullptr, 0, 0, c.width, 100));
        // Confirms the window was made at the requested width, so any width change made by
        // centring is caught.
        ASSERT_EQ(c.width, WindowRect(window.Handle()).right - WindowRect(window.Handle()).left);
        window.CenterOnOwner();
        const RECT placed = WindowRect(window.Handle());
        EXPECT_EQ(c.expectedLeft, placed.left);
        EXPECT_EQ(c.width, placed.right - placed.left);
        // The top is checked only while the owner sits at its first position, where the expected
        // top is fixed.
        if (c.owned && c.ownerLeft == 100) {
            EXPECT_EQ((100 + 400) / 2 - 50, placed.top);
        }
        ::DestroyWindow(window.Handle());
    }
    ::DestroyWindow(owner.Handle());
}

TEST(CWindowWnd, SetWindowIconsLoadsBothSizes)
{
    RecordingWindow window;
    ASSERT_NE(nullptr, window.CreatePopup());
    // Loads the big and small icons for this id from the module and sets both on the window.
    window.SetWindowIcons(kTestIconId);
    EXPECT_NE(0, window.Send(WM_GETICON, ICON_BIG));
    EXPECT_NE(0, window.Send(WM_GETICON, ICON_SMALL));
    // Setting them again replaces the icons the window shows.
    const LRESULT firstBig = window.Send(WM_GETICON, ICON_BIG);
    window.SetWindowIcons(kTestIconId);
    EXPECT_NE(0, window.Send(WM_GETICON, ICON_BIG));
    // A different handle shows that the icons are replaced rather than kept.
    EXPECT_NE(firstBig, window.Send(WM_GETICON, ICON_BIG));

    // An id that is not in the module leaves the window without icons, and nothing fails.
    window.SetWindowIcons(kTestIconId + 1000);
    EXPECT_EQ(0, window.Send(WM_GETICON, ICON_BIG));
    PumpPendingMessages();
    ::DestroyWindow(window.Handle());
}
