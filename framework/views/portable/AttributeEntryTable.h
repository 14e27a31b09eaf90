#pragma once

// The shape the views' attribute tables share: one entry per name, each reading its value and
// handing it to the view's sink. Needs no operating system.

#include <cstddef>
#include <cwchar>

namespace DIDizozodor {

template <typename Sink>
struct AttributeEntry {
    const wchar_t* name;
    void (*apply)(const wchar_t* value, Sink& sink);
};

// Applies the entry of that name (compared case-sensitively) with a missing value read as
// empty; false for a name the table does not have, which the caller hands on.
template <typename Sink, size_t count>
bool ApplyAttributeEntry(const AttributeEntry<Sink> (&entries)[count], const wchar_t* name, const wchar_t* value,
                         Sink& sink)
{
    if (name == nullptr)
        return false;
    if (value == nullptr)
        value = L"";
    for (const AttributeEntry<Sink>& entry : entries) {
        // The first letter settles most misses without a call.
        if (entry.name[0] == name[0] && std::wcscmp(entry.name, name) == 0) {
            entry.apply(value, sink);
            return true;
        }
    }
    return false;
}

} // namespace DIDizozodor
