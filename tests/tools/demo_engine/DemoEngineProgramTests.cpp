#include "app/spectrum/SharedFrameBlock.h"
#include "app/spectrum/SpectrumLevels.h"
#include "framework/core/OwnedHandle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using DIDizozodor::KernelHandle;

namespace {

const wchar_t kBlockName[] = L"Global\\KorvelTestDemoEngineBlock";
const wchar_t kFrameEventName[] = L"Local\\KorvelTestDemoEngineFrames";
const wchar_t kSettingsSubKey[] = L"Software\\KorvelTest\\DemoEngine";

std::wstring BinaryDirectory()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring result(path);
    result.resize(result.find_last_of(L"\\/") + 1);
    return result;
}

std::wstring TempFile(const wchar_t* prefix)
{
    wchar_t directory[MAX_PATH] = {};
    wchar_t path[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, directory);
    ::GetTempFileNameW(directory, prefix, 0, path);
    return path;
}

std::string ReadText(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The demo engine in a process of its own, its output going to two temporary files.
class EngineProcess {
public:
    ~EngineProcess()
    {
        if (process_ && Wait(0) == STILL_ACTIVE)
            ::TerminateProcess(process_.get(), 99);
        process_.reset();
        ::DeleteFileW(outPath_.c_str());
        ::DeleteFileW(errPath_.c_str());
    }

    bool Start(const std::wstring& arguments, DWORD flags = 0)
    {
        outPath_ = TempFile(L"deo");
        errPath_ = TempFile(L"dee");
        SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
        KernelHandle out(::CreateFileW(outPath_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inheritable, CREATE_ALWAYS, 0, nullptr));
        KernelHandle err(::CreateFileW(errPath_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inheritable, CREATE_ALWAYS, 0, nullptr));
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = out.get();
        startup.hStdError = err.get();
        std::wstring commandLine = L"\"" + BinaryDirectory() + L"demo_engine.exe\" " + arguments;
        PROCESS_INFORMATION info = {};
        if (!::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, flags, nullptr, nullptr, &startup,
                              &info))
            return false;
        process_.reset(info.hProcess);
        ::CloseHandle(info.hThread);
        processId_ = info.dwProcessId;
        return true;
    }

    // Answers the exit code, or STILL_ACTIVE if the process did not end within `ms`.
    DWORD Wait(DWORD ms)
    {
        ::WaitForSingleObject(process_.get(), ms);
        DWORD code = STILL_ACTIVE;
        ::GetExitCodeProcess(process_.get(), &code);
        return code;
    }

    // Ctrl+C as a user at the engine's console would press it.
    bool PressCtrlC()
    {
        ::FreeConsole();
        if (!::AttachConsole(processId_))
            return false;
        ::SetConsoleCtrlHandler(nullptr, TRUE);
        const bool sent = ::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != FALSE;
        ::FreeConsole();
        ::SetConsoleCtrlHandler(nullptr, FALSE);
        return sent;
    }

    std::string Out() const { return ReadText(outPath_); }
    std::string Err() const { return ReadText(errPath_); }

private:
    KernelHandle process_;
    DWORD processId_ = 0;
    std::wstring outPath_;
    std::wstring errPath_;
};

// The engine's block as the panel sees it: levels of the current 256 samples, each read after
// the engine has said that it published a new frame.
class BlockReader {
public:
    BlockReader() : frames_(::CreateEventW(nullptr, FALSE, FALSE, kFrameEventName)) {}

    // Waits for the first frame, then maps the block that frame went into.
    bool Attach(DWORD ms)
    {
        if (!NextFrame(ms))
            return false;
        mapping_.reset(::OpenFileMappingW(FILE_MAP_READ, FALSE, kBlockName));
        if (mapping_)
            view_.reset(::MapViewOfFile(mapping_.get(), FILE_MAP_READ, 0, 0, kFrameBlockBytes));
        return static_cast<bool>(view_);
    }

    // Median of a few frames' level at `bin`, so one frame caught mid-update does not count.
    float MedianLevel(std::size_t bin)
    {
        std::vector<float> values;
        for (int frame = 0; frame < 7; ++frame) {
            if (!NextFrame(5000))
                break;
            float levels[kLevelCount];
            ComputeFrameLevels(static_cast<const float*>(view_.get()), levels);
            values.push_back(levels[bin]);
        }
        if (values.empty())
            return -std::numeric_limits<float>::infinity();
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    std::size_t LoudestBin()
    {
        float levels[kLevelCount];
        ComputeFrameLevels(static_cast<const float*>(view_.get()), levels);
        return std::size_t(std::max_element(levels, levels + kLevelCount) - levels);
    }

private:
    // Answers once the engine has published a frame since the last call, or false after `ms`.
    bool NextFrame(DWORD ms) { return frames_ && ::WaitForSingleObject(frames_.get(), ms) == WAIT_OBJECT_0; }

    KernelHandle frames_;
    KernelHandle mapping_;
    MappedView view_;
};

class TestSettingsKey {
public:
    TestSettingsKey()
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsSubKey);
        HKEY key = nullptr;
        ::RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsSubKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        key_ = key;
    }
    ~TestSettingsKey()
    {
        ::RegCloseKey(key_);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsSubKey);
    }

    void Set(const wchar_t* name, int value)
    {
        const DWORD data = DWORD(value);
        ::RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    }
    bool Get(const wchar_t* name, int& value)
    {
        DWORD data = 0;
        DWORD size = sizeof data;
        DWORD type = 0;
        if (::RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS ||
            type != REG_DWORD)
            return false;
        value = int(data);
        return true;
    }

private:
    HKEY key_ = nullptr;
};

} // namespace

TEST(DemoEngineProgram, AnswersHelpAndRefusesBadInputClearly)
{
    const std::wstring garbage = TempFile(L"dew");
    {
        std::ofstream out(garbage.c_str(), std::ios::binary);
        out << "this is not a wave file";
    }
    struct Case {
        std::wstring arguments;
        DWORD exitCode;
        const char* text;
        bool onStdout;
    };
    const Case cases[] = {
        {L"--help", 0, "Usage: demo_engine", true},
        {L"--frequency 12k", 2, "--frequency needs a number, not \"12k\"", false},
        {L"--source square", 2, "unknown source \"square\"", false},
        {L"--settings-key HKXX\\Software", 2, "--settings-key must start with", false},
        {L"--file C:\\nowhere\\missing.wav", 1, "cannot read \"C:\\nowhere\\missing.wav\"", false},
        {L"--file \"" + garbage + L"\"", 1, "not a RIFF/WAVE file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EngineProcess engine;
        ASSERT_TRUE(engine.Start(c.arguments));
        EXPECT_EQ(c.exitCode, engine.Wait(10000));
        const std::string text = c.onStdout ? engine.Out() : engine.Err();
        EXPECT_NE(std::string::npos, text.find(c.text)) << text;
    }
    ::DeleteFileW(garbage.c_str());
}

TEST(DemoEngineProgram, SaysSoWhenTheBlockCannotBeCreated)
{
    KernelHandle squatter(::CreateEventW(nullptr, TRUE, FALSE, kBlockName));
    ASSERT_TRUE(squatter);
    EngineProcess engine;
    ASSERT_TRUE(engine.Start(std::wstring(L"--seconds 5 --block-name ") + kBlockName + L" --settings-key HKCU\\" +
                             kSettingsSubKey));
    EXPECT_EQ(1u, engine.Wait(10000));
    EXPECT_NE(std::string::npos, engine.Err().find("cannot create the shared block")) << engine.Err();
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsSubKey);
}

// The whole road: seeding leaves existing values alone, the published sine sits in its bin,
// a +6 dB equaliser band raises it by about 6 dB as soon as the key changes, and Ctrl+C ends
// the program normally.
TEST(DemoEngineProgram, PublishesFollowsTheEqualiserAndStopsOnCtrlC)
{
    TestSettingsKey key;
    key.Set(L"Mode", 2);
    key.Set(L"EQ_VALUE_3", -4);

    BlockReader block;
    EngineProcess engine;
    // 937.5 Hz is exactly bin 5 at 48 kHz, close to the 1 kHz band's centre.
    ASSERT_TRUE(engine.Start(std::wstring(L"--frequency 937.5 --apply-settings --seconds 60 --block-name ") +
                                 kBlockName + L" --settings-key HKCU\\" + kSettingsSubKey + L" --frame-event " +
                                 kFrameEventName,
                             CREATE_NEW_CONSOLE));
    ASSERT_TRUE(block.Attach(10000)) << engine.Err();
    EXPECT_EQ(5u, block.LoudestBin());
    const float flat = block.MedianLevel(5);
    // -40 dBFS: 10 * ln((0.01 * 128)^2).
    EXPECT_NEAR(10 * std::log(1.28 * 1.28), flat, 1.0);

    int value = 0;
    EXPECT_TRUE(key.Get(L"Mode", value));
    EXPECT_EQ(2, value);
    EXPECT_TRUE(key.Get(L"EQ_VALUE_3", value));
    EXPECT_EQ(-4, value);
    EXPECT_TRUE(key.Get(L"Switch", value));
    EXPECT_EQ(1, value);
    EXPECT_TRUE(key.Get(L"KVS_VALUE", value));
    EXPECT_EQ(80, value);

    key.Set(L"EQ_VALUE_5", 6);
    key.Set(L"Switch_EQ", 1);
    // About +6 dB of power, in the meter's natural-log units: 10 * ln(10^0.6) = 13.8. The
    // engine takes the change at its next frame after its watcher has read the key.
    float boosted = flat;
    const ULONGLONG deadline = ::GetTickCount64() + 5000;
    while (::GetTickCount64() < deadline && boosted - flat < 12.0f)
        boosted = block.MedianLevel(5);
    EXPECT_NEAR(13.6, boosted - flat, 1.5);

    ASSERT_TRUE(engine.PressCtrlC());
    EXPECT_EQ(0u, engine.Wait(5000));
    EXPECT_NE(std::string::npos, engine.Out().find("stopped"));
}
