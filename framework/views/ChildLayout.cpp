#include "framework/views/ChildLayout.h"

#include <cwchar>

#include "framework/views/LayoutNesting.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

ChildLayout::ChildLayout() = default;

const wchar_t* ChildLayout::GetTypeName() const
{
    return ViewTypeName::kChildLayout;
}

void* ChildLayout::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kChildLayout) ? this : BaseView::QueryViewInterface(name);
}

void ChildLayout::InitView()
{
    if (xmlFile_.IsBlank() || loader_ == nullptr)
        return;
    // The new content is attached, and so initialised, inside this scope: a child layout in
    // it that names this file again counts as nested, and the nesting ends.
    LayoutNestingScope nesting;
    if (!nesting.Allowed())
        return;
    std::unique_ptr<BaseView> content = loader_(xmlFile_.Text(), GetHost());
    if (content == nullptr) {
        RemoveAllChildren();
        return;
    }
    // Content this layout cannot take goes at once.
    AppendView(*this, std::move(content));
}

void ChildLayout::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    if (name != nullptr && value != nullptr && std::wcscmp(name, L"xmlfile") == 0)
        SetXmlFile(value);
    else
        ViewContainer::ApplyAttribute(name, value);
}

void ChildLayout::SetXmlFile(const wchar_t* file)
{
    xmlFile_.SetText(file);
}

} // namespace DIDizozodor
