#pragma once

// Lays out inline-markup text line by line in a rectangle and, unless only measuring, draws
// it through a surface: the tags switch fonts, colours, the selection background, line
// spacing and vertical position, break lines, move the pen and place images; links fill the
// caller's slots. One call keeps all its state; nothing is allocated per character. Needs no
// operating system.

#include "framework/core/portable/UIString.h"
#include "framework/render/portable/MarkupLine.h"
#include "framework/render/portable/MarkupLinkSlots.h"
#include "framework/render/portable/MarkupTextSurface.h"
#include "framework/render/portable/MarkupTextTokens.h"

#include <cstdint>
#include <vector>

namespace DIDizozodor {

// Rectangles and tag numbers are held within this range, so that no sum of them overflows.
constexpr int32_t kMarkupCoordinateLimit = 1 << 26;

struct MarkupLayoutRequest {
    PixelRect rect;
    const wchar_t* text = nullptr;
    const wchar_t* textEnd = nullptr;
    uint32_t color = 0;
    uint32_t linkColor = 0;
    uint32_t linkHoverColor = 0;
    uint32_t styleFlags = 0;
    // The target of the link under the pointer, or null: links to it take the hover colour.
    const UIString* hoveredTarget = nullptr;
    // None: links are drawn but not recorded.
    MarkupLinkSlots* links = nullptr;
};

// Answers the area the text takes: rect's left and top; right at the widest pen position
// (at most rect's right; rect's left when nothing was laid out); bottom at the last line's
// bottom or the last image's, whichever is lower. Draws only without kMarkupCalcRect.
PixelRect LayOutMarkupText(const MarkupLayoutRequest& request, MarkupTextSurface& surface);

class MarkupTextLayout {
public:
    MarkupTextLayout(const MarkupLayoutRequest& request, MarkupTextSurface& surface);
    MarkupTextLayout(const MarkupTextLayout&) = delete;
    MarkupTextLayout& operator=(const MarkupTextLayout&) = delete;

    PixelRect Run();

private:
    bool Drawing() const { return (flags_ & kMarkupCalcRect) == 0; }
    bool SingleLine() const { return (flags_ & kMarkupSingleLine) != 0; }
    int32_t Spacing() const { return spacings_.empty() ? 0 : spacings_.back(); }
    uint32_t Color() const { return colors_.empty() ? request_.color : colors_.back(); }
    MarkupVerticalPosition Position() const
    {
        return positions_.empty() ? MarkupVerticalPosition::kBottom : positions_.back();
    }
    int32_t FontLineHeight() const { return Spacing() + facts_.height + facts_.externalLeading; }

    void Step();
    // Ends the line and begins the next; false when the layout stops there.
    bool NextLine();
    void EndLine();
    void StartLine();
    // Ends a line cut short by the right edge; where the text is to end in an ellipsis there,
    // places it and leaves the line full from `afterEllipsis` on. False when the layout stops.
    bool BreakAtEdge(const wchar_t* afterEllipsis);
    bool EllipsisHere() const;
    void PlaceEllipsis();

    void PlaceSpace();
    // Places [begin, end) of one font; `after` is where reading goes on once all of it is
    // placed.
    void PlaceRun(const wchar_t* begin, const wchar_t* end, const wchar_t* after);
    int32_t WordBreakCount(const wchar_t* begin, int32_t count, int32_t length) const;
    void AddRun(const wchar_t* text, int32_t count, int32_t width);
    void Advance(int32_t width);

    // False when the tag is to be read again on the next line.
    bool ApplyOpenTag(const MarkupTag& tag);
    void ApplyCloseTag(const MarkupTag& tag);
    bool PlaceImage(const MarkupTag& tag);
    void PushStyledFont(bool bold, bool underline, bool italic);
    void PushFaceFont(const wchar_t* argument, const wchar_t* argumentEnd);
    void PushFont(MarkupFont font);
    void PopFont();
    void SelectFont(MarkupFont font);
    bool IsHovered(const wchar_t* target, const wchar_t* targetEnd) const;

    const MarkupLayoutRequest& request_;
    MarkupTextSurface& surface_;
    MarkupLinkSlots noLinks_;
    MarkupLinkSlots& links_;
    PixelRect rect_;
    uint32_t flags_;
    const wchar_t* p_;
    const wchar_t* end_;

    std::vector<MarkupFont> fonts_;
    std::vector<uint32_t> colors_;
    std::vector<int32_t> spacings_;
    std::vector<MarkupVerticalPosition> positions_;
    MarkupFont font_ = nullptr;
    MarkupFontFacts facts_;
    // The current font's space width; negative until measured.
    int32_t spaceWidth_ = -1;
    bool raw_ = false;
    bool selected_ = false;
    // An ellipsis ended the line: what follows up to the next line break is not placed.
    bool lineFull_ = false;

    MarkupLine line_;
    int32_t x_ = 0;
    int32_t lineTop_ = 0;
    int32_t lineHeight_ = 0;
    int32_t maxX_ = 0;
    int32_t lastBottom_ = 0;
    int32_t imageBottom_ = INT32_MIN;
    bool stopped_ = false;
};

} // namespace DIDizozodor
