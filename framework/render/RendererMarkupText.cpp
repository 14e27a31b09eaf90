// Text with inline markup on GDI: the OS-free layout drawn through a GDI surface.

#include "framework/render/Renderer.h"

#include "framework/core/portable/UIString.h"
#include "framework/render/GdiMarkupSurface.h"
#include "framework/render/IMarkupTextHost.h"
#include "framework/render/RectConversion.h"
#include "framework/render/portable/MarkupTextCall.h"

#include <vector>

namespace DIDizozodor {

// Each layout flag must equal the matching DrawText bit, because styleFlags goes unchanged both
// into MarkupTextCall and into the DC calls; if any pair differs, the build stops.
static_assert(kMarkupCenter == DT_CENTER && kMarkupRight == DT_RIGHT && kMarkupVCenter == DT_VCENTER
                  && kMarkupBottom == DT_BOTTOM && kMarkupWordBreak == DT_WORDBREAK
                  && kMarkupSingleLine == DT_SINGLELINE && kMarkupCalcRect == DT_CALCRECT
                  && kMarkupEndEllipsis == DT_END_ELLIPSIS,
              "the layout reads the platform's DrawText flags");

namespace {

// The DC's font, colours, background mode and clip as they were before the text.
class SavedDcState {
public:
    // SaveDC returns 0 when it fails, and the destructor then skips RestoreDC, so the changes made
    // while painting stay on the DC.
    explicit SavedDcState(HDC dc) : dc_(dc), saved_(::SaveDC(dc)) {}
    // A copy would restore the same saved level a second time, so copying is deleted and each save
    // gets exactly one RestoreDC.
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;
    ~SavedDcState()
    {
        if (saved_ != 0)
            ::RestoreDC(dc_, saved_);
    }

private:
    HDC dc_;
    int saved_;
};

} // namespace

RECT Renderer::MeasurePlainText(HDC dc, HFONT font, const RECT& rect, const wchar_t* text, UINT styleFlags)
{
    // A missing DC or empty text gets the rect's top-left corner back with zero width and height.
    RECT area{rect.left, rect.top, rect.left, rect.top};
    if (dc == nullptr || text == nullptr || text[0] == L'\0')
        return area;
    SelectedObject selectedFont(dc, font);
    // DT_CALCRECT makes DrawTextW resize area to the text's extent without drawing. DT_NOPREFIX
    // keeps '&' as a literal character.
    area = rect;
    ::DrawTextW(dc, text, -1, &area, styleFlags | DT_CALCRECT | DT_NOPREFIX);
    return area;
}

void Renderer::PaintMarkupText(HDC dc, IMarkupTextHost* host, RECT& rect, const wchar_t* text, uint32_t color,
                               RECT* linkRects, UIString* linkTargets, int& linkCount, UINT styleFlags)
{
    // On entry linkCount is the capacity of both arrays. Links are tracked only when both arrays
    // exist and that capacity is positive; otherwise no slots are used.
    const int slots = (linkRects != nullptr && linkTargets != nullptr && linkCount > 0) ? linkCount : 0;
    if (dc == nullptr || host == nullptr || text == nullptr) {
        linkCount = 0;
        return;
    }
    SavedDcState savedState(dc);
    // A measuring call draws nothing, so the clip is added only for real painting. It holds until
    // savedState restores the DC.
    if ((styleFlags & DT_CALCRECT) == 0)
        ::IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    // Language tokens are expanded into a copy, leaving the caller's text as it was. textEnd is
    // taken from the copy's own length.
    UIString expanded(text);
    host->ExpandLanguageTokens(expanded);
    ::SetBkMode(dc, TRANSPARENT);
    // Runs are placed by the top-left corner of their cell; a caller's baseline or
    // current-position alignment would move every one of them.
    ::SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);

    // The layout works on PixelRect, so the caller's link rects are converted here and converted
    // back afterwards, because RunMarkupText may rewrite them.
    std::vector<PixelRect> pixelLinks(static_cast<size_t>(slots));
    for (int i = 0; i < slots; ++i)
        pixelLinks[i] = ToPixelRect(linkRects[i]);
    const POINT pointer = host->PointerPosition();
    MarkupTextCall call;
    call.rect = ToPixelRect(rect);
    call.text = expanded.Text();
    call.textEnd = expanded.Text() + expanded.CharCount();
    call.color = color;
    call.linkColor = host->LinkColor();
    call.linkHoverColor = host->LinkHoverColor();
    call.styleFlags = styleFlags;
    call.linkRects = slots > 0 ? pixelLinks.data() : nullptr;
    call.linkTargets = slots > 0 ? linkTargets : nullptr;
    call.linkCount = slots;
    call.pointerX = pointer.x;
    call.pointerY = pointer.y;
    GdiMarkupSurface surface(dc, *host, rect);
    RunMarkupText(call, surface);

    for (int i = 0; i < slots; ++i)
        linkRects[i] = ToRect(pixelLinks[i]);
    // linkCount becomes whatever count the layout leaves in call.linkCount, which started at the
    // number of slots.
    linkCount = call.linkCount;
    if ((styleFlags & DT_CALCRECT) != 0)
        rect = ToRect(call.rect);
}

} // namespace DIDizozodor
