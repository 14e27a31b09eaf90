#pragma once

// Copies an executable resource out of its module, e.g. the skin archive stored as a custom
// resource type.

#include <cstdint>
#include <vector>

#include <windows.h>

namespace DIDizozodor {

// The system calls a resource copy makes. Tests hand in their own to exercise a resource that
// is found but cannot be loaded or locked, which no real module produces on demand.
struct ResourceCalls {
    HRSRC(WINAPI* find)(HMODULE module, LPCWSTR name, LPCWSTR type);
    DWORD(WINAPI* size)(HMODULE module, HRSRC resource);
    HGLOBAL(WINAPI* load)(HMODULE module, HRSRC resource);
    LPVOID(WINAPI* lock)(HGLOBAL loaded);
};

const ResourceCalls& SystemResourceCalls();

// The bytes of resource `id` of `type` in `module`. False, with `out` untouched, when the
// resource does not exist, cannot be loaded or is empty.
[[nodiscard]] bool CopyResourceBytes(HMODULE module, const wchar_t* type, unsigned id, std::vector<uint8_t>* out);

// The same for a resource given by name or by an id in MAKEINTRESOURCEW form. Nothing is read
// unless the resource was found, loaded and locked and has at least one byte.
[[nodiscard]] bool CopyNamedResource(HMODULE module, const wchar_t* type, const wchar_t* name,
                                     std::vector<uint8_t>* out, const ResourceCalls& calls = SystemResourceCalls());

} // namespace DIDizozodor
