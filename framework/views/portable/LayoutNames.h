#pragma once

// How layout files name things: element tags, the builder's own attribute names and the
// class names of default attribute lists are compared ignoring the case of A..Z, as people
// who write such files by hand expect. Needs no operating system.

#include "framework/core/portable/UIString.h"

namespace DIDizozodor {

// Equal ignoring the case of A..Z only; null reads as "".
bool SameLayoutName(const wchar_t* a, const wchar_t* b);

// A..Z folded to a..z: the key under which a name is stored so that any spelling finds it.
UIString FoldedLayoutName(const wchar_t* name);

// True when the text is "true" in any case (the builder's resource elements and window
// attributes; views read their own booleans exactly).
bool ReadLayoutBool(const wchar_t* text);

} // namespace DIDizozodor
