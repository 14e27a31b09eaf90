// A second process that writes REG_DWORD values under a key of HKLM, for tests and benchmarks
// of the watchers.
//   audio_registry_writer <sub-key> burst <count> [<first field> <last field>]
//       writes <count> values, cycling through the engine's sixteen names (or the fields from
//       <first> to <last> of them, in registry order), value = step number;
//   audio_registry_writer <sub-key> on-event <event name> <count>
//       <count> times: waits for the named auto-reset event, then writes "Mode" = step number.

#include <windows.h>

#include <cwchar>

#include "app/audio/AudioSettingsRegistry.h"
#include "framework/core/OwnedHandle.h"

namespace {

int Burst(const CRegistryHelper& key, int count, int first, int last)
{
    if (first < 0 || last < first || last >= kSettingFieldCount)
        return 2;
    const int fields = last - first + 1;
    for (int step = 0; step < count; ++step) {
        if (!key.WriteDword(SettingValueName(first + step % fields), step))
            return 3;
    }
    return 0;
}

int OnEvent(const CRegistryHelper& key, const wchar_t* eventName, int count)
{
    DIDizozodor::KernelHandle go(::OpenEventW(SYNCHRONIZE, FALSE, eventName));
    if (!go)
        return 4;
    for (int step = 1; step <= count; ++step) {
        if (::WaitForSingleObject(go.get(), 30000) != WAIT_OBJECT_0)
            return 5;
        if (!key.WriteDword(L"Mode", step))
            return 3;
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4)
        return 2;
    CRegistryHelper key;
    if (!key.Create({HKEY_LOCAL_MACHINE, argv[1]}, KEY_READ | KEY_WRITE))
        return 3;
    if (wcscmp(argv[2], L"burst") == 0 && argc >= 6)
        return Burst(key, _wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]));
    if (wcscmp(argv[2], L"burst") == 0)
        return Burst(key, _wtoi(argv[3]), 0, kSettingFieldCount - 1);
    if (wcscmp(argv[2], L"on-event") == 0 && argc >= 5)
        return OnEvent(key, argv[3], _wtoi(argv[4]));
    return 2;
}
