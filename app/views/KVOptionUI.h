#pragma once

// The panel's option: an OptionView whose foreground icon follows the enabled state, so that
// a mode button shows its coloured icon while the effects are on and its grey one while they
// are off. "foreimage" is the enabled icon, "foredisabledimage" the disabled one (the enabled
// one when not given); they may come in either order. Window thread only.

#include "framework/render/ImageDescriptor.h"
#include "framework/views/OptionView.h"

namespace DIDizozodor {

class KVOptionUI : public OptionView {
public:
    KVOptionUI();
    ~KVOptionUI() override;

    // The option's state first, then the icon of the new state in front (at every call).
    void SetEnabledState(bool enabled) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;

    const ImageDescriptor& EnabledForeImage() const { return enabledForeImage_; }
    const ImageDescriptor& DisabledForeImage() const { return disabledForeImage_; }

private:
    void SetEnabledForeImage(const wchar_t* descriptor);
    void SetDisabledForeImage(const wchar_t* descriptor);
    // Copies the icon of the current state into the drawn foreground image.
    void ShowStateIcon();

    ImageDescriptor enabledForeImage_;
    ImageDescriptor disabledForeImage_;
    bool disabledForeImageGiven_ = false;
};

} // namespace DIDizozodor
