/*
 * Matches one attribute name against the three the GIF view owns and passes the value on, read as
 * a bool for the two switches; any other name is left for the common table.
 */
#include "framework/controls/portable/GifAnimationAttributeTable.h"

#include "framework/views/portable/ViewAttributeTable.h"

#include <cwchar>

namespace DIDizozodor {

bool ApplyGifAnimationAttribute(const wchar_t* name, const wchar_t* value, GifAnimationAttributeSink& sink)
{
    // A null name matches nothing, and the sink is not touched.
    if (name == nullptr)
        return false;
    if (std::wcscmp(name, L"bkimage") == 0)
        sink.SetImageFile(value);
    else if (std::wcscmp(name, L"autoplay") == 0)
        sink.SetAutoPlay(ReadAttributeBool(value));
    else if (std::wcscmp(name, L"autosize") == 0)
        sink.SetAutoSize(ReadAttributeBool(value));
    else
        return false;
    return true;
}

} // namespace DIDizozodor
