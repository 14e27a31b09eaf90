#pragma once

// Turns a layout document into a tree of views. The root's resource elements fill the host's
// tables and a "Window" root's attributes configure the window, before any view exists; then
// each view element becomes a view of its tag's class (or the application's, through the
// callback), its children are built into it, and the host's defaults for its tag followed by
// its own attributes are applied in document order. "Include" pulls another layout in place.
// A builder is used once, normally as a local object; views keep copies of what they need.
// UI thread only.

#include <windows.h>

#include <memory>

#include "framework/markup/MarkupDocument.h"
#include "framework/markup/MarkupNode.h"

namespace DIDizozodor {

class BaseView;
class IViewContainer;
class IXMLLayoutBuilderCallback;
class ViewHost;

class XMLLayoutBuilder {
public:
    XMLLayoutBuilder() = default;
    XMLLayoutBuilder(const XMLLayoutBuilder&) = delete;
    XMLLayoutBuilder& operator=(const XMLLayoutBuilder&) = delete;

    // `source` beginning with '<' (after an optional byte-order mark) is the layout itself;
    // any other text names a skin file, read from the skin folder or archive as UTF-8. Answers
    // the first top-level view, or none when the layout cannot be loaded, has no element, or
    // builds no view (the document's last error says why when the load failed). Further
    // top-level views are not built: nothing would hold them.
    [[nodiscard]] std::unique_ptr<BaseView> LoadLayout(const wchar_t* source, IXMLLayoutBuilderCallback* callback,
                                                       ViewHost* host);
    // The layout in resource `resourceId` of type `resType` of the resource module, as UTF-8.
    // Includes in it then name further resources of that type by their decimal ids.
    [[nodiscard]] std::unique_ptr<BaseView> LoadLayout(UINT resourceId, const wchar_t* resType,
                                                       IXMLLayoutBuilderCallback* callback, ViewHost* host);
    // The same layouts built into `parent`, which keeps every view it takes: answers the
    // first view it took, or none.
    BaseView* LoadLayoutInto(const wchar_t* source, IXMLLayoutBuilderCallback* callback, ViewHost* host,
                             BaseView& parent);
    BaseView* LoadLayoutInto(UINT resourceId, const wchar_t* resType, IXMLLayoutBuilderCallback* callback,
                             ViewHost* host, BaseView& parent);

    // Builds the loaded document: with a host, its resource elements and window attributes
    // first; then the first view of the root's children.
    [[nodiscard]] std::unique_ptr<BaseView> BuildViews(IXMLLayoutBuilderCallback* callback, ViewHost* host);

    // For loading the document by other means before BuildViews, and for its last error.
    MarkupDocument& Document() { return document_; }

private:
    // Where a level's views go: into `parent`, or, with none, the first one to `top`.
    struct Level {
        BaseView* parent = nullptr;
        std::unique_ptr<BaseView>* top = nullptr;
    };

    bool LoadSource(const wchar_t* source);
    bool LoadResource(UINT resourceId, const wchar_t* resType);
    // After a load: builds, or records why the document holds nothing to build.
    BaseView* BuildLoaded(bool loaded, IXMLLayoutBuilderCallback* callback, ViewHost* host, Level level);
    BaseView* BuildRoot(IXMLLayoutBuilderCallback* callback, ViewHost* host, Level level);
    // The views of `element`'s children; answers the first view kept.
    BaseView* BuildLevel(const MarkupNode& element, ViewHost* host, Level level);
    // Builds one view element; none when it makes no view or the view is not kept.
    BaseView* BuildElement(const MarkupNode& element, ViewHost* host, Level level, IViewContainer*& container,
                           bool& containerAsked, bool& levelStops);
    // Hands the view to the parent's container, or deletes it when the parent holds no views
    // (which also ends the level) or refuses it. False when the view is gone.
    bool PlaceInParent(std::unique_ptr<BaseView> view, BaseView& parent, ViewHost* host, IViewContainer*& container,
                       bool& containerAsked, bool& levelStops);
    // The layouts an Include element names, into the level.
    BaseView* BuildInclude(const MarkupNode& element, ViewHost* host, Level level);
    std::unique_ptr<BaseView> CreateView(const wchar_t* tag);
    void ApplyAttributes(const MarkupNode& element, BaseView& view, ViewHost* host);

    MarkupDocument document_;
    IXMLLayoutBuilderCallback* callback_ = nullptr;
    // The type of the resource the document came from; none for text and skin files.
    const wchar_t* resourceType_ = nullptr;
};

} // namespace DIDizozodor
