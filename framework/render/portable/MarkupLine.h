#pragma once

// One line of inline-markup text as it is laid out: the runs and images placed on it, each at
// its pen position. Only when the line is complete are its height and its offset known, and
// then each piece is drawn at its place in it. Needs no operating system.

#include "framework/render/portable/MarkupTextSurface.h"
#include "framework/render/portable/MarkupTextTokens.h"

#include <cstdint>
#include <vector>

namespace DIDizozodor {

struct MarkupPiece {
    int32_t x = 0;
    int32_t width = 0;
    // The height the piece takes in the line: the font's height and external leading, or the
    // image's height.
    int32_t height = 0;
    MarkupVerticalPosition position = MarkupVerticalPosition::kBottom;
    // A run when `image` is null.
    MarkupFont font = nullptr;
    const wchar_t* text = nullptr;
    int32_t count = 0;
    uint32_t color = 0;
    bool selected = false;
    MarkupImage image = nullptr;
    PixelRect source;
};

class MarkupLine {
public:
    MarkupLine() { pieces_.reserve(32); }

    void Add(const MarkupPiece& piece) { pieces_.push_back(piece); }
    void Clear() { pieces_.clear(); }
    bool IsEmpty() const { return pieces_.empty(); }
    MarkupPiece& Last() { return pieces_.back(); }
    void DropLast() { pieces_.pop_back(); }

    // Draws the pieces (with a surface) in a line at lineTop of lineHeight moved right by
    // `offset`. Answers the bottom of the last image on the line, or INT32_MIN without one.
    int32_t Place(MarkupTextSurface* surface, int32_t lineTop, int32_t lineHeight, int32_t offset) const;

private:
    std::vector<MarkupPiece> pieces_;
};

// The top of a piece `height` high in a line at lineTop of lineHeight.
int32_t PieceTop(MarkupVerticalPosition position, int32_t lineTop, int32_t lineHeight, int32_t height);

} // namespace DIDizozodor
