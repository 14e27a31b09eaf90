#include "framework/views/CheckBoxView.h"

#include <cwchar>

#include "framework/views/ViewNames.h"

namespace DIDizozodor {

const wchar_t* CheckBoxView::GetTypeName() const
{
    return ViewTypeName::kCheckBoxView;
}

void* CheckBoxView::QueryViewInterface(const wchar_t* name)
{
    if (name != nullptr && std::wcscmp(name, ViewInterfaceName::kCheckBox) == 0)
        return this;
    return OptionView::QueryViewInterface(name);
}

} // namespace DIDizozodor
