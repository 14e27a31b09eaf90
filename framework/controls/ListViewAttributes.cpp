// The list's layout attributes: the header's visibility and background, and the appearance
// every row reads from the shared record.

#include "framework/controls/ListView.h"

#include <cwchar>

#include "framework/controls/ListHeaderView.h"
#include "framework/controls/ListInfoAttributes.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/LabelAttributeTable.h"
#include "framework/views/portable/ViewAttributeTable.h"

namespace DIDizozodor {

namespace {

bool Is(const wchar_t* name, const wchar_t* known)
{
    return std::wcscmp(name, known) == 0;
}

} // namespace

// A name matched below is applied to the list and then handed to VerticalLayout; any other name
// goes to ApplyListAttribute, so no name reaches both paths.
void ListView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // The first names are kept as custom attributes too, as layouts have always read them.
    bool first = true;
    // Any value but "hidden" shows the header, so "false" still shows it.
    if (Is(name, L"header"))
        header_->SetShown(std::wcscmp(value, L"hidden") != 0);
    else if (Is(name, L"headerbkimage"))
        header_->UpdateBackgroundImage(value);
    else if (Is(name, L"scrollselect"))
        scrollSelect_ = ReadAttributeBool(value);
    else if (Is(name, L"multiexpanding"))
        listInfo_.multiExpandable = ReadAttributeBool(value);
    else if (Is(name, L"itemfont"))
        listInfo_.fontId = ReadDecimalInt(value, TextEnd(value), nullptr);
    else if (Is(name, L"itemalign"))
        listInfo_.textStyle = ApplyHorizontalAlignText(listInfo_.textStyle, value);
    else if (Is(name, L"itemendellipsis"))
        listInfo_.textStyle = ReadAttributeBool(value) ? listInfo_.textStyle | DT_END_ELLIPSIS
                                                       : listInfo_.textStyle & ~DT_END_ELLIPSIS;
    else
        first = false;
    // The return keeps a name already handled here out of the row appearance table.
    if (first) {
        VerticalLayout::ApplyAttribute(name, value);
        return;
    }
    ApplyListAttribute(name, value);
}

void ListView::ApplyListAttribute(const wchar_t* name, const wchar_t* value)
{
    // The shared record is updated in place, and the answer says what the change needs: a new
    // layout, a repaint, or nothing from the list.
    switch (ApplyListInfoAttribute(listInfo_, name, value)) {
    case ListInfoChange::Relayout:
        RequestLayout();
        return;
    case ListInfoChange::Repaint:
        InvalidateView();
        return;
    // Names the row record does not use fall back to the layout's own attributes.
    case ListInfoChange::NotAnItemAttribute:
        VerticalLayout::ApplyAttribute(name, value);
        return;
    }
}

} // namespace DIDizozodor
