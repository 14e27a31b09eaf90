#pragma once

// A menu loaded from resources or created by us, destroyed with its popups when it goes.

#include <windows.h>

#include "framework/core/OwnedHandle.h"

struct MenuTraits {
    using Handle = HMENU;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { ::DestroyMenu(handle); }
};
using MenuHandle = DIDizozodor::OwnedHandle<MenuTraits>;
