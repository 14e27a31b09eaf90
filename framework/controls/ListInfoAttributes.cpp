/*
 * Maps one named layout attribute onto a ListInfoRecord. Names are found by exact wide-string
 * comparison: "itemtextpadding" first, then the colour table, the image table, "itemaltbk" and
 * "itemshowhtml". The function reports whether the rows need a repaint or a relayout, or that the
 * name is not an item attribute and the record is untouched.
 */
#include "framework/controls/ListInfoAttributes.h"

#include <cwchar>

#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/portable/ViewAttributeTable.h"

namespace DIDizozodor {

namespace {

bool Is(const wchar_t* name, const wchar_t* known)
{
    return std::wcscmp(name, known) == 0;
}

// A member pointer lets one loop write any of the colour fields.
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

ListInfoChange ApplyListInfoAttribute(ListInfoRecord& info, const wchar_t* name, const wchar_t* value)
{
    if (Is(name, L"itemtextpadding")) {
        int32_t numbers[4];
        ReadDecimalIntList(value, TextEnd(value), numbers, 4);
        // The four numbers are taken in the order left, top, right, bottom. The result is Relayout
        // because padding changes the rows' measured sizes.
        info.textPadding = RECT{numbers[0], numbers[1], numbers[2], numbers[3]};
        return ListInfoChange::Relayout;
    }
    for (const ColorField& color : kColorFields) {
        if (Is(name, color.name)) {
            // The first matching name wins; the rest of the table is not searched.
            info.*color.field = ParseColorText(value);
            return ListInfoChange::Repaint;
        }
    }
    for (const ImageField& image : kImageFields) {
        if (Is(name, image.name)) {
            (void)(info.*image.field).Assign(value);
            return ListInfoChange::Repaint;
        }
    }
    if (Is(name, L"itemaltbk")) {
        info.alternateBk = ReadAttributeBool(value);
        return ListInfoChange::Repaint;
    }
    if (Is(name, L"itemshowhtml")) {
        const bool on = ReadAttributeBool(value);
        // Setting the switch to its current value asks only for a repaint; a real change asks for
        // a relayout, because markup text measures differently.
        if (on == info.showHtml)
            return ListInfoChange::Repaint;
        info.showHtml = on;
        return ListInfoChange::Relayout;
    }
    return ListInfoChange::NotAnItemAttribute;
}

} // namespace DIDizozodor
