/*
 * Backs the renderer's markup painter with a ViewHost. A ViewHostTextSource is built on the stack
 * for each PaintMarkupText call and answers the painter's callbacks for fonts, images, colours,
 * pointer position and token expansion from that host. MeasurePlainText expands tokens into a copy
 * and measures it in the host's font by id, falling back to the host's window DC when none is
 * given.
 */
#include "framework/views/HostText.h"

#include "framework/core/portable/UIString.h"
#include "framework/render/IMarkupTextHost.h"
#include "framework/render/Renderer.h"
#include "framework/render/portable/MarkupEscape.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

// The view host's side of markup text.
class ViewHostTextSource final : public IMarkupTextHost {
public:
    // Holds only a reference, so it must not outlive the PaintMarkupText call it was made for.
    explicit ViewHostTextSource(ViewHost& host) : host_(host) {}

    FontEntry* DefaultTextFont() override { return host_.DefaultFontEntry(); }
    FontEntry* DeclaredFont(int id) override
    {
        // The host answers its default font for an id it does not hold.
        FontEntry* entry = host_.FontEntryById(id);
        // This makes an id the host lacks read as undeclared. If there is no font 7,
        // FontEntryById(7) returns the default entry and this returns null; an id that maps to the
        // default entry itself is also reported as null.
        return entry != host_.DefaultFontEntry() ? entry : nullptr;
    }
    FontEntry* FontWithStyle(const wchar_t* face, int size, bool bold, bool underline, bool italic) override
    {
        HFONT font = host_.FontByStyle(face, size, bold, underline, italic);
        // Maps the handle back to its table entry; when the host finds or makes no font, the
        // result is null rather than a lookup on a null handle.
        return font != nullptr ? host_.FontEntryByHandle(font) : nullptr;
    }
    FontEntry* AddFont(int id, const wchar_t* face, int size, bool bold, bool underline, bool italic) override
    {
        // Creates the font in the host's table under the id the markup gives, then returns that
        // entry.
        HFONT font = host_.CreateFontEntry(id, face, size, bold, underline, italic);
        return font != nullptr ? host_.FontEntryByHandle(font) : nullptr;
    }
    ImageEntry* ImageByNameOrLoad(const wchar_t* name, const wchar_t* resType, uint32_t maskColor) override
    {
        // An image already in the table is returned by name with no skin check; the check below
        // only guards new loads.
        if (ImageEntry* entry = host_.ImageByName(name))
            return entry;
        // Markup may carry data a user or another program wrote: it loads images of the skin
        // only, never a file or network path of its choosing.
        if ((resType == nullptr || resType[0] == L'\0') && !IsSkinImageName(name))
            return nullptr;
        // Reached when a resource type is named or the name passes the skin check.
        return host_.ImageByNameOrLoad(name, resType, maskColor);
    }
    uint32_t LinkColor() override { return host_.HostLinkColor(); }
    uint32_t LinkHoverColor() override { return host_.HostLinkHoverColor(); }
    uint32_t SelectedBkColor() override { return host_.HostSelectedBkColor(); }
    POINT PointerPosition() override { return host_.LastMousePos(); }
    void ExpandLanguageTokens(UIString& text) override { ViewHost::ExpandLanguageTokens(text); }

private:
    ViewHost& host_;
};

} // namespace

void HostText::PaintMarkupText(HDC dc, ViewHost* host, RECT& rect, const wchar_t* text, uint32_t color,
                               RECT* linkRects, UIString* linkTargets, int& linkCount, UINT styleFlags)
{
    // linkCount is an out value, so it is zeroed to tell the caller no links were laid out.
    if (host == nullptr) {
        linkCount = 0;
        return;
    }
    ViewHostTextSource source(*host);
    Renderer::PaintMarkupText(dc, &source, rect, text, color, linkRects, linkTargets, linkCount, styleFlags);
}

RECT HostText::MeasurePlainText(HDC dc, ViewHost* host, const RECT& rect, const wchar_t* text, int fontId,
                                UINT styleFlags)
{
    if (host == nullptr || text == nullptr)
        return RECT{rect.left, rect.top, rect.left, rect.top};
    UIString expanded(text);
    ViewHost::ExpandLanguageTokens(expanded);
    // Measuring needs some DC; the window DC stands in when the caller has none.
    return Renderer::MeasurePlainText(dc != nullptr ? dc : host->WindowDC(), host->FontById(fontId), rect,
                                      expanded.Text(), styleFlags);
}

} // namespace DIDizozodor
