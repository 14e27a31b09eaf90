// The panel's rules on a real main window in the test's process: what each control writes,
// which sections are greyed when, and how changes made elsewhere reach the controls. User
// changes go through the views' own notifications; changes from elsewhere through the real
// watchers of test keys.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../audio/FakeCoreAudio.h"
#include "../audio/TestRegistryKey.h"
#include "app/audio/AudioSettingsRegistry.h"
#include "app/shell/KorvelAudioSettingFrameWnd.h"
#include "app/shell/PanelMessages.h"
#include "framework/views/Notification.h"
#include "framework/views/OptionView.h"
#include "framework/views/SliderView.h"
#include "framework/views/ViewNames.h"
#include "support/views/RealPointer.h"
#include "tests/app/shell/PanelTestWindow.h"

using namespace DIDizozodor;

namespace {

// Every value of a key by name: its type and bytes.
using KeyContents = std::map<std::wstring, std::pair<DWORD, std::vector<BYTE>>>;

// Enumerates the key's values by index until RegEnumValueW stops answering with success, which
// happens past the last value. A key that cannot be opened, such as one deleted by the test, gives
// an empty map, so a gone key compares equal to an empty one.
KeyContents ReadWholeKey(const TestRegistryKey& key)
{
    KeyContents contents;
    CRegistryHelper open;
    if (!open.Open(key.Location(), KEY_READ))
        return contents;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        // The size is in characters. RegEnumValueW sets it to the name's length without the
        // terminator, which is why the name is built from that length.
        DWORD nameLength = 256;
        BYTE data[512];
        DWORD size = sizeof(data);
        DWORD type = 0;
        if (::RegEnumValueW(open.get(), index, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS)
            break;
        // Keyed by name, so two reads compare equal whatever order the registry enumerates in.
        contents[std::wstring(name, nameLength)] = {type, std::vector<BYTE>(data, data + size)};
    }
    return contents;
}

// Takes the contents by copy and adds or replaces one REG_DWORD in memory byte order, as a write
// of that int32 stores it. For example, -6 becomes FA FF FF FF on a little-endian machine. This is
// the whole key expected after a control writes only that value.
KeyContents WithDword(KeyContents contents, const wchar_t* name, int32_t value)
{
    std::vector<BYTE> bytes(sizeof(value));
    std::memcpy(bytes.data(), &value, sizeof(value));
    contents[name] = {REG_DWORD, bytes};
    return contents;
}

// The mode options in the order of the Mode value the cases below expect them to write: music 0,
// game 2, voice 3. Movie is the mode selected on the record the tests open with.
const wchar_t* const kModeOptions[] = {L"option_music", L"option_movie", L"option_game", L"option_voice"};
const wchar_t* const kSectionOptions[] = {L"option_eq", L"option_volume", L"option_virtual_surround"};

// Where a slider cleared to 0 shows: the surround amount starts at 1.
int32_t Lowest(const SliderView* slider)
{
    // For example, an EQ slider whose minimum is -6 shows 0, and a surround slider whose minimum
    // is 1 shows 1.
    return slider->GetMinValue() > 0 ? slider->GetMinValue() : 0;
}

class MainWindowBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process's own module handle, given to the view host before any panel window is built
        // in a test.
        ViewHost::SetModuleInstance(::GetModuleHandleW(nullptr));
        // Both keys are made afresh for each test. Posture Mode 3 is the value under which the
        // posture group is shown; 0 and 5 hide it in the test further down.
        settings_.Create();
        posture_.Create();
        posture_.SetDword(L"Mode", 3);
    }

    // Opens the panel on `record` and handles the sources' first reports.
    bool Open(PanelTestWindow& window, const AudioProcessSettingRecord& record)
    {
        // Always opens on the settings key, so that key is the one every test reads back.
        return OpenPanel(window, settings_, record);
    }

    // As a slider does when the user moves it.
    static void MoveSlider(KorvelAudioSettingFrameWnd& window, SliderView* slider, int32_t value)
    {
        // The notification goes straight to the window, not through the message queue. Whatever
        // the slider's change writes is therefore in the key when this returns, and callers read
        // it without pumping.
        slider->SetValue(value);
        Notification notification;
        notification.Kind = UIString(L"valuechanged");
        notification.Source = slider;
        window.OnNotification(notification);
    }

    // Fixed names, so a key left by a run that ended early is removed by the constructor on the
    // next run.
    TestRegistryKey settings_{L"MainWindowBehaviourSettings"};
    TestRegistryKey posture_{L"MainWindowBehaviourPosture"};
};

} // namespace

// Flipping an option on the all-on record turns a selected section off, which writes 0. An
// unselected mode is selected instead, which writes its Mode value.
TEST_F(MainWindowBehaviourTest, EachControlWritesOnlyItsValue)
{
    const struct {
        const wchar_t* view;
        bool isSlider;
        int32_t sliderValue; // for sliders; options are flipped
        int field;
        int32_t written;
    } cases[] = {
        {L"option_switch", false, 0, 0, 0},
        {L"option_music", false, 0, 1, 0},
        {L"option_game", false, 0, 1, 2},
        {L"option_voice", false, 0, 1, 3},
        {L"option_eq", false, 0, 2, 0},
        {L"option_virtual_surround", false, 0, 3, 0},
        {L"option_volume", false, 0, 15, 0},
        {L"slider_eq_1", true, 6, 4, 6},
        {L"slider_eq_10", true, -6, 13, -6},
        {L"slider_virtual_surround", true, 70, 14, 70},
    };
    // A fresh window for each case, so one case's change never shows in the next.
    for (const auto& c : cases) {
        PanelTestWindow window(settings_, posture_);
        ASSERT_TRUE(Open(window, EverythingOnRecord())) << c.view;
        const KeyContents before = ReadWholeKey(settings_);
        // The record fills every field, so any value a control writes that it should not would
        // show in the comparison below.
        ASSERT_EQ(static_cast<size_t>(kSettingFieldCount), before.size());
        if (c.isSlider) {
            SliderView* slider = Slider(window, c.view);
            ASSERT_NE(nullptr, slider) << c.view;
            MoveSlider(window, slider, c.sliderValue);
        } else {
            OptionView* option = Option(window, c.view);
            ASSERT_NE(nullptr, option) << c.view;
            // The option's change is left queued, so it is handled before the key is read.
            option->SetSelected(!option->QuerySelected(), true);
            PumpPending();
        }
        // Fields 4 to 13 are the ten EQ bands. For example, slider_eq_10 is band 9 and field 13,
        // written with -6.
        EXPECT_EQ(WithDword(before, SettingValueName(c.field), c.written), ReadWholeKey(settings_)) << c.view;
        ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    }
}

// Switching off writes only Switch. The controls show cleared and greyed while the other stored
// values stay, so switching back on restores them from the key.
TEST_F(MainWindowBehaviourTest, MasterSwitchOffGreysAndClearsButKeepsTheStoredValues)
{
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(Open(window, EverythingOnRecord()));
    const KeyContents before = ReadWholeKey(settings_);
    Option(window, L"option_switch")->SetSelected(false, true);
    PumpPending();

    // Only Switch changes. The other values stay as they were, though the controls now show them
    // cleared.
    EXPECT_EQ(WithDword(before, L"Switch", 0), ReadWholeKey(settings_));
    EXPECT_TRUE(Option(window, L"option_switch")->IsEnabledState());
    for (const wchar_t* name : kModeOptions) {
        EXPECT_FALSE(Option(window, name)->QuerySelected()) << name;
        EXPECT_FALSE(Option(window, name)->IsEnabledState()) << name;
    }
    for (const wchar_t* name : kSectionOptions) {
        EXPECT_FALSE(Option(window, name)->QuerySelected()) << name;
        EXPECT_FALSE(Option(window, name)->IsEnabledState()) << name;
    }
    std::vector<std::wstring> sliders = {L"slider_volume", L"slider_virtual_surround"};
    for (int band = 0; band < kEqBandCount; ++band)
        sliders.push_back(EqSliderName(band));
    for (const std::wstring& name : sliders) {
        EXPECT_EQ(Lowest(Slider(window, name)), Slider(window, name)->GetValue()) << name.c_str();
        EXPECT_FALSE(Slider(window, name)->IsEnabledState()) << name.c_str();
    }

    // On again: everything stored comes back.
    Option(window, L"option_switch")->SetSelected(true, true);
    PumpPending();
    EXPECT_EQ(before, ReadWholeKey(settings_));
    EXPECT_TRUE(Option(window, L"option_movie")->QuerySelected());
    for (const wchar_t* name : kSectionOptions)
        EXPECT_TRUE(Option(window, name)->QuerySelected()) << name;
    for (int band = 0; band < kEqBandCount; ++band) {
        // The record's gains are band minus 4: band 0 is -4 and band 9 is 5.
        EXPECT_EQ(band - 4, Slider(window, EqSliderName(band))->GetValue()) << band;
        EXPECT_TRUE(Slider(window, EqSliderName(band))->IsEnabledState()) << band;
    }
    EXPECT_EQ(40, Slider(window, L"slider_virtual_surround")->GetValue());
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// The mode is changed in turn. After each step, surround is enabled and selected only in movie or
// game mode, and the stored KVS_VALUE stays 40 even while the slider shows its lowest.
TEST_F(MainWindowBehaviourTest, SurroundOnlyInMovieAndGameModes)
{
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(Open(window, EverythingOnRecord()));
    const struct {
        const wchar_t* mode;
        bool available;
    } steps[] = {{L"option_music", false}, {L"option_game", true}, {L"option_voice", false}, {L"option_movie", true}};
    for (const auto& step : steps) {
        Option(window, step.mode)->SetSelected(true, true);
        PumpPending();
        OptionView* surround = Option(window, L"option_virtual_surround");
        SliderView* amount = Slider(window, L"slider_virtual_surround");
        EXPECT_EQ(step.available, surround->IsEnabledState()) << step.mode;
        EXPECT_EQ(step.available, surround->QuerySelected()) << step.mode;
        EXPECT_EQ(step.available, amount->IsEnabledState()) << step.mode;
        EXPECT_EQ(step.available ? 40 : Lowest(amount), amount->GetValue()) << step.mode;
        int32_t stored = -1;
        EXPECT_TRUE(settings_.ReadDword(L"KVS_VALUE", stored));
        // Greying the section clears only what the slider shows, never the stored amount.
        EXPECT_EQ(40, stored) << step.mode;
    }
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// Mode 7 matches none of the four options, so none is selected, yet all stay enabled. Surround is
// greyed because the mode is not movie or game.
TEST_F(MainWindowBehaviourTest, StoredModeSevenSelectsNoMode)
{
    AudioProcessSettingRecord record = EverythingOnRecord();
    record.mode = 7;
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(Open(window, record));
    // The panel may first show movie, so the test waits until the stored 7 has been applied.
    ASSERT_TRUE(PumpUntil([&] { return !Option(window, L"option_movie")->QuerySelected(); }));
    for (const wchar_t* name : kModeOptions) {
        EXPECT_FALSE(Option(window, name)->QuerySelected()) << name;
        EXPECT_TRUE(Option(window, name)->IsEnabledState()) << name;
    }
    EXPECT_FALSE(Option(window, L"option_virtual_surround")->IsEnabledState());
    EXPECT_FALSE(Option(window, L"option_virtual_surround")->QuerySelected());
    SliderView* amount = Slider(window, L"slider_virtual_surround");
    EXPECT_EQ(Lowest(amount), amount->GetValue());
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// Each write comes from another process through `reg add`, and reaches the panel only through its
// real watcher. Each check therefore pumps until the control shows it.
TEST_F(MainWindowBehaviourTest, ChangeMadeElsewhereShowsOnThePanel)
{
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(Open(window, EverythingOnRecord()));
    const struct {
        const wchar_t* value;
        int32_t written;
        std::function<bool()> shown;
    } cases[] = {
        {L"EQ_VALUE_4", 5, [&] { return Slider(window, L"slider_eq_5")->GetValue() == 5; }},
        {L"KVS_VALUE", 65, [&] { return Slider(window, L"slider_virtual_surround")->GetValue() == 65; }},
        {L"Mode", 2, [&] { return Option(window, L"option_game")->QuerySelected(); }},
        {L"Switch_EQ", 0,
         [&] {
             return !Option(window, L"option_eq")->QuerySelected() &&
                    !Slider(window, L"slider_eq_1")->IsEnabledState();
         }},
        {L"Switch_KVS", 0, [&] { return !Option(window, L"option_virtual_surround")->QuerySelected(); }},
        {L"Switch_KVS", 1, [&] { return Slider(window, L"slider_virtual_surround")->GetValue() == 65; }},
        {L"Switch_Volume", 0, [&] { return !Slider(window, L"slider_volume")->IsEnabledState(); }},
        {L"Mode", 0, [&] { return !Option(window, L"option_virtual_surround")->IsEnabledState(); }},
        {L"Switch", 0, [&] { return !Option(window, L"option_music")->IsEnabledState(); }},
    };
    // Even bands get -6 and odd bands 6. Band 0 is value name field 4, and so on up to band 9 at
    // field 13.
    for (int band = 0; band < kEqBandCount; ++band) {
        const int32_t gain = band % 2 ? 6 : -6;
        ASSERT_TRUE(AddDwordFromOtherProcess(settings_.Path(), SettingValueName(4 + band), gain)) << band;
        EXPECT_TRUE(PumpUntil([&] { return Slider(window, EqSliderName(band))->GetValue() == gain; })) << band;
    }
    // The order matters. KVS_VALUE 65 is stored before Switch_KVS goes off and on again, so the
    // slider must come back to the stored 65. Mode 0 (music) then greys surround, and Switch 0
    // comes last because it greys every mode.
    for (const auto& c : cases) {
        ASSERT_TRUE(AddDwordFromOtherProcess(settings_.Path(), c.value, c.written)) << c.value;
        EXPECT_TRUE(PumpUntil(c.shown)) << c.value << " " << c.written;
    }
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// A posture value of 0 or 5 hides the group, but the selected posture option stays selected.
// Writing 3 shows the group again.
TEST_F(MainWindowBehaviourTest, UnknownPostureHidesTheGroupAndKeepsTheSelection)
{
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(Open(window, EverythingOnRecord()));
    BaseView* group = window.Host().FindViewByName(L"verticallayout_tarsa_mode");
    // The group's first showing follows the posture watcher's first report, so the test waits for
    // it.
    ASSERT_TRUE(PumpUntil([&] { return group->IsShown(); }));
    for (int32_t posture : {0, 5}) {
        posture_.SetDword(L"Mode", posture);
        EXPECT_TRUE(PumpUntil([&] { return !group->IsShown(); })) << posture;
        EXPECT_TRUE(Option(window, L"option_tarsa_stand")->QuerySelected()) << posture;
        posture_.SetDword(L"Mode", 3);
        EXPECT_TRUE(PumpUntil([&] { return group->IsShown(); })) << posture;
    }
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// EQ is off and music mode has no surround, so both sliders start greyed. Moving either one writes
// nothing.
TEST_F(MainWindowBehaviourTest, GreyedSliderMovedWritesNothing)
{
    AudioProcessSettingRecord record = EverythingOnRecord();
    record.eqOn = 0;
    record.mode = 0; // no surround in music mode
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(Open(window, record));
    for (const wchar_t* name : {L"slider_eq_3", L"slider_virtual_surround"}) {
        SliderView* slider = Slider(window, name);
        ASSERT_FALSE(slider->IsEnabledState()) << name;
        const KeyContents before = ReadWholeKey(settings_);
        MoveSlider(window, slider, 5);
        EXPECT_EQ(before, ReadWholeKey(settings_)) << name;
    }
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// Reselecting the current mode leaves the key exactly as it was.
TEST_F(MainWindowBehaviourTest, SelectingTheSelectedModeWritesNothing)
{
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(Open(window, EverythingOnRecord()));
    const KeyContents before = ReadWholeKey(settings_);
    Option(window, L"option_movie")->SetSelected(true, true);
    PumpPending();
    EXPECT_EQ(before, ReadWholeKey(settings_));
    EXPECT_TRUE(Option(window, L"option_movie")->QuerySelected());
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// Each private message is answered 0 and leaves the window hidden. The value 3 in wParam is
// arbitrary and makes no difference. Only the show message makes the window visible.
TEST_F(MainWindowBehaviourTest, PrivateMessagesAreHandledWithZero)
{
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(Open(window, EverythingOnRecord()));
    ASSERT_FALSE(::IsWindowVisible(window.Handle()));
    for (UINT message : {kMsgSettingsChanged, kMsgEndpointVolumeChanged, kMsgDefaultDeviceChanged, kMsgPostureChanged})
        EXPECT_EQ(0, ::SendMessageW(window.Handle(), message, 3, 0)) << message;
    EXPECT_FALSE(::IsWindowVisible(window.Handle()));
    // What a second instance sends: the hidden panel comes back.
    EXPECT_EQ(0, ::SendMessageW(window.Handle(), kMsgShowExisting, 0, 0));
    EXPECT_TRUE(::IsWindowVisible(window.Handle()));
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// A click through the real input queue rather than through the views' notifications. It is skipped
// where no xdotool pointer is available.
TEST_F(MainWindowBehaviourTest, RealClickOnAControlWritesOnlyItsValue)
{
    if (!HostTest::RealPointer::UsesXdotool())
        GTEST_SKIP() << "real pointer input is driven through xdotool under Wine";
    const struct {
        const wchar_t* view;
        const wchar_t* value;
        int32_t written;
    } cases[] = {
        {L"option_eq", L"Switch_EQ", 0},
        {L"option_game", L"Mode", 2},
        {L"option_switch", L"Switch", 0},
    };
    for (const auto& c : cases) {
        PanelTestWindow window(settings_, posture_);
        ASSERT_TRUE(Open(window, EverythingOnRecord())) << c.view;
        ::SetWindowPos(window.Handle(), HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        ::SetForegroundWindow(window.Handle());
        // The window is placed at 20,20, shown and brought to the front, so the pointer lands on
        // it. The pending messages are handled before the key is read.
        PumpPending();
        const KeyContents before = ReadWholeKey(settings_);
        const RECT bounds = window.Host().FindViewByName(c.view)->GetBounds();
        // The view's bounds are in client coordinates. For example, left 10 and right 50 give x
        // 30, which ClientToScreen then moves by the window's position.
        POINT centre = {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
        ::ClientToScreen(window.Handle(), &centre);
        ASSERT_TRUE(HostTest::RealPointer().MoveTo(centre).Press().Release().Send()) << c.view;
        const KeyContents expected = WithDword(before, c.value, c.written);
        // The click reaches the panel through input messages, so the test pumps until the key
        // matches.
        EXPECT_TRUE(PumpUntil([&] { return ReadWholeKey(settings_) == expected; })) << c.view;
        ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    }
}

// A change that cannot be stored never shows as made: with the key locked against writes by
// its access rules, or gone, each control goes back at once to what the store holds, and the
// key is left as it was.
TEST_F(MainWindowBehaviourTest, AChangeTheKeyRefusesShowsWhatIsStored)
{
    // slider_eq_3 is band 2, so its stored gain is -2, which the check below expects to see back.
    AudioProcessSettingRecord stored = EverythingOnRecord();
    stored.eqGains[2] = -2;
    const struct {
        const wchar_t* view;
        std::function<void(PanelTestWindow&)> change;
        std::function<bool(PanelTestWindow&)> showsStored;
    } changes[] = {
        {L"option_game", [](PanelTestWindow& w) { Option(w, L"option_game")->SetSelected(true, true); },
         [](PanelTestWindow& w) {
             return Option(w, L"option_movie")->QuerySelected() && !Option(w, L"option_game")->QuerySelected();
         }},
        {L"option_eq", [](PanelTestWindow& w) { Option(w, L"option_eq")->SetSelected(false, true); },
         [](PanelTestWindow& w) {
             return Option(w, L"option_eq")->QuerySelected() && Slider(w, L"slider_eq_3")->IsEnabledState();
         }},
        {L"option_switch", [](PanelTestWindow& w) { Option(w, L"option_switch")->SetSelected(false, true); },
         [](PanelTestWindow& w) {
             return Option(w, L"option_switch")->QuerySelected() && Option(w, L"option_movie")->IsEnabledState();
         }},
        {L"slider_eq_3", [](PanelTestWindow& w) { MoveSlider(w, Slider(w, L"slider_eq_3"), 5); },
         [](PanelTestWindow& w) { return Slider(w, L"slider_eq_3")->GetValue() == -2; }},
        {L"slider_virtual_surround",
         [](PanelTestWindow& w) { MoveSlider(w, Slider(w, L"slider_virtual_surround"), 70); },
         [](PanelTestWindow& w) { return Slider(w, L"slider_virtual_surround")->GetValue() == 40; }},
    };
    // The first round locks the key with its access rules; the second deletes it. Each change is
    // tried on a fresh window.
    for (bool keyGone : {false, true}) {
        for (const auto& c : changes) {
            SCOPED_TRACE(::testing::Message() << (keyGone ? "key gone, " : "key locked, ") << c.view);
            PanelTestWindow window(settings_, posture_);
            ASSERT_TRUE(Open(window, stored));
            if (keyGone)
                settings_.Delete();
            else
                ASSERT_TRUE(settings_.DenyWrites());
            // Read after the lock or the deletion. A deleted key reads as empty, so the equality
            // below also shows that the panel did not recreate it.
            const KeyContents before = ReadWholeKey(settings_);
            c.change(window);
            PumpPending();
            EXPECT_TRUE(c.showsStored(window));
            EXPECT_EQ(before, ReadWholeKey(settings_));
            EXPECT_EQ(!keyGone, settings_.Exists());
            ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
            // Puts the key's own access rules back after each case, before the next window is
            // opened.
            settings_.AllowWrites();
        }
    }
}

// A level the device refuses is not shown either: the slider goes back to the device's own.
TEST_F(MainWindowBehaviourTest, AVolumeTheDeviceRefusesShowsTheDevicesOwn)
{
    // In the first case the device is unmuted at 0.5 and shows 50; a refused level leaves 50. In
    // the second the device is muted and shows 0; the move to 30 fails at unmuting and leaves 0.
    // In both cases the device level stays 0.5.
    const struct {
        const char* what;
        BOOL muted;
        HRESULT setMute;
        HRESULT setLevel;
        int shown;
    } cases[] = {
        {"level refused", FALSE, S_OK, E_ACCESSDENIED, 50},
        {"unmuting refused", TRUE, E_FAIL, S_OK, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDevice device;
        FakeEnumerator enumerator;
        enumerator.defaultDevice = &device;
        FakePlatform audio(&enumerator);
        device.volume.level = 0.5f;
        device.volume.muted = c.muted;
        device.volume.setMuteResult = c.setMute;
        device.volume.setLevelResult = c.setLevel;
        {
            PanelTestWindow window(settings_, posture_, audio);
            ASSERT_TRUE(Open(window, EverythingOnRecord()));
            SliderView* volume = Slider(window, L"slider_volume");
            ASSERT_EQ(c.shown, volume->GetValue());
            MoveSlider(window, volume, 30);
            EXPECT_EQ(c.shown, volume->GetValue());
            EXPECT_NEAR(0.5f, device.volume.level, 0.001f);
            ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
        }
        // Checked after the inner scope has destroyed the window, so the panel's teardown has run
        // by then.
        EXPECT_TRUE(audio.heldAtUninitialize.empty());
    }
}

// The three section captions follow the user-interface language the window is made for: the
// language's own row, else its primary language's, else English. Under Wine the user's language
// is English, so only these windows show that another language's texts reach the labels.
TEST_F(MainWindowBehaviourTest, SectionLabelsAreInTheUsersLanguage)
{
    const struct {
        LANGID language;
        const wchar_t* eq;
        const wchar_t* volume;
        const wchar_t* surround;
    } cases[] = {
        {0x0407, L"EQ (Equalizer)", L"Lautst\u00E4rke", L"Virtual Surround"},  // German, by its primary row
        {0x0419, L"\u042D\u043A\u0432\u0430\u043B\u0430\u0439\u0437\u0435\u0440",
         L"\u0413\u0440\u043E\u043C\u043A\u043E\u0441\u0442\u044C",
         L"\u0412\u0438\u0440\u0442\u0443\u0430\u043B\u044C\u043D\u043E\u0435 \u043E\u0431\u044A\u0435\u043C\u043D\u043E\u0435 "
         L"\u0437\u0432\u0443\u0447\u0430\u043D\u0438\u0435"},  // Russian
        {0x0C0C, L"EQ (\u00E9galiseur)", L"Volume", L"Virtuel suround "},  // French (Canada), its own row
        {0x0404, L"EQ\uFF08\u7B49\u5316\u5668\uFF09", L"\u97F3\u91CF", L"\u865B\u64EC\u74B0\u7E5E\u8072"},  // Chinese (Taiwan)
        {0x0411, L"EQ", L"Volume", L"Virtual Surround"},  // Japanese: no row of its own, English
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Each window is made for the case's language instead of the user's.
        PanelTestWindow window(settings_, posture_, c.language);
        ASSERT_TRUE(Open(window, EverythingOnRecord()));
        EXPECT_STREQ(c.eq, window.Host().FindViewByName(L"label_eq")->GetViewText().Text());
        EXPECT_STREQ(c.volume, window.Host().FindViewByName(L"label_volume")->GetViewText().Text());
        EXPECT_STREQ(c.surround, window.Host().FindViewByName(L"label_virtual_surround")->GetViewText().Text());
        ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    }
}

// The volume goes to the device, not the key. A level of 0.5 shows as 50, and a move to 30 sets
// the level to 0.30 exactly once while the key stays unchanged. Once the section is off, a move
// sets nothing.
TEST_F(MainWindowBehaviourTest, VolumeSliderSetsTheEndpointOnlyWhileItsSectionIsOn)
{
    FakeDevice device;
    FakeEnumerator enumerator;
    enumerator.defaultDevice = &device;
    FakePlatform audio(&enumerator);
    device.volume.level = 0.5f;
    {
        PanelTestWindow window(settings_, posture_, audio);
        ASSERT_TRUE(Open(window, EverythingOnRecord()));
        SliderView* volume = Slider(window, L"slider_volume");
        EXPECT_EQ(50, volume->GetValue());
        const KeyContents before = ReadWholeKey(settings_);
        MoveSlider(window, volume, 30);
        EXPECT_EQ(1, device.volume.levelSets);
        EXPECT_NEAR(0.30f, device.volume.level, 0.005f);
        EXPECT_EQ(before, ReadWholeKey(settings_));

        // Muted elsewhere: the section shows 0.
        device.volume.muted = TRUE;
        ::SendMessageW(window.Handle(), kMsgEndpointVolumeChanged, 0, 0);
        EXPECT_EQ(0, volume->GetValue());
        device.volume.muted = FALSE;

        Option(window, L"option_volume")->SetSelected(false, true);
        PumpPending();
        ASSERT_FALSE(volume->IsEnabledState());
        // The count is taken after the earlier set, so only sets made while the section is greyed
        // would change it.
        const int setsBefore = device.volume.levelSets;
        MoveSlider(window, volume, 80);
        EXPECT_EQ(setsBefore, device.volume.levelSets);
        ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    }
    EXPECT_TRUE(audio.heldAtUninitialize.empty());
}

// After the default device changes, the slider shows the new device's level (0.8 gives 80). Later
// moves set only that device. With no default device at all, the slider shows 0.
TEST_F(MainWindowBehaviourTest, NewDefaultDeviceShowsItsVolume)
{
    FakeDevice first;
    FakeDevice second;
    FakeEnumerator enumerator;
    enumerator.defaultDevice = &first;
    FakePlatform audio(&enumerator);
    first.volume.level = 0.5f;
    second.volume.level = 0.8f;
    {
        PanelTestWindow window(settings_, posture_, audio);
        ASSERT_TRUE(Open(window, EverythingOnRecord()));
        SliderView* volume = Slider(window, L"slider_volume");
        EXPECT_EQ(50, volume->GetValue());
        enumerator.defaultDevice = &second;
        EXPECT_EQ(0, ::SendMessageW(window.Handle(), kMsgDefaultDeviceChanged, 0, 0));
        EXPECT_EQ(80, volume->GetValue());
        MoveSlider(window, volume, 20);
        EXPECT_EQ(0, first.volume.levelSets);
        EXPECT_NEAR(0.20f, second.volume.level, 0.005f);
        // No playback device at all: the slider shows 0.
        enumerator.defaultDevice = nullptr;
        ::SendMessageW(window.Handle(), kMsgDefaultDeviceChanged, 0, 0);
        EXPECT_EQ(0, volume->GetValue());
        ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    }
    EXPECT_TRUE(audio.heldAtUninitialize.empty());
}

// Another program writes a value and the user moves a slider before the panel has read that
// write: the slider's value is stored and the other program's stays. Saving the panel's whole
// record put the value it held before back into the key.
TEST_F(MainWindowBehaviourTest, AWriteFromElsewhereJustBeforeAUserChangeIsKept)
{
    // The other value is written in this process and the slider is moved before any message is
    // pumped. The panel has not yet seen that write when the slider's value is stored, yet the key
    // must keep both.
    const struct {
        const wchar_t* slider;
        const wchar_t* sliderValue;
        int32_t moved;
        const wchar_t* otherValue;
        int32_t otherWritten;
    } cases[] = {
        {L"slider_eq_1", L"EQ_VALUE_0", 4, L"EQ_VALUE_7", 3},
        {L"slider_virtual_surround", L"KVS_VALUE", 12, L"EQ_VALUE_2", -5},
        {L"slider_eq_10", L"EQ_VALUE_9", -6, L"Mode", 2},
    };
    PanelTestWindow window(settings_, posture_);
    ASSERT_TRUE(Open(window, EverythingOnRecord()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        // No pumping between this write and the move, so the panel's own copy still holds the old
        // value.
        settings_.SetDword(c.otherValue, c.otherWritten);
        MoveSlider(window, Slider(window, c.slider), c.moved);
        int32_t stored = 0;
        ASSERT_TRUE(settings_.ReadDword(c.sliderValue, stored));
        EXPECT_EQ(c.moved, stored);
        ASSERT_TRUE(settings_.ReadDword(c.otherValue, stored));
        EXPECT_EQ(c.otherWritten, stored);
        // Once the write from elsewhere is handled, the panel must neither undo it nor move the
        // slider away from its new value.
        EXPECT_TRUE(PumpUntil([&] {
            int32_t shown = 0;
            return settings_.ReadDword(c.otherValue, shown) && shown == c.otherWritten &&
                   Slider(window, c.slider)->GetValue() == c.moved;
        }));
    }
    // From the last case, Mode 2 selects game. The first two cases left EQ_VALUE_2 at -5, shown on
    // slider_eq_3 (band 2), and EQ_VALUE_7 at 3, shown on slider_eq_8 (band 7).
    EXPECT_TRUE(PumpUntil([&] { return Option(window, L"option_game")->QuerySelected(); }));
    EXPECT_EQ(-5, Slider(window, L"slider_eq_3")->GetValue());
    EXPECT_EQ(3, Slider(window, L"slider_eq_8")->GetValue());
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}
