// A node's layout attributes: its text, attribute lists for each of its parts, and the text
// colours of its states.

#include "framework/controls/TreeNodeView.h"

#include <cwchar>

#include "framework/render/portable/ColorMath.h"
#include "framework/views/CheckBoxView.h"
#include "framework/views/HorizontalLayout.h"
#include "framework/views/LabelView.h"
#include "framework/views/OptionView.h"

namespace DIDizozodor {

namespace {

// Exact, case-sensitive match of attribute names.
bool Is(const wchar_t* name, const wchar_t* known)
{
    return std::wcscmp(name, known) == 0;
}

} // namespace

void TreeNodeView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // Null names or values go straight to the base, since wcscmp cannot compare a null pointer.
    if (name == nullptr || value == nullptr) {
        ListContainerElementView::ApplyAttribute(name, value);
        return;
    }
    // Each node attribute is dispatched by name; "selected" is kept in selectWhenPlaced_ only
    // while the node has no tree, and anything unmatched falls to ListContainerElementView.
    if (Is(name, L"text"))
        itemButton_->SetViewText(value);
    else if (Is(name, L"horizattr"))
        itemLayout_->ApplyAttributePairs(value);
    else if (Is(name, L"dotlineattr")) {
        // When the pairs change the strip's preset width, the children must be indented again,
        // because IndentChild measures from it: a width of 10 gives each child 26.
        indentLine_->ApplyAttributePairs(value);
        // The levels below are indented from this strip's width.
        for (int32_t i = 0; i < childNodes_.Size(); ++i)
            IndentChild(ChildNodeAt(i));
    }
    else if (Is(name, L"folderattr"))
        folderButton_->ApplyAttributePairs(value);
    else if (Is(name, L"checkboxattr"))
        checkBox_->ApplyAttributePairs(value);
    else if (Is(name, L"itemattr"))
        itemButton_->ApplyAttributePairs(value);
    else if (Is(name, L"itemtextcolor"))
        SetNodeTextColor(ParseColorText(value));
    else if (Is(name, L"itemhottextcolor"))
        SetNodeHotTextColor(ParseColorText(value));
    else if (Is(name, L"selitemtextcolor"))
        SetNodeSelectedTextColor(ParseColorText(value));
    else if (Is(name, L"selitemhottextcolor"))
        SetNodeSelectedHotTextColor(ParseColorText(value));
    else if (Is(name, L"selected") && treeView_ == nullptr)
        selectWhenPlaced_ = true;
    else
        ListContainerElementView::ApplyAttribute(name, value);
}

} // namespace DIDizozodor
