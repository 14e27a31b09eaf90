// A layout file becomes a painted window: the fixture panel, which uses every tag the
// builder knows, is built from a skin folder, an archive on disk and the archive carried in
// memory, attached to a real window under the display, painted, and read back pixel by pixel
// together with the places of its named views.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ModuleContext.h"
#include "framework/views/BaseView.h"
#include "framework/views/TabLayout.h"
#include "framework/views/TileLayout.h"
#include "framework/views/ViewHost.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/resources/SkinSettings.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using RenderTest::SkinSettingsScope;

namespace {

struct NamedPlace {
    const wchar_t* name;
    RECT bounds;
};

// Where the panel's views lie in its 240 x 160 client area.
const NamedPlace kPlaces[] = {
    {L"root", {0, 0, 240, 160}},
    {L"logo", {0, 0, 24, 24}},
    {L"caption_rest", {24, 0, 240, 24}},
    {L"tiles", {0, 24, 120, 160}},
    // Two columns of 50 x 40 cells, 10 apart, rows 6 apart, inside a 5-pixel inset.
    {L"tile_1", {5, 29, 55, 69}},
    {L"tile_3", {5, 75, 55, 115}},
    // Its bottom padding of 5 is taken off twice.
    {L"tile_4", {65, 75, 115, 105}},
    {L"tabs", {120, 24, 240, 84}},
    {L"page_1", {120, 24, 240, 84}},
    {L"page_1_inner", {130, 34, 230, 74}},
    {L"child", {120, 84, 240, 140}},
    {L"from_child", {120, 84, 240, 140}},
    {L"part", {120, 140, 240, 160}},
};

struct KeyPixel {
    const char* what;
    int x, y;
    uint32_t rgb;
};

const KeyPixel kPixels[] = {
    {"the logo image", 12, 12, 0xF08020},
    {"the caption's class default", 100, 12, 0x204060},
    {"the first tile", 30, 45, 0xFF0000},
    {"the hole of the hidden second tile", 90, 45, 0xFFFFFF},
    {"the third tile", 30, 95, 0x0000FF},
    {"the fourth tile", 90, 90, 0xFFFF00},
    {"below the fourth tile's padding", 90, 110, 0xFFFFFF},
    {"the selected page's inset", 125, 30, 0x00FFFF},
    {"inside the selected page", 180, 50, 0x800000},
    {"the child layout's content", 180, 110, 0x008080},
    {"the included part's image", 180, 150, 0x8030C0},
};

} // namespace

TEST(LayoutWindow, APanelFromEveryPlaceASkinCanBeIsPaintedAsLaidDown)
{
    InstallImageDecoder();
    for (const RenderTest::SkinPlace& place : RenderTest::LayoutPlaces(true)) {
        SCOPED_TRACE(place.what);
        SkinSettingsScope skin;
        place.use(skin);
        ViewHost host;
        HostTestWindow window{host};
        ASSERT_NE(nullptr, window.Create(60, 60, 100, 100));
        host.AttachWindow(window.Handle());

        XMLLayoutBuilder builder;
        std::unique_ptr<BaseView> root = builder.LoadLayout(L"panel.xml", nullptr, &host);
        ASSERT_NE(nullptr, root) << builder.Document().LastErrorMessage();
        EXPECT_STREQ(L"Panel", ViewHost::LanguageString(5));
        const SIZE size = host.StartSize();
        ASSERT_EQ(240, size.cx);
        ASSERT_EQ(160, size.cy);
        EXPECT_EQ(24, host.CaptionInsets().bottom);
        ::SetWindowPos(window.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(host.AttachRoot(std::move(root)));
        ::InvalidateRect(window.Handle(), nullptr, FALSE);
        ::UpdateWindow(window.Handle());

        for (const NamedPlace& named : kPlaces) {
            SCOPED_TRACE(testing::Message() << std::string(named.name, named.name + wcslen(named.name)));
            BaseView* view = host.FindViewByName(named.name);
            ASSERT_NE(nullptr, view);
            const RECT& bounds = view->GetBounds();
            EXPECT_TRUE(::EqualRect(&named.bounds, &bounds))
                << bounds.left << "," << bounds.top << "," << bounds.right << "," << bounds.bottom;
        }
        EXPECT_FALSE(host.FindViewByName(L"tile_2")->IsShown());
        EXPECT_FALSE(host.FindViewByName(L"page_0")->IsShown());
        EXPECT_EQ(1, static_cast<TabLayout*>(host.FindViewByName(L"tabs"))->GetCurrentIndex());
        EXPECT_EQ(2, static_cast<TileLayout*>(host.FindViewByName(L"tiles"))->RowCount());

        RenderTest::DibCanvas canvas(size.cx, size.cy, 0xFF000000);
        ::SendMessageW(window.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
        for (const KeyPixel& pixel : kPixels) {
            SCOPED_TRACE(pixel.what);
            EXPECT_EQ(pixel.rgb, canvas.Pixel(pixel.x, pixel.y) & 0xFFFFFF) << std::hex << canvas.Pixel(pixel.x, pixel.y);
        }
    }
}
