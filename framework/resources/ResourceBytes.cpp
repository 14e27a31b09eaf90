/*
 * Copies a resource in four steps (find, size, load, lock) drawn from a ResourceCalls table, so
 * that each step can be made to fail. The first failure returns false before `out` is written.
 */
#include "framework/resources/ResourceBytes.h"

namespace DIDizozodor {

const ResourceCalls& SystemResourceCalls()
{
    static const ResourceCalls kCalls = {&::FindResourceW, &::SizeofResource, &::LoadResource, &::LockResource};
    return kCalls;
}

bool CopyResourceBytes(HMODULE module, const wchar_t* type, unsigned id, std::vector<uint8_t>* out)
{
    // Ids must fit the 16 bits that MAKEINTRESOURCEW keeps. Without this check, 0x10001 would be
    // cut to 1.
    if (id == 0 || id > 0xFFFF)
        return false;
    return CopyNamedResource(module, type, MAKEINTRESOURCEW(id), out);
}

bool CopyNamedResource(HMODULE module, const wchar_t* type, const wchar_t* name, std::vector<uint8_t>* out,
                       const ResourceCalls& calls)
{
    // Id 0 is no resource id: MAKEINTRESOURCEW(0) is the null name.
    if (type == nullptr || name == nullptr || out == nullptr)
        return false;
    // An integer id in pointer form must not be read as text, so only a real string name is
    // checked for being empty.
    if (!IS_INTRESOURCE(name) && name[0] == L'\0')
        return false;
    HRSRC resource = calls.find(module, name, type);
    if (resource == nullptr)
        return false;
    const DWORD size = calls.size(module, resource);
    if (size == 0)
        return false;
    // Resources are mapped with the module and need no freeing.
    HGLOBAL loaded = calls.load(module, resource);
    if (loaded == nullptr)
        return false;
    const void* data = calls.lock(loaded);
    if (data == nullptr)
        return false;
    out->assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    return true;
}

} // namespace DIDizozodor
