// A user's drag of an equaliser slider, made with the X server's own pointer: every step of
// the drag is written to the engine's key at once, and the demo engine, which follows that
// key, plays louder in the band, so that the panel's meter lights more cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/PanelMessages.h"
#include "support/app/ChildProcess.h"
#include "support/views/RealPointer.h"
#include "tests/app/shell/PanelTestWindow.h"
#include "tests/app/views/MeterPixels.h"

using namespace DIDizozodor;

namespace {

// The sixth band is centred on 1 kHz, the engine's default tone.
constexpr int kDraggedBand = 5;

// The demo engine playing the tone and following the test's key.
KernelHandle StartDemoEngine(const std::wstring& settingsPath)
{
    return StartProcess(SiblingProgram(L"demo_engine.exe") +
                        L" --source sine --seconds 120 --apply-settings --settings-key \"HKLM\\" + settingsPath + L"\"");
}

// Pixels of the meter's chart in its lit colour, the frame included (it never changes).
int LitMeterPixels(HWND chart)
{
    RECT client = {};
    ::GetClientRect(chart, &client);
    MeterTest::PixelCanvas canvas(client.right, client.bottom, 0);
    ::UpdateWindow(chart);
    if (!canvas.IsValid() || !MeterTest::ReadWindowPixels(chart, canvas))
        return -1;
    int lit = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x)
            lit += (canvas.At(x, y) & 0xFFFFFF) == (MeterScale::kLitColor & 0xFFFFFF) ? 1 : 0;
    }
    return lit;
}

// The most lit pixels the meter shows over its next thirty repaints (or five seconds): a tone's
// frames light a cell more or less as the frame falls on its waves.
int MostLitMeterPixels(HWND chart)
{
    int most = -1;
    int samples = 0;
    PumpUntil([&] {
        most = std::max(most, LitMeterPixels(chart));
        return ++samples >= 30;
    });
    return most;
}

class PanelEqualiserDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ViewHost::SetModuleInstance(::GetModuleHandleW(nullptr));
        settings_.Create();
        posture_.Create();
        posture_.SetDword(L"Mode", 1);
    }

    TestRegistryKey settings_{L"PanelEqualiserDragSettings"};
    TestRegistryKey posture_{L"PanelEqualiserDragPosture"};
};

} // namespace

TEST_F(PanelEqualiserDragTest, EveryStepOfARealDragIsWrittenAndTheMeterFollows)
{
    if (!HostTest::RealPointer::UsesXdotool())
        GTEST_SKIP() << "real pointer input is driven through xdotool under Wine";
    AudioProcessSettingRecord record = EverythingOnRecord();
    record.eqGains[kDraggedBand] = -6;
    WriteSettings(settings_, record);
    const ChildProcessScope engine(StartDemoEngine(settings_.Path()));
    ASSERT_TRUE(engine.IsRunning());

    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(OpenPanel(window, settings_, record));
    ::SetWindowPos(window.Handle(), HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(window.Handle());
    PumpPending();
    BaseView* meter = window.Host().FindViewByName(L"spectrum_music");
    ASSERT_NE(nullptr, meter);
    const HWND chart = meter->GetNativeHandle();
    ASSERT_NE(nullptr, chart);
    ASSERT_TRUE(PumpUntil([&] { return LitMeterPixels(chart) > 0; }));
    const int quietLit = MostLitMeterPixels(chart);

    SliderView* slider = Slider(window, EqSliderName(kDraggedBand));
    ASSERT_NE(nullptr, slider);
    const RECT thumb = slider->GetThumbRect();
    POINT at = {(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    ::ClientToScreen(window.Handle(), &at);
    const RECT track = slider->GetBounds();
    // One value's worth of track per step, from the bottom end to the top.
    constexpr int kSteps = 12;
    const int stepPixels = (track.bottom - track.top - slider->GetThumbSize().cy) / kSteps;

    const wchar_t* const band = SettingValueName(4 + kDraggedBand);
    std::vector<int32_t> written = {-6};
    HostTest::RealPointer pointer;
    ASSERT_TRUE(pointer.MoveTo(at).Press().Send());
    for (int step = 1; step <= kSteps; ++step) {
        at.y -= stepPixels;
        ASSERT_TRUE(pointer.MoveTo(at).Send()) << step;
        int32_t stored = written.back();
        const bool changed =
            PumpUntil([&] { return settings_.ReadDword(band, stored) && stored != written.back(); });
        EXPECT_TRUE(changed) << "step " << step << " wrote nothing";
        if (changed)
            written.push_back(stored);
    }
    ASSERT_TRUE(pointer.Release().Send());
    PumpUntil([&] { return ::GetCapture() == nullptr; });

    // Each step wrote a value of its own, upwards, to the top.
    const std::vector<int32_t> expected = {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(expected, written);
    EXPECT_EQ(6, slider->GetValue());

    // 12 dB more at 1 kHz lights about two more cells in the columns about it.
    EXPECT_TRUE(PumpUntil([&] { return LitMeterPixels(chart) > quietLit; }))
        << "the meter did not follow: " << quietLit << " lit pixels before the drag";
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}
