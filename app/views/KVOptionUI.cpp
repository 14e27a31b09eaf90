#include "app/views/KVOptionUI.h"

#include <cwchar>

namespace DIDizozodor {

KVOptionUI::KVOptionUI() = default;

KVOptionUI::~KVOptionUI() = default;

void KVOptionUI::SetEnabledState(bool enabled)
{
    OptionView::SetEnabledState(enabled);
    ShowStateIcon();
}

void KVOptionUI::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    const wchar_t* text = value != nullptr ? value : L"";
    if (name != nullptr && std::wcscmp(name, L"foredisabledimage") == 0)
        SetDisabledForeImage(text);
    else if (name != nullptr && std::wcscmp(name, L"foreimage") == 0)
        SetEnabledForeImage(text);
    else
        OptionView::ApplyAttribute(name, value);
}

void KVOptionUI::SetEnabledForeImage(const wchar_t* descriptor)
{
    if (!enabledForeImage_.Assign(descriptor))
        return;
    if (!disabledForeImageGiven_)
        disabledForeImage_ = enabledForeImage_;
    ShowStateIcon();
}

void KVOptionUI::SetDisabledForeImage(const wchar_t* descriptor)
{
    // Given once, it stays the disabled icon whatever "foreimage" comes after, even when it
    // names the very image "foreimage" had already put there.
    disabledForeImageGiven_ = true;
    if (disabledForeImage_.Assign(descriptor))
        ShowStateIcon();
}

void KVOptionUI::ShowStateIcon()
{
    // The option may be disabled before its icons are named ("enabled" may come first in a
    // layout), so the icon in front is chosen from the state now, not from the attribute.
    ImageDescriptor& wanted = IsEnabledState() ? enabledForeImage_ : disabledForeImage_;
    // Loaded once into each icon, so that a swap copies a loaded image and not a new try.
    (void)DrawImageDescriptor(nullptr, wanted);
    OptionForeImageSlot() = wanted;
    InvalidateView();
}

} // namespace DIDizozodor
