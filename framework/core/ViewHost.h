#pragma once

// The per-window manager of a view tree. For now it carries only the process-wide hooks that
// native windows need: the module instance and the message-loop filter.

#include <windows.h>

namespace DIDizozodor {

class ViewHost {
public:
    // The instance used to register window classes and load resources. The application sets
    // it before creating any window; until then it is the executable's own module.
    static HINSTANCE ModuleInstance();
    static void SetModuleInstance(HINSTANCE instance);

    // Called by modal message loops for every message before TranslateMessage; true means the
    // message is consumed. No host takes part in the loop yet, so nothing is consumed.
    static bool FilterLoopMessage(MSG* message);
};

} // namespace DIDizozodor
