#pragma once

// Stacks its children from top to bottom; the layout files' tags "VerticalLayout" and "VLayout".
// The separator's size is the attribute "sepheight".

#include "framework/views/StackLayout.h"

namespace DIDizozodor {

class VerticalLayout : public StackLayout {
public:
    VerticalLayout();

    const wchar_t* GetTypeName() const override;
    // "VerticalLayout" answers the view.
    void* QueryViewInterface(const wchar_t* name) override;
};

} // namespace DIDizozodor
