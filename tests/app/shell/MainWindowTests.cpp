// The main window on real windows with its real skin archive, and with layouts that lack the
// names it looks up; settings and posture come from test keys of their own.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "../audio/TestRegistryKey.h"
#include "app/audio/AudioSettingsRegistry.h"
#include "app/shell/KorvelAudioSettingFrameWnd.h"
#include "app/shell/PanelLayoutChoice.h"
#include "app/shell/PanelMessages.h"
#include "app/shell/PanelTray.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/OptionView.h"
#include "framework/views/SliderView.h"
#include "framework/views/ViewNames.h"

using namespace DIDizozodor;

namespace {

// A hidden popup with a caption and a system menu that clips its siblings and children; the tests
// that need the window on screen add WS_VISIBLE to this style.
constexpr DWORD kHiddenPanelStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;

// Lets a test choose the screen width the window sees. Given a layout file name, it also makes the
// window read its skin from a folder. With no name, both skin overrides fall through to the base
// class, so the real skin archive is used.
class TestPanelWindow : public KorvelAudioSettingFrameWnd {
public:
    TestPanelWindow(const TestRegistryKey& settings, const TestRegistryKey& posture, int screenWidth,
                    const wchar_t* layoutFile = nullptr)
        : KorvelAudioSettingFrameWnd(settings.Location(), posture.Location()),
          screenWidth_(screenWidth), layoutFile_(layoutFile)
    {
    }
    SkinKind SkinSourceKind() const override
    {
        // The folder is the one the test passed to ViewHost::SetSkinFolder before creating the
        // window.
        return layoutFile_ ? SkinKind::Folder : KorvelAudioSettingFrameWnd::SkinSourceKind();
    }
    UIString SkinFileName() const override
    {
        return layoutFile_ ? UIString(layoutFile_) : KorvelAudioSettingFrameWnd::SkinFileName();
    }

protected:
    // The window picks its layout and size from this width instead of the real screen's, so 1920
    // and 2560 can be tested on any display.
    int PrimaryScreenWidth() const override { return screenWidth_; }

private:
    int screenWidth_;
    // Not owned; the tests pass string literals, which outlive every window.
    const wchar_t* layoutFile_;
};

// Gives null both when no view has the name and when the view is not an option. The tests
// dereference the result directly only where their layout holds the name.
OptionView* Option(WindowBase& window, const wchar_t* name)
{
    BaseView* view = window.Host().FindViewByName(name);
    return view ? static_cast<OptionView*>(view->QueryViewInterface(ViewInterfaceName::kOption)) : nullptr;
}

SliderView* Slider(WindowBase& window, const wchar_t* name)
{
    BaseView* view = window.Host().FindViewByName(name);
    return view ? static_cast<SliderView*>(view->QueryViewInterface(ViewInterfaceName::kSlider)) : nullptr;
}

// Drains only what is already queued on this thread and returns without waiting; work that posts
// more messages later needs another call.
void PumpPending()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

class MainWindowTest : public ::testing::Test {
protected:
    // The module instance is set before any window is created, and both keys exist before the
    // window opens them by their locations.
    void SetUp() override
    {
        ViewHost::SetModuleInstance(::GetModuleHandleW(nullptr));
        settings_.Create();
        posture_.Create();
    }

    void WriteSettings(const AudioProcessSettingRecord& record)
    {
        // Each field from 0 to kSettingFieldCount - 1 is written as a DWORD under its own value
        // name, so the window reads back exactly this record.
        for (int field = 0; field < kSettingFieldCount; ++field)
            settings_.SetDword(SettingValueName(field), SettingField(record, field));
    }

    // Each key has a name of its own, so these tests do not share stored state with the other
    // fixtures.
    TestRegistryKey settings_{L"MainWindowSettings"};
    TestRegistryKey posture_{L"MainWindowPosture"};
};

SIZE WindowSize(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    // Outer size, caption and frame included; the zeroed rect gives 0 by 0 if GetWindowRect fails.
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

// The boundary is 2500: 2499 still gets layout_main.xml, and 2500 gets the large one.
TEST(PanelLayoutChoice, LargeLayoutFrom2500PixelsUp)
{
    const struct {
        int width;
        const wchar_t* layout;
    } cases[] = {
        {1366, L"layout_main.xml"},
        {1920, L"layout_main.xml"},
        {2499, L"layout_main.xml"},
        {2500, L"layout_main_large.xml"},
        {2560, L"layout_main_large.xml"},
        {3840, L"layout_main_large.xml"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.layout, LayoutFileForScreenWidth(c.width)) << c.width;
}

TEST_F(MainWindowTest, WindowTakesTheLayoutsSizeForTheScreen)
{
    const struct {
        int screenWidth;
        SIZE size;
    } cases[] = {{1920, {1000, 750}}, {2560, {2000, 1500}}};
    for (const auto& c : cases) {
        TestPanelWindow window(settings_, posture_, c.screenWidth);
        ASSERT_NE(nullptr, window.CreateNative(nullptr, L"", kHiddenPanelStyle, WS_EX_WINDOWEDGE, CW_USEDEFAULT,
                                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT));
        wchar_t className[64] = {};
        ::GetClassNameW(window.Handle(), className, 64);
        EXPECT_STREQ(kMainWindowClassName, className);
        const SIZE size = WindowSize(window.Handle());
        EXPECT_EQ(c.size.cx, size.cx) << c.screenWidth;
        EXPECT_EQ(c.size.cy, size.cy) << c.screenWidth;
        // The spectrum already runs after creation alone, before the window is shown and before
        // any message is pumped.
        EXPECT_TRUE(window.IsSpectrumRunning());
        ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
        // SendMessageW returns only after WM_CLOSE is handled, so the spectrum has stopped and the
        // window is destroyed by the time these checks run.
        EXPECT_FALSE(window.IsSpectrumRunning());
        EXPECT_FALSE(::IsWindow(window.Handle()));
    }
}

// The window's icons and the tray icon are asked for only once the window has painted, so
// that neither delays the first frame.
TEST_F(MainWindowTest, IconsAndTheTrayIconComeAfterTheFirstPaint)
{
    TestPanelWindow window(settings_, posture_, 1920);
    ASSERT_NE(nullptr, window.CreateNative(nullptr, L"", kHiddenPanelStyle, WS_EX_WINDOWEDGE, CW_USEDEFAULT,
                                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT));
    // A result of 0 means no big icon has been set yet; the window has been created but not
    // painted.
    EXPECT_EQ(0, window.Send(WM_GETICON, ICON_BIG));
    EXPECT_FALSE(window.Tray().Icon().IsWanted());

    ::UpdateWindow(window.Handle());
    // The deadline is compared through a signed difference, so a tick count that wraps during the
    // five seconds still ends the wait on time.
    const DWORD deadline = ::GetTickCount() + 5000;
    while (window.Send(WM_GETICON, ICON_BIG) == 0 && static_cast<LONG>(::GetTickCount() - deadline) < 0) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        PumpPending();
    }
    EXPECT_NE(0, window.Send(WM_GETICON, ICON_BIG));
    EXPECT_NE(0, window.Send(WM_GETICON, ICON_SMALL));
    EXPECT_TRUE(window.Tray().Icon().IsWanted());
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(window.Handle()));
}

TEST_F(MainWindowTest, StoredStateIsShownBeforeTheWindowFirstIs)
{
    // Mode 2 is expected to select option_game and not option_music. Posture Mode 3 is expected to
    // select option_tarsa_stand and show the tarsa layout.
    AudioProcessSettingRecord stored = StartSettingsRecord();
    stored.switchOn = 1;
    stored.mode = 2;
    stored.eqOn = 1;
    stored.surroundOn = 1;
    stored.surroundAmount = 33;
    for (int band = 0; band < kEqBandCount; ++band)
        stored.eqGains[band] = band - 5;
    WriteSettings(stored);
    posture_.SetDword(L"Mode", 3);

    TestPanelWindow window(settings_, posture_, 1920);
    ASSERT_NE(nullptr, window.CreateNative(nullptr, L"", kHiddenPanelStyle, WS_EX_WINDOWEDGE, CW_USEDEFAULT,
                                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT));
    // No message has been handled yet: the sources' posted reports are still queued.
    EXPECT_FALSE(::IsWindowVisible(window.Handle()));
    // These checks read the views while the window is still hidden, so CreateNative itself must
    // have applied the stored record.
    EXPECT_TRUE(Option(window, L"option_switch")->QuerySelected());
    EXPECT_TRUE(Option(window, L"option_game")->QuerySelected());
    EXPECT_FALSE(Option(window, L"option_music")->QuerySelected());
    EXPECT_TRUE(Option(window, L"option_eq")->QuerySelected());
    for (int band = 0; band < kEqBandCount; ++band) {
        wchar_t name[32];
        std::swprintf(name, 32, L"slider_eq_%d", band + 1);
        EXPECT_EQ(band - 5, Slider(window, name)->GetValue()) << band;
    }
    EXPECT_TRUE(Option(window, L"option_virtual_surround")->QuerySelected());
    EXPECT_EQ(33, Slider(window, L"slider_virtual_surround")->GetValue());
    EXPECT_TRUE(Option(window, L"option_tarsa_stand")->QuerySelected());
    EXPECT_TRUE(window.Host().FindViewByName(L"verticallayout_tarsa_mode")->IsShown());

    // A change made elsewhere arrives as the watcher reports it: a posted message.
    posture_.SetDword(L"Mode", 0);
    ::PostMessageW(window.Handle(), kMsgPostureChanged, 0, 0);
    PumpPending();
    // The key now holds Mode 0, and the posted kMsgPostureChanged makes the window read it again,
    // which hides the tarsa layout.
    EXPECT_FALSE(window.Host().FindViewByName(L"verticallayout_tarsa_mode")->IsShown());
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

// The window must still be created and usable over a layout that holds only a few of the names it
// looks up.
TEST_F(MainWindowTest, MissingViewsLeaveOutWhatNeedsThem)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    std::wstring path = std::wstring(folder) + L"korvel_panel_missing_views.xml";
    FILE* file = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(nullptr, file);
    // Most looked-up names are absent; "spectrum_music" is a plain view, not a meter.
    std::fputs("<Window size=\"400,300\"><VerticalLayout>"
               "<Option name=\"option_switch\" height=\"20\"/>"
               "<KVOption name=\"option_movie\" group=\"mode\" height=\"20\"/>"
               "<KVOption name=\"option_music\" group=\"mode\" height=\"20\"/>"
               "<KVSlider name=\"slider_eq_2\" height=\"20\"/>"
               "<Control name=\"spectrum_music\"/>"
               "</VerticalLayout></Window>",
               file);
    std::fclose(file);
    ViewHost::SetSkinFolder(folder);
    // The start record is stored so the window opens over known settings.
    WriteSettings(StartSettingsRecord());

    {
        TestPanelWindow window(settings_, posture_, 1920, L"korvel_panel_missing_views.xml");
        ASSERT_NE(nullptr, window.CreateNative(nullptr, L"", kHiddenPanelStyle | WS_VISIBLE, WS_EX_WINDOWEDGE,
                                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT));
        // Without a meter view no spectrum is started, even though the window is created visible.
        EXPECT_FALSE(window.IsSpectrumRunning());
        for (UINT message : {kMsgSettingsChanged, kMsgEndpointVolumeChanged, kMsgDefaultDeviceChanged,
                             kMsgPostureChanged, kMsgShowExisting})
            ::SendMessageW(window.Handle(), message, 2, 0);
        // A user's choice still reaches the store through the views that are there.
        Option(window, L"option_movie")->SetSelected(true, true);
        PumpPending();
        int32_t mode = -1;
        EXPECT_TRUE(settings_.ReadDword(SettingValueName(1), mode));
        EXPECT_EQ(1, mode);
        // A slider with no other bands beside it must take a value, and the window must close
        // afterwards.
        Slider(window, L"slider_eq_2")->SetValue(4);
        ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
        EXPECT_FALSE(::IsWindow(window.Handle()));
    }
    // Both resets come after the window's scope, so the window is destroyed before its skin folder
    // changes and its file is deleted.
    ViewHost::SetSkinFolder(L"");
    ::DeleteFileW(path.c_str());
}

// Deleting the object while its window is still open must destroy the window before the members
// that the spectrum worker uses go away.
TEST_F(MainWindowTest, ObjectDeletedWithItsWindowOpenDestroysItFirst)
{
    auto window = std::make_unique<TestPanelWindow>(settings_, posture_, 1920);
    HWND handle = window->CreateNative(nullptr, L"", kHiddenPanelStyle | WS_VISIBLE, WS_EX_WINDOWEDGE,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
    ASSERT_NE(nullptr, handle);
    // The spectrum is running at deletion, so the worker is active when the object is deleted.
    ASSERT_TRUE(window->IsSpectrumRunning());
    PumpPending();
    // As after a loop that ended without the window's close: the worker still writes into
    // the meter view and reads the block.
    window.reset();
    EXPECT_FALSE(::IsWindow(handle));
    // Any message still queued for the destroyed window is dispatched here, after the object is
    // gone.
    PumpPending();
}

TEST_F(MainWindowTest, CustomTagsInAnyLetterCase)
{
    TestPanelWindow window(settings_, posture_, 1920);
    ASSERT_NE(nullptr, window.CreateNative(nullptr, L"", kHiddenPanelStyle, WS_EX_WINDOWEDGE, CW_USEDEFAULT,
                                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT));
    // The three custom tags match whatever their letter case; the plain "Slider" tag and a null
    // tag both give null.
    for (const wchar_t* tag : {L"KVSlider", L"kvslider", L"KVOption", L"kvOPTION", L"Spectrum", L"SPECTRUM"}) {
        EXPECT_NE(nullptr, window.CreateCustomView(tag)) << tag;
    }
    EXPECT_EQ(nullptr, window.CreateCustomView(L"Slider"));
    EXPECT_EQ(nullptr, window.CreateCustomView(nullptr));
    ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
}

TEST_F(MainWindowTest, AnEqualiserSliderWritesTheBandOfItsNameWhateverItsTagOrParent)
{
    // Skins whose tags do not follow the names, or whose sliders sit in a layout of another
    // name: the slider dragged is the band written, and no other.
    const struct {
        const char* parentName;
        // When this is true, the tags run opposite to the names.
        bool tagsReversed;
    } kSkins[] = {
        {"titlelayout_eq", true},
        {"equaliser_bands", false},
    };
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"korvel_panel_shuffled_eq.xml";
    AudioProcessSettingRecord stored = StartSettingsRecord();
    stored.switchOn = 1;
    stored.eqOn = 1;
    for (const auto& skin : kSkins) {
        SCOPED_TRACE(skin.parentName);
        FILE* file = _wfopen(path.c_str(), L"wb");
        ASSERT_NE(nullptr, file);
        // Writes one slider per band, named slider_eq_1 upward. In the reversed skin, slider_eq_1
        // carries tag kEqBandCount - 1.
        std::fprintf(file, "<Window size=\"400,300\"><HorizontalLayout name=\"%s\">", skin.parentName);
        for (int band = 0; band < kEqBandCount; ++band)
            std::fprintf(file, "<KVSlider name=\"slider_eq_%d\" range=\"-6,6\" value=\"0\" tag=\"%d\" width=\"24\"/>",
                         band + 1, skin.tagsReversed ? kEqBandCount - 1 - band : band);
        std::fputs("</HorizontalLayout></Window>", file);
        std::fclose(file);
        ViewHost::SetSkinFolder(folder);

        // Bands 0, 2 and 9 mean slider_eq_1, slider_eq_3 and slider_eq_10. The record is written
        // again before each run, so the previous run's write does not carry over.
        for (int band : {0, 2, 9}) {
            SCOPED_TRACE(band);
            WriteSettings(stored);
            TestPanelWindow window(settings_, posture_, 1920, L"korvel_panel_shuffled_eq.xml");
            ASSERT_NE(nullptr, window.CreateNative(nullptr, L"", kHiddenPanelStyle, WS_EX_WINDOWEDGE, CW_USEDEFAULT,
                                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT));
            PumpPending();
            wchar_t name[32];
            std::swprintf(name, 32, L"slider_eq_%d", band + 1);
            SliderView* slider = Slider(window, name);
            ASSERT_NE(nullptr, slider);
            slider->SetValue(5);
            // The value-changed notification the window handles is raised directly on the host, as
            // a drag would raise it.
            window.Host().RaiseNotification(slider, NotificationKind::kValueChanged);

            AudioProcessSettingRecord expected = stored;
            expected.eqGains[band] = 5;
            // Every field is compared, not only the band's, so a write to the wrong band or to any
            // other field fails the test.
            for (int field = 0; field < kSettingFieldCount; ++field) {
                int32_t value = 0;
                EXPECT_TRUE(settings_.ReadDword(SettingValueName(field), value)) << field;
                EXPECT_EQ(SettingField(expected, field), value) << SettingValueName(field);
            }
            ::SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
        }
    }
    // Only after both skins are done is the folder set back and the shared file deleted.
    ViewHost::SetSkinFolder(L"");
    ::DeleteFileW(path.c_str());
}
