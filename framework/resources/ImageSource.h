#pragma once

// Where an image's bytes come from, and the decoder that image tables load with.

#include "framework/resources/ImageEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <windows.h>

namespace DIDizozodor {

// With a resource type: resource `resourceId` of that type in the framework's resource module,
// and nothing else. Without: `name` from the skin folder or skin archive, else `name` as a
// path of its own. Each file is capped at kMaxImageFileBytes. False when nothing was found.
[[nodiscard]] bool ReadImageBytes(const wchar_t* name, WORD resourceId, const wchar_t* resType, std::vector<uint8_t>* out);

// Reads the bytes as above and decodes them into a new entry with the mask applied; none on
// any failure.
[[nodiscard]] std::unique_ptr<ImageEntry> DecodeImage(const wchar_t* name, WORD resourceId, const wchar_t* resType,
                                                      uint32_t maskColor);

} // namespace DIDizozodor
