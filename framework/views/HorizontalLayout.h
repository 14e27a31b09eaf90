#pragma once

// Stacks its children from left to right; the layout files' tags "HorizontalLayout" and "HLayout".
// The separator's size is the attribute "sepwidth".

#include "framework/views/StackLayout.h"

namespace DIDizozodor {

class HorizontalLayout : public StackLayout {
public:
    HorizontalLayout();

    const wchar_t* GetTypeName() const override;
    // "HorizontalLayout" answers the view.
    void* QueryViewInterface(const wchar_t* name) override;
};

} // namespace DIDizozodor
