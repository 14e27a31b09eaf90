#pragma once

// A menu loaded from resources or created by us, destroyed with its popups when it goes; the
// framework's holder under the name the shell has always used.

#include "framework/core/OwnedHandle.h"

using MenuHandle = DIDizozodor::MenuHandle;
