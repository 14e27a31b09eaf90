#pragma once

// The state every host of the process shares, and small helpers for the host's tables of
// owned values. Used by the host's own sources only.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/core/FontEntry.h"
#include "framework/core/OwnedHandle.h"
#include "framework/core/portable/PtrArray.h"
#include "framework/core/portable/StringPtrMap.h"
#include "framework/core/portable/UIString.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

struct ViewHostShared {
    ViewHostShared() = default;
    ViewHostShared(const ViewHostShared&) = delete;
    ViewHostShared& operator=(const ViewHostShared&) = delete;
    ~ViewHostShared();

    PtrArray hostList; // ViewHost*, in attach order
    StringPtrMap sharedFonts;         // FontEntry*, owned
    StringPtrMap sharedImages;        // ImageEntry*, owned
    StringPtrMap retiredSharedImages; // ImageEntry*, owned; cleared, still borrowed
    StringPtrMap sharedClassDefaults; // UIString*, owned
    StringPtrMap languageStrings;     // UIString*, owned
    FontEntry sharedDefaultFont;
    uint32_t sharedDisabledColor = 0;
    uint32_t sharedTextColor = 0;
    uint32_t sharedLinkColor = 0;
    uint32_t sharedLinkHoverColor = 0;
    uint32_t sharedSelectedBkColor = 0;
    bool commonControlsReady = false;
    bool hslShiftOn = false;
    short hslHue = 180;
    short hslSaturation = 100;
    short hslLuminance = 100;
    ImageDecoder imageDecoder = nullptr;
};

ViewHostShared& HostShared();

// The decimal text of an id, as table keys are written.
UIString DecimalKey(int id);

// Deletes every value of a table of owned T and leaves it empty with `buckets` buckets.
template <typename T>
void DeleteTableValues(StringPtrMap& table, int buckets)
{
    for (int i = 0;; ++i) {
        const wchar_t* key = table.KeyAtPosition(i);
        if (key == nullptr)
            break;
        delete static_cast<T*>(table.Lookup(key, false));
    }
    table.Rebuild(buckets);
}

// Stores an owned T under `key`, deleting a value already there. False (and `value` deleted)
// when the table cannot take it.
template <typename T>
bool ReplaceTableValue(StringPtrMap& table, const wchar_t* key, T* value)
{
    if (T* previous = static_cast<T*>(table.Lookup(key, false))) {
        table.Erase(key);
        delete previous;
    }
    if (!table.AddNew(key, value)) {
        delete value;
        return false;
    }
    return true;
}

} // namespace DIDizozodor
