#pragma once

// Scope holder of one registry key, with the few value operations the audio settings need.
// Every access goes through the 64-bit view, so a 32-bit build sees the engine's key too.

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/core/OwnedHandle.h"

// Where a watched or stored key lives: a predefined root and a sub-key path.
struct RegistryLocation {
    HKEY root;
    const wchar_t* subKey;
};

// A location with its own copy of the path, for an object that outlives the caller's string.
class OwnedRegistryLocation {
public:
    explicit OwnedRegistryLocation(const RegistryLocation& where)
        : root_(where.root), subKey_(where.subKey)
    {
    }

    RegistryLocation get() const { return {root_, subKey_.c_str()}; }

private:
    HKEY root_;
    std::wstring subKey_;
};

class CRegistryHelper {
public:
    CRegistryHelper() = default;
    CRegistryHelper(CRegistryHelper&&) noexcept = default;
    CRegistryHelper& operator=(CRegistryHelper&&) noexcept = default;

    // Opens an existing key; never creates one. Closes whatever was held before.
    [[nodiscard]] bool Open(const RegistryLocation& where, REGSAM access);
    // Opens the key, creating it (and missing parents) where needed.
    [[nodiscard]] bool Create(const RegistryLocation& where, REGSAM access);
    void Close() { key_.reset(); }

    HKEY get() const { return key_.get(); }
    explicit operator bool() const { return static_cast<bool>(key_); }

    // Answers true for a value of exactly four bytes of any type but text: software that
    // keeps a number as four bytes of REG_BINARY means that number. Text, whose four bytes
    // would be a character and its end, and every other size count as missing.
    [[nodiscard]] bool ReadDword(const wchar_t* name, int32_t& value) const;
    // Answers whether the key holds a value of that name, of whatever type or size.
    [[nodiscard]] bool HasValue(const wchar_t* name) const;
    [[nodiscard]] bool WriteDword(const wchar_t* name, int32_t value) const;

private:
    DIDizozodor::RegistryKey key_;
};
