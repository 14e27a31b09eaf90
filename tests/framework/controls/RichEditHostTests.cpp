// The rich edit view's host and drawing: the character size from either sign of font height
// and without a window DC, a long document scrolled by a real thumb drag past 16-bit
// positions, the scroll bar settling after the text shrinks, and opaque text in a per-pixel
// layered window.

#include "framework/controls/RichEditView.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/controls/CTxtWinHost.h"
#include "framework/core/OwnedHandle.h"
#include "framework/views/ScrollBarView.h"
#include "tests/framework/controls/RichEditFixture.h"
#include "tests/framework/render/support/DibCanvas.h"

using namespace DIDizozodor;
using namespace HostTest;
using RenderTest::DibCanvas;

namespace {

constexpr int kTwipsPerInch = 1440;

std::wstring NumberedLines(int count)
{
    std::wstring text;
    for (int i = 0; i < count; ++i) {
        text += L"line " + std::to_wstring(i);
        if (i + 1 < count)
            text += L"\r\n";
    }
    return text;
}

LRESULT Ask(RichEditView& view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    LRESULT result = 0;
    view.SendToTextServices(message, wParam, lParam, &result);
    return result;
}

// The line shown at the top of the text area.
int32_t TopLine(RichEditView& view)
{
    const RECT area = view.TextHost()->ClientArea();
    POINTL corner = {area.left + 2, area.top + 2};
    const LRESULT character = Ask(view, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&corner));
    return static_cast<int32_t>(Ask(view, EM_EXLINEFROMCHAR, 0, character));
}

// The text services' own scroll position, whole (the scroll messages scale it to 16 bits).
LONG FullScrollPos(RichEditView& view)
{
    LONG min = 0;
    LONG max = 0;
    LONG pos = 0;
    LONG page = 0;
    BOOL enabled = FALSE;
    view.TextHost()->TextServices()->TxGetVScroll(&min, &max, &pos, &page, &enabled);
    return pos;
}

} // namespace

TEST_F(RichEditTest, EitherSignOfFontHeightGivesTheSamePositiveSize)
{
    const int dpi = ::GetDeviceCaps(host.WindowDC(), LOGPIXELSY);
    const int kHeights[] = {-16, 16, -9, 30};
    for (int height : kHeights) {
        SCOPED_TRACE(height);
        GdiObject<HFONT> font(::CreateFontW(height, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                                            L"Tahoma"));
        ASSERT_TRUE(font);
        rich->TextHost()->ChangeFont(font.get());
        const CHARFORMAT2W& format = rich->TextHost()->DefaultCharFormat();
        EXPECT_EQ(std::abs(height) * kTwipsPerInch / dpi, format.yHeight);
        EXPECT_EQ(static_cast<DWORD>(CFE_BOLD | CFE_ITALIC), format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE));
    }
}

TEST_F(RichEditTest, ALongDocumentFollowsAThumbDragPastSixteenBitPositions)
{
    // A view made with a large font, in the place of the fixture's.
    ASSERT_NE(nullptr, host.CreateFontEntry(1, L"Tahoma", 28, false, false, false));
    rich->SetShown(false);
    rich = new RichEditView;
    rich->ApplyAttributePairs(L"vscrollbar=\"true\" autovscroll=\"true\" rich=\"false\" font=\"1\"");
    // 5,000 lines pass the default limit of 32,767 characters.
    rich->SetMaxLength(1 << 20);
    rich->SetViewText(NumberedLines(5000).c_str());
    root->Add(rich);
    ASSERT_NE(nullptr, rich->TextHost());
    rich->SetBounds(kRichBounds, false);
    ::RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ScrollBarView* bar = rich->GetVScrollBarView();
    ASSERT_NE(nullptr, bar);
    ASSERT_TRUE(PumpUntil([&] { return bar->IsShown() && bar->GetScrollLimit() > 0xFFFF; }))
        << "limit " << bar->GetScrollLimit();
    ::RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const RECT thumb = bar->ThumbRect();
    ASSERT_LT(thumb.top, thumb.bottom);
    const POINT grip = {(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    const int rail = bar->GetBounds().bottom - bar->GetBounds().top;
    RealPointer pointer;
    ASSERT_TRUE(pointer.MoveTo(Screen(grip.x, grip.y)).Press().Send());
    ASSERT_TRUE(PumpUntil([&] { return bar->IsDragging(); }));
    ASSERT_TRUE(pointer.MoveTo(Screen(grip.x, grip.y + rail * 2 / 3)).Send());
    ASSERT_TRUE(PumpUntil([&] { return bar->GetScrollValue() > 0xFFFF; })) << bar->GetScrollValue();
    ASSERT_TRUE(pointer.Release().Send());
    ASSERT_TRUE(PumpUntil([&] { return !bar->IsDragging(); }));
    // The text services show the line the bar says, without a jump back below 65,536.
    EXPECT_NEAR(bar->GetScrollValue() / 1000, FullScrollPos(*rich) / 1000, 1);
    const int32_t dragged = TopLine(*rich);
    EXPECT_NEAR(dragged, 5000 * bar->GetScrollValue() / (bar->GetScrollLimit() + 120), 30);
    // From code too, to the very end.
    rich->SetScrollOffset(SIZE{0, bar->GetScrollLimit()});
    EXPECT_EQ(bar->GetScrollLimit(), FullScrollPos(*rich));
    EXPECT_GT(TopLine(*rich), 4990);
}

TEST_F(RichEditTest, TheBarGoesWhenTheTextShrinksAndPaintsAskForNoMoreLayouts)
{
    ScrollBarView* bar = rich->GetVScrollBarView();
    ASSERT_NE(nullptr, bar);
    rich->SetViewText(NumberedLines(40).c_str());
    ::RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(PumpUntil([&] { return bar->IsShown(); }));
    rich->SetViewText(L"short");
    for (int i = 0; i < 3; ++i)
        ::RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(PumpUntil([&] { return !bar->IsShown(); }));
    ::RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_FALSE(rich->IsLayoutPending());
    EXPECT_FALSE(host.IsLayoutPending());
    // The text area takes the bar's room back.
    EXPECT_EQ(kRichBounds.right, rich->TextHost()->ClientArea().right);
}

TEST_F(RichEditTest, InAPerPixelLayeredWindowTheTextIsOpaque)
{
    host.SetPerPixelLayered(true);
    ASSERT_TRUE(host.IsPerPixelLayered());
    rich->SetTextColor(0xFF000000);
    rich->SetViewText(L"WWWW WWWW");
    DibCanvas canvas(300, 200, 0);
    host.Paint(canvas.Dc(), RECT{0, 0, 300, 200});
    const RECT area = rich->TextHost()->ClientArea();
    ASSERT_LT(area.left, area.right);
    int dark = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            ASSERT_EQ(0xFFu, canvas.Pixel(x, y) >> 24) << x << "," << y;
            dark += (canvas.Pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
        }
    }
    EXPECT_LT(0, dark);
}
