/*
 * Maps layout tag names to factories that each build a fresh view. The fixed table of the
 * framework's own tags is searched first, then a process-wide list that AddLayoutTag extends at
 * run time. AddLayoutTag refuses any name that matches an existing entry ignoring case, so a
 * built-in tag cannot be overridden.
 */
#include <memory>

#include "framework/views/LayoutTagTable.h"

#include <cwchar>
#include <string>
#include <vector>

#include "framework/views/BaseView.h"
#include "framework/views/ButtonView.h"
#include "framework/views/CheckBoxView.h"
#include "framework/views/ChildLayout.h"
#include "framework/views/HorizontalLayout.h"
#include "framework/views/LabelView.h"
#include "framework/views/OptionView.h"
#include "framework/views/ProgressBarView.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/SliderView.h"
#include "framework/views/TabLayout.h"
#include "framework/views/TextView.h"
#include "framework/views/TileLayout.h"
#include "framework/views/VerticalLayout.h"
#include "framework/views/ViewContainer.h"
#include "framework/views/portable/LayoutNames.h"

namespace DIDizozodor {

namespace {

// Instantiated once per view type, giving each table entry a plain function pointer that fits
// LayoutViewFactory.
template <typename View>
std::unique_ptr<BaseView> Make()
{
    return std::make_unique<View>();
}

struct LayoutTag {
    const wchar_t* name;
    LayoutViewFactory make;
    bool exactCase;
};

// Layout files have always had to spell a few tags exactly ("GifAnim").
bool Matches(const wchar_t* name, bool exactCase, const wchar_t* tag)
{
    return exactCase ? std::wcscmp(name, tag) == 0 : SameLayoutName(name, tag);
}

// One line per tag. Views built later join here as they arrive; until then their tags reach
// the application's callback like any unknown tag.
const LayoutTag kLayoutTags[] = {
    {L"Control", &Make<BaseView>, false},
    {L"Container", &Make<ViewContainer>, false},
    {L"VerticalLayout", &Make<VerticalLayout>, false},
    {L"VLayout", &Make<VerticalLayout>, false},
    {L"HorizontalLayout", &Make<HorizontalLayout>, false},
    {L"HLayout", &Make<HorizontalLayout>, false},
    {L"TileLayout", &Make<TileLayout>, false},
    {L"TabLayout", &Make<TabLayout>, false},
    {L"ChildLayout", &Make<ChildLayout>, false},
    {L"Label", &Make<LabelView>, false},
    {L"Text", &Make<TextView>, false},
    {L"Button", &Make<ButtonView>, false},
    {L"Option", &Make<OptionView>, false},
    {L"CheckBox", &Make<CheckBoxView>, false},
    {L"Progress", &Make<ProgressBarView>, false},
    {L"Slider", &Make<SliderView>, false},
    {L"ScrollBar", &Make<ScrollBarView>, false},
};

// The added tag holds its own copy of the name, so the caller's string need not outlive the call.
struct AddedTag {
    std::wstring name;
    LayoutViewFactory make;
    bool exactCase;
};

// Filled once at start-up, before the first layout is built, on the window thread.
std::vector<AddedTag>& AddedTags()
{
    // A function-local static is built on first use, so it exists even when AddLayoutTag runs
    // during other static initialisation.
    static std::vector<AddedTag> tags;
    return tags;
}

} // namespace

std::unique_ptr<BaseView> CreateLayoutTagView(const wchar_t* tag)
{
    if (tag == nullptr)
        return nullptr;
    // Built-in tags are checked first. For the tag "label", the entry "Label" matches ignoring
    // case and makes a LabelView.
    for (const LayoutTag& entry : kLayoutTags) {
        if (Matches(entry.name, entry.exactCase, tag))
            return entry.make();
    }
    for (const AddedTag& entry : AddedTags()) {
        if (Matches(entry.name.c_str(), entry.exactCase, tag))
            return entry.make();
    }
    return nullptr;
}

bool AddLayoutTag(const wchar_t* tag, LayoutViewFactory make, LayoutTagCase spelling)
{
    // A null or empty name, or a null factory, is refused.
    if (tag == nullptr || *tag == L'\0' || make == nullptr)
        return false;
    // Duplicates are checked ignoring case, whatever spelling either entry asks for. "label" with
    // Exact is still refused because "Label" exists.
    for (const LayoutTag& entry : kLayoutTags) {
        if (SameLayoutName(entry.name, tag))
            return false;
    }
    for (const AddedTag& entry : AddedTags()) {
        if (SameLayoutName(entry.name.c_str(), tag))
            return false;
    }
    // The name is copied into the new entry, and `spelling` becomes that entry's exactCase flag.
    AddedTags().push_back(AddedTag{tag, make, spelling == LayoutTagCase::Exact});
    return true;
}

} // namespace DIDizozodor
