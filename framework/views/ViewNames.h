#pragma once

// The texts by which code asks a view what it is. Type names are what GetTypeName answers;
// interface names are what QueryViewInterface compares, exactly and case-sensitively.
// Both are compared as texts by other classes (a list finds its header items by
// "ListHeaderItemView"), so they must not change.

#include <cwchar>

namespace DIDizozodor {

namespace ViewTypeName {
inline constexpr wchar_t kBaseView[] = L"ControlUI";
inline constexpr wchar_t kViewContainer[] = L"ContainerUI";
inline constexpr wchar_t kLabelView[] = L"LabelView";
inline constexpr wchar_t kTextView[] = L"TextView";
inline constexpr wchar_t kButtonView[] = L"ButtonView";
inline constexpr wchar_t kOptionView[] = L"OptionView";
inline constexpr wchar_t kCheckBoxView[] = L"CheckBoxView";
inline constexpr wchar_t kProgressBarView[] = L"ProgressBarView";
inline constexpr wchar_t kSliderView[] = L"SliderView";
inline constexpr wchar_t kScrollBarView[] = L"ScrollBarView";
inline constexpr wchar_t kEditView[] = L"EditView";
inline constexpr wchar_t kRichEditView[] = L"RichEditView";
inline constexpr wchar_t kComboBoxView[] = L"ComboBoxView";
inline constexpr wchar_t kGifAnimationView[] = L"GifAnimationView";
inline constexpr wchar_t kVerticalLayout[] = L"VerticalLayout";
inline constexpr wchar_t kHorizontalLayout[] = L"HorizontalLayout";
inline constexpr wchar_t kTileLayout[] = L"TileLayout";
inline constexpr wchar_t kTabLayout[] = L"TabLayout";
inline constexpr wchar_t kChildLayout[] = L"ChildLayout";
inline constexpr wchar_t kListView[] = L"ListView";
inline constexpr wchar_t kListHeaderView[] = L"ListHeaderView";
inline constexpr wchar_t kListHeaderItemView[] = L"ListHeaderItemView";
inline constexpr wchar_t kListElementView[] = L"ListElementView";
inline constexpr wchar_t kListLabelElementView[] = L"ListLabelElementView";
inline constexpr wchar_t kListTextElementView[] = L"ListTextElementView";
inline constexpr wchar_t kListContainerElementView[] = L"ListContainerElementView";
inline constexpr wchar_t kTreeView[] = L"TreeView";
inline constexpr wchar_t kTreeNodeView[] = L"TreeNodeView";
// The body of a list view answers as the layout it is.
inline constexpr wchar_t kListBodyView[] = L"VerticalLayout";
} // namespace ViewTypeName

namespace ViewInterfaceName {
inline constexpr wchar_t kControl[] = L"Control";              // every view: the view
inline constexpr wchar_t kContainer[] = L"Container";          // containers (not ChildLayout): the view
inline constexpr wchar_t kIContainer[] = L"IContainer";        // containers (not ChildLayout): IViewContainer
inline constexpr wchar_t kVerticalLayout[] = L"VerticalLayout";
inline constexpr wchar_t kHorizontalLayout[] = L"HorizontalLayout";
inline constexpr wchar_t kTileLayout[] = L"TileLayout";
inline constexpr wchar_t kTabLayout[] = L"TabLayout";
inline constexpr wchar_t kChildLayout[] = L"ChildLayout";
inline constexpr wchar_t kLabel[] = L"Label";
inline constexpr wchar_t kText[] = L"Text";
inline constexpr wchar_t kButton[] = L"Button";
inline constexpr wchar_t kOption[] = L"Option";
inline constexpr wchar_t kCheckBox[] = L"CheckBox";
inline constexpr wchar_t kProgress[] = L"Progress";
inline constexpr wchar_t kSlider[] = L"Slider";
inline constexpr wchar_t kScrollBar[] = L"ScrollBar";
inline constexpr wchar_t kEdit[] = L"Edit";
inline constexpr wchar_t kRichEdit[] = L"RichEdit";
inline constexpr wchar_t kCombo[] = L"Combo";
inline constexpr wchar_t kGifAnim[] = L"GifAnim";
inline constexpr wchar_t kList[] = L"List";
inline constexpr wchar_t kIList[] = L"IList";                  // list views and trees: their list interface
inline constexpr wchar_t kIListOwner[] = L"IListOwner";        // list views, trees, combo boxes: the list-owner interface
inline constexpr wchar_t kListHeader[] = L"ListHeader";
inline constexpr wchar_t kListHeaderItem[] = L"ListHeaderItem";
inline constexpr wchar_t kListItem[] = L"ListItem";            // list elements and tree nodes: their list-item interface
inline constexpr wchar_t kListElement[] = L"ListElement";
inline constexpr wchar_t kListLabelElement[] = L"ListLabelElement";
inline constexpr wchar_t kListTextElement[] = L"ListTextElement";
inline constexpr wchar_t kListContainerElement[] = L"ListContainerElement";
inline constexpr wchar_t kTreeView[] = L"TreeView";
inline constexpr wchar_t kTreeNode[] = L"TreeNode";
// Answered (by the view itself) only while a text view takes Tab as text, so that the host's
// Tab navigation, which knows no controls, can leave Tab to it.
inline constexpr wchar_t kWantsTab[] = L"WantsTab";
} // namespace ViewInterfaceName

// Whether a QueryViewInterface request names this interface; a null request names none.
inline bool IsViewInterfaceName(const wchar_t* asked, const wchar_t* interfaceName)
{
    return asked != nullptr && std::wcscmp(asked, interfaceName) == 0;
}

} // namespace DIDizozodor
