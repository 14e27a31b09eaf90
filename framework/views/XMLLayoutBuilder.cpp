#include "framework/views/XMLLayoutBuilder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/render/portable/DecimalText.h"
#include "framework/resources/ResourceBytes.h"
#include "framework/resources/SkinSource.h"
#include "framework/views/BaseView.h"
#include "framework/views/ChildLayout.h"
#include "framework/views/IViewContainer.h"
#include "framework/views/IXMLLayoutBuilderCallback.h"
#include "framework/views/LayoutHostSettings.h"
#include "framework/views/LayoutNesting.h"
#include "framework/views/LayoutTagTable.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/LayoutNames.h"

namespace DIDizozodor {

namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;
constexpr wchar_t kNestedTooDeeply[] = L"Layouts nested too deeply";
constexpr wchar_t kNoResource[] = L"Could not find resource";
constexpr wchar_t kNoRootElement[] = L"No root element";

// How a child layout made here reads its file: as a layout of its own, without the
// application's tags.
std::unique_ptr<BaseView> LoadChildLayoutFile(const wchar_t* file, ViewHost* host)
{
    XMLLayoutBuilder builder;
    return builder.LoadLayout(file, nullptr, host);
}

int32_t ReadNumber(const wchar_t* value)
{
    return ReadDecimalInt(value, TextEnd(value), nullptr);
}

// Deletes a view the layout cannot place. Its children had their attributes applied on the
// host and may have left themselves there (an option group, a timer); attached again, every
// view of the subtree tells the host as it dies.
void DiscardView(std::unique_ptr<BaseView> view, ViewHost* host)
{
    if (host != nullptr && view->GetHost() == nullptr)
        view->AttachHost(host, nullptr, false);
}

} // namespace

bool XMLLayoutBuilder::LoadSource(const wchar_t* source)
{
    resourceType_ = nullptr;
    if (source == nullptr)
        source = L"";
    const wchar_t* text = source[0] == kByteOrderMark ? source + 1 : source;
    return text[0] == L'<' ? document_.LoadText(text) : LoadSkinFile(document_, source, MarkupEncoding::Utf8);
}

bool XMLLayoutBuilder::LoadResource(UINT resourceId, const wchar_t* resType)
{
    resourceType_ = resType;
    std::vector<uint8_t> bytes;
    if (resType == nullptr || !CopyResourceBytes(ViewHost::ResourceModule(), resType, resourceId, &bytes)) {
        document_.RecordLoadFailure(kNoResource);
        return false;
    }
    return document_.LoadBytes(bytes.data(), bytes.size(), MarkupEncoding::Utf8);
}

std::unique_ptr<BaseView> XMLLayoutBuilder::LoadLayout(const wchar_t* source, IXMLLayoutBuilderCallback* callback,
                                                       ViewHost* host)
{
    LayoutNestingScope nesting;
    if (!nesting.Allowed()) {
        document_.RecordLoadFailure(kNestedTooDeeply);
        return nullptr;
    }
    std::unique_ptr<BaseView> top;
    (void)BuildLoaded(LoadSource(source), callback, host, Level{nullptr, &top});
    return top;
}

std::unique_ptr<BaseView> XMLLayoutBuilder::LoadLayout(UINT resourceId, const wchar_t* resType,
                                                       IXMLLayoutBuilderCallback* callback, ViewHost* host)
{
    LayoutNestingScope nesting;
    if (!nesting.Allowed()) {
        document_.RecordLoadFailure(kNestedTooDeeply);
        return nullptr;
    }
    std::unique_ptr<BaseView> top;
    (void)BuildLoaded(LoadResource(resourceId, resType), callback, host, Level{nullptr, &top});
    return top;
}

BaseView* XMLLayoutBuilder::LoadLayoutInto(const wchar_t* source, IXMLLayoutBuilderCallback* callback, ViewHost* host,
                                           BaseView& parent)
{
    LayoutNestingScope nesting;
    if (!nesting.Allowed()) {
        document_.RecordLoadFailure(kNestedTooDeeply);
        return nullptr;
    }
    return BuildLoaded(LoadSource(source), callback, host, Level{&parent, nullptr});
}

BaseView* XMLLayoutBuilder::LoadLayoutInto(UINT resourceId, const wchar_t* resType,
                                           IXMLLayoutBuilderCallback* callback, ViewHost* host, BaseView& parent)
{
    LayoutNestingScope nesting;
    if (!nesting.Allowed()) {
        document_.RecordLoadFailure(kNestedTooDeeply);
        return nullptr;
    }
    return BuildLoaded(LoadResource(resourceId, resType), callback, host, Level{&parent, nullptr});
}

BaseView* XMLLayoutBuilder::BuildLoaded(bool loaded, IXMLLayoutBuilderCallback* callback, ViewHost* host, Level level)
{
    if (!loaded)
        return nullptr;
    // A text that parses but holds no element (empty, only a byte-order mark, only comments)
    // is a layout that failed to load, not an empty window.
    if (!document_.RootElement().Exists()) {
        document_.RecordLoadFailure(kNoRootElement);
        return nullptr;
    }
    return BuildRoot(callback, host, level);
}

std::unique_ptr<BaseView> XMLLayoutBuilder::BuildViews(IXMLLayoutBuilderCallback* callback, ViewHost* host)
{
    std::unique_ptr<BaseView> top;
    (void)BuildRoot(callback, host, Level{nullptr, &top});
    return top;
}

BaseView* XMLLayoutBuilder::BuildRoot(IXMLLayoutBuilderCallback* callback, ViewHost* host, Level level)
{
    callback_ = callback;
    const MarkupNode root = document_.RootElement();
    if (!root.Exists())
        return nullptr;
    if (host != nullptr) {
        ApplyLayoutResources(root, *host);
        ApplyLayoutWindowAttributes(root, *host);
    }
    return BuildLevel(root, host, level);
}

BaseView* XMLLayoutBuilder::BuildLevel(const MarkupNode& element, ViewHost* host, Level level)
{
    BaseView* first = nullptr;
    IViewContainer* container = nullptr;
    bool containerAsked = false;
    for (MarkupNode child = element.FirstChild(); child.Exists(); child = child.NextSibling()) {
        const wchar_t* tag = child.TagName();
        if (IsLayoutResourceTag(tag))
            continue;
        BaseView* view = nullptr;
        bool levelStops = false;
        if (SameLayoutName(tag, L"Include"))
            view = BuildInclude(child, host, level);
        else
            view = BuildElement(child, host, level, container, containerAsked, levelStops);
        if (levelStops)
            return first;
        if (view == nullptr)
            continue;
        if (first == nullptr)
            first = view;
        // Without a parent only the first view is kept: nothing would hold later ones, so
        // they are not built at all.
        if (level.parent == nullptr)
            break;
    }
    return first;
}

BaseView* XMLLayoutBuilder::BuildElement(const MarkupNode& element, ViewHost* host, Level level,
                                         IViewContainer*& container, bool& containerAsked, bool& levelStops)
{
    const wchar_t* tag = element.TagName();
    BaseView* const parent = level.parent;
    // A tree node goes into its parent node or tree; at the top it has neither to ask.
    if (parent == nullptr && SameLayoutName(tag, L"TreeNode"))
        return nullptr;
    // Anywhere else it would become a stray row, so the level ends there.
    const bool treeNode = SameLayoutName(tag, L"TreeNode");
    const bool nodeInNode = treeNode && parent->QueryViewInterface(ViewInterfaceName::kTreeNode) != nullptr;
    if (treeNode && !nodeInNode && parent->QueryViewInterface(ViewInterfaceName::kTreeView) == nullptr) {
        levelStops = true;
        return nullptr;
    }
    std::unique_ptr<BaseView> made = CreateView(tag);
    if (made == nullptr)
        return nullptr;
    BaseView* const view = made.get();
    // A node takes what its parent node gives it (its item button's group) as it joins it, and
    // gives its own to its children as they join it: so it joins its parent first and has its
    // attributes before its children are built. A top-level node still goes to the tree last,
    // so that the tree receives it with its whole subtree at once.
    if (nodeInNode && !PlaceInParent(std::move(made), *parent, host, container, containerAsked, levelStops))
        return nullptr;
    if (treeNode)
        ApplyAttributes(element, *view, host);
    if (element.HasChildElements())
        (void)BuildLevel(element, host, Level{view, nullptr});
    if (made != nullptr) {
        if (parent == nullptr)
            *level.top = std::move(made);
        else if (!PlaceInParent(std::move(made), *parent, host, container, containerAsked, levelStops))
            return nullptr;
    }
    if (!treeNode)
        ApplyAttributes(element, *view, host);
    return view;
}

bool XMLLayoutBuilder::PlaceInParent(std::unique_ptr<BaseView> view, BaseView& parent, ViewHost* host,
                                     IViewContainer*& container, bool& containerAsked, bool& levelStops)
{
    if (!containerAsked) {
        container = static_cast<IViewContainer*>(parent.QueryViewInterface(ViewInterfaceName::kIContainer));
        containerAsked = true;
    }
    if (container == nullptr) {
        // Views inside a view that holds none are dropped, and so is the rest of the level.
        DiscardView(std::move(view), host);
        levelStops = true;
        return false;
    }
    if (std::unique_ptr<BaseView> refused = container->AppendChild(std::move(view))) {
        DiscardView(std::move(refused), host);
        return false;
    }
    return true;
}

BaseView* XMLLayoutBuilder::BuildInclude(const MarkupNode& element, ViewHost* host, Level level)
{
    if (!element.HasAnyAttribute())
        return nullptr;
    const wchar_t* countText = FindLayoutAttribute(element, L"count");
    const int32_t count = countText != nullptr ? ReadNumber(countText) : 1;
    const wchar_t* source = FindLayoutAttribute(element, L"source");
    if (source == nullptr || count <= 0)
        return nullptr;
    const int32_t repeats = std::min<int32_t>(count, LayoutNestingScope::kMaxIncludeCount);
    for (int32_t i = 0; i < repeats && LayoutNestingScope::CanEnterAnother(); ++i) {
        XMLLayoutBuilder included;
        const UINT id = resourceType_ != nullptr ? static_cast<UINT>(ReadNumber(source)) : 0;
        // With a parent the included views are in it already. Without one the level keeps
        // the first view it gets; nothing would hold further copies, so none is built.
        if (level.parent != nullptr) {
            (void)(resourceType_ != nullptr
                       ? included.LoadLayoutInto(id, resourceType_, callback_, host, *level.parent)
                       : included.LoadLayoutInto(source, callback_, host, *level.parent));
            continue;
        }
        std::unique_ptr<BaseView> view = resourceType_ != nullptr
                                             ? included.LoadLayout(id, resourceType_, callback_, host)
                                             : included.LoadLayout(source, callback_, host);
        if (view != nullptr) {
            BaseView* const kept = view.get();
            *level.top = std::move(view);
            return kept;
        }
    }
    return nullptr;
}

std::unique_ptr<BaseView> XMLLayoutBuilder::CreateView(const wchar_t* tag)
{
    std::unique_ptr<BaseView> view = CreateLayoutTagView(tag);
    if (view == nullptr)
        return callback_ != nullptr ? callback_->CreateCustomView(tag) : nullptr;
    if (auto* child = static_cast<ChildLayout*>(view->QueryViewInterface(ViewInterfaceName::kChildLayout)))
        child->SetLoader(&LoadChildLayoutFile);
    return view;
}

void XMLLayoutBuilder::ApplyAttributes(const MarkupNode& element, BaseView& view, ViewHost* host)
{
    // The view's parent stays as the container set it, and a view that was attached already
    // (built into a live parent) stays attached.
    ViewHost* const hostBefore = view.GetHost();
    BaseView* const parent = view.GetParentView();
    if (host != nullptr) {
        view.AttachHost(host, parent, false);
        if (const wchar_t* defaults = host->ClassDefaults(element.TagName()))
            view.ApplyAttributePairs(defaults);
    }
    const int count = element.AttributeCount();
    for (int i = 0; i < count; ++i)
        view.ApplyAttribute(element.AttributeNameAt(i), element.AttributeValueAt(i));
    // Attached only while its attributes were applied, so fonts and images could be found; the
    // host attaches the tree for real later.
    if (host != nullptr && hostBefore != host)
        view.AttachHost(hostBefore, parent, false);
}

} // namespace DIDizozodor
