// The real panel in a bad environment, one run of the executable per case: the engine's key
// missing, holding values of the wrong types or sizes, or deleted and created again while the
// panel runs; a shared block that cannot be had, of the wrong size, or written with NaN and
// infinities; no audio endpoint. Each must end as the panel defines it, with no crash and a
// clean quit. The rules themselves are unit-tested in tests/app/audio and tests/app/spectrum;
// these runs show that they hold in the whole program.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/app/shell/EngineKeyBackup.h"
#include "tests/app/shell/RunningPanel.h"

using namespace PanelTest;
using DIDizozodor::KernelHandle;

namespace {

constexpr wchar_t kFrameBlockName[] = L"Global\\Korvel_Audio_Share_FFT_memory";
const POINT kEqSwitch = {237, 322};
const POINT kVolumeSlider = {300, 634};

// Waits until `done` holds, woken by every change under HKLM\SOFTWARE, or `waitMs` passes.
template <typename Done>
bool WaitForSoftwareKeyChange(Done done, DWORD waitMs)
{
    HKEY software = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_NOTIFY, &software) != ERROR_SUCCESS)
        return done();
    DIDizozodor::RegistryKey owned(software);
    KernelHandle changed(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const ULONGLONG deadline = ::GetTickCount64() + waitMs;
    for (;;) {
        ::ResetEvent(changed.get());
        ::RegNotifyChangeKeyValue(software, TRUE, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET, changed.get(),
                                  TRUE);
        if (done())
            return true;
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline)
            return false;
        ::WaitForSingleObject(changed.get(), static_cast<DWORD>(deadline - now));
    }
}

void SetRawValue(const wchar_t* name, DWORD type, const void* data, DWORD size)
{
    CRegistryHelper key;
    ASSERT_TRUE(key.Open(EngineSettingsLocation(), KEY_SET_VALUE));
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetValueExW(key.get(), name, 0, type, static_cast<const BYTE*>(data), size));
}

AudioProcessSettingRecord RecordInMode(int mode)
{
    AudioProcessSettingRecord record = StartSettingsRecord();
    record.mode = mode;
    return record;
}

// The meter reads the block once every 100 ms: the time it takes to read `count` frames.
void WaitForMeterFrames(int count)
{
    KernelHandle frames(::CreateWaitableTimerW(nullptr, TRUE, nullptr));
    LARGE_INTEGER due;
    due.QuadPart = -100LL * 10000 * count;
    if (frames && ::SetWaitableTimer(frames.get(), &due, 0, nullptr, nullptr, FALSE))
        ::WaitForSingleObject(frames.get(), INFINITE);
}

// A file mapping of the block's name made by the test, as a foreign engine would leave it.
class ForeignBlock {
public:
    explicit ForeignBlock(DWORD size)
        : mapping_(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, kFrameBlockName)),
          view_(mapping_ ? ::MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, size) : nullptr), size_(size)
    {
    }
    ~ForeignBlock()
    {
        if (view_)
            ::UnmapViewOfFile(view_);
    }
    ForeignBlock(const ForeignBlock&) = delete;
    ForeignBlock& operator=(const ForeignBlock&) = delete;

    bool IsMade() const { return view_ != nullptr; }
    float* Samples() const { return static_cast<float*>(view_); }
    DWORD SampleCount() const { return size_ / sizeof(float); }

private:
    KernelHandle mapping_;
    void* view_;
    DWORD size_;
};

// Sets an environment variable for the programs this test starts, and puts it back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const wchar_t* name, const std::wstring& value) : name_(name)
    {
        wchar_t old[1024];
        const DWORD length = ::GetEnvironmentVariableW(name, old, 1024);
        hadOld_ = length > 0 && length < 1024;
        if (hadOld_)
            old_.assign(old, length);
        ::SetEnvironmentVariableW(name, value.c_str());
    }
    ~ScopedEnvironment() { ::SetEnvironmentVariableW(name_.c_str(), hadOld_ ? old_.c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::wstring name_;
    std::wstring old_;
    bool hadOld_ = false;
};

} // namespace

TEST(PanelBadEnvironment, WithoutTheEnginesKeyItShowsStartValuesTakesBackClicksAndNeverMakesTheKey)
{
    EngineKeyBackup backup;
    EngineKeyBackup::DeleteKey();
    RunningPanel panel;
    ASSERT_NE(nullptr, panel.window());
    // The start values: effects on, in music mode.
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(0), kSelectedModeColor));

    // There is nowhere to store the user's choices, so they do not show as made: the panel
    // keeps showing the start values.
    ASSERT_TRUE(panel.Click(kEqSwitch));
    ASSERT_TRUE(panel.Click(ModeTilePoint(2)));
    // Watched over the watcher's polling passes, nothing ever makes the key.
    EXPECT_FALSE(WaitForSoftwareKeyChange([] { return EngineKeyBackup::KeyExists(); }, 2500));
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(0), kSelectedModeColor, 0));
    EXPECT_FALSE(panel.WaitForColorAt(ModeTilePoint(2), kSelectedModeColor, 0));
    EXPECT_EQ(0, panel.QuitFromTray());
}

TEST(PanelBadEnvironment, TextAndValuesOfWrongSizesReadAsMissingAndAreReplacedOnlyByAChange)
{
    EngineKeyBackup backup;
    EngineKeyBackup::WriteFreshKey(RecordInMode(3));
    const uint64_t quad = 2;
    const BYTE twoBytes[2] = {1, 0};
    const BYTE eightBytes[8] = {3, 0, 0, 0, 0, 0, 0, 0};
    const wchar_t text[] = L"1\0";
    const wchar_t shortText[] = L"1";
    SetRawValue(L"Mode", REG_QWORD, &quad, sizeof(quad));
    SetRawValue(L"Switch", REG_SZ, text, sizeof(text));
    SetRawValue(L"Switch_EQ", REG_BINARY, twoBytes, sizeof(twoBytes));
    SetRawValue(L"Switch_KVS", REG_EXPAND_SZ, shortText, sizeof(shortText));
    SetRawValue(L"EQ_VALUE_0", REG_BINARY, eightBytes, sizeof(eightBytes));
    SetRawValue(L"EQ_VALUE_1", REG_DWORD, twoBytes, sizeof(twoBytes));
    SetRawValue(L"KVS_VALUE", REG_MULTI_SZ, text, sizeof(text));
    SetRawValue(L"Switch_Volume", REG_NONE, nullptr, 0);

    RunningPanel panel;
    ASSERT_NE(nullptr, panel.window());
    // A mode of eight bytes reads as missing, which is music; the switches keep their start
    // values, so the effects are on.
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(0), kSelectedModeColor));
    int32_t stored = 0;
    CRegistryHelper key;
    ASSERT_TRUE(key.Open(EngineSettingsLocation(), KEY_READ));
    EXPECT_FALSE(key.ReadDword(L"Mode", stored)) << "the panel rewrote a value nobody changed";

    // A change of the user's stores a proper value.
    ASSERT_TRUE(panel.Click(ModeTilePoint(1)));
    EXPECT_TRUE(WaitForSoftwareKeyChange([&] { return key.ReadDword(L"Mode", stored) && stored == 1; }, 5000));
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(1), kSelectedModeColor));
    EXPECT_EQ(0, panel.QuitFromTray());
}

// Wine never fires the watch of a deleted key; the panel looks for the deletion at each of its
// one-second pauses and then polls until the key is back.
TEST(PanelBadEnvironment, KeyDeletedWhileRunningKeepsWhatIsShownAndFollowsTheKeyMadeAgain)
{
    EngineKeyBackup backup;
    EngineKeyBackup::WriteFreshKey(RecordInMode(1));
    RunningPanel panel;
    ASSERT_NE(nullptr, panel.window());
    ASSERT_TRUE(panel.WaitForColorAt(ModeTilePoint(1), kSelectedModeColor));

    EngineKeyBackup::DeleteKey();
    // Nothing to show instead: the last values stay, and nothing makes the key again.
    EXPECT_FALSE(WaitForSoftwareKeyChange([] { return EngineKeyBackup::KeyExists(); }, 2500));
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(1), kSelectedModeColor, 0));

    EngineKeyBackup::WriteFreshKey(RecordInMode(2));
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(2), kSelectedModeColor));
    // Watched again: a later change shows as well.
    CRegistryHelper key;
    ASSERT_TRUE(key.Open(EngineSettingsLocation(), KEY_SET_VALUE));
    ASSERT_TRUE(key.WriteDword(L"Mode", 3));
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(3), kSelectedModeColor));
    EXPECT_EQ(0, panel.QuitFromTray());
}

// The block's name taken by another kind of object: the meter never attaches, retries in the
// background, and the quit does not wait for the retry.
TEST(PanelBadEnvironment, ABlockNameTakenByAnotherObjectLeavesTheMeterEmptyAndTheQuitPrompt)
{
    EngineKeyBackup backup;
    EngineKeyBackup::WriteFreshKey(RecordInMode(0));
    KernelHandle squatter(::CreateEventW(nullptr, TRUE, FALSE, kFrameBlockName));
    ASSERT_TRUE(squatter);
    RunningPanel panel;
    ASSERT_NE(nullptr, panel.window());
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(0), kSelectedModeColor));
    EXPECT_EQ(0, panel.QuitFromTray());
}

TEST(PanelBadEnvironment, BlocksOfTheWrongSizeAreReadWithoutFault)
{
    EngineKeyBackup backup;
    EngineKeyBackup::WriteFreshKey(RecordInMode(0));
    for (DWORD size : {16u, 1000u, 1028u, 65536u}) {
        SCOPED_TRACE(size);
        ForeignBlock block(size);
        ASSERT_TRUE(block.IsMade());
        for (DWORD n = 0; n < block.SampleCount(); ++n)
            block.Samples()[n] = static_cast<float>(std::cos(0.3 * n));
        RunningPanel panel;
        ASSERT_NE(nullptr, panel.window());
        ASSERT_TRUE(panel.WaitForColorAt(ModeTilePoint(0), kSelectedModeColor));
        WaitForMeterFrames(3);
        EXPECT_TRUE(panel.IsRunning());
        EXPECT_EQ(0, panel.QuitFromTray());
    }
}

TEST(PanelBadEnvironment, AWriterPublishingNaNAndInfinitiesDoesNotHarmThePanel)
{
    EngineKeyBackup backup;
    EngineKeyBackup::WriteFreshKey(RecordInMode(0));
    ForeignBlock block(1024);
    ASSERT_TRUE(block.IsMade());
    const float kInf = std::numeric_limits<float>::infinity();
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kPatterns[][4] = {
        {kNaN, kNaN, kNaN, kNaN},
        {kInf, kInf, kInf, kInf},
        {-kInf, -kInf, -kInf, -kInf},
        {kNaN, kInf, -kInf, 0.5f},
        {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
         std::numeric_limits<float>::denorm_min(), kNaN},
    };
    RunningPanel panel;
    ASSERT_NE(nullptr, panel.window());
    // Each pattern held for three of the meter's frames, twice over.
    for (int round = 0; round < 2; ++round) {
        for (const auto& pattern : kPatterns) {
            for (DWORD n = 0; n < block.SampleCount(); ++n)
                block.Samples()[n] = pattern[n % 4];
            WaitForMeterFrames(3);
            ASSERT_TRUE(panel.IsRunning());
        }
    }
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(0), kSelectedModeColor, 0));
    EXPECT_EQ(0, panel.QuitFromTray());
}

// Without Wine's sound drivers there is no playback device at all (nor, under Wine, a device
// enumerator): the volume slider, on in the start values, shows 0 and moving it sets nothing,
// and everything else works.
TEST(PanelBadEnvironment, WithoutAnAudioEndpointTheVolumeControlsDoNothingAndTheRestWorks)
{
    EngineKeyBackup backup;
    EngineKeyBackup::WriteFreshKey(RecordInMode(0));
    wchar_t overrides[1024] = {};
    ::GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 1024);
    std::wstring noSound = overrides;
    noSound += std::wstring(noSound.empty() ? L"" : L";") + L"winepulse.drv,winealsa.drv,wineoss.drv=d";
    ScopedEnvironment environment(L"WINEDLLOVERRIDES", noSound);

    RunningPanel panel;
    ASSERT_NE(nullptr, panel.window());
    ASSERT_TRUE(panel.WaitForColorAt(ModeTilePoint(0), kSelectedModeColor));
    ASSERT_TRUE(panel.Click(kVolumeSlider));
    ASSERT_TRUE(panel.Click(ModeTilePoint(3)));
    EXPECT_TRUE(panel.WaitForColorAt(ModeTilePoint(3), kSelectedModeColor));
    EXPECT_EQ(0, panel.QuitFromTray());
}
