// The panel's shell resources as the executable carries them: menu 130 and icon 128 through
// panel_shell_resource, beside the skin archive through panel_skin_resource.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/MenuHandle.h"
#include "app/shell/TrayIds.h"
#include "framework/core/OwnedHandle.h"

namespace {

// Labels longer than 63 characters come back cut short, since the buffer holds 64 characters with
// the terminator.
std::wstring ItemText(HMENU menu, int position)
{
    wchar_t text[64] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
    return text;
}

#pragma pack(push, 2)
// One image of an icon group resource, as the resource compiler stores it.
struct GroupIconEntry {
    // With 2-byte packing each entry is 14 bytes, so the entries lie one after another right after
    // the group's 6-byte header, as they are stored.
    uint8_t width;
    uint8_t height;
    uint8_t colours;
    uint8_t reserved;
    uint16_t planes;
    uint16_t bitCount;
    // The size in bytes of that image's data; id names the RT_ICON resource that holds the image.
    uint32_t bytes;
    uint16_t id;
};
#pragma pack(pop)

} // namespace

TEST(PanelShellResources, Menu130IsOnePopupWithSettingsAndQuit)
{
    const MenuHandle menu(::LoadMenuW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kTrayMenuResource)));
    ASSERT_TRUE(menu);
    // The top bar has exactly one item, the popup labelled SystemTray, and that item's submenu
    // carries the commands.
    ASSERT_EQ(1, ::GetMenuItemCount(menu.get()));
    EXPECT_EQ(L"SystemTray", ItemText(menu.get(), 0));
    const HMENU popup = ::GetSubMenu(menu.get(), 0);
    ASSERT_NE(nullptr, popup);

    struct Item {
        UINT id;
        const wchar_t* text;
    };
    // The ids are written out as numbers and then compared with the tray constants below, so a
    // change on either side fails the test.
    const Item kItems[] = {{32773, L"Settings"}, {32774, L"Quit"}};
    ASSERT_EQ(2, ::GetMenuItemCount(popup));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kItems[i].id, ::GetMenuItemID(popup, i));
        EXPECT_EQ(kItems[i].text, ItemText(popup, i));
    }
    EXPECT_EQ(kTrayCommandSettings, kItems[0].id);
    EXPECT_EQ(kTrayCommandQuit, kItems[1].id);
}

TEST(PanelShellResources, Icon128Carries16And32And48PixelImagesWithAlpha)
{
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(kPanelIconResource), RT_GROUP_ICON);
    ASSERT_NE(nullptr, found);
    // LockResource gives the group's raw bytes: a 6-byte header whose last two bytes are the image
    // count, then one GroupIconEntry per image.
    const auto* group = static_cast<const uint8_t*>(::LockResource(::LoadResource(module, found)));
    ASSERT_NE(nullptr, group);
    // The count is read low byte first, so the bytes 03 00 give 3.
    const uint16_t count = static_cast<uint16_t>(group[4] | (group[5] << 8));
    ASSERT_EQ(3, count);
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(group + 6);
    const int kSizes[] = {16, 32, 48};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kSizes[i]);
        // The entries must come in this order, and a bit count of 32 gives each pixel an alpha
        // channel.
        EXPECT_EQ(kSizes[i], entries[i].width);
        EXPECT_EQ(kSizes[i], entries[i].height);
        EXPECT_EQ(32, entries[i].bitCount);
    }
}

TEST(PanelShellResources, TheSmallIconDrawsItsTileAndBarsOverAnyBackground)
{
    // Asking for 16 by 16 picks the group's own 16-pixel image rather than a larger one scaled
    // down.
    const DIDizozodor::IconHandle icon(static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kPanelIconResource), IMAGE_ICON, 16, 16, 0)));
    ASSERT_TRUE(icon);

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 16;
    // A negative height makes the section top-down, so pixels[y * 16 + x] is column x of row y
    // counted from the top.
    info.bmiHeader.biHeight = -16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const DIDizozodor::GdiObject<HBITMAP> bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(bitmap);
    const DIDizozodor::MemoryDC dc(::CreateCompatibleDC(nullptr));
    const DIDizozodor::SelectedObject selected(dc.get(), bitmap.get());
    // CreateDIBSection filled in bits; each pixel reads as 0x00RRGGBB, with blue in the low byte.
    auto* pixels = static_cast<uint32_t*>(bits);

    // A light and a dark taskbar.
    for (uint32_t background : {0xF3F3F3u, 0x202020u}) {
        SCOPED_TRACE(background);
        // Each pass first fills the whole bitmap with the background, so the icon's transparent
        // pixels show it.
        for (int i = 0; i < 16 * 16; ++i)
            pixels[i] = background;
        ASSERT_TRUE(::DrawIconEx(dc.get(), 0, 0, icon.get(), 16, 16, 0, nullptr, DI_NORMAL));
        ::GdiFlush();
        // A shift of 16 reads red and a shift of 0 reads blue.
        const auto channel = [&](int x, int y, int shift) {
            return static_cast<int>((pixels[y * 16 + x] >> shift) & 0xFF);
        };
        // The grey backgrounds have equal channels, so blue stands for red as well: 0xF3F3F3 gives
        // 0xF3.
        const int back = static_cast<int>(background & 0xFF);

        // The rounded corner lets the taskbar through.
        EXPECT_NEAR(back, channel(0, 0, 16), 8);
        EXPECT_NEAR(back, channel(0, 0, 0), 8);
        // The tile above the bars is the dark pane colour.
        EXPECT_LT(channel(8, 1, 16), 0x20);
        EXPECT_LT(channel(8, 1, 0), 0x60);
        // The tallest bar is the accent blue.
        EXPECT_GT(channel(8, 10, 0), 0xB0);
        // Blue must exceed red by more than 0x80, so a pale or grey pixel fails even when its blue
        // is high.
        EXPECT_GT(channel(8, 10, 0) - channel(8, 10, 16), 0x80);
    }
}

TEST(PanelShellResources, TheSkinArchiveLinksIntoTheSameExecutable)
{
    // The skin archive is only checked to be present, as resource 132 of type UIRES in the same
    // module.
    EXPECT_NE(nullptr, ::FindResourceW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(132), L"UIRES"));
}
