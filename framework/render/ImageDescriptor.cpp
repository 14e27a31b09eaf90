/*
 * Resets descriptors and takes new text, keeping the record when identical text already has its
 * image.
 */
#include "framework/render/ImageDescriptor.h"

namespace DIDizozodor {

void ImageDescriptor::Reset()
{
    *this = ImageDescriptor();
}

bool ImageDescriptor::Assign(const wchar_t* newText)
{
    if (entry != nullptr && text.SameAs(newText != nullptr ? newText : L""))
        return false;
    Reset();
    text.SetText(newText);
    return true;
}

} // namespace DIDizozodor
