// A real window showing a tree of colored views laid out by the vertical and horizontal
// layouts, its pixels read back from the screen: insets, spacing, fixed and stretching
// children, padding, centring, a floating badge, and the empty strips the last stretch
// child's doubly counted spacing leaves.

#include <gtest/gtest.h>

#include <vector>

#include "framework/views/HorizontalLayout.h"
#include "framework/views/VerticalLayout.h"
#include "framework/views/ViewHost.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::PumpMessages;
using HostTest::HandOver;
using HostTest::Owned;

namespace {

constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kCyan = 0x00FFFF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kMagenta = 0xFF00FF;

uint32_t ScreenPixel(HWND window, int x, int y)
{
    HDC dc = ::GetDC(window);
    const COLORREF color = ::GetPixel(dc, x, y);
    ::ReleaseDC(window, dc);
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

template <typename View>
View* Add(ViewContainer* parent, const wchar_t* attributes)
{
    auto* view = new View;
    view->ApplyAttributePairs(attributes);
    HandOver(*parent, view);
    return view;
}

} // namespace

TEST(LayoutScreenshot, ATreeOfColoredViewsOnAWindow)
{
    ViewHost host;
    HostTestWindow window(host);
    ASSERT_NE(nullptr, window.Create(60, 60, 240, 160));
    host.AttachWindow(window.Handle());

    // root, grey, inset 4, spacing 4, over the whole 240 x 160 client area:
    //   header: red, 20 high
    //   body: white, stretching, spacing 4: blue 40 wide | yellow (a black 20 x 20 dot
    //         centred at its top) | green 30 wide with 10 pixels of padding above and below
    //   footer: magenta, 16 high
    //   badge: cyan, floating at 200,2 - 230,12, over the header and the inset
    auto* root = new VerticalLayout;
    root->ApplyAttributePairs(L"bkcolor=\"#FF808080\" inset=\"4,4,4,4\" childpadding=\"4\"");
    Add<BaseView>(root, L"bkcolor=\"#FFFF0000\" height=\"20\"");
    auto* body = Add<HorizontalLayout>(root, L"bkcolor=\"#FFFFFFFF\" childpadding=\"4\"");
    Add<BaseView>(body, L"bkcolor=\"#FF0000FF\" width=\"40\"");
    auto* middle = Add<VerticalLayout>(body, L"bkcolor=\"#FFFFFF00\" childalign=\"center\"");
    Add<BaseView>(middle, L"bkcolor=\"#FF000000\" width=\"20\" height=\"20\"");
    Add<BaseView>(body, L"bkcolor=\"#FF00FF00\" width=\"30\" padding=\"0,10,0,10\"");
    Add<BaseView>(root, L"bkcolor=\"#FFFF00FF\" height=\"16\"");
    Add<BaseView>(root, L"bkcolor=\"#FF00FFFF\" float=\"true\" pos=\"200,2,230,12\"");
    ASSERT_TRUE(host.AttachRoot(Owned(root)));
    ::UpdateWindow(window.Handle());
    PumpMessages();

    struct Case {
        const char* what;
        int x;
        int y;
        uint32_t color;
    };
    const Case kCases[] = {
        {"root's inset", 2, 2, kGrey},
        {"header", 10, 10, kRed},
        {"badge over the header", 215, 8, kCyan},
        {"badge over the inset", 215, 3, kCyan},
        {"header below the badge", 215, 14, kRed},
        {"spacing below the header", 10, 26, kGrey},
        {"body's first child", 20, 80, kBlue},
        {"body's spacing", 46, 80, kWhite},
        {"the stretching middle", 60, 80, kYellow},
        {"the dot, centred in the middle", 123, 38, kBlack},
        {"left of the dot", 110, 38, kYellow},
        {"right of the dot", 136, 38, kYellow},
        {"below the dot", 123, 50, kYellow},
        {"green's top padding", 215, 30, kWhite},
        {"green", 215, 80, kGreen},
        {"green's bottom padding", 215, 125, kWhite},
        {"body's spacing counted twice: 4 pixels left at its right", 234, 80, kWhite},
        {"root's inset on the right", 238, 80, kGrey},
        {"spacing above the footer", 100, 134, kGrey},
        {"footer", 100, 145, kMagenta},
        {"root's spacing counted twice: 4 pixels left below the footer", 100, 154, kGrey},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.what << " at " << c.x << "," << c.y);
        EXPECT_EQ(c.color, ScreenPixel(window.Handle(), c.x, c.y));
    }
}
