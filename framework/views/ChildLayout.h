#pragma once

// A container whose content is another layout file ("xmlfile"), built when the tree is
// initialised; the layout files' tag "ChildLayout". It offers no child management to layout
// files or callers asking for "Container" or "IContainer": its children come only from its
// file.

#include "framework/core/portable/UIString.h"
#include "framework/views/ViewContainer.h"

namespace DIDizozodor {

class ChildLayout : public ViewContainer {
public:
    ChildLayout();

    const wchar_t* GetTypeName() const override;
    // "ChildLayout" answers the view; otherwise only what a common view answers.
    void* QueryViewInterface(const wchar_t* name) override;
    // Builds the file on the layout's host, with no application tags, and adds its view; a
    // file that builds nothing leaves the layout empty. Each call adds another copy.
    void InitView() override;
    // "xmlfile" is stored; the file is read at InitView.
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;

    void SetXmlFile(const wchar_t* file);
    const UIString& XmlFile() const { return xmlFile_; }

private:
    UIString xmlFile_;
};

} // namespace DIDizozodor
