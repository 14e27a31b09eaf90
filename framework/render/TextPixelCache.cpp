/*
 * Serves DrawText from a per-thread cache of pixel snapshots when the DC's pixels can be opened as
 * a DirectSurface, and falls back to GDI otherwise. On a miss the rectangle's pixels are read, GDI
 * draws, and the bounding box of the pixels that differ is stored with the text's key. A later
 * call with an equal key, an equal clipped area and equal before pixels under the visible part
 * copies that box instead of calling GDI. Remember adds entries and evicts by each entry's clock
 * stamp.
 */
#include "framework/render/TextPixelCache.h"

#include "framework/core/OwnedHandle.h"
#include "framework/render/DirectSurface.h"
#include "framework/render/portable/ImageBlitPlan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace DIDizozodor {

namespace {

// Both caps are checked together in Remember: eviction runs while either is exceeded, but it never
// removes the last entry, so a single entry larger than kMostBytes still stays.
constexpr size_t kMostBytes = 384 * 1024;
constexpr size_t kMostEntries = 96;
// Longer texts are rarely drawn twice alike; their rectangles would crowd the others out.
constexpr size_t kLongestText = 512;
// Counted in pixels, so a recorded before buffer stays within 256 KB; a 200 x 40 label (8000
// pixels) qualifies.
constexpr size_t kLargestArea = 64 * 1024;

// What the pixels of a text depend on besides the pixels under it.
struct TextKey {
    std::wstring text;
    LOGFONTW font = {};
    COLORREF color = 0;
    UINT flags = 0;
    UINT align = 0;
    int charExtra = 0;
    DWORD layout = 0;
    // Only the rectangle's size is keyed, not its position: entries are stored relative to the
    // rectangle's origin, so the same label drawn elsewhere can match.
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const TextKey& other) const
    {
        return width == other.width && height == other.height && flags == other.flags && color == other.color &&
               align == other.align &&
               charExtra == other.charExtra && layout == other.layout && text == other.text &&
               std::memcmp(&font, &other.font, sizeof(font)) == 0;
    }
};

struct Entry {
    TextKey key;
    // Relative to the text rectangle's origin: the part inside the bitmap when recorded, and
    // within it the box of pixels the text changed.
    PixelRect area;
    PixelRect changed;
    std::vector<uint32_t> before;
    std::vector<uint32_t> after;
    uint64_t lastUse = 0;

    // An estimate: the pixel buffers, two bytes per text character, and 200 for fixed parts. A 100
    // x 20 area fully changed by a 10-character text gives 8000 + 8000 + 20 + 200 = 16220.
    size_t Bytes() const { return (before.size() + after.size()) * sizeof(uint32_t) + key.text.size() * 2 + 200; }
};

struct Cache {
    std::vector<Entry> entries;
    size_t bytes = 0;
    uint64_t clock = 0;
    size_t hits = 0;
};

thread_local Cache t_cache;

PixelRect Offset(const PixelRect& r, int32_t dx, int32_t dy)
{
    return PixelRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool ReadKey(HDC dc, HFONT font, COLORREF color, const wchar_t* text, const RECT& rect, UINT flags, TextKey& key)
{
    if (font == nullptr || ::GetObjectW(font, sizeof(key.font), &key.font) != sizeof(key.font))
        return false;
    key.text = text;
    key.color = color;
    key.flags = flags;
    key.align = ::GetTextAlign(dc);
    // Text placed at the DC's current position lands elsewhere each time.
    if (key.align == GDI_ERROR || (key.align & TA_UPDATECP) != 0)
        return false;
    key.charExtra = ::GetTextCharacterExtra(dc);
    key.layout = ::GetLayout(dc);
    key.width = rect.right - rect.left;
    key.height = rect.bottom - rect.top;
    return true;
}

// What GDI draws, with the font, colour and mode the text asks for and the DC's own after.
void DrawWithGdi(HDC dc, HFONT font, COLORREF color, const wchar_t* text, const RECT& rect, UINT flags)
{
    const int previousMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColor = ::SetTextColor(dc, color);
    const SelectedObject selectedFont(dc, font);
    RECT area = rect;
    ::DrawTextW(dc, text, -1, &area, flags);
    if (previousColor != CLR_INVALID)
        ::SetTextColor(dc, previousColor);
    if (previousMode != 0)
        ::SetBkMode(dc, previousMode);
}

// Whether the surface's pixels over `visible` (surface coordinates) equal the entry's before.
bool SameBefore(const DirectSurface& surface, const Entry& entry, const PixelRect& visible, int32_t originX,
                int32_t originY)
{
    // entry.before is packed with area's width per row. With origin (100, 50) and area at (0, 0),
    // row y = 53 and visible.left = 110 read from row 3, column 10 of before.
    const int32_t stride = entry.area.Width();
    const size_t bytes = static_cast<size_t>(visible.Width()) * sizeof(uint32_t);
    for (int32_t y = visible.top; y < visible.bottom; ++y) {
        const uint32_t* recorded = entry.before.data() +
                                   static_cast<ptrdiff_t>(y - originY - entry.area.top) * stride +
                                   (visible.left - originX - entry.area.left);
        if (std::memcmp(surface.Row(y) + visible.left, recorded, bytes) != 0)
            return false;
    }
    return true;
}

void CopyAfter(const DirectSurface& surface, const Entry& entry, const PixelRect& visible, int32_t originX,
               int32_t originY)
{
    // Only the changed box, moved to surface coordinates and clipped to what is visible, is
    // written; every other visible pixel already equals before, which SameBefore has just checked.
    const PixelRect target = IntersectRects(Offset(entry.changed, originX, originY), visible);
    if (target.IsEmpty())
        return;
    const int32_t stride = entry.changed.Width();
    const size_t bytes = static_cast<size_t>(target.Width()) * sizeof(uint32_t);
    for (int32_t y = target.top; y < target.bottom; ++y) {
        const uint32_t* recorded = entry.after.data() +
                                   static_cast<ptrdiff_t>(y - originY - entry.changed.top) * stride +
                                   (target.left - originX - entry.changed.left);
        std::memcpy(surface.Row(y) + target.left, recorded, bytes);
    }
}

std::vector<uint32_t> ReadPixels(const DirectSurface& surface, const PixelRect& r)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(r.Width()) * static_cast<size_t>(r.Height()));
    const size_t bytes = static_cast<size_t>(r.Width()) * sizeof(uint32_t);
    for (int32_t y = r.top; y < r.bottom; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y - r.top) * static_cast<size_t>(r.Width())], surface.Row(y) + r.left,
                    bytes);
    return pixels;
}

void Remember(Entry entry)
{
    Cache& cache = t_cache;
    cache.bytes += entry.Bytes();
    cache.entries.push_back(std::move(entry));
    while (cache.entries.size() > 1 && (cache.bytes > kMostBytes || cache.entries.size() > kMostEntries)) {
        size_t oldest = 0;
        for (size_t i = 1; i < cache.entries.size(); ++i) {
            if (cache.entries[i].lastUse < cache.entries[oldest].lastUse)
                oldest = i;
        }
        cache.bytes -= cache.entries[oldest].Bytes();
        cache.entries.erase(cache.entries.begin() + static_cast<ptrdiff_t>(oldest));
    }
}

} // namespace

void TextPixelCache::DrawText(HDC dc, HFONT font, COLORREF color, const wchar_t* text, const RECT& rect, UINT flags)
{
    if (dc == nullptr || text == nullptr)
        return;
    // Text that may leave its rectangle, or that GDI writes back into, is always GDI's.
    const UINT uncachedFlags = DT_CALCRECT | DT_NOCLIP | DT_MODIFYSTRING | DT_TABSTOP;
    DirectSurface surface;
    TextKey key;
    if ((flags & uncachedFlags) != 0 || std::wcslen(text) > kLongestText || !surface.Open(dc) ||
        !ReadKey(dc, font, color, text, rect, flags, key)) {
        DrawWithGdi(dc, font, color, text, rect, flags);
        return;
    }
    // whole is the rectangle cut to the surface, visible is whole cut further to the drawable
    // part, and relative is whole in the rectangle-origin frame that entries are stored in.
    const PixelRect whole = IntersectRects(PixelRect{rect.left, rect.top, rect.right, rect.bottom}, surface.Bounds());
    const PixelRect visible = IntersectRects(whole, surface.Drawable());
    if (visible.IsEmpty())
        return;
    const PixelRect relative = Offset(whole, -rect.left, -rect.top);

    Cache& cache = t_cache;
    for (Entry& entry : cache.entries) {
        // The area must match exactly so that before covers the same pixels, while the before
        // comparison is limited to visible, so a clipped redraw can still use an entry recorded
        // unclipped.
        if (entry.area == relative && entry.key == key && SameBefore(surface, entry, visible, rect.left, rect.top)) {
            CopyAfter(surface, entry, visible, rect.left, rect.top);
            entry.lastUse = ++cache.clock;
            ++cache.hits;
            return;
        }
    }

    // Recorded only when GDI may draw the whole rectangle, so that every pixel it changes is seen.
    const bool record = visible == whole &&
                        static_cast<size_t>(whole.Width()) * static_cast<size_t>(whole.Height()) <= kLargestArea;
    Entry entry;
    // before has to be read ahead of GDI's draw; it is both the later lookup test and the baseline
    // for finding the changed pixels.
    if (record)
        entry.before = ReadPixels(surface, whole);
    DrawWithGdi(dc, font, color, text, rect, flags);
    // When recording, GdiFlush follows so that GDI's batched drawing is in the surface memory
    // before it is compared with before.
    if (!record)
        return;
    ::GdiFlush();
    // Starts inverted so it is empty until the first differing pixel. Differences only at (12, 5)
    // and (30, 9) give left 12, right 31, top 5, bottom 10.
    PixelRect changed{whole.right, whole.bottom, whole.left, whole.top};
    for (int32_t y = whole.top; y < whole.bottom; ++y) {
        const uint32_t* row = surface.Row(y);
        const uint32_t* old = &entry.before[static_cast<size_t>(y - whole.top) * static_cast<size_t>(whole.Width())];
        for (int32_t x = whole.left; x < whole.right; ++x) {
            if (row[x] != old[x - whole.left]) {
                changed.left = std::min(changed.left, x);
                changed.right = std::max(changed.right, x + 1);
                changed.top = std::min(changed.top, y);
                changed.bottom = std::max(changed.bottom, y + 1);
            }
        }
    }
    // Text that changed no pixel is still remembered, with an empty after, so a later hit copies
    // nothing and skips GDI.
    if (changed.IsEmpty())
        changed = PixelRect{};
    else
        entry.after = ReadPixels(surface, changed);
    entry.key = std::move(key);
    entry.area = relative;
    entry.changed = changed.IsEmpty() ? PixelRect{} : Offset(changed, -rect.left, -rect.top);
    entry.lastUse = ++cache.clock;
    Remember(std::move(entry));
}

void TextPixelCache::Clear()
{
    t_cache.entries.clear();
    t_cache.bytes = 0;
}

size_t TextPixelCache::Hits()
{
    return t_cache.hits;
}

} // namespace DIDizozodor
