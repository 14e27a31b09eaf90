// Windows derived from the window base, made as the panel is made: the tree built from each
// kind of skin and painted, the window shown only once in its place, one class for many
// windows, and a skin that cannot be had ending the process with the message and code 1.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/views/ViewHost.h"
#include "support/app/ChildProcess.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/SkinnedTestWindow.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

constexpr uint32_t kCaptionColor = 0x406080;
constexpr uint32_t kTeal = 0x208080;
constexpr uint32_t kRed = 0xFF0000;

uint32_t ClientPixel(HWND window, POINT point)
{
    HDC dc = ::GetDC(window);
    const COLORREF color = ::GetPixel(dc, point.x, point.y);
    ::ReleaseDC(window, dc);
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

POINT ClientCentreOf(BaseView* view)
{
    const RECT& bounds = view->GetBounds();
    return POINT{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

} // namespace

TEST(WindowBaseSkin, EachKindOfSkinBuildsTheTreeAndPaintsItWithItsOwnImages)
{
    struct Case {
        const char* what;
        SkinKind kind;
        std::wstring folder;
        std::wstring layout;
        std::wstring zipFile;
        const wchar_t* resourceName;
    };
    // The archive's folder holds no loose images, so an image painted there came from the archive.
    const Case kCases[] = {
        {"files in the skin folder", SkinKind::Folder, WindowSkinFolder(), kWindowLayout, L"", nullptr},
        {"a ZIP file in the skin folder", SkinKind::ZipFile, WindowSkinArchiveFolder(), kWindowLayout,
         WindowSkinArchiveFile(), nullptr},
        {"an \"xml\" layout resource, images from the folder", SkinKind::XmlResource, WindowSkinFolder(),
         kLayoutResourceId, L"", nullptr},
        {"the archive resource by id", SkinKind::ResourceArchive, WindowSkinArchiveFolder(), kWindowLayout, L"",
         MAKEINTRESOURCEW(kWindowSkinArchiveId)},
        {"the archive resource by name", SkinKind::ResourceArchive, WindowSkinArchiveFolder(), kWindowLayout, L"",
         kWindowSkinArchiveName},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ViewHost::SetSkinFolder(c.folder.c_str());
        SkinnedTestWindow window;
        window.kind = c.kind;
        window.layout = c.layout;
        window.zipFile = c.zipFile;
        window.resourceName = c.resourceName;
        ASSERT_NE(nullptr, window.CreatePanel());
        EXPECT_EQ(1, window.readyCalls);
        ASSERT_NE(nullptr, window.Host().RootView());
        ASSERT_NE(nullptr, window.View(L"closebtn"));
        ASSERT_NE(nullptr, window.Host().ImageByName(L"images/teal.png"));

        // The layout sized the window, and the frame is gone: all of it is client area.
        const RECT place = WindowRect(window.Handle());
        EXPECT_EQ(240, place.right - place.left);
        EXPECT_EQ(160, place.bottom - place.top);
        RECT client = {};
        ::GetClientRect(window.Handle(), &client);
        EXPECT_EQ(240, client.right);
        EXPECT_EQ(160, client.bottom);
        EXPECT_EQ(0, ::GetWindowLongPtrW(window.Handle(), GWL_STYLE) & WS_CAPTION);

        ::UpdateWindow(window.Handle());
        PumpMessages();
        EXPECT_EQ(kCaptionColor, ClientPixel(window.Handle(), ClientCentreOf(window.View(L"title"))));
        EXPECT_EQ(kRed, ClientPixel(window.Handle(), ClientCentreOf(window.View(L"closebtn"))));
        EXPECT_EQ(kTeal, ClientPixel(window.Handle(), ClientCentreOf(window.View(L"body"))));
    }
}

// Made as the panel is (visible, no size, no place), the window used to show in the screen's
// corner first and jump to the centre when the application centred it.
TEST(WindowBaseSkin, APanelIsFirstShownWhereItStays)
{
    ViewHost::SetSkinFolder(WindowSkinFolder().c_str());
    SkinnedTestWindow window;
    ASSERT_NE(nullptr, window.CreatePanel());
    PumpMessages();
    ASSERT_FALSE(window.visiblePlaces.empty());

    const RECT work = WorkAreaOf(window.Handle());
    const LONG left = (work.left + work.right) / 2 - 120;
    const LONG top = (work.top + work.bottom) / 2 - 80;
    const RECT centred = {left, top, left + 240, top + 160};
    for (const RECT& place : window.visiblePlaces)
        EXPECT_TRUE(SameRect(centred, place)) << place;

    // What the application does next moves nothing.
    const size_t placesBefore = window.visiblePlaces.size();
    window.CenterOnOwner();
    EXPECT_TRUE(SameRect(centred, WindowRect(window.Handle())));
    for (size_t i = placesBefore; i < window.visiblePlaces.size(); ++i)
        EXPECT_TRUE(SameRect(centred, window.visiblePlaces[i])) << window.visiblePlaces[i];
}

TEST(WindowBaseSkin, AWindowGivenAPlaceKeepsItAndTakesTheLayoutsSize)
{
    ViewHost::SetSkinFolder(WindowSkinFolder().c_str());
    SkinnedTestWindow window;
    ASSERT_NE(nullptr, window.CreateAt(50, 60, 300, 200));
    PumpMessages();
    const RECT expected = {50, 60, 290, 220};
    EXPECT_TRUE(SameRect(expected, WindowRect(window.Handle()))) << WindowRect(window.Handle());
    for (const RECT& place : window.visiblePlaces)
        EXPECT_TRUE(SameRect(expected, place)) << place;
}

TEST(WindowBaseSkin, ManyWindowsOfOneClassShareOneRegistrationAndOneArchiveCopy)
{
    ViewHost::SetSkinFolder(WindowSkinArchiveFolder().c_str());
    const auto makeWindow = [] {
        auto window = std::make_unique<SkinnedTestWindow>();
        window->className = L"KorvelSharedClassTestWindow";
        window->kind = SkinKind::ResourceArchive;
        window->resourceName = MAKEINTRESOURCEW(kWindowSkinArchiveId);
        return window;
    };
    std::vector<std::unique_ptr<SkinnedTestWindow>> windows;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        windows.push_back(makeWindow());
        ASSERT_NE(nullptr, windows.back()->CreateAt(40 + 30 * i, 40, 100, 100));
        ASSERT_NE(nullptr, windows.back()->View(L"body"));
    }
    const ULONG_PTR atom = ::GetClassLongPtrW(windows[0]->Handle(), GCW_ATOM);
    ASSERT_NE(0u, atom);
    for (const auto& window : windows)
        EXPECT_EQ(atom, ::GetClassLongPtrW(window->Handle(), GCW_ATOM));
    // The archive is copied out of the executable once and kept: every window reads that block.
    size_t length = 0;
    const void* block = ViewHost::SkinZipData(&length);
    ASSERT_NE(nullptr, block);

    // A window of the class made after the others are gone is made as well.
    windows.clear();
    auto later = makeWindow();
    ASSERT_NE(nullptr, later->CreateAt(40, 40, 100, 100));
    EXPECT_EQ(atom, ::GetClassLongPtrW(later->Handle(), GCW_ATOM));
    size_t lengthAfter = 0;
    EXPECT_EQ(block, ViewHost::SkinZipData(&lengthAfter));
    EXPECT_EQ(length, lengthAfter);
}

namespace {

struct FailureRun {
    int exitCode;
    std::string shown;
};

// Runs the probe program on one skin; what it shows is the text, the caption and the style
// the message box was given, one per line.
FailureRun RunProbe(const wchar_t* skinCase)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    wchar_t path[MAX_PATH] = {};
    ::GetTempFileNameW(folder, L"wbp", 0, path);
    const int exitCode = RunProcess(SiblingProgram(L"window_base_probe.exe") + L" " + skinCase + L" \"" + path + L"\"");
    std::ifstream in(path, std::ios::binary);
    FailureRun run = {exitCode, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    in.close();
    ::DeleteFileW(path);
    return run;
}

} // namespace

TEST(WindowBaseSkin, ASkinThatCannotBeHadEndsTheProcessWithTheMessageAndCodeOne)
{
    struct Case {
        const wchar_t* skinCase;
        int exitCode;
    };
    const Case kCases[] = {
        {L"missing-file", 1},
        {L"broken-layout", 1},
        {L"missing-zip", 1},
        {L"missing-layout-resource", 1},
        {L"layout-not-in-archive", 1},
        {L"missing-archive", 1},
        // Found but holding nothing: the same message, and nothing read from the empty block.
        {L"empty-archive", 1},
        {L"no-archive-name", 1},
        {L"whole", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::string(c.skinCase, c.skinCase + wcslen(c.skinCase)));
        const FailureRun run = RunProbe(c.skinCase);
        EXPECT_EQ(c.exitCode, run.exitCode);
        if (c.exitCode == 1)
            EXPECT_EQ("Load resource failed\n\n16\n", run.shown);
        else
            EXPECT_EQ("", run.shown);
    }
}
