/*
 * A StackLayout fixed to the horizontal axis that reports its own type name and answers its own
 * interface name with itself, handing every other name to StackLayout.
 */
#include "framework/views/HorizontalLayout.h"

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
    return IsViewInterfaceName(name, ViewInterfaceName::kHorizontalLayout) ? this : StackLayout::QueryViewInterface(name);
}

} // namespace DIDizozodor
