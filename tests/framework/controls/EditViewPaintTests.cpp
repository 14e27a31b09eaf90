// The edit field painted: password characters while closed, nothing for an empty field, the
// native window as high as the font and centred, opaque wherever it lies in a per-pixel
// layered window, a DC printed into given back as it was, and one cached brush for a
// translucent field background.

#include "framework/controls/EditView.h"

#include <gtest/gtest.h>

#include "framework/core/FontEntry.h"
#include "tests/framework/controls/EditFieldFixture.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/views/RectText.h"

using namespace DIDizozodor;
using namespace HostTest;
using RenderTest::DibCanvas;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr UINT kReflectedColorEdit = WM_CTLCOLOREDIT + 0x2000;

RECT ClientRectOf(HWND child, HWND parent)
{
    RECT rect = {};
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(EditFieldTest, AClosedPasswordFieldShowsOneCharacterForEachAndAnEmptyOneNothing)
{
    edit->SetViewText(L"***");
    secret->SetViewText(L"abc");
    DibCanvas canvas(300, 200, kWhite);
    edit->PaintView(canvas.Dc(), edit->GetBounds(), nullptr);
    secret->PaintView(canvas.Dc(), secret->GetBounds(), nullptr);
    // The password field lies 80 rows below the plain one.
    int drawn = 0;
    for (int y = 50; y < 80; ++y) {
        for (int x = 10; x < 210; ++x) {
            ASSERT_EQ(canvas.Pixel(x, y) & 0xFFFFFF, canvas.Pixel(x, y + 80) & 0xFFFFFF) << x << "," << y;
            drawn += (canvas.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        }
    }
    EXPECT_LT(0, drawn);

    secret->SetViewText(L"");
    canvas.Fill(kWhite);
    secret->PaintView(canvas.Dc(), secret->GetBounds(), nullptr);
    for (int y = 130; y < 160; ++y) {
        for (int x = 10; x < 210; ++x)
            ASSERT_EQ(0xFFFFFFu, canvas.Pixel(x, y) & 0xFFFFFF) << x << "," << y;
    }
}

TEST_F(EditFieldTest, TheNativeWindowIsAsHighAsTheFontAndCentred)
{
    ASSERT_NE(nullptr, host.CreateFontEntry(1, L"Tahoma", 13, false, false, false));
    edit->SetFontId(1);
    const LONG height = host.FontEntryById(1)->metrics.tmHeight;
    ASSERT_LT(0, height);
    ASSERT_TRUE(OpenField(edit));
    // The text area is 200 - 8 wide and 30 - 6 high from (14, 53).
    const LONG top = 53 + (24 - height) / 2;
    EXPECT_RECT((RECT{14, top, 206, top + height}), ClientRectOf(edit->GetNativeHandle(), window.Handle()));
    // Moved with its view.
    edit->SetBounds(RECT{20, 60, 220, 90}, false);
    EXPECT_RECT((RECT{24, top + 10, 216, top + 10 + height}), ClientRectOf(edit->GetNativeHandle(), window.Handle()));
}

TEST_F(EditFieldTest, InAPerPixelLayeredWindowTheFieldIsOpaqueTextAndAll)
{
    host.SetPerPixelLayered(true);
    ASSERT_TRUE(host.IsPerPixelLayered());
    edit->SetViewText(L"WWWW");
    ASSERT_TRUE(OpenField(edit));
    const RECT field = ClientRectOf(edit->GetNativeHandle(), window.Handle());
    DibCanvas canvas(300, 200, 0);
    host.Paint(canvas.Dc(), RECT{0, 0, 300, 200});
    int dark = 0;
    for (int y = field.top; y < field.bottom; ++y) {
        for (int x = field.left; x < field.right; ++x) {
            ASSERT_EQ(0xFFu, canvas.Pixel(x, y) >> 24) << x << "," << y;
            dark += (canvas.Pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
        }
    }
    // The black text is there, and opaque.
    EXPECT_LT(0, dark);
}

TEST_F(EditFieldTest, PrintingTheWindowWithTheFieldGivesTheDcBackAsItWas)
{
    edit->SetViewText(L"text");
    ASSERT_TRUE(OpenField(edit));
    DibCanvas canvas(300, 200, 0);
    ::SendMessageW(window.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()),
                   PRF_CLIENT | PRF_CHILDREN);
    HRGN clip = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(0, ::GetClipRgn(canvas.Dc(), clip));
    ::DeleteObject(clip);
    POINT origin = {-1, -1};
    ::GetWindowOrgEx(canvas.Dc(), &origin);
    EXPECT_EQ(0, origin.x);
    EXPECT_EQ(0, origin.y);
}

TEST_F(EditFieldTest, ATranslucentFieldBackgroundIsOneCachedBrush)
{
    edit->SetNativeBkColor(0x80FFFFFF);
    ASSERT_TRUE(OpenField(edit));
    const HWND field = edit->GetNativeHandle();
    DibCanvas canvas(300, 200, 0);
    const LRESULT first = ::SendMessageW(field, kReflectedColorEdit, reinterpret_cast<WPARAM>(canvas.Dc()),
                                         reinterpret_cast<LPARAM>(field));
    ASSERT_NE(0, first);
    for (int i = 0; i < 20; ++i) {
        ::InvalidateRect(field, nullptr, TRUE);
        ::UpdateWindow(field);
    }
    EXPECT_EQ(first, ::SendMessageW(field, kReflectedColorEdit, reinterpret_cast<WPARAM>(canvas.Dc()),
                                    reinterpret_cast<LPARAM>(field)));
    // The system colours answer no brush of the field's own.
    edit->SetNativeBkColor(0xFFFFFFFF);
    EXPECT_EQ(0, ::SendMessageW(field, kReflectedColorEdit, reinterpret_cast<WPARAM>(canvas.Dc()),
                                reinterpret_cast<LPARAM>(field)));
}

} // namespace
