/*
 * Wraps the registry calls for one held key. Open and Create first drop the held key and keep the
 * new one only on success. The value calls answer false when no key is held.
 */
#include "app/audio/CRegistryHelper.h"

namespace {

bool IsText(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ || type == REG_LINK;
}

} // namespace

bool CRegistryHelper::Open(const RegistryLocation& where, REGSAM access)
{
    // Released first, so a failed open leaves the helper holding nothing rather than the earlier
    // key.
    key_.reset();
    HKEY key = nullptr;
    // KEY_WOW64_64KEY is added to whatever access the caller asks for.
    if (::RegOpenKeyExW(where.root, where.subKey, 0, access | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return false;
    key_.reset(key);
    return true;
}

bool CRegistryHelper::Create(const RegistryLocation& where, REGSAM access)
{
    key_.reset();
    HKEY key = nullptr;
    if (::RegCreateKeyExW(where.root, where.subKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                          access | KEY_WOW64_64KEY, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    key_.reset(key);
    return true;
}

bool CRegistryHelper::ReadDword(const wchar_t* name, int32_t& value) const
{
    if (!key_)
        return false;
    DWORD type = REG_NONE;
    DWORD data = 0;
    DWORD size = sizeof(data);
    if (::RegQueryValueExW(key_.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size)
        != ERROR_SUCCESS)
        return false;
    // A value longer than four bytes already fails the query for lack of room. A shorter one
    // succeeds but with a smaller size, and this line rejects it.
    if (IsText(type) || size != sizeof(data))
        return false;
    // The bits are kept as they are: a stored 0xFFFFFFFF reads as -1.
    value = static_cast<int32_t>(data);
    return true;
}

bool CRegistryHelper::HasValue(const wchar_t* name) const
{
    if (!key_)
        return false;
    // No buffer: a value of any size answers success with its size.
    return ::RegQueryValueExW(key_.get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool CRegistryHelper::WriteDword(const wchar_t* name, int32_t value) const
{
    if (!key_)
        return false;
    // The reverse of reading: -1 is stored as 0xFFFFFFFF.
    const DWORD data = static_cast<DWORD>(value);
    return ::RegSetValueExW(key_.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                            sizeof(data)) == ERROR_SUCCESS;
}
