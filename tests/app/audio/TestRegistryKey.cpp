/*
 * Gives each test its own key under HKLM\SOFTWARE, named after the running suite and test and
 * deleted on both construction and destruction. Every helper opens the key afresh through a local
 * CRegistryHelper, and the handle closes when that helper leaves scope. DenyWrites swaps the key's
 * DACL for a locked one and saves the old DACL in ownRules_. AllowWrites puts the saved DACL back,
 * and Delete calls AllowWrites first. A gtest ASSERT that fails inside one of the void helpers
 * returns only from that helper, not from the calling test.
 */
#include "TestRegistryKey.h"

#include <gtest/gtest.h>

#include <sddl.h>

#include "support/app/ChildProcess.h"

namespace {

const wchar_t kTestRoot[] = L"SOFTWARE\\Korvel\\Tests\\";

std::wstring CurrentTestName()
{
    // Outside a running test there is no test info, so the key is named NoTest.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr)
        return L"NoTest";
    // For example, suite RegistryKeyWatcher and test Foo give RegistryKeyWatcher.Foo, widened one
    // char at a time.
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
    // Deleting at construction means each test starts with the key missing, even if an earlier run
    // left one behind.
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

void TestRegistryKey::Delete()
{
    // Putting back any saved DACL also clears ownRules_, so a later DenyWrites on the recreated
    // key is not refused because of a stale save.
    AllowWrites();
    const LSTATUS status = ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, path_.c_str());
    // A key that is already gone counts as success; on any other failure the status code is
    // printed with the assertion.
    ASSERT_TRUE(status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) << status;
}

void TestRegistryKey::SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) const
{
    CRegistryHelper key;
    // Create opens the key or makes it, so a value can be set on a fresh test key without calling
    // Create first.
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
    // The size includes the terminating null: "ab" is 3 wide chars, or 6 bytes.
    SetRaw(name, REG_SZ, text, static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
}

void TestRegistryKey::SetBinary(const wchar_t* name, const void* data, DWORD size) const
{
    SetRaw(name, REG_BINARY, data, size);
}

void TestRegistryKey::DeleteValue(const wchar_t* name) const
{
    CRegistryHelper key;
    // The key is opened, not created, so both the key and the value must already exist.
    ASSERT_TRUE(key.Open(Location(), KEY_READ | KEY_WRITE));
    ASSERT_EQ(ERROR_SUCCESS, ::RegDeleteValueW(key.get(), name));
}

bool TestRegistryKey::ReadDword(const wchar_t* name, int32_t& value) const
{
    CRegistryHelper key;
    return key.Open(Location(), KEY_READ) && key.ReadDword(name, value);
}

bool TestRegistryKey::DenyWrites()
{
    CRegistryHelper key;
    // A second deny is refused while rules are saved, so the original DACL is never overwritten by
    // the locked one.
    if (!ownRules_.empty() || !key.Open(Location(), READ_CONTROL | WRITE_DAC))
        return false;
    DWORD size = 0;
    // The first call passes no buffer and only asks for the size; any answer other than
    // ERROR_INSUFFICIENT_BUFFER ends the attempt.
    if (::RegGetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, nullptr, &size) != ERROR_INSUFFICIENT_BUFFER)
        return false;
    std::vector<BYTE> own(size);
    if (::RegGetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, own.data(), &size) != ERROR_SUCCESS)
        return false;
    // Denied first, so that the grant of everything else cannot win: KEY_SET_VALUE and
    // KEY_CREATE_SUB_KEY to Everyone, and no rules inherited from the parent.
    PSECURITY_DESCRIPTOR locked = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(D;;0x0006;;;WD)(A;;KA;;;WD)", SDDL_REVISION_1,
                                                                &locked, nullptr))
        return false;
    // The converted descriptor is owned from here on and freed on every return path below.
    const DIDizozodor::LocalMemory owned(locked);
    if (::RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, locked) != ERROR_SUCCESS)
        return false;
    // The old DACL is kept only after the new one is applied, so a failed apply leaves nothing to
    // restore.
    ownRules_ = std::move(own);
    return true;
}

void TestRegistryKey::AllowWrites()
{
    if (ownRules_.empty())
        return;
    CRegistryHelper key;
    ASSERT_TRUE(key.Open(Location(), WRITE_DAC));
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, ownRules_.data()));
    ownRules_.clear();
}

bool TestRegistryKey::ReadType(const wchar_t* name, DWORD& type) const
{
    // On a failed open or a missing value, type is left as REG_NONE.
    type = REG_NONE;
    CRegistryHelper key;
    return key.Open(Location(), KEY_READ) &&
           ::RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, nullptr) == ERROR_SUCCESS;
}

bool AddDwordFromOtherProcess(const std::wstring& keyPath, const wchar_t* name, int32_t value)
{
    // The value is sent as unsigned, so -1 becomes 4294967295. /f overwrites an existing value
    // without prompting.
    const std::wstring command = L"reg.exe add \"HKLM\\" + keyPath + L"\" /v " + name +
                                 L" /t REG_DWORD /d " + std::to_wstring(static_cast<uint32_t>(value)) + L" /f";
    return RunProcess(command) == 0;
}
