#pragma once

// What a layout file sets on its host before any view exists: the resource elements
// ("Image", "Font", "Default", "MultiLanguage") fill the host's tables, and the attributes of
// a "Window" root configure the window. Names are matched ignoring case, except
// "layeredopacity" and "layeredimage", which files have always had to spell exactly.

#include "framework/markup/MarkupNode.h"

namespace DIDizozodor {

class ViewHost;

// The value of the element's first attribute named `name` ignoring case; none when absent.
const wchar_t* FindLayoutAttribute(const MarkupNode& element, const wchar_t* name);

// True for the tags of the resource elements, which make no view.
bool IsLayoutResourceTag(const wchar_t* tag);

// Every resource element among the root's children, in document order.
void ApplyLayoutResources(const MarkupNode& root, ViewHost& host);

// The root's attributes in order, when the root is "Window" and the host has a window.
void ApplyLayoutWindowAttributes(const MarkupNode& root, ViewHost& host);

} // namespace DIDizozodor
