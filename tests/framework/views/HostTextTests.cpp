// Text with a real view host's tables: inline markup in its fonts, fonts made for tags kept
// under ids no declared font holds, plain text measured in its fonts.

#include "framework/views/HostText.h"

#include "framework/core/portable/UIString.h"
#include "framework/render/portable/OnTheFlyFontIds.h"
#include "framework/views/ViewHost.h"
#include "tests/framework/render/support/DibCanvas.h"

#include <gtest/gtest.h>

using namespace DIDizozodor;
using namespace RenderTest;

TEST(HostText, FontsMadeForTagsTakeIdsNoDeclaredFontHoldsAndFreeNoneInUse)
{
    ViewHost host;
    // The ids that come next in this process are declared, as a layout may declare them.
    const int32_t next = OnTheFlyFontIds::Process().Next([](int32_t) { return false; });
    const HFONT first = host.CreateFontEntry(next + 1, L"Tahoma", 20, false, false, false);
    const HFONT second = host.CreateFontEntry(next + 2, L"Tahoma", 21, true, false, false);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);

    DibCanvas canvas(200, 40, 0xFFFFFFFF);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        RECT rect{0, 0, 200, 40};
        int links = 0;
        HostText::PaintMarkupText(canvas.Dc(), &host, rect, L"<f Arial 12 bold>a</f>", 0xFF000000, nullptr, nullptr,
                                  links, DT_CALCRECT);
        EXPECT_GT(rect.right, 0);
        // The declared fonts are still theirs, and still alive.
        EXPECT_EQ(first, host.FontById(next + 1));
        EXPECT_EQ(second, host.FontById(next + 2));
        EXPECT_EQ(OBJ_FONT, static_cast<int>(::GetObjectType(first)));
        EXPECT_EQ(OBJ_FONT, static_cast<int>(::GetObjectType(second)));
        // The tag's font went under the first free id, once: the second pass finds it.
        FontEntry* made = host.FontEntryById(next + 3);
        ASSERT_NE(host.DefaultFontEntry(), made);
        EXPECT_TRUE(made->faceName.SameAs(L"Arial"));
        EXPECT_EQ(12, made->size);
        EXPECT_TRUE(made->bold);
        EXPECT_EQ(host.DefaultFontEntry(), host.FontEntryById(next + 4));
    }
}

TEST(HostText, MarkupDrawsInTheHostsColoursAndNeedsAHost)
{
    ViewHost host;
    host.SetHostLinkColor(0xFF00FF00);
    DibCanvas canvas(200, 40, 0xFFFFFFFF);
    RECT rects[2] = {};
    UIString targets[2];
    int count = 2;
    RECT rect{0, 0, 200, 40};
    HostText::PaintMarkupText(canvas.Dc(), &host, rect, L"<a go>WWW</a>", 0xFF000000, rects, targets, count, 0);
    EXPECT_EQ(1, count);
    EXPECT_TRUE(targets[0].SameAs(L"go"));
    int green = 0;
    for (uint32_t pixel : canvas.Pixels())
        green += (pixel & 0xFFFFFF) == 0x00FF00 ? 1 : 0;
    EXPECT_GT(green, 0);

    count = 2;
    HostText::PaintMarkupText(canvas.Dc(), nullptr, rect, L"<a go>x</a>", 0xFF000000, rects, targets, count, 0);
    EXPECT_EQ(0, count);
}

TEST(HostText, PlainTextIsMeasuredInTheHostsFontWithItsLanguageTexts)
{
    ViewHost host;
    ASSERT_NE(nullptr, host.CreateFontEntry(3, L"Tahoma", 24, false, false, false));
    ViewHost::SetLanguageString(7302, L"Hello");
    DibCanvas canvas(8, 8);
    const RECT area{2, 3, 500, 100};
    const RECT hello = HostText::MeasurePlainText(canvas.Dc(), &host, area, L"Hello", 3, DT_SINGLELINE);
    const RECT token = HostText::MeasurePlainText(canvas.Dc(), &host, area, L"%{7302}", 3, DT_SINGLELINE);
    const RECT small = HostText::MeasurePlainText(canvas.Dc(), &host, area, L"Hello", -1, DT_SINGLELINE);
    EXPECT_EQ(2, hello.left);
    EXPECT_EQ(3, hello.top);
    EXPECT_GT(hello.right, 2);
    EXPECT_EQ(hello.right, token.right);
    EXPECT_EQ(hello.bottom, token.bottom);
    EXPECT_GT(hello.bottom, small.bottom);

    const RECT none = HostText::MeasurePlainText(canvas.Dc(), nullptr, area, L"Hello", 3, DT_SINGLELINE);
    EXPECT_EQ(2, none.right);
    EXPECT_EQ(3, none.bottom);
}
