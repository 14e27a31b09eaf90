#include "framework/views/LayoutTagTable.h"

#include <cwchar>

#include "framework/views/BaseView.h"
#include "framework/views/portable/LayoutNames.h"

namespace DIDizozodor {

namespace {

using LayoutViewFactory = BaseView* (*)();

template <typename View>
BaseView* Make()
{
    return new View();
}

struct LayoutTag {
    const wchar_t* name;
    LayoutViewFactory make;
    // Layout files have always had to spell a few tags exactly ("GifAnim").
    bool exactCase;
};

// One line per tag. Views built later join here as they arrive; until then their tags reach
// the application's callback like any unknown tag.
const LayoutTag kLayoutTags[] = {
    {L"Control", &Make<BaseView>, false},
};

} // namespace

BaseView* CreateLayoutTagView(const wchar_t* tag)
{
    if (tag == nullptr)
        return nullptr;
    for (const LayoutTag& entry : kLayoutTags) {
        const bool same = entry.exactCase ? std::wcscmp(entry.name, tag) == 0 : SameLayoutName(entry.name, tag);
        if (same)
            return entry.make();
    }
    return nullptr;
}

} // namespace DIDizozodor
