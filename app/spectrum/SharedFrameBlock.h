#pragma once

// The engine's shared sample block: 256 little-endian floats in a 1024-byte pagefile-backed
// mapping under a fixed global name. There is no header and no lock; a reader copies
// whatever the bytes hold.

#include <windows.h>

#include "framework/core/OwnedHandle.h"

constexpr wchar_t kFrameBlockName[] = L"Global\\Korvel_Audio_Share_FFT_memory";
constexpr DWORD kFrameBlockBytes = 1024;

struct MappedViewTraits {
    using Handle = void*;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle view) { return view != nullptr; }
    static void Close(Handle view) { ::UnmapViewOfFile(view); }
};
using MappedView = DIDizozodor::OwnedHandle<MappedViewTraits>;

struct SharedFrameBlock {
    // Declared in this order so that destruction unmaps the view before closing the mapping.
    DIDizozodor::KernelHandle mappingHandle;
    MappedView view;

    bool IsAttached() const { return mappingHandle && view; }
    const float* Samples() const { return static_cast<const float*>(view.get()); }
    // Only the engine's side writes; the panel only reads.
    float* WritableSamples() { return static_cast<float*>(view.get()); }
    void Detach()
    {
        view.reset();
        mappingHandle.reset();
    }
};

// Attaches to the block, creating it (readable and writable by Everyone) when it does not
// exist yet. Answers true only with both the mapping and the view held. Whatever the block
// held before is released first, and a failed attempt keeps no handle, so a caller that
// retries for hours holds at most one mapping.
[[nodiscard]] bool OpenFrameBlock(SharedFrameBlock& block);
// The same under another name, for tools and tests that must not meet a running engine.
[[nodiscard]] bool OpenFrameBlock(SharedFrameBlock& block, const wchar_t* name);

// The two platform calls of an attach. Wine maps any section it is handed, so a test
// replaces them to reach the case of a mapping obtained and a view refused.
struct FrameBlockCalls {
    HANDLE(WINAPI* createMapping)(HANDLE, LPSECURITY_ATTRIBUTES, DWORD, DWORD, DWORD, LPCWSTR);
    LPVOID(WINAPI* mapView)(HANDLE, DWORD, DWORD, DWORD, SIZE_T);
};
[[nodiscard]] bool OpenFrameBlock(SharedFrameBlock& block, const wchar_t* name, const FrameBlockCalls& calls);
