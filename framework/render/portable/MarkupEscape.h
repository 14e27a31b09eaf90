#pragma once

// Text from data (file names, device names, anything a user or another program wrote) drawn
// where inline markup is read: every bracket becomes its escape, so the text is drawn as it
// is and can neither name an image file, make fonts nor forge a link. Needs no operating
// system.

#include "framework/core/portable/UIString.h"

namespace DIDizozodor {

// The text with '<', '>', '{' and '}' replaced by the escapes that draw them.
UIString EscapeMarkupText(const wchar_t* text);

// Whether an image name of markup stays inside the skin: no drive, device or stream (':'),
// not rooted (which also covers "\\server" and "\\?\" paths) and no step up ("..").
bool IsSkinImageName(const wchar_t* name);

} // namespace DIDizozodor
