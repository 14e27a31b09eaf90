// Runs the built installer silently in the test prefix and looks at what it left: files,
// version resource, Start menu shortcut, start-with-Windows and uninstall entries, the upgrade
// over a running copy, and a silent uninstall that takes all of it away again. The engine's
// settings key must come through every step byte for byte.

#include "tests/installer/InstallerProbe.h"

#include <gtest/gtest.h>
#include <knownfolders.h>

#include <string>

using namespace InstallerProbe;

namespace {

// Both come from the build: the installer under test and the project's version.
const wchar_t kInstaller[] = L"" KORVEL_TEST_INSTALLER;
const wchar_t kVersion[] = L"" KORVEL_TEST_VERSION;

const wchar_t kEngineParentKey[] = L"SOFTWARE\\Korvel";
const wchar_t kEngineKey[] = L"SOFTWARE\\Korvel\\Audio By Korvel";
const wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\AudioByKorvel";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t kRunValue[] = L"Audio By Korvel";
const wchar_t kPanelWindowClass[] = L"616435AD-8D50-406F-883C-CCBE636C5A9D";
const DWORD kRunTimeoutMs = 60000;

std::wstring InstallDir()
{
    return KnownFolder(FOLDERID_ProgramFiles) + L"\\Audio By Korvel";
}
std::wstring PanelPath()
{
    return InstallDir() + L"\\KorvelAudioPanel.exe";
}
std::wstring UninstallerPath()
{
    return InstallDir() + L"\\Uninstall.exe";
}
std::wstring ShortcutPath()
{
    return KnownFolder(FOLDERID_CommonPrograms) + L"\\Audio By Korvel.lnk";
}

std::optional<DWORD> Install(const std::wstring& arguments = L"")
{
    return RunToCompletion(L"\"" + std::wstring(kInstaller) + L"\" /S" + arguments,
                           kRunTimeoutMs);
}

std::optional<DWORD> Uninstall()
{
    return RunToCompletion(L"\"" + UninstallerPath() + L"\" /S", kRunTimeoutMs);
}

bool Quoted(const std::optional<std::wstring>& value, const std::wstring& path)
{
    return value && *value == L"\"" + path + L"\"";
}

// The engine's key made to exist with a value of its own for a case, and removed afterwards.
class EngineKeyFixture {
public:
    explicit EngineKeyFixture(bool present)
    {
        if (!present || KeyExists(HKEY_LOCAL_MACHINE, kEngineKey))
            return;
        HKEY key = nullptr;
        if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kEngineKey, 0, nullptr, 0,
                              KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return;
        const DWORD mode = 2;
        ::RegSetValueExW(key, L"Mode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode),
                         sizeof(mode));
        ::RegCloseKey(key);
        created_ = true;
    }
    ~EngineKeyFixture()
    {
        if (created_)
            ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kEngineKey, KEY_WOW64_64KEY, 0);
    }

private:
    bool created_ = false;
};

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FileExists(kInstaller)) << "no installer was built";
        // A case that failed half-way must not leave an install to the next.
        if (FileExists(UninstallerPath()))
            Uninstall();
        ASSERT_FALSE(FileExists(PanelPath()));
    }
};

void ExpectInstalled()
{
    EXPECT_TRUE(FileExists(PanelPath()));
    EXPECT_TRUE(FileExists(UninstallerPath()));
    EXPECT_EQ(VersionString(PanelPath(), L"ProductName"), std::wstring(L"Audio By Korvel"));
    EXPECT_EQ(VersionString(PanelPath(), L"CompanyName"), std::wstring(L"Korvel"));
    EXPECT_EQ(VersionString(PanelPath(), L"ProductVersion"), std::wstring(kVersion));
    EXPECT_EQ(VersionString(PanelPath(), L"FileVersion"), std::wstring(kVersion));

    std::optional<std::wstring> target = ShortcutTarget(ShortcutPath());
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(_wcsicmp(target->c_str(), PanelPath().c_str()), 0) << *target;

    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kUninstallKey, L"DisplayName"),
              std::wstring(L"Audio By Korvel"));
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kUninstallKey, L"DisplayVersion"),
              std::wstring(kVersion));
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kUninstallKey, L"Publisher"),
              std::wstring(L"Korvel"));
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kUninstallKey, L"InstallLocation"), InstallDir());
    EXPECT_TRUE(Quoted(ReadString(HKEY_LOCAL_MACHINE, kUninstallKey, L"UninstallString"),
                       UninstallerPath()));
    EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kUninstallKey, L"QuietUninstallString"),
              L"\"" + UninstallerPath() + L"\" /S");
    EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kUninstallKey, L"NoModify"), DWORD(1));
    EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kUninstallKey, L"NoRepair"), DWORD(1));
}

void ExpectNothingLeft()
{
    EXPECT_FALSE(FileExists(PanelPath()));
    EXPECT_FALSE(FileExists(UninstallerPath()));
    EXPECT_FALSE(FileExists(InstallDir()));
    EXPECT_FALSE(FileExists(ShortcutPath()));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    EXPECT_FALSE(ReadString(HKEY_CURRENT_USER, kRunKey, kRunValue).has_value());
}

struct PanelProcess {
    PROCESS_INFORMATION info = {};
    bool started = false;
    ~PanelProcess()
    {
        if (!started)
            return;
        if (::WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT)
            ::TerminateProcess(info.hProcess, 1);
        ::CloseHandle(info.hThread);
        ::CloseHandle(info.hProcess);
    }
};

// Starts the installed panel and waits until it sits in its message loop with its window made.
void StartPanel(PanelProcess& panel, const wchar_t* arguments = L"")
{
    std::wstring commandLine = L"\"" + PanelPath() + L"\"" + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    panel.started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                     nullptr, nullptr, &startup, &panel.info) != FALSE;
    ASSERT_TRUE(panel.started);
    ASSERT_EQ(::WaitForInputIdle(panel.info.hProcess, 30000), 0u);
    ASSERT_NE(::FindWindowW(kPanelWindowClass, nullptr), nullptr);
}

class InstallCycleTest : public InstallerTest, public ::testing::WithParamInterface<bool> {};

// Install, upgrade over the running panel, uninstall; with and without an engine key present.
TEST_P(InstallCycleTest, InstallsUpgradesOverTheRunningPanelAndUninstallsCleanly)
{
    EngineKeyFixture engineKey(GetParam());
    const KeySnapshot engineBefore = SnapshotKey(HKEY_LOCAL_MACHINE, kEngineKey);
    const bool parentBefore = KeyExists(HKEY_LOCAL_MACHINE, kEngineParentKey);

    ASSERT_EQ(Install(), DWORD(0));
    ExpectInstalled();
    EXPECT_TRUE(Quoted(ReadString(HKEY_CURRENT_USER, kRunKey, kRunValue), PanelPath()));
    EXPECT_TRUE(SnapshotKey(HKEY_LOCAL_MACHINE, kEngineKey) == engineBefore);
    EXPECT_EQ(KeyExists(HKEY_LOCAL_MACHINE, kEngineParentKey), parentBefore);

    {
        PanelProcess panel;
        StartPanel(panel);
        // Only what the panel itself does while it runs may touch the engine's key.
        const KeySnapshot engineBeforeUpgrade = SnapshotKey(HKEY_LOCAL_MACHINE, kEngineKey);
        ASSERT_EQ(Install(), DWORD(0));
        // The installer asked it to quit and waited for it to end before replacing it.
        EXPECT_EQ(::WaitForSingleObject(panel.info.hProcess, 0), WAIT_OBJECT_0);
        EXPECT_EQ(::FindWindowW(kPanelWindowClass, nullptr), nullptr);
        ExpectInstalled();
        EXPECT_TRUE(SnapshotKey(HKEY_LOCAL_MACHINE, kEngineKey) == engineBeforeUpgrade);
    }

    {
        PanelProcess panel;
        StartPanel(panel);
        const KeySnapshot engineBeforeUninstall = SnapshotKey(HKEY_LOCAL_MACHINE, kEngineKey);
        ASSERT_EQ(Uninstall(), DWORD(0));
        EXPECT_EQ(::WaitForSingleObject(panel.info.hProcess, 0), WAIT_OBJECT_0);
        ExpectNothingLeft();
        EXPECT_TRUE(SnapshotKey(HKEY_LOCAL_MACHINE, kEngineKey) == engineBeforeUninstall);
    }
}

INSTANTIATE_TEST_SUITE_P(EngineKey, InstallCycleTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Present" : "Absent");
                         });

// The start-with-Windows choice on the command line, and what an upgrade without one keeps.
TEST_F(InstallerTest, StartWithWindowsFollowsTheSwitchAndSurvivesAnUpgrade)
{
    struct Step {
        const wchar_t* arguments;
        bool runEntry;
    };
    const Step steps[] = {
        {L" /AUTOSTART=0", false}, // a fresh install told not to
        {L"", false},              // an upgrade keeps "off"
        {L" /AUTOSTART=1", true},  // turned on by an upgrade
        {L"", true},               // an upgrade keeps "on"
        {L" /AUTOSTART=0", false}, // and takes it away again
    };
    for (const Step& step : steps) {
        ASSERT_EQ(Install(step.arguments), DWORD(0)) << step.arguments;
        std::optional<std::wstring> run = ReadString(HKEY_CURRENT_USER, kRunKey, kRunValue);
        EXPECT_EQ(run.has_value(), step.runEntry) << step.arguments;
        if (step.runEntry) {
            EXPECT_TRUE(Quoted(run, PanelPath()));
        }
    }
    ASSERT_EQ(Uninstall(), DWORD(0));
    ExpectNothingLeft();
}

#ifdef KORVEL_TEST_STAND_IN
FILETIME LastWrite(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

// A copy that does not quit when asked: both installer and uninstaller stop with an error and
// leave the install as it was, instead of failing to replace a file and reporting success.
TEST_F(InstallerTest, APanelThatDoesNotQuitStopsInstallAndUninstallWithAnError)
{
    ASSERT_EQ(Install(), DWORD(0));
    const FILETIME installed = LastWrite(PanelPath());
    {
        PanelProcess panel;
        StartPanel(panel, L" --ignore-quit");
        EXPECT_EQ(Install(), DWORD(2));
        const FILETIME afterRefusal = LastWrite(PanelPath());
        EXPECT_EQ(::CompareFileTime(&installed, &afterRefusal), 0);
        // The uninstaller's own code is lost when it hands over to its copy: what it left
        // behind tells instead.
        EXPECT_TRUE(Uninstall().has_value());
        ExpectInstalled();
        EXPECT_EQ(::WaitForSingleObject(panel.info.hProcess, 0), DWORD(WAIT_TIMEOUT));
    }
    ASSERT_EQ(Uninstall(), DWORD(0));
    ExpectNothingLeft();
}
#endif

} // namespace
