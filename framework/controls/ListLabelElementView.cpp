/*
 * Implements a single-line text row on top of ListElementView. HandleRowPointer handles presses
 * through PressRow and hover through the row's hot state, and everything else goes to the base
 * row. Measuring and drawing read the font, padding, style and markup switch from the owner's
 * shared ListInfoRecord. The natural width is cached in measured_ and measured again only when the
 * text, font, style or markup switch changes.
 */
#include "framework/controls/ListLabelElementView.h"

#include "framework/core/FontEntry.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/HostText.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

constexpr int32_t kRowFontMargin = 8;
// The measuring area is this wide so a single line is not cut off before its extent is known.
constexpr int32_t kMeasureWidth = 9999;

RECT Shrunk(const RECT& rect, const RECT& padding)
{
    // Example: the rect 0,0,100,20 with padding 4,2,4,2 gives 4,2,96,18.
    return RECT{rect.left + padding.left, rect.top + padding.top, rect.right - padding.right,
                rect.bottom - padding.bottom};
}

} // namespace

const wchar_t* ListLabelElementView::GetTypeName() const
{
    return ViewTypeName::kListLabelElementView;
}

void* ListLabelElementView::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kListLabelElement))
        return this;
    return ListElementView::QueryViewInterface(name);
}

bool ListLabelElementView::HandleRowPointer(ViewEvent& event)
{
    // The result is true when the event was consumed here; false leaves it to the base row.
    switch (event.Kind) {
    case ViewEventKind::PrimaryPressed:
    case ViewEventKind::SecondaryPressed:
        PressRow();
        return true;
    case ViewEventKind::PointerMoved:
    case ViewEventKind::PrimaryReleased:
        return true;
    case ViewEventKind::PointerLeft:
        // Leaving clears the hot state even on a disabled row.
        RowState().SetHot(false);
        return true;
    case ViewEventKind::PointerEntered:
        if (IsEnabledState())
            RowState().SetHot(true);
        return true;
    default:
        return false;
    }
}

void ListLabelElementView::HandleEvent(ViewEvent& event)
{
    if (IsPointerEventKind(event.Kind) && !AcceptsMouse()) {
        PassToOwner(event);
        return;
    }
    if (!HandleRowPointer(event))
        ListElementView::HandleEvent(event);
}

int32_t ListLabelElementView::NaturalHeight()
{
    const ListInfoRecord* info = RowState().Info();
    ViewHost* host = GetHost();
    // Without the owner's record or a host, the natural height is 0.
    if (info == nullptr || host == nullptr)
        return 0;
    const FontEntry* font = host->FontEntryById(info->fontId);
    const int32_t fontHeight = font != nullptr && font->HasMetrics() ? font->metrics.tmHeight : 0;
    // Example: a font height of 16 with padding top 2 and bottom 2 gives 16 + 2 + 2 + 8 = 28.
    return fontHeight + info->textPadding.top + info->textPadding.bottom + kRowFontMargin;
}

SIZE ListLabelElementView::MeasureSize(SIZE available)
{
    const ListInfoRecord* info = RowState().Info();
    // A row whose owner gives no record measures as 0 by 0.
    if (info == nullptr)
        return SIZE{0, 0};
    SIZE size = BaseView::MeasureSize(available);
    ViewHost* host = GetHost();
    if (host == nullptr)
        return size;
    if (size.cy == 0)
        size.cy = NaturalHeight();
    // A preset width skips measuring the text.
    if (size.cx != 0)
        return size;
    const UIString text = GetViewText();
    // Centring and right alignment are dropped so the measured width is only the text's extent.
    const uint32_t style = (info->textStyle | DT_SINGLELINE) & ~(DT_CENTER | DT_RIGHT);
    // A negative width means nothing has been measured yet. Any difference in the key forces a new
    // measure.
    if (measured_.width < 0 || measured_.fontId != info->fontId || measured_.style != style
        || measured_.html != info->showHtml || !measured_.text.SameAs(text.Text())) {
        RECT area = {0, 0, kMeasureWidth, size.cy};
        if (info->showHtml) {
            int noLinks = 0;
            // The area is read back afterwards as the measured extent.
            HostText::PaintMarkupText(host->WindowDC(), host, area, text.Text(), 0, nullptr, nullptr, noLinks,
                                      style | DT_CALCRECT);
        } else {
            area = HostText::MeasurePlainText(host->WindowDC(), host, area, text.Text(), info->fontId, style);
        }
        measured_ = MeasuredText{text, info->fontId, style, info->showHtml, area.right - area.left};
    }
    // Example: text measured at 80 with padding 4 and 4 gives a width of 88.
    size.cx = measured_.width + info->textPadding.left + info->textPadding.right;
    return size;
}

void ListLabelElementView::PaintLayers(HDC dc, const RECT&, BaseView*)
{
    // The paint rect and the stop view are not used: the whole row is drawn each time, with the
    // focus mark last.
    const RECT bounds = GetBounds();
    DrawItemBackground(dc, bounds);
    DrawItemText(dc, bounds);
    RowState().DrawFocusMark(dc, bounds);
}

void ListLabelElementView::DrawItemText(HDC dc, const RECT& rect)
{
    const ListInfoRecord* info = RowState().Info();
    ViewHost* host = GetHost();
    const UIString text = GetViewText();
    // Nothing is drawn without a record, without a host, or for blank text.
    if (info == nullptr || host == nullptr || text.IsBlank())
        return;
    RECT area = Shrunk(rect, info->textPadding);
    const uint32_t color = RowTextColor();
    const UINT style = info->textStyle | DT_SINGLELINE;
    if (info->showHtml) {
        int noLinks = 0;
        HostText::PaintMarkupText(dc, host, area, text.Text(), color, nullptr, nullptr, noLinks, style);
        return;
    }
    HostRenderer::PaintPlainText(dc, host, area, text.Text(), color, info->fontId, style);
}

} // namespace DIDizozodor
