#include "framework/views/VerticalLayout.h"

#include <cwchar>

#include "framework/views/ViewNames.h"

namespace DIDizozodor {

VerticalLayout::VerticalLayout() : StackLayout(StackAxis::Vertical, L"sepheight")
{
}

const wchar_t* VerticalLayout::GetTypeName() const
{
    return ViewTypeName::kVerticalLayout;
}

void* VerticalLayout::QueryViewInterface(const wchar_t* name)
{
    if (name != nullptr && std::wcscmp(name, ViewInterfaceName::kVerticalLayout) == 0)
        return this;
    return StackLayout::QueryViewInterface(name);
}

} // namespace DIDizozodor
