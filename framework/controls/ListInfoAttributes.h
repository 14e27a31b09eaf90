#pragma once

// The layout attributes that set the appearance an owner shares with its rows ("itemtextcolor",
// "itemselectedimage", "itemtextpadding" and the like), read the same way for lists and combo
// boxes. Window thread only.

#include "framework/controls/ListInterfaces.h"

namespace DIDizozodor {

enum class ListInfoChange {
    NotAnItemAttribute, // the record is untouched; the attribute is the caller's
    Repaint,            // the rows look different
    Relayout,           // the rows may measure differently
};

ListInfoChange ApplyListInfoAttribute(ListInfoRecord& info, const wchar_t* name, const wchar_t* value);

} // namespace DIDizozodor
