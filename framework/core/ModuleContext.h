#pragma once

// What the whole process shares about where the framework finds itself: the module whose
// window classes and resources it uses, where the skin lives (a folder, an archive in that
// folder, or an archive block in memory) and the message loop's pre-translate hook. The
// window wrapper, the skin loader and every view host read it; the application sets it
// before creating any window. UI thread only.

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "framework/core/portable/UIString.h"

namespace DIDizozodor {

// Sees every message a modal loop fetched before it is translated; true consumes it.
using LoopMessageFilter = bool (*)(MSG* message);

class ModuleContext {
public:
    // Until set, the executable's own module.
    static HINSTANCE Instance();
    static void SetInstance(HINSTANCE instance);
    static HINSTANCE ResourceModule() { return Instance(); }
    // The folder of the module's file, ending in a backslash; empty when it cannot be had.
    static UIString ModuleFolder();

    // Ends in a backslash unless empty.
    static const wchar_t* SkinFolder();
    static void SetSkinFolder(const wchar_t* path);
    // The archive's file name in the skin folder, "membuffer" for a block in memory, or empty
    // for a plain skin folder.
    static const wchar_t* SkinZipName();
    // Whether the archive is kept open between loads.
    static bool IsSkinZipCached();
    static void SetSkinZip(const wchar_t* name, bool cached);
    // The block is not copied and must outlive every use of the archive.
    static void SetSkinZipData(const void* bytes, size_t length);
    static const void* SkinZipData(size_t* length);
    // Changes whenever an archive is named or given anew, so that a kept-open archive knows to reopen.
    static uint32_t SkinLocationVersion();

    static LoopMessageFilter LoopFilter();
    static void SetLoopFilter(LoopMessageFilter filter);
};

} // namespace DIDizozodor
