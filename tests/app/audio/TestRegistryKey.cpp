#include "TestRegistryKey.h"

#include <gtest/gtest.h>

#include "support/app/ChildProcess.h"

namespace {

const wchar_t kTestRoot[] = L"SOFTWARE\\Korvel\\Tests\\";

std::wstring CurrentTestName()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr)
        return L"NoTest";
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Test names are plain ASCII identifiers.
    return std::wstring(name.begin(), name.end());
}

} // namespace

TestRegistryKey::TestRegistryKey() : TestRegistryKey(CurrentTestName().c_str())
{
}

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

bool AddDwordFromOtherProcess(const std::wstring& keyPath, const wchar_t* name, int32_t value)
{
    const std::wstring command = L"reg.exe add \"HKLM\\" + keyPath + L"\" /v " + name +
                                 L" /t REG_DWORD /d " + std::to_wstring(static_cast<uint32_t>(value)) + L" /f";
    return RunProcess(command) == 0;
}
