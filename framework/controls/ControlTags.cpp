#include "framework/controls/ControlTags.h"

#include "framework/controls/EditView.h"
#include "framework/controls/GifAnimationView.h"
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
    (void)AddLayoutTag(L"GifAnim", &Make<GifAnimationView>);
}

} // namespace DIDizozodor
