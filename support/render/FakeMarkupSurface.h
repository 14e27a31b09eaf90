/*
 * Stands in for the renderer's text surface so markup layout can run without a system font or
 * device. Fonts live in one list the surface owns and reach the layout as raw pointers through the
 * MarkupFont handle. FontByStyle reuses a listed font of the same face and style or makes one, and
 * DescribeFont and FitRun read those records back. Images are answered from a name map and every
 * lookup is noted. DrawRun and DrawImage append to public lists that DrawnText and Lines
 * summarise.
 */
#pragma once

// A markup text surface with made-up measures, for tests and benchmarks that run anywhere:
// fonts are records whose every character is 6 pixels wide ('i' 2, 'W' 10, one more when
// bold), 10 high plus 2 of leading, and drawing only writes down what was drawn where.

#include "framework/render/portable/MarkupTextSurface.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MarkupTest {

struct FakeFont {
    std::wstring face;
    int32_t size = 10;
    bool bold = false;
    bool underline = false;
    bool italic = false;
    int32_t height = 10;
    int32_t leading = 2;
    int32_t italicOverhang = 0;
};

struct DrawnRun {
    std::wstring text;
    int32_t x;
    int32_t y;
    const FakeFont* font;
    uint32_t color;
    bool selected;
};

struct DrawnImage {
    std::wstring name;
    DIDizozodor::PixelRect dest;
    DIDizozodor::PixelRect source;
};

class FakeMarkupSurface final : public DIDizozodor::MarkupTextSurface {
public:
    // The default font is listed first, so FontByStyle for face "Fake", size 10 and no styles
    // finds it instead of making a new one.
    FakeMarkupSurface() { defaultFont_ = AddFont(FakeFont{L"Fake"}); }

    FakeFont* AddFont(const FakeFont& font)
    {
        // Each font sits behind its own unique_ptr, so pointers already handed out stay valid as
        // the list grows, for as long as the surface lives.
        fonts_.push_back(std::make_unique<FakeFont>(font));
        return fonts_.back().get();
    }
    // Redeclaring an id points it at the new font; the old one stays listed and can still be
    // matched by FontByStyle.
    void Declare(int32_t id, const FakeFont& font) { declared_[id] = AddFont(font); }
    void AddImage(const std::wstring& name, int32_t width, int32_t height) { images_[name] = {name, width, height}; }
    const FakeFont* Default() const { return defaultFont_; }
    // Counts only fonts FontByStyle had to make, not hits on listed fonts nor fonts given through
    // AddFont or Declare, so a test can see whether a style was reused.
    int FontsMade() const { return fontsMade_; }
    // Faces no font can be made of.
    void RefuseFace(const std::wstring& face) { refused_ = face; }

    // Off, drawing writes nothing down: for benchmarks, which time the layout alone.
    bool recording = true;
    std::vector<DrawnRun> runs;
    std::vector<DrawnImage> images;
    std::vector<std::wstring> imageRequests;

    static int32_t CharWidth(wchar_t ch, bool bold)
    {
        // For example "Wi" in a bold font measures (10+1) + (2+1) = 14.
        const int32_t width = ch == L'i' ? 2 : (ch == L'W' ? 10 : 6);
        return bold ? width + 1 : width;
    }

    DIDizozodor::MarkupFont DefaultFont() override { return defaultFont_; }
    DIDizozodor::MarkupFont FontById(int32_t id) override
    {
        const auto found = declared_.find(id);
        // An undeclared id falls back to the default font rather than answering none.
        return found != declared_.end() ? found->second : defaultFont_;
    }
    DIDizozodor::MarkupFont FontByStyle(const wchar_t* face, int32_t faceLength, int32_t size, bool bold,
                                        bool underline, bool italic) override
    {
        const std::wstring name(face, static_cast<size_t>(faceLength));
        if (name == refused_)
            return nullptr;
        for (const auto& font : fonts_) {
            if (font->face == name && font->size == size && font->bold == bold && font->underline == underline
                && font->italic == italic)
                return font.get();
        }
        ++fontsMade_;
        FakeFont made{name, size, bold, underline, italic};
        // A made font is as high as its size, keeps the default leading of 2, and overhangs by 4
        // when italic.
        made.height = size;
        made.italicOverhang = italic ? 4 : 0;
        return AddFont(made);
    }
    DIDizozodor::MarkupFontFacts DescribeFont(DIDizozodor::MarkupFont font) override
    {
        const FakeFont* fake = static_cast<const FakeFont*>(font);
        DIDizozodor::MarkupFontFacts facts;
        facts.face = fake->face.c_str();
        facts.size = fake->size;
        facts.bold = fake->bold;
        facts.underline = fake->underline;
        facts.italic = fake->italic;
        facts.height = fake->height;
        facts.externalLeading = fake->leading;
        facts.italicOverhang = fake->italicOverhang;
        return facts;
    }
    DIDizozodor::MarkupRunFit FitRun(DIDizozodor::MarkupFont font, const wchar_t* text, int32_t count,
                                     int32_t maxWidth) override
    {
        const bool bold = static_cast<const FakeFont*>(font)->bold;
        DIDizozodor::MarkupRunFit fit;
        // Greedy fit: characters are added while the running width stays within maxWidth, and the
        // first that would pass it ends the run. Starting from a fit at zero, "abc" with maxWidth
        // 13 gives 6, then 12, then 18 > 13, so 2 characters and 12 pixels.
        for (int32_t i = 0; i < count; ++i) {
            const int32_t width = fit.width + CharWidth(text[i], bold);
            if (width > maxWidth)
                break;
            fit.width = width;
            ++fit.count;
        }
        return fit;
    }
    DIDizozodor::MarkupImage ImageByName(const wchar_t* name, const wchar_t*, uint32_t) override
    {
        // Every request is noted, misses included, in order, so tests can check which images the
        // markup asked for.
        imageRequests.push_back(name);
        const auto found = images_.find(name);
        // The handle points at the map's own entry; std::map keeps it in place as other images are
        // added, and a later AddImage under the same name overwrites it in place.
        return found != images_.end() ? &found->second : nullptr;
    }
    DIDizozodor::MarkupImageFacts DescribeImage(DIDizozodor::MarkupImage image) override
    {
        const Image* fake = static_cast<const Image*>(image);
        return DIDizozodor::MarkupImageFacts{fake->width, fake->height};
    }
    void DrawRun(DIDizozodor::MarkupFont font, int32_t x, int32_t y, const wchar_t* text, int32_t count,
                 uint32_t color, bool selected) override
    {
        if (!recording)
            return;
        runs.push_back(DrawnRun{std::wstring(text, static_cast<size_t>(count)), x, y,
                                static_cast<const FakeFont*>(font), color, selected});
    }
    void DrawImage(DIDizozodor::MarkupImage image, const DIDizozodor::PixelRect& dest,
                   const DIDizozodor::PixelRect& source) override
    {
        if (!recording)
            return;
        images.push_back(DrawnImage{static_cast<const Image*>(image)->name, dest, source});
    }

    // All the text drawn, in drawing order.
    std::wstring DrawnText() const
    {
        std::wstring text;
        for (const DrawnRun& run : runs)
            text += run.text;
        return text;
    }
    // The runs drawn on each line top, in drawing order, joined.
    std::map<int32_t, std::wstring> Lines(int32_t lineHeight) const
    {
        std::map<int32_t, std::wstring> lines;
        for (const DrawnRun& run : runs)
            lines[run.y / lineHeight] += run.text;
        return lines;
    }

private:
    struct Image {
        std::wstring name;
        int32_t width;
        int32_t height;
    };

    std::vector<std::unique_ptr<FakeFont>> fonts_;
    std::map<int32_t, FakeFont*> declared_;
    std::map<std::wstring, Image> images_;
    FakeFont* defaultFont_ = nullptr;
    std::wstring refused_;
    int fontsMade_ = 0;
};

} // namespace MarkupTest
