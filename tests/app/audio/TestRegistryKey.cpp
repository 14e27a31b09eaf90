#include "TestRegistryKey.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/OwnedHandle.h"

namespace {

const wchar_t kTestRoot[] = L"SOFTWARE\\Korvel\\Tests\\";

} // namespace

TestRegistryKey::TestRegistryKey(const wchar_t* name) : path_(std::wstring(kTestRoot) + name)
{
    Delete();
}

TestRegistryKey::~TestRegistryKey()
{
    Delete();
}

bool TestRegistryKey::Exists() const
{
    CRegistryHelper key;
    return key.Open(Location(), KEY_READ);
}

void TestRegistryKey::Create() const
{
    CRegistryHelper key;
    ASSERT_TRUE(key.Create(Location(), KEY_READ | KEY_WRITE));
}

void TestRegistryKey::Delete() const
{
    const LSTATUS status = ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, path_.c_str());
    ASSERT_TRUE(status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) << status;
}

void TestRegistryKey::SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) const
{
    CRegistryHelper key;
    ASSERT_TRUE(key.Create(Location(), KEY_READ | KEY_WRITE));
    ASSERT_EQ(ERROR_SUCCESS,
              ::RegSetValueExW(key.get(), name, 0, type, static_cast<const BYTE*>(data), size));
}

void TestRegistryKey::SetDword(const wchar_t* name, int32_t value) const
{
    SetRaw(name, REG_DWORD, &value, sizeof(value));
}

void TestRegistryKey::SetQword(const wchar_t* name, uint64_t value) const
{
    SetRaw(name, REG_QWORD, &value, sizeof(value));
}

void TestRegistryKey::SetString(const wchar_t* name, const wchar_t* text) const
{
    SetRaw(name, REG_SZ, text, static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
}

void TestRegistryKey::SetBinary(const wchar_t* name, const void* data, DWORD size) const
{
    SetRaw(name, REG_BINARY, data, size);
}

void TestRegistryKey::DeleteValue(const wchar_t* name) const
{
    CRegistryHelper key;
    ASSERT_TRUE(key.Open(Location(), KEY_READ | KEY_WRITE));
    ASSERT_EQ(ERROR_SUCCESS, ::RegDeleteValueW(key.get(), name));
}

bool TestRegistryKey::ReadDword(const wchar_t* name, int32_t& value) const
{
    CRegistryHelper key;
    return key.Open(Location(), KEY_READ) && key.ReadDword(name, value);
}

DIDizozodor::KernelHandle StartProcess(const std::wstring& commandLine)
{
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                          nullptr, &startup, &info))
        return DIDizozodor::KernelHandle();
    DIDizozodor::KernelHandle thread(info.hThread);
    return DIDizozodor::KernelHandle(info.hProcess);
}

int WaitForExit(const DIDizozodor::KernelHandle& process)
{
    if (!process || ::WaitForSingleObject(process.get(), 60000) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    ::GetExitCodeProcess(process.get(), &code);
    return static_cast<int>(code);
}

int RunProcess(const std::wstring& commandLine)
{
    return WaitForExit(StartProcess(commandLine));
}

std::wstring SiblingProgram(const wchar_t* fileName)
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return L"\"" + folder + fileName + L"\"";
}

bool AddDwordFromOtherProcess(const std::wstring& keyPath, const wchar_t* name, int32_t value)
{
    const std::wstring command = L"reg.exe add \"HKLM\\" + keyPath + L"\" /v " + name +
                                 L" /t REG_DWORD /d " + std::to_wstring(static_cast<uint32_t>(value)) + L" /f";
    return RunProcess(command) == 0;
}
