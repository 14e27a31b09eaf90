/*
 * Gives StackLayout the vertical axis and the separator attribute name, and answers its own type
 * and interface names before deferring to StackLayout.
 */
#include "framework/views/VerticalLayout.h"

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
    return IsViewInterfaceName(name, ViewInterfaceName::kVerticalLayout) ? this : StackLayout::QueryViewInterface(name);
}

} // namespace DIDizozodor
