#pragma once

// Turns a layout document into a tree of views. The root's resource elements fill the host's
// tables and a "Window" root's attributes configure the window, before any view exists; then
// each view element becomes a view of its tag's class (or the application's, through the
// callback), its children are built into it, and the host's defaults for its tag followed by
// its own attributes are applied in document order. "Include" pulls another layout in place.
// A builder is used once, normally as a local object; views keep copies of what they need.
// UI thread only.

#include <windows.h>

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
    // the first top-level view, which the caller owns, or none when the layout cannot be
    // loaded, has no element, or builds no view (the document's last error says why when
    // the load failed).
    BaseView* LoadLayout(const wchar_t* source, IXMLLayoutBuilderCallback* callback, ViewHost* host,
                         BaseView* parent);
    // The layout in resource `resourceId` of type `resType` of the resource module, as UTF-8.
    // Includes in it then name further resources of that type by their decimal ids.
    BaseView* LoadLayout(UINT resourceId, const wchar_t* resType, IXMLLayoutBuilderCallback* callback,
                         ViewHost* host, BaseView* parent);

    // Builds the loaded document: with a host, its resource elements and window attributes
    // first; then the views of the root's children under `parent` (none: the first of them
    // is answered and owned by the caller, further top-level views are not kept).
    BaseView* BuildViews(IXMLLayoutBuilderCallback* callback, ViewHost* host, BaseView* parent);

    // For loading the document by other means before BuildViews, and for its last error.
    MarkupDocument& Document() { return document_; }

private:
    // After a load: builds, or records why the document holds nothing to build.
    BaseView* BuildLoaded(bool loaded, IXMLLayoutBuilderCallback* callback, ViewHost* host, BaseView* parent);
    // The views of `element`'s children under `parent`; answers the first view added.
    BaseView* BuildLevel(const MarkupNode& element, BaseView* parent, ViewHost* host);
    // Builds one view element; none when it makes no view or the view is not kept.
    BaseView* BuildElement(const MarkupNode& element, BaseView* parent, ViewHost* host, IViewContainer*& container,
                           bool& containerAsked, bool& levelStops);
    // Appends the view to the parent's container, or deletes it when the parent holds no views
    // (which also ends the level) or refuses it. False when the view is gone.
    bool PlaceInParent(BaseView& view, BaseView* parent, ViewHost* host, IViewContainer*& container,
                       bool& containerAsked, bool& levelStops);
    // The layouts an Include element names, under `parent`; answers a view only for a level
    // without a parent, where nothing else would hold it.
    BaseView* BuildInclude(const MarkupNode& element, BaseView* parent, ViewHost* host);
    BaseView* CreateView(const wchar_t* tag);
    void ApplyAttributes(const MarkupNode& element, BaseView& view, ViewHost* host);

    MarkupDocument document_;
    IXMLLayoutBuilderCallback* callback_ = nullptr;
    // The type of the resource the document came from; none for text and skin files.
    const wchar_t* resourceType_ = nullptr;
};

} // namespace DIDizozodor
