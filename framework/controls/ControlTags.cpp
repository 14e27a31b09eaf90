/*
 * Registers a factory for each extended control under its layout tag, so the layout builder can
 * create a combo box, edit field, list, tree or rich-edit view from a tag name. Each factory is
 * one instantiation of Make, which default-constructs the view and returns it as an owning
 * BaseView pointer.
 */
#include "framework/controls/ControlTags.h"

#include <memory>

#include "framework/controls/ComboBoxView.h"
#include "framework/controls/EditView.h"
#include "framework/controls/GifAnimationView.h"
#include "framework/controls/ListContainerElementView.h"
#include "framework/controls/ListHeaderItemView.h"
#include "framework/controls/ListHeaderView.h"
#include "framework/controls/ListLabelElementView.h"
#include "framework/controls/ListTextElementView.h"
#include "framework/controls/ListView.h"
#include "framework/controls/RichEditView.h"
#include "framework/controls/TreeNodeView.h"
#include "framework/controls/TreeView.h"
#include "framework/views/LayoutTagTable.h"

namespace DIDizozodor {

namespace {

// One instantiation per view type gives each tag a plain function pointer, so every registered
// view needs a default constructor.
template <typename View>
std::unique_ptr<BaseView> Make()
{
    return std::make_unique<View>();
}

} // namespace

// The results of AddLayoutTag are discarded, so a refused tag goes unreported. Only "GifAnim"
// passes LayoutTagCase::Exact; the rest take the default.
void InstallControlTags()
{
    (void)AddLayoutTag(L"Combo", &Make<ComboBoxView>);
    (void)AddLayoutTag(L"Edit", &Make<EditView>);
    (void)AddLayoutTag(L"GifAnim", &Make<GifAnimationView>, LayoutTagCase::Exact);
    (void)AddLayoutTag(L"List", &Make<ListView>);
    (void)AddLayoutTag(L"ListHeader", &Make<ListHeaderView>);
    (void)AddLayoutTag(L"ListHeaderItem", &Make<ListHeaderItemView>);
    (void)AddLayoutTag(L"ListLabelElement", &Make<ListLabelElementView>);
    (void)AddLayoutTag(L"ListTextElement", &Make<ListTextElementView>);
    (void)AddLayoutTag(L"ListContainerElement", &Make<ListContainerElementView>);
    (void)AddLayoutTag(L"RichEdit", &Make<RichEditView>);
    (void)AddLayoutTag(L"TreeView", &Make<TreeView>);
    (void)AddLayoutTag(L"TreeNode", &Make<TreeNodeView>);
}

} // namespace DIDizozodor
