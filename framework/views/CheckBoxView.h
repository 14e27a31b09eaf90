#pragma once

// An option under another type name: it selects, groups and paints exactly as OptionView.

#include "framework/views/OptionView.h"

namespace DIDizozodor {

class CheckBoxView : public OptionView {
public:
    const wchar_t* GetTypeName() const override;
    // "CheckBox", else as OptionView.
    void* QueryViewInterface(const wchar_t* name) override;
};

} // namespace DIDizozodor
