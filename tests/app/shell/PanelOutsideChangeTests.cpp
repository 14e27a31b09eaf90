// A change that other software makes to the engine's values or to the posture shows on the
// panel's screen at the first report of it: the window's pixels, read back after that one
// message, equal those of a panel opened afresh on what is now stored.

#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/PanelMessages.h"
#include "tests/app/shell/PanelPixels.h"
#include "tests/app/shell/PanelTestWindow.h"
#include "tests/app/views/MeterPixels.h"

using namespace DIDizozodor;

namespace {

// Pixels where `picture` is opaque that the screen does not show in its colour at `place`; -1
// when the picture has no opaque pixel or does not fit there. Where the picture lets the
// background through, what shows depends on what is behind and is not compared.
int OpaquePixelsNotShown(const MeterTest::PixelCanvas& screen, const RECT& place, const ImageEntry& picture)
{
    if (picture.width != place.right - place.left || picture.height != place.bottom - place.top)
        return -1;
    int opaque = 0;
    int differing = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t pixel = picture.bits[y * picture.width + x];
            if ((pixel >> 24) != 0xFF)
                continue;
            ++opaque;
            if ((screen.At(place.left + x, place.top + y) & 0xFFFFFF) != (pixel & 0xFFFFFF))
                ++differing;
        }
    }
    return opaque > 0 ? differing : -1;
}

class PanelOutsideChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ViewHost::SetModuleInstance(::GetModuleHandleW(nullptr));
        settings_.Create();
        posture_.Create();
        posture_.SetDword(L"Mode", 3);
        // A pointer over a control would paint it hot in one window and not in the other.
        ::SetCursorPos(1900, 1060);
    }

    // What a panel opened now on the stored values shows.
    std::unique_ptr<PanelPixels> FreshPanelPixels()
    {
        PanelTestWindow fresh(settings_, posture_);
        if (!fresh.CreateNative(nullptr, L"", kHiddenPanelStyle, WS_EX_WINDOWEDGE, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT))
            return nullptr;
        PumpPending();
        ShowAt(fresh.Handle(), 40, 40);
        auto pixels = std::make_unique<PanelPixels>(fresh);
        ::SendMessageW(fresh.Handle(), WM_CLOSE, 0, 0);
        PumpPending();
        return pixels;
    }

    TestRegistryKey settings_{L"PanelOutsideChangeSettings"};
    TestRegistryKey posture_{L"PanelOutsideChangePosture"};
};

} // namespace

TEST_F(PanelOutsideChangeTest, EachValueAndThePostureShowOnScreenAtTheirFirstReport)
{
    struct Case {
        const wchar_t* value; // an engine value, or nullptr for the posture
        int32_t written;
    };
    // In an order where each change is visible: sections before the switches that grey them.
    std::vector<Case> cases;
    for (int band = 0; band < kEqBandCount; ++band)
        cases.push_back({SettingValueName(4 + band), band % 2 ? 6 : -6});
    const Case kRest[] = {
        {L"KVS_VALUE", 65},
        {L"Mode", 2},
        {L"Switch_KVS", 0},
        {L"Mode", 0},
        {L"Switch_Volume", 0},
        {L"Switch_EQ", 0},
        {L"Switch", 0},
        {nullptr, 0},
        {nullptr, 1},
        {nullptr, 5},
        {nullptr, 4},
    };
    cases.insert(cases.end(), std::begin(kRest), std::end(kRest));

    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(OpenPanel(window, settings_, EverythingOnRecord()));
    ShowAt(window.Handle(), 20, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.value ? c.value : L"posture") << " = " << c.written);
        PumpPending();
        const PanelPixels before(window);
        UINT report = kMsgSettingsChanged;
        if (c.value) {
            ASSERT_TRUE(AddDwordFromOtherProcess(settings_.Path(), c.value, c.written));
        } else {
            report = kMsgPostureChanged;
            ASSERT_TRUE(AddDwordFromOtherProcess(posture_.Path(), L"Mode", c.written));
        }
        ASSERT_EQ(1, PumpUntilHandled(window.Handle(), report)) << "no report came";
        const PanelPixels after(window);

        POINT first = {};
        EXPECT_GT(after.DifferencesFrom(before, first), 0) << "nothing changed on screen";
        const std::unique_ptr<PanelPixels> fresh = FreshPanelPixels();
        ASSERT_TRUE(fresh);
        const int differences = after.DifferencesFrom(*fresh, first);
        EXPECT_EQ(0, differences) << "differs from a fresh panel, first at (" << first.x << ", " << first.y << ")";
    }
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// Each posture id shows its own picture in its own place and the three others their plain
// pictures. The ids go laptop 1, tablet 2, stand 3, tent 4, while the layout's places go laptop,
// stand, tablet, tent. The maker's software may keep the id as four bytes of REG_BINARY.
TEST_F(PanelOutsideChangeTest, EachPostureShowsItsPicture)
{
    struct Case {
        int32_t id;
        DWORD type;
        const wchar_t* posture;
    };
    const Case kCases[] = {
        {1, REG_DWORD, L"laptop"}, {2, REG_DWORD, L"tablet"}, {3, REG_DWORD, L"stand"}, {4, REG_DWORD, L"tent"},
        {1, REG_BINARY, L"laptop"}, {2, REG_BINARY, L"tablet"}, {3, REG_BINARY, L"stand"}, {4, REG_BINARY, L"tent"},
    };
    const wchar_t* const kPostures[] = {L"laptop", L"stand", L"tablet", L"tent"};

    posture_.SetDword(L"Mode", 0);
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(OpenPanel(window, settings_, EverythingOnRecord()));
    ShowAt(window.Handle(), 20, 20);
    BaseView* group = window.Host().FindViewByName(L"verticallayout_tarsa_mode");
    ASSERT_NE(nullptr, group);
    ASSERT_FALSE(group->IsShown());
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.id << (c.type == REG_BINARY ? " as REG_BINARY" : " as REG_DWORD"));
        PumpPending();
        posture_.SetRaw(L"Mode", c.type, &c.id, sizeof(c.id));
        ASSERT_EQ(1, PumpUntilHandled(window.Handle(), kMsgPostureChanged)) << "no report came";
        EXPECT_TRUE(group->IsShown());

        RECT client = {};
        ::GetClientRect(window.Handle(), &client);
        ::UpdateWindow(window.Handle());
        MeterTest::PixelCanvas screen(client.right, client.bottom, 0);
        ASSERT_TRUE(screen.IsValid() && MeterTest::ReadWindowPixels(window.Handle(), screen));
        ::GdiFlush();
        for (const wchar_t* posture : kPostures) {
            SCOPED_TRACE(::testing::PrintToString(std::wstring(posture)));
            const bool chosen = std::wcscmp(posture, c.posture) == 0;
            OptionView* option = Option(window, (std::wstring(L"option_tarsa_") + posture).c_str());
            ASSERT_NE(nullptr, option);
            EXPECT_EQ(chosen, option->QuerySelected());
            const std::wstring name = std::wstring(posture) + (chosen ? L"-opened.png" : L"-closed.png");
            const ImageEntry* picture = window.Host().ImageByNameOrLoad(name.c_str());
            ASSERT_NE(nullptr, picture);
            EXPECT_EQ(0, OpaquePixelsNotShown(screen, option->GetBounds(), *picture));
        }
    }
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}
