#pragma once

// A container whose content is another layout file ("xmlfile"), built when the tree is
// initialised; the layout files' tag "ChildLayout". It offers no child management to layout
// files or callers asking for "Container" or "IContainer": its children come only from its
// file.

#include <memory>

#include "framework/core/portable/UIString.h"
#include "framework/views/ViewContainer.h"

namespace DIDizozodor {

class ViewHost;

// Builds the first view of a layout file on a host, with no application tags; none when the
// file builds nothing.
using ChildLayoutLoader = std::unique_ptr<BaseView> (*)(const wchar_t* file, ViewHost* host);

class ChildLayout : public ViewContainer {
public:
    ChildLayout();

    const wchar_t* GetTypeName() const override;
    // "ChildLayout" answers the view; otherwise only what a common view answers.
    void* QueryViewInterface(const wchar_t* name) override;
    // Builds the file through the loader on the layout's host and adds its view; a file that
    // builds nothing leaves the layout empty. Each call adds another copy.
    void InitView() override;
    // "xmlfile" is stored; the file is read at InitView.
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;

    void SetXmlFile(const wchar_t* file);
    const UIString& XmlFile() const { return xmlFile_; }
    // What reads the file: the layout builder gives the layouts it makes its own, so that a
    // child layout needs no builder of its own. Without one the layout stays empty.
    void SetLoader(ChildLayoutLoader loader) { loader_ = loader; }

private:
    UIString xmlFile_;
    ChildLayoutLoader loader_ = nullptr;
};

} // namespace DIDizozodor
