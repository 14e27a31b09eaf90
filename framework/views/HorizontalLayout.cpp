#include "framework/views/HorizontalLayout.h"

#include <cwchar>

#include "framework/views/ViewNames.h"

namespace DIDizozodor {

HorizontalLayout::HorizontalLayout() : StackLayout(StackAxis::Horizontal, L"sepwidth")
{
}

const wchar_t* HorizontalLayout::GetTypeName() const
{
    return ViewTypeName::kHorizontalLayout;
}

void* HorizontalLayout::QueryViewInterface(const wchar_t* name)
{
    if (name != nullptr && std::wcscmp(name, ViewInterfaceName::kHorizontalLayout) == 0)
        return this;
    return StackLayout::QueryViewInterface(name);
}

} // namespace DIDizozodor
