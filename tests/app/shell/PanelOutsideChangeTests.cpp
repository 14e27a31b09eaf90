// A change that other software makes to the engine's values or to the posture shows on the
// panel's screen at the first report of it: the window's pixels, read back after that one
// message, equal those of a panel opened afresh on what is now stored.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/shell/PanelMessages.h"
#include "tests/app/shell/PanelPixels.h"
#include "tests/app/shell/PanelTestWindow.h"

using namespace DIDizozodor;

namespace {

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
