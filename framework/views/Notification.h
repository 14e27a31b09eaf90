#pragma once

// What a view raises through its host and INotifyUI listeners receive: a named event such as
// "click" with its source and parameters. A queued notification is a heap copy whose Source
// the host clears when that view dies first.

#include <windows.h>

#include <cstdint>

#include "framework/core/portable/UIString.h"

namespace DIDizozodor {

class BaseView;

struct Notification {
    UIString Kind;          // e.g. "click"
    UIString VirtualWindow; // the source's virtual window name, when the host routes by it
    BaseView* Source = nullptr;
    uint32_t Time = 0;      // GetTickCount() at raising
    POINT Point = {0, 0};   // the host's last mouse position at raising
    uintptr_t WParam = 0;
    intptr_t LParam = 0;
};

} // namespace DIDizozodor
