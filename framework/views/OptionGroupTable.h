#pragma once

// Option views grouped by name; a group goes when its last member leaves. Members are
// borrowed. UI thread only.

#include "framework/core/portable/OwnedStringMap.h"
#include "framework/core/portable/PtrArray.h"

namespace DIDizozodor {

class BaseView;

class OptionGroupTable {
public:
    // False for an empty name, no view, or a view already in the group.
    bool Join(const wchar_t* group, BaseView* view);
    void Leave(const wchar_t* group, BaseView* view);
    // The group's members (BaseView*), or none.
    PtrArray* Members(const wchar_t* group) { return groups_.Find(group); }
    // Takes the view out of every group.
    void Forget(BaseView* view);
    void Clear() { groups_.Clear(); }

private:
    OwnedStringMap<PtrArray> groups_;
};

} // namespace DIDizozodor
