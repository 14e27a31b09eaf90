// What each tag of inline markup does to the layout's state.

#include "framework/render/portable/MarkupTextLayout.h"

#include "framework/render/portable/ImageDescriptorText.h"

#include <algorithm>

namespace DIDizozodor {

namespace {

// Tag numbers stay within what the layout adds up safely.
constexpr int32_t kTagNumberLimit = 1 << 24;

int32_t ReadTagNumber(const MarkupTag& tag)
{
    const wchar_t* stop = tag.argument;
    return ReadMarkupNumber(tag.argument, tag.argumentEnd, &stop, kTagNumberLimit);
}

// A blank argument counts as none, so an i tag with only spaces sets italic instead of placing an
// image.
bool HasArgument(const MarkupTag& tag)
{
    for (const wchar_t* p = tag.argument; p < tag.argumentEnd; ++p) {
        if (*p != L' ')
            return true;
    }
    return false;
}

template <typename T>
void PopIfAny(std::vector<T>& stack)
{
    if (!stack.empty())
        stack.pop_back();
}

} // namespace

bool MarkupTextLayout::ApplyOpenTag(const MarkupTag& tag)
{
    switch (tag.letter) {
    case L'a':
        // The link's colour and its underlined font are pushed together, so the closing a tag pops
        // both. The colour is the hover one when the link's target equals the target under the
        // pointer.
        links_.Open(tag.argument, tag.argumentEnd, x_, lineTop_);
        colors_.push_back(IsHovered(tag.argument, tag.argumentEnd) ? request_.linkHoverColor : request_.linkColor);
        PushStyledFont(false, true, false);
        break;
    case L'b':
        PushStyledFont(true, false, false);
        break;
    case L'c':
        colors_.push_back(ReadMarkupColor(tag.argument, tag.argumentEnd));
        break;
    case L'f':
        PushFaceFont(tag.argument, tag.argumentEnd);
        break;
    case L'i':
        if (HasArgument(tag))
            return PlaceImage(tag);
        PushStyledFont(false, false, true);
        break;
    case L'n':
        // On a single line n does nothing, and the text goes on along the same line.
        if (!SingleLine())
            NextLine();
        break;
    case L'p':
        // A paragraph begins on a fresh line; if moving there stops the layout, no spacing is
        // pushed. The line then grows to include the new spacing: spacing 4 with height 16 and
        // leading 2 gives 22.
        if (x_ != rect_.left && !NextLine())
            break;
        spacings_.push_back(ReadTagNumber(tag));
        lineHeight_ = std::max(lineHeight_, FontLineHeight());
        break;
    case L'r':
        raw_ = true;
        break;
    case L's':
        selected_ = !selected_;
        break;
    case L'u':
        PushStyledFont(false, true, false);
        break;
    case L'v':
        positions_.push_back(ReadVerticalPosition(tag.argument, tag.argumentEnd));
        break;
    case L'x':
        // Advance keeps the pen between the rectangle's left edge and the pen limit.
        Advance(ReadTagNumber(tag));
        break;
    case L'y':
        // Sets the current line's height outright, lowering it as well as raising it; a negative
        // number gives 0.
        lineHeight_ = std::max(0, ReadTagNumber(tag));
        break;
    default:
        // Unknown letters are skipped with their argument.
        break;
    }
    return true;
}

void MarkupTextLayout::ApplyCloseTag(const MarkupTag& tag)
{
    switch (tag.letter) {
    case L'a':
        // The link is closed before PopFont, which may advance the pen past an italic overhang, so
        // the link's rectangle ends where its text ends.
        links_.Close(x_);
        PopIfAny(colors_);
        PopFont();
        break;
    case L'b':
    case L'f':
    case L'i':
    case L'u':
        PopFont();
        break;
    case L'c':
        PopIfAny(colors_);
        break;
    case L'p':
        // The line that follows already has the earlier spacing.
        PopIfAny(spacings_);
        // Text already on the line ends it, so what follows the paragraph starts on its own line.
        if (x_ != rect_.left)
            NextLine();
        break;
    case L's':
        selected_ = !selected_;
        break;
    case L'v':
        PopIfAny(positions_);
        break;
    default:
        break;
    }
}

bool MarkupTextLayout::PlaceImage(const MarkupTag& tag)
{
    // After an ellipsis the image is consumed without being placed.
    if (lineFull_)
        return true;
    MarkupImage image = nullptr;
    MarkupImageCells cells;
    if (IsDescriptorImageArgument(tag.argument, tag.argumentEnd)) {
        const UIString argument(tag.argument, static_cast<int>(tag.argumentEnd - tag.argument));
        ImageDescriptorFields fields;
        ParseImageDescriptorText(argument.Text(), &fields);
        image = surface_.ImageByName(fields.imageName.Text(), fields.fromResource ? fields.resType.Text() : nullptr,
                                     fields.maskColor);
    } else {
        cells = ReadImageCells(tag.argument, tag.argumentEnd);
        const UIString name(cells.name, static_cast<int>(cells.nameEnd - cells.name));
        image = surface_.ImageByName(name.Text(), nullptr, 0);
    }
    // An image that cannot be had is skipped.
    if (image == nullptr)
        return true;
    const MarkupImageFacts facts = surface_.DescribeImage(image);
    const int32_t width = std::min(std::max(facts.width, 0), kTagNumberLimit);
    const int32_t height = std::min(std::max(facts.height, 0), kTagNumberLimit);
    // The image is split into cells.count equal cells side by side: a 64-pixel image of 4 cells
    // gives cellWidth 16, and index 2 takes source columns 32 to 48.
    const int32_t cellWidth = width / cells.count;
    // An image that overflows a line holding other content either triggers the ellipsis or moves
    // to the next line. On a single line without an ellipsis it is placed anyway, and at a line's
    // start it is placed whatever its width.
    if (x_ + cellWidth > rect_.right && x_ != rect_.left) {
        if (EllipsisHere()) {
            BreakAtEdge(tag.next);
            return false;
        }
        if (!SingleLine()) {
            // Read again at the start of the next line, where it is placed whatever its width.
            NextLine();
            return false;
        }
    }
    MarkupPiece piece;
    piece.x = x_;
    piece.width = cellWidth;
    piece.height = height;
    piece.position = Position();
    piece.image = image;
    piece.source = PixelRect{cellWidth * cells.index, 0, cellWidth * (cells.index + 1), height};
    line_.Add(piece);
    Advance(cellWidth);
    lineHeight_ = std::max(lineHeight_, height);
    return true;
}

} // namespace DIDizozodor
