/*
 * Measures a list header that HorizontalLayout lays out. The width is the sum of the items'
 * measured widths. The height is the preset height, or else is derived from the items and the
 * host's default font.
 */
#include "framework/controls/ListHeaderView.h"

#include <algorithm>

#include "framework/core/FontEntry.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

constexpr int32_t kHeaderFontMargin = 6;

} // namespace

const wchar_t* ListHeaderView::GetTypeName() const
{
    return ViewTypeName::kListHeaderView;
}

void* ListHeaderView::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kListHeader))
        return this;
    return HorizontalLayout::QueryViewInterface(name);
}

SIZE ListHeaderView::MeasureSize(SIZE available)
{
    // The sum is kept in 64 bits and capped at INT32_MAX, so many wide items cannot overflow.
    int64_t width = 0;
    int32_t tallest = 0;
    for (int32_t i = 0; i < ChildCount(); ++i) {
        const SIZE item = ChildAt(i)->MeasureSize(available);
        width += item.cx;
        tallest = std::max<int32_t>(tallest, item.cy);
    }
    SIZE size = {static_cast<LONG>(std::min<int64_t>(width, INT32_MAX)), GetPresetHeight()};
    // A nonzero preset height wins even over taller items.
    if (size.cy != 0)
        return size;
    ViewHost* host = GetHost();
    // Without a host, the height stays 0.
    if (host == nullptr)
        return size;
    const FontEntry* font = host->DefaultFontEntry();
    const int32_t fontHeight = font != nullptr && font->HasMetrics() ? font->metrics.tmHeight : 0;
    // Example: the tallest item is 20 and the font is 16, so the height is max(20, 16+6) = 22.
    size.cy = std::max(tallest, fontHeight + kHeaderFontMargin);
    return size;
}

} // namespace DIDizozodor
