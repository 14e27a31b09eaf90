/*
 * Reads a posture number from the value "Mode" of its key and keeps the last one read in
 * postureId_. The listener gets the current number. On its own thread, the watcher's pass right
 * after arming counts only when the number differs from the one held. PostureFromId maps 1..4 to
 * named postures and anything else to Unknown.
 */
#include "app/audio/CustomSetting.h"

Posture PostureFromId(int postureId)
{
    switch (postureId) {
    case 1: return Posture::Laptop;
    case 2: return Posture::Tablet;
    case 3: return Posture::Stand;
    case 4: return Posture::Tent;
    default: return Posture::Unknown;
    }
}

RegistryLocation PostureLocation()
{
    return {HKEY_LOCAL_MACHINE, L"SOFTWARE\\Quenby\\FoldaMode"};
}

CustomSetting::CustomSetting(const RegistryLocation& where, DWORD pollInterval)
    : where_(where), watcher_(where, *this, nullptr, pollInterval)
{
}

CustomSetting::~CustomSetting()
{
    watcher_.Stop();
    listener_.Set(nullptr);
}

void CustomSetting::Start()
{
    ReadPosture();
    watcher_.Start();
}

int CustomSetting::ReadPosture()
{
    postureId_ = ReadMode();
    ReportWatchedKey();
    return postureId_;
}

int CustomSetting::ReadMode() const
{
    CRegistryHelper key;
    int32_t mode = 0;
    // A missing key, a missing value, or one that is not four non-text bytes all read as 0.
    // PostureFromId maps 0 to Unknown.
    if (!key.Open(where_.get(), KEY_READ) || !key.ReadDword(L"Mode", mode))
        return 0;
    return mode;
}

bool CustomSetting::ReadWatchedKey(WatchPass pass)
{
    const int fresh = ReadMode();
    // exchange stores the fresh value and returns the old one in a single step, so the comparison
    // uses exactly what was held before.
    const int previous = postureId_.exchange(fresh);
    return pass != WatchPass::Armed || fresh != previous;
}

void CustomSetting::ReportWatchedKey()
{
    const int current = postureId_;
    listener_.Notify([&](ICustomSettingChangedListener& listener) {
        listener.OnCustomSettingChanged(current);
    });
}
