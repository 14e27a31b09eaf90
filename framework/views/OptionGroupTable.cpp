/*
 * Maps each group name to a list of borrowed view pointers. Join creates the list on first use,
 * and Leave or Forget erase it once it empties, so Members answers null for a group nobody belongs
 * to.
 */
#include "framework/views/OptionGroupTable.h"

#include <memory>
#include <vector>

#include "framework/core/portable/UIString.h"

namespace DIDizozodor {

namespace {

// Removes every occurrence; answers whether there was one.
bool EraseAll(PtrArray& list, const void* item)
{
    bool erased = false;
    // PositionOf is asked again after each erase because the later indices shift. The loop ends on
    // a negative index, so every duplicate goes.
    for (int index = list.PositionOf(item); index >= 0; index = list.PositionOf(item)) {
        list.EraseAt(index);
        erased = true;
    }
    return erased;
}

} // namespace

bool OptionGroupTable::Join(const wchar_t* group, BaseView* view)
{
    if (group == nullptr || group[0] == L'\0' || view == nullptr)
        return false;
    PtrArray* members = groups_.Find(group);
    if (members == nullptr) {
        // The map takes ownership of the new list through the unique_ptr; if the insert fails, the
        // view stays unjoined.
        members = groups_.AddNew(group, std::make_unique<PtrArray>(6));
        if (members == nullptr)
            return false;
    }
    // Refusing duplicates keeps one entry per view per group, so the single erase in Leave removes
    // the membership entirely.
    if (members->PositionOf(view) >= 0)
        return false;
    return members->PushBack(view);
}

void OptionGroupTable::Leave(const wchar_t* group, BaseView* view)
{
    PtrArray* members = groups_.Find(group);
    if (members == nullptr)
        return;
    const int index = members->PositionOf(view);
    if (index >= 0)
        members->EraseAt(index);
    if (members->NoItems())
        groups_.Erase(group);
}

void OptionGroupTable::Forget(BaseView* view)
{
    if (groups_.Size() == 0)
        return;
    // Emptied groups are erased after the walk, which erasing would reorder.
    std::vector<UIString> emptied;
    for (int i = 0; i < groups_.Size(); ++i) {
        PtrArray* members = groups_.ValueAt(i);
        // Only groups that this call emptied are collected. Their names are stored as UIString
        // values so they outlive the entries erased below.
        if (EraseAll(*members, view) && members->NoItems())
            emptied.emplace_back(groups_.KeyAt(i));
    }
    for (const UIString& group : emptied)
        groups_.Erase(group.Text());
}

} // namespace DIDizozodor
