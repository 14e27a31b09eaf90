// The names and numbers other programs rely on: a second start finds the first by the mutex
// and the window class, the engine's tools and the shell send the private messages, the shell
// calls back with the tray icon's id and message, and the menu's commands arrive by their ids.
// Every one is written out here as a literal, never taken from the header the program itself
// uses, so that a change of that header fails here instead of breaking the programs that
// depend on the old number.

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <string>

#include "../audio/FakeCoreAudio.h"
#include "framework/core/OwnedHandle.h"
#include "support/app/ChildProcess.h"
#include "support/app/ProcessFigures.h"
#include "tests/app/shell/PanelTestWindow.h"
#include "tests/app/shell/ShellIconProbe.h"

using DIDizozodor::KernelHandle;

namespace {

using PanelTest::ShellHoldsIcon;

const wchar_t kMutexName[] = L"C696B3C5-0FD3-4061-82BA-1E46F5D84C14";
const wchar_t kWindowClass[] = L"616435AD-8D50-406F-883C-CCBE636C5A9D";
constexpr DWORD kWaitMs = 20000;

// Asks again, each time the other process has handled what came before, until `done` holds or
// the wait has run out.
bool WaitForPanel(HWND window, const std::function<bool()>& done)
{
    const ULONGLONG deadline = ::GetTickCount64() + kWaitMs;
    while (!done()) {
        if (::GetTickCount64() >= deadline)
            return false;
        ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 1000, nullptr);
        ::Sleep(10);
    }
    return true;
}

bool IsShown(HWND window)
{
    return ::IsWindowVisible(window) && !::IsIconic(window);
}

std::wstring PanelProgramPath()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring result(path);
    result.resize(result.find_last_of(L"\\/") + 1);
    return result + L"KorvelAudioPanel.exe";
}

struct ModuleTraits {
    using Handle = HMODULE;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle module) { return module != nullptr; }
    static void Close(Handle module) { ::FreeLibrary(module); }
};

// The real program, ended however the test ends, so that no copy is left for the next test to
// find by its names.
class PanelProcess {
public:
    PanelProcess() : process_(StartProcess(SiblingProgram(L"KorvelAudioPanel.exe"))) {}
    ~PanelProcess()
    {
        if (process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
            ::TerminateProcess(process_.get(), 99);
            ::WaitForSingleObject(process_.get(), 10000);
        }
    }
    PanelProcess(const PanelProcess&) = delete;
    PanelProcess& operator=(const PanelProcess&) = delete;

    const KernelHandle& handle() const { return process_; }

private:
    KernelHandle process_;
};

} // namespace

TEST(PanelContract, TheRunningPanelsNamesTrayIconMenuAndCommands)
{
    const PanelProcess panel;
    ASSERT_TRUE(panel.handle());
    const HWND window = WaitForVisibleWindow(kWindowClass, panel.handle().get(), kWaitMs);
    ASSERT_NE(nullptr, window) << "no window of the class a second start looks for";
    EXPECT_EQ(window, ::FindWindowW(kWindowClass, nullptr));
    // Without a "Global\" or "Local\" prefix: one panel per session.
    const KernelHandle mutex(::OpenMutexW(SYNCHRONIZE, FALSE, kMutexName));
    EXPECT_TRUE(mutex) << "no single-instance mutex of that name";

    // Icon 1024, whose clicks come back as message 51028 with the icon's id and the mouse
    // message.
    EXPECT_TRUE(WaitForPanel(window, [&] { return ShellHoldsIcon(window, 1024); }));
    ::ShowWindow(window, SW_HIDE);
    ::PostMessageW(window, 51028, 1024, WM_LBUTTONDOWN);
    EXPECT_TRUE(WaitForPanel(window, [&] { return IsShown(window); })) << "51028";

    // 9024, from a second start.
    ::ShowWindow(window, SW_HIDE);
    ::PostMessageW(window, 9024, 0, 0);
    EXPECT_TRUE(WaitForPanel(window, [&] { return IsShown(window); })) << "9024";

    // Menu 130 of the program's own resources: one popup, "Settings" 32773 and "Quit" 32774.
    const DIDizozodor::OwnedHandle<ModuleTraits> program(
        ::LoadLibraryExW(PanelProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    ASSERT_TRUE(program);
    const DIDizozodor::MenuHandle menu(::LoadMenuW(program.get(), MAKEINTRESOURCEW(130)));
    ASSERT_TRUE(menu);
    const HMENU popup = ::GetSubMenu(menu.get(), 0);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(2, ::GetMenuItemCount(popup));
    EXPECT_EQ(32773u, ::GetMenuItemID(popup, 0));
    EXPECT_EQ(32774u, ::GetMenuItemID(popup, 1));

    ::ShowWindow(window, SW_HIDE);
    ::PostMessageW(window, WM_COMMAND, 32773, 0);
    EXPECT_TRUE(WaitForPanel(window, [&] { return IsShown(window); })) << "32773";
    ::PostMessageW(window, WM_COMMAND, 32774, 0);
    EXPECT_EQ(0, WaitForExit(panel.handle())) << "32774";
    EXPECT_FALSE(ShellHoldsIcon(window, 1024));
}

// The private messages by their numbers, each with its effect on a panel in this process.
TEST(PanelContract, ThePrivateMessagesByTheirNumbers)
{
    DIDizozodor::ViewHost::SetModuleInstance(::GetModuleHandleW(nullptr));
    TestRegistryKey settings(L"PanelContractSettings");
    TestRegistryKey posture(L"PanelContractPosture");
    posture.SetDword(L"Mode", 1);
    FakeDevice first;
    FakeDevice second;
    FakeEnumerator enumerator;
    enumerator.defaultDevice = &first;
    FakePlatform audio(&enumerator);
    first.volume.level = 0.5f;
    second.volume.level = 0.3f;
    {
        PanelTestWindow window(settings, posture, audio);
        ASSERT_TRUE(OpenPanel(window, settings, EverythingOnRecord()));
        const HWND handle = window.Handle();
        ASSERT_FALSE(::IsWindowVisible(handle));

        // 51025: every control again from the stored record.
        Option(window, L"option_game")->SetSelected(true, false);
        EXPECT_EQ(0, ::SendMessageW(handle, 51025, 0, 0));
        EXPECT_TRUE(Option(window, L"option_movie")->QuerySelected()) << "51025";
        EXPECT_FALSE(Option(window, L"option_game")->QuerySelected()) << "51025";

        // 51026: the endpoint's volume again.
        DIDizozodor::SliderView* volume = Slider(window, L"slider_volume");
        ASSERT_EQ(50, volume->GetValue());
        first.volume.level = 0.8f;
        EXPECT_EQ(0, ::SendMessageW(handle, 51026, 80, 0));
        EXPECT_EQ(80, volume->GetValue()) << "51026";

        // 51027: the new default device.
        enumerator.defaultDevice = &second;
        EXPECT_EQ(0, ::SendMessageW(handle, 51027, 0, 0));
        EXPECT_EQ(30, volume->GetValue()) << "51027";

        // 51029: the posture in wParam.
        EXPECT_EQ(0, ::SendMessageW(handle, 51029, 4, 0));
        EXPECT_TRUE(Option(window, L"option_tarsa_tent")->QuerySelected()) << "51029";
        EXPECT_TRUE(window.Host().FindViewByName(L"verticallayout_tarsa_mode")->IsShown()) << "51029";

        // 51028 from icon 1024, and 9024: the hidden window comes back.
        EXPECT_EQ(0, ::SendMessageW(handle, 51028, 1024, WM_LBUTTONDOWN));
        EXPECT_TRUE(::IsWindowVisible(handle)) << "51028";
        ::ShowWindow(handle, SW_HIDE);
        EXPECT_EQ(0, ::SendMessageW(handle, 9024, 0, 0));
        EXPECT_TRUE(::IsWindowVisible(handle)) << "9024";
        ::SendMessageW(handle, WM_CLOSE, 0, 0);
    }
    EXPECT_TRUE(audio.heldAtUninitialize.empty());
}
