/*
 * Records the module instance for views, then registers the extended controls' layout tags.
 */
#include "framework/controls/FrameworkStart.h"

#include "framework/controls/ControlTags.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

void StartFramework(HINSTANCE module)
{
    ViewHost::SetModuleInstance(module);
    InstallControlTags();
}

} // namespace DIDizozodor
