#include "framework/render/portable/MarkupTextLayout.h"

#include <algorithm>

namespace DIDizozodor {

namespace {

constexpr wchar_t kEllipsis[] = L"...";
constexpr wchar_t kSpace[] = L" ";
// Widths and heights the surface answers are held below this, and the pen and the line top
// below twice the coordinate limit, so that adding one of each never overflows.
constexpr int32_t kExtentLimit = 1 << 24;
constexpr int32_t kPenLimit = 2 * kMarkupCoordinateLimit;

int32_t Clamp(int32_t value, int32_t low, int32_t high)
{
    return std::min(std::max(value, low), high);
}

PixelRect ClampRect(const PixelRect& rect)
{
    const int32_t limit = kMarkupCoordinateLimit;
    return PixelRect{Clamp(rect.left, -limit, limit), Clamp(rect.top, -limit, limit),
                     Clamp(rect.right, -limit, limit), Clamp(rect.bottom, -limit, limit)};
}

MarkupFontFacts HeldFacts(MarkupFontFacts facts)
{
    facts.height = Clamp(facts.height, 0, kExtentLimit);
    facts.externalLeading = Clamp(facts.externalLeading, 0, kExtentLimit);
    facts.italicOverhang = Clamp(facts.italicOverhang, 0, kExtentLimit);
    return facts;
}

bool IsAsciiLetter(wchar_t ch)
{
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z');
}

} // namespace

PixelRect LayOutMarkupText(const MarkupLayoutRequest& request, MarkupTextSurface& surface)
{
    MarkupTextLayout layout(request, surface);
    return layout.Run();
}

MarkupTextLayout::MarkupTextLayout(const MarkupLayoutRequest& request, MarkupTextSurface& surface)
    : request_(request),
      surface_(surface),
      noLinks_(nullptr, nullptr, 0),
      links_(request.links != nullptr ? *request.links : noLinks_),
      rect_(ClampRect(request.rect)),
      flags_(request.styleFlags),
      p_(request.text),
      end_(request.text != nullptr ? request.textEnd : nullptr)
{
    fonts_.reserve(16);
    colors_.reserve(16);
    spacings_.reserve(8);
    positions_.reserve(8);
}

PixelRect MarkupTextLayout::Run()
{
    PixelRect measured{rect_.left, rect_.top, rect_.left, rect_.top};
    if (rect_.right <= rect_.left || (Drawing() && rect_.bottom <= rect_.top))
        return measured;
    SelectFont(surface_.DefaultFont());
    lineTop_ = rect_.top;
    maxX_ = rect_.left;
    StartLine();
    while (!stopped_ && p_ != nullptr && p_ < end_)
        Step();
    if (!stopped_)
        EndLine();
    measured.right = std::min(rect_.right, maxX_);
    measured.bottom = std::max(lastBottom_, imageBottom_);
    return measured;
}

void MarkupTextLayout::Step()
{
    const wchar_t ch = *p_;
    if (ch == L'\n' || ch == L'\r') {
        p_ += (ch == L'\r' && end_ - p_ >= 2 && p_[1] == L'\n') ? 2 : 1;
        NextLine();
        return;
    }
    if (raw_) {
        if (IsRawEnd(p_, end_)) {
            raw_ = false;
            p_ += 4;
        } else if (ch == L' ') {
            PlaceSpace();
        } else {
            const wchar_t* runEnd = FindRunEnd(p_, end_, true);
            PlaceRun(p_, runEnd, runEnd);
        }
        return;
    }
    const MarkupTag tag = ReadMarkupTag(p_, end_);
    switch (tag.kind) {
    case MarkupTagKind::kOpen:
        if (ApplyOpenTag(tag))
            p_ = tag.next;
        return;
    case MarkupTagKind::kClose:
        p_ = tag.next;
        ApplyCloseTag(tag);
        return;
    case MarkupTagKind::kEscape:
        // The escaped bracket is the tag's middle character.
        PlaceRun(p_ + 1, p_ + 2, tag.next);
        return;
    case MarkupTagKind::kNone:
        break;
    }
    if (ch == L' ') {
        PlaceSpace();
        return;
    }
    const wchar_t* runEnd = FindRunEnd(p_, end_, false);
    PlaceRun(p_, runEnd, runEnd);
}

bool MarkupTextLayout::NextLine()
{
    EndLine();
    if (SingleLine()) {
        stopped_ = true;
        return false;
    }
    lineTop_ += lineHeight_;
    if ((Drawing() && lineTop_ >= rect_.bottom) || lineTop_ > kPenLimit) {
        stopped_ = true;
        return false;
    }
    StartLine();
    return true;
}

void MarkupTextLayout::StartLine()
{
    lineFull_ = false;
    x_ = rect_.left;
    lineHeight_ = std::max(0, FontLineHeight());
    links_.StartLine(x_, lineTop_);
}

void MarkupTextLayout::EndLine()
{
    lineHeight_ = std::max(0, lineHeight_);
    const int32_t endX = std::min(x_, rect_.right);
    const int32_t spare = rect_.Width() - (endX - rect_.left);
    int32_t offset = 0;
    if (!SingleLine() && (flags_ & kMarkupCenter) != 0)
        offset = spare / 2;
    else if (!SingleLine() && (flags_ & kMarkupRight) != 0)
        offset = spare;
    // Link rectangles move with their line, so that they stay over the text they cover.
    links_.EndLine(endX, lineTop_ + lineHeight_, offset);
    const int32_t imageBottom = line_.Place(Drawing() ? &surface_ : nullptr, lineTop_, lineHeight_, offset);
    if (imageBottom != INT32_MIN)
        imageBottom_ = imageBottom;
    line_.Clear();
    maxX_ = std::max(maxX_, x_);
    lastBottom_ = lineTop_ + lineHeight_;
}

bool MarkupTextLayout::EllipsisHere() const
{
    if ((flags_ & kMarkupEndEllipsis) == 0)
        return false;
    if (SingleLine() || (flags_ & kMarkupWordBreak) == 0)
        return true;
    // Wrapped text ends in an ellipsis only on its last line that fits.
    return lineTop_ + lineHeight_ + FontLineHeight() > rect_.bottom;
}

bool MarkupTextLayout::BreakAtEdge(const wchar_t* afterEllipsis)
{
    if (!EllipsisHere())
        return NextLine();
    PlaceEllipsis();
    if (SingleLine() || (flags_ & kMarkupWordBreak) != 0) {
        // The ellipsis ends the visible text.
        EndLine();
        stopped_ = true;
        return false;
    }
    // What the ellipsis stands for is not drawn: the rest of the line up to its end.
    lineFull_ = true;
    p_ = afterEllipsis;
    return true;
}

void MarkupTextLayout::PlaceEllipsis()
{
    const int32_t ellipsisWidth = Clamp(surface_.FitRun(font_, kEllipsis, 3, kExtentLimit).width, 0, kExtentLimit);
    const int32_t limit = rect_.right - ellipsisWidth;
    // Pieces already on the line give way until the ellipsis fits after them; an empty run
    // or a line narrower than the ellipsis simply leaves nothing before it.
    while (!line_.IsEmpty() && line_.Last().x + line_.Last().width > limit) {
        MarkupPiece& last = line_.Last();
        x_ = last.x;
        if (last.image == nullptr && last.x < limit) {
            const MarkupRunFit fit = surface_.FitRun(last.font, last.text, last.count, limit - last.x);
            const int32_t count = Clamp(fit.count, 0, last.count);
            if (count > 0) {
                last.count = count;
                last.width = Clamp(fit.width, 0, limit - last.x);
                x_ = last.x + last.width;
                break;
            }
        }
        line_.DropLast();
    }
    x_ = std::min(x_, std::max(rect_.left, limit));
    AddRun(kEllipsis, 3, ellipsisWidth);
}

void MarkupTextLayout::PlaceSpace()
{
    if (lineFull_) {
        ++p_;
        return;
    }
    // Spaces come between most runs: measured once per font change.
    if (spaceWidth_ < 0)
        spaceWidth_ = Clamp(surface_.FitRun(font_, kSpace, 1, kExtentLimit).width, 0, kExtentLimit);
    const int32_t width = spaceWidth_;
    if (x_ + width > rect_.right && x_ > rect_.left) {
        // The line wraps at the space, which then belongs to neither line.
        ++p_;
        BreakAtEdge(p_);
        return;
    }
    AddRun(kSpace, 1, width);
    ++p_;
}

void MarkupTextLayout::PlaceRun(const wchar_t* begin, const wchar_t* end, const wchar_t* after)
{
    if (lineFull_) {
        p_ = after;
        return;
    }
    const int32_t length = static_cast<int32_t>(end - begin);
    const int32_t room = rect_.right - x_;
    MarkupRunFit fit = room > 0 ? surface_.FitRun(font_, begin, length, room) : MarkupRunFit{};
    fit.count = Clamp(fit.count, 0, length);
    if (fit.count == length) {
        AddRun(begin, length, Clamp(fit.width, 0, room));
        p_ = after;
        return;
    }
    int32_t count = fit.count;
    // Every line takes at least one character, or a glyph wider than the line would never
    // be drawn and the text never end.
    if (count == 0 && x_ == rect_.left)
        count = 1;
    const bool wrapping = (flags_ & kMarkupWordBreak) != 0 && !EllipsisHere();
    if (wrapping)
        count = WordBreakCount(begin, count, length);
    if (count == 0) {
        BreakAtEdge(after);
        return;
    }
    p_ = begin + count;
    if (wrapping) {
        // The spaces at a wrap belong to neither line: they are not drawn (nor underlined,
        // nor counted in the line's width when it is centred) and start no line.
        while (count > 1 && begin[count - 1] == L' ')
            --count;
        while (p_ < end && *p_ == L' ')
            ++p_;
    }
    const int32_t width = count == fit.count ? fit.width : surface_.FitRun(font_, begin, count, kExtentLimit).width;
    AddRun(begin, count, Clamp(width, 0, kExtentLimit));
    if (p_ == end)
        p_ = after;
    BreakAtEdge(after);
}

int32_t MarkupTextLayout::WordBreakCount(const wchar_t* begin, int32_t count, int32_t length) const
{
    // Before a character that is no ASCII letter, or after one.
    for (int32_t k = count; k > 0; --k) {
        if ((k < length && !IsAsciiLetter(begin[k])) || !IsAsciiLetter(begin[k - 1]))
            return k;
    }
    // A word that starts after other text on the line goes whole to the next line; only a
    // word longer than a whole line is broken at the edge.
    return x_ == rect_.left ? count : 0;
}

void MarkupTextLayout::AddRun(const wchar_t* text, int32_t count, int32_t width)
{
    MarkupPiece piece;
    piece.x = x_;
    piece.width = width;
    piece.height = facts_.height + facts_.externalLeading;
    piece.position = Position();
    piece.font = font_;
    piece.text = text;
    piece.count = count;
    piece.color = Color();
    piece.selected = selected_;
    line_.Add(piece);
    Advance(width);
}

void MarkupTextLayout::Advance(int32_t width)
{
    x_ = Clamp(x_ + width, rect_.left, kPenLimit);
}

void MarkupTextLayout::SelectFont(MarkupFont font)
{
    if (font == nullptr)
        font = surface_.DefaultFont();
    if (font == font_)
        return;
    font_ = font;
    facts_ = HeldFacts(surface_.DescribeFont(font));
    spaceWidth_ = -1;
}

void MarkupTextLayout::PushFont(MarkupFont font)
{
    fonts_.push_back(font != nullptr ? font : font_);
    SelectFont(fonts_.back());
    lineHeight_ = std::max(lineHeight_, FontLineHeight());
}

void MarkupTextLayout::PopFont()
{
    // An unmatched closing tag finds the stack empty and changes nothing.
    if (fonts_.empty())
        return;
    const bool wasItalic = facts_.italic;
    const int32_t overhang = facts_.italicOverhang;
    fonts_.pop_back();
    SelectFont(fonts_.empty() ? surface_.DefaultFont() : fonts_.back());
    // Upright text after italic starts clear of the slant.
    if (wasItalic && !facts_.italic)
        Advance(overhang / 2);
}

void MarkupTextLayout::PushStyledFont(bool bold, bool underline, bool italic)
{
    bold = bold || facts_.bold;
    underline = underline || facts_.underline;
    italic = italic || facts_.italic;
    if (bold == facts_.bold && underline == facts_.underline && italic == facts_.italic) {
        // Pushed again, so that the closing tag removes exactly the level this one adds.
        PushFont(font_);
        return;
    }
    const wchar_t* face = facts_.face != nullptr ? facts_.face : L"";
    int32_t faceLength = 0;
    while (face[faceLength] != L'\0')
        ++faceLength;
    PushFont(surface_.FontByStyle(face, faceLength, facts_.size, bold, underline, italic));
}

void MarkupTextLayout::PushFaceFont(const wchar_t* argument, const wchar_t* argumentEnd)
{
    if (IsFontIdArgument(argument, argumentEnd)) {
        const wchar_t* stop = argument;
        PushFont(surface_.FontById(ReadMarkupNumber(argument, argumentEnd, &stop, INT32_MAX)));
        return;
    }
    const MarkupFaceRequest face = ReadFaceRequest(argument, argumentEnd);
    if (face.faceEnd == face.face) {
        PushFont(font_);
        return;
    }
    // A font that cannot be made leaves the current one in force, pushed for the closing tag.
    PushFont(surface_.FontByStyle(face.face, static_cast<int32_t>(face.faceEnd - face.face), face.size, face.bold,
                                  face.underline, face.italic));
}

bool MarkupTextLayout::IsHovered(const wchar_t* target, const wchar_t* targetEnd) const
{
    const UIString* hovered = request_.hoveredTarget;
    if (hovered == nullptr || hovered->CharCount() != targetEnd - target)
        return false;
    for (int i = 0; target + i < targetEnd; ++i) {
        if (hovered->CharAt(i) != target[i])
            return false;
    }
    return true;
}

} // namespace DIDizozodor
