/*
 * Serves the markup renderer its fonts, images, colours and pointer position from maps the test
 * fills. Every font is a FontEntry made by MakeFont and measured on one memory DC the host keeps,
 * and each is owned through a unique_ptr. The default lives apart from the id map, which Declare
 * and AddFont fill and DeclaredFont and FontWithStyle search. Images come only from AddImage, and
 * the pointer stays wherever the test last set it.
 */
#pragma once

// A markup text host for renderer tests and benchmarks: real GDI fonts measured on a
// screen-compatible DC, declared by id, images by name, fixed colours and a pointer the test
// moves. The face is whatever the system maps "Tahoma" to; tests measure it rather than
// assume its size.

#include "framework/core/FontEntry.h"
#include "framework/render/IMarkupTextHost.h"
#include "framework/resources/ImageEntry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

namespace RenderTest {

class TestTextHost final : public DIDizozodor::IMarkupTextHost {
public:
    static constexpr uint32_t kLink = 0xFF0000FF;
    static constexpr uint32_t kLinkHover = 0xFFFF0000;
    static constexpr uint32_t kSelectedBk = 0xFF00FF00;

    // The DC member is declared first and so exists before the constructor body asks MakeFont to
    // measure the default font on it.
    TestTextHost() : measureDc_(::CreateCompatibleDC(nullptr)) { default_ = MakeFont(L"Tahoma", 13, false, false, false); }

    std::unique_ptr<DIDizozodor::FontEntry> MakeFont(const wchar_t* face, int size, bool bold, bool underline,
                                                     bool italic)
    {
        auto entry = std::make_unique<DIDizozodor::FontEntry>();
        const LOGFONTW description = DIDizozodor::StyledLogFont(face, size, bold, underline, italic);
        entry->font.reset(::CreateFontIndirectW(&description));
        entry->faceName = face;
        entry->size = size;
        entry->bold = bold;
        entry->underline = underline;
        entry->italic = italic;
        DIDizozodor::MeasureFontMetrics(*entry, measureDc_.get());
        return entry;
    }
    void Declare(int id, const wchar_t* face, int size, bool bold = false)
    {
        // Replaces and destroys any font already stored under that id, so pointers taken to it
        // earlier no longer hold.
        fonts_[id] = MakeFont(face, size, bold, false, false);
    }
    void AddImage(const std::wstring& name, std::unique_ptr<DIDizozodor::ImageEntry> image)
    {
        images_[name] = std::move(image);
    }
    DIDizozodor::FontEntry& Default() { return *default_; }
    // Ids in the order AddFont was called, repeats included, so a test can see which fonts the
    // renderer asked to create.
    const std::vector<int>& AddedIds() const { return added_; }
    int FontCount() const { return static_cast<int>(fonts_.size()); }
    // Starts at (-1, -1); PointerPosition answers whatever the test last stored here.
    POINT pointer = {-1, -1};

    DIDizozodor::FontEntry* DefaultTextFont() override { return default_.get(); }
    DIDizozodor::FontEntry* DeclaredFont(int id) override
    {
        const auto found = fonts_.find(id);
        return found != fonts_.end() ? found->second.get() : nullptr;
    }
    DIDizozodor::FontEntry* FontWithStyle(const wchar_t* face, int size, bool bold, bool underline,
                                          bool italic) override
    {
        // Searches only declared and added fonts; the default is never answered here, and no match
        // gives null.
        for (auto& [id, entry] : fonts_) {
            if (entry->faceName.SameAs(face) && entry->size == size && entry->bold == bold
                && entry->underline == underline && entry->italic == italic)
                return entry.get();
        }
        return nullptr;
    }
    DIDizozodor::FontEntry* AddFont(int id, const wchar_t* face, int size, bool bold, bool underline,
                                    bool italic) override
    {
        added_.push_back(id);
        // Storing under a taken id would free the font there, as a font table does.
        fonts_[id] = MakeFont(face, size, bold, underline, italic);
        // Looked up again after the assignment, so the pointer answered is the new entry's.
        return fonts_[id].get();
    }
    DIDizozodor::ImageEntry* ImageByNameOrLoad(const wchar_t* name, const wchar_t*, uint32_t) override
    {
        const auto found = images_.find(name);
        // Never loads anything: a name not added answers null, and the other arguments are
        // ignored.
        return found != images_.end() ? found->second.get() : nullptr;
    }
    uint32_t LinkColor() override { return kLink; }
    uint32_t LinkHoverColor() override { return kLinkHover; }
    uint32_t SelectedBkColor() override { return kSelectedBk; }
    POINT PointerPosition() override { return pointer; }
    // Only the "%{1}" token is expanded; any other token stays as written.
    void ExpandLanguageTokens(DIDizozodor::UIString& text) override { text.ReplaceAll(L"%{1}", L"Volume"); }

private:
    DIDizozodor::MemoryDC measureDc_;
    std::unique_ptr<DIDizozodor::FontEntry> default_;
    std::map<int, std::unique_ptr<DIDizozodor::FontEntry>> fonts_;
    std::map<std::wstring, std::unique_ptr<DIDizozodor::ImageEntry>> images_;
    std::vector<int> added_;
};

} // namespace RenderTest
