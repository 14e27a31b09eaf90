#pragma once

// The engine's real key under HKLM, for tests of the real panel: whatever the test does to it,
// it is put back as it was when the test ends.

#include <windows.h>

#include <string>
#include <vector>

#include "app/audio/AudioSettingsRegistry.h"

namespace PanelTest {

// The engine's key as it was when the test began, written back when it ends: the tests below
// delete it, fill it with wrong values or take it away while the panel runs.
class EngineKeyBackup {
public:
    EngineKeyBackup()
    {
        CRegistryHelper parent;
        parentExisted_ = parent.Open({HKEY_LOCAL_MACHINE, kParentPath}, KEY_READ);
        CRegistryHelper key;
        existed_ = key.Open(EngineSettingsLocation(), KEY_READ);
        for (DWORD index = 0; existed_; ++index) {
            wchar_t name[256];
            DWORD nameLength = 256;
            BYTE data[1024];
            DWORD size = sizeof(data);
            DWORD type = 0;
            if (::RegEnumValueW(key.get(), index, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS)
                break;
            values_.push_back({std::wstring(name, nameLength), type, std::vector<BYTE>(data, data + size)});
        }
    }
    ~EngineKeyBackup()
    {
        DeleteKey();
        // A parent the tests made goes too; RegDeleteKeyW leaves one that still has sub-keys.
        if (!parentExisted_)
            ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, kParentPath);
        if (!existed_)
            return;
        CRegistryHelper key;
        if (!key.Create(EngineSettingsLocation(), KEY_SET_VALUE))
            return;
        for (const Stored& value : values_)
            ::RegSetValueExW(key.get(), value.name.c_str(), 0, value.type, value.data.data(),
                             static_cast<DWORD>(value.data.size()));
    }
    EngineKeyBackup(const EngineKeyBackup&) = delete;
    EngineKeyBackup& operator=(const EngineKeyBackup&) = delete;

    static void DeleteKey() { ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, EngineSettingsLocation().subKey); }
    static bool KeyExists()
    {
        CRegistryHelper key;
        return key.Open(EngineSettingsLocation(), KEY_READ);
    }
    // A fresh key holding exactly `record`.
    static void WriteFreshKey(const AudioProcessSettingRecord& record)
    {
        DeleteKey();
        CRegistryHelper key;
        if (key.Create(EngineSettingsLocation(), KEY_READ | KEY_WRITE))
            (void)WriteSettingValues(key, record);
    }

private:
    struct Stored {
        std::wstring name;
        DWORD type;
        std::vector<BYTE> data;
    };
    static constexpr const wchar_t* kParentPath = L"SOFTWARE\\Korvel";
    bool parentExisted_ = false;
    bool existed_ = false;
    std::vector<Stored> values_;
};

} // namespace PanelTest
