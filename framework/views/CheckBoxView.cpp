/*
 * Gives an OptionView the CheckBox type name and answers the CheckBox interface with itself,
 * leaving every other query to OptionView.
 */
#include "framework/views/CheckBoxView.h"

#include "framework/views/ViewNames.h"

namespace DIDizozodor {

const wchar_t* CheckBoxView::GetTypeName() const
{
    return ViewTypeName::kCheckBoxView;
}

void* CheckBoxView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kCheckBox) ? this : OptionView::QueryViewInterface(name);
}

} // namespace DIDizozodor
