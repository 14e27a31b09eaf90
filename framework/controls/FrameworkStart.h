#pragma once

// What a program of the framework does once, on its window thread, before its first window.

#include <windows.h>

namespace DIDizozodor {

// Names the module the skin and resources come from, and gives every window's layout the
// extended controls' tags: a layout with <Edit/> in it then builds an edit field, whichever
// window reads it. Later calls only name the module again.
void StartFramework(HINSTANCE module);

} // namespace DIDizozodor
