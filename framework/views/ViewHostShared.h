#pragma once

// The state every host of the process shares. Used by the host's own sources only.

#include <vector>

#include "framework/core/portable/OwnedStringMap.h"
#include "framework/core/portable/UIString.h"
#include "framework/views/FontTable.h"
#include "framework/views/HostColors.h"
#include "framework/views/ImageTable.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

struct ViewHostShared {
    // In attach order.
    std::vector<ViewHost*> hostList;
    // Its default font comes from the stock GUI font when the first host is made.
    FontTable fonts;
    ImageTable images;
    OwnedStringMap<UIString> classDefaults;
    OwnedStringMap<UIString> languageStrings;
    HostColors colors;
    bool loopFilterSet = false;
    bool hslShiftOn = false;
    short hslHue = 180;
    short hslSaturation = 100;
    short hslLuminance = 100;
    ImageDecoder imageDecoder = nullptr;
};

ViewHostShared& HostShared();

// The decimal text of an id, as table keys are written.
UIString DecimalKey(int id);

} // namespace DIDizozodor
