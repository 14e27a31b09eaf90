// The list's layout attributes: the header's visibility and background, and the appearance
// every row reads from the shared record.

#include "framework/controls/ListView.h"

#include <cwchar>

#include "framework/controls/ListHeaderView.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/LabelAttributeTable.h"
#include "framework/views/portable/ViewAttributeTable.h"

namespace DIDizozodor {

namespace {

bool Is(const wchar_t* name, const wchar_t* known)
{
    return std::wcscmp(name, known) == 0;
}

struct ColorField {
    const wchar_t* name;
    uint32_t ListInfoRecord::*field;
};

const ColorField kColorFields[] = {
    {L"itemtextcolor", &ListInfoRecord::textColor},
    {L"itembkcolor", &ListInfoRecord::bkColor},
    {L"itemselectedtextcolor", &ListInfoRecord::selectedTextColor},
    {L"itemselectedbkcolor", &ListInfoRecord::selectedBkColor},
    {L"itemhottextcolor", &ListInfoRecord::hotTextColor},
    {L"itemhotbkcolor", &ListInfoRecord::hotBkColor},
    {L"itemdisabledtextcolor", &ListInfoRecord::disabledTextColor},
    {L"itemdisabledbkcolor", &ListInfoRecord::disabledBkColor},
    {L"itemlinecolor", &ListInfoRecord::lineColor},
};

struct ImageField {
    const wchar_t* name;
    ImageDescriptor ListInfoRecord::*field;
};

const ImageField kImageFields[] = {
    {L"itembkimage", &ListInfoRecord::bkImage},
    {L"itemselectedimage", &ListInfoRecord::selectedImage},
    {L"itemhotimage", &ListInfoRecord::hotImage},
    {L"itemdisabledimage", &ListInfoRecord::disabledImage},
};

} // namespace

void ListView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // The first names are kept as custom attributes too, as layouts have always read them.
    bool first = true;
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
    if (first) {
        VerticalLayout::ApplyAttribute(name, value);
        return;
    }
    ApplyListAttribute(name, value);
}

void ListView::ApplyListAttribute(const wchar_t* name, const wchar_t* value)
{
    if (Is(name, L"itemtextpadding")) {
        int32_t numbers[4];
        ReadDecimalIntList(value, TextEnd(value), numbers, 4);
        listInfo_.textPadding = RECT{numbers[0], numbers[1], numbers[2], numbers[3]};
        RequestLayout();
        return;
    }
    for (const ColorField& color : kColorFields) {
        if (Is(name, color.name)) {
            listInfo_.*color.field = ParseColorText(value);
            InvalidateView();
            return;
        }
    }
    for (const ImageField& image : kImageFields) {
        if (Is(name, image.name)) {
            if ((listInfo_.*image.field).Assign(value))
                InvalidateView();
            return;
        }
    }
    if (Is(name, L"itemaltbk")) {
        listInfo_.alternateBk = ReadAttributeBool(value);
        InvalidateView();
    } else if (Is(name, L"itemshowhtml")) {
        const bool on = ReadAttributeBool(value);
        if (on != listInfo_.showHtml) {
            listInfo_.showHtml = on;
            RequestLayout();
        }
    } else {
        VerticalLayout::ApplyAttribute(name, value);
    }
}

} // namespace DIDizozodor
