#pragma once

// Copies an executable resource out of its module, e.g. the skin archive stored as a custom
// resource type.

#include <cstdint>
#include <vector>

#include <windows.h>

namespace DIDizozodor {

// The bytes of resource `id` of `type` in `module`. False, with `out` untouched, when the
// resource does not exist, cannot be loaded or is empty.
[[nodiscard]] bool CopyResourceBytes(HMODULE module, const wchar_t* type, unsigned id, std::vector<uint8_t>* out);

} // namespace DIDizozodor
