#pragma once

// A registry key of the test's own under HKLM, deleted with everything in it when the test ends,
// and a second process that writes values there.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/audio/CRegistryHelper.h"

class TestRegistryKey {
public:
    // Named after the running test ("Suite.Test"); any leftover from an earlier run is removed.
    TestRegistryKey();
    // `name` becomes the last part of the path; any leftover from an earlier run is removed.
    explicit TestRegistryKey(const wchar_t* name);
    ~TestRegistryKey();
    TestRegistryKey(const TestRegistryKey&) = delete;
    TestRegistryKey& operator=(const TestRegistryKey&) = delete;

    RegistryLocation Location() const { return {HKEY_LOCAL_MACHINE, path_.c_str()}; }
    const std::wstring& Path() const { return path_; }

    bool Exists() const;
    void Create() const;
    // Lifts a denial of writes first.
    void Delete();
    void SetDword(const wchar_t* name, int32_t value) const;
    void SetQword(const wchar_t* name, uint64_t value) const;
    void SetString(const wchar_t* name, const wchar_t* text) const;
    void SetBinary(const wchar_t* name, const void* data, DWORD size) const;
    // A value of any type and size, as other software may leave one.
    void SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) const;
    void DeleteValue(const wchar_t* name) const;
    // Denies everyone the right to set values or make sub-keys, as an administrator's lock on
    // the key would; reading and watching stay allowed. Answers whether the key took the rule.
    // AllowWrites, and the deletion at the end, put the key's own rules back.
    bool DenyWrites();
    void AllowWrites();

    // Answers false when the value is missing, text, or not four bytes long.
    bool ReadDword(const wchar_t* name, int32_t& value) const;
    // The value's type, or REG_NONE with false when it is missing.
    bool ReadType(const wchar_t* name, DWORD& type) const;

private:
    std::wstring path_;
    // The key's security descriptor from before DenyWrites; empty while writes are allowed.
    std::vector<BYTE> ownRules_;
};

// `reg add` of a REG_DWORD in another process.
bool AddDwordFromOtherProcess(const std::wstring& keyPath, const wchar_t* name, int32_t value);
