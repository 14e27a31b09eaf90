/*
 * Keeps the process-wide module instance, falling back to the executable's module while unset, and
 * a loop filter that consumes no message.
 */
#include "framework/core/ViewHost.h"

namespace DIDizozodor {

namespace {

HINSTANCE g_moduleInstance = nullptr;

} // namespace

HINSTANCE ViewHost::ModuleInstance()
{
    return g_moduleInstance != nullptr ? g_moduleInstance : ::GetModuleHandleW(nullptr);
}

void ViewHost::SetModuleInstance(HINSTANCE instance)
{
    g_moduleInstance = instance;
}

bool ViewHost::FilterLoopMessage(MSG* message)
{
    (void)message;
    return false;
}

} // namespace DIDizozodor
