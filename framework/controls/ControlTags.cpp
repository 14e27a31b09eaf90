#include "framework/controls/ControlTags.h"

#include "framework/controls/EditView.h"
#include "framework/controls/RichEditView.h"
#include "framework/views/LayoutTagTable.h"

namespace DIDizozodor {

namespace {

template <typename View>
BaseView* Make()
{
    return new View();
}

} // namespace

void InstallControlTags()
{
    (void)AddLayoutTag(L"Edit", &Make<EditView>);
    (void)AddLayoutTag(L"RichEdit", &Make<RichEditView>);
}

} // namespace DIDizozodor
