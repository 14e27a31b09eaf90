#include "framework/resources/ResourceBytes.h"

#include <cstring>

namespace DIDizozodor {

bool CopyResourceBytes(HMODULE module, const wchar_t* type, unsigned id, std::vector<uint8_t>* out)
{
    if (type == nullptr || id == 0 || id > 0xFFFF)
        return false;
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (resource == nullptr)
        return false;
    const DWORD size = ::SizeofResource(module, resource);
    // Resources are mapped with the module and need no freeing.
    HGLOBAL loaded = ::LoadResource(module, resource);
    const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (size == 0 || data == nullptr)
        return false;
    out->assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    return true;
}

} // namespace DIDizozodor
