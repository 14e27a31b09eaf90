/*
 * Keeps the text either in the inline buffer or in a malloc'd block, with text_ pointing at
 * whichever one is live; UsesInlineBuffer tells them apart for the destructor and MakeEmpty. Each
 * write goes through Assign, which builds the new text before it releases the old, so pieces taken
 * from this same string stay readable. A failed allocation leaves the previous text in place, and
 * searches and slices clamp or reject bad indexes.
 */
#include "framework/core/portable/UIString.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>

namespace DIDizozodor {

namespace {

// Counts up to the terminator or the limit, whichever comes first. Example: (L"hi", 10) gives 2
// and (L"hello", 3) gives 3.
size_t BoundedLength(const wchar_t* text, size_t limit)
{
    size_t length = 0;
    while (length < limit && text[length] != L'\0')
        ++length;
    return length;
}

// Our own search: C runtimes disagree on an empty needle at the very end of a text.
const wchar_t* FindText(const wchar_t* haystack, const wchar_t* needle)
{
    const size_t needleLength = std::wcslen(needle);
    // An empty needle matches at once, because wcsncmp with length 0 answers 0. The terminator
    // test comes after the match test, so the end position itself is tried once.
    for (const wchar_t* p = haystack;; ++p) {
        if (std::wcsncmp(p, needle, needleLength) == 0)
            return p;
        if (*p == L'\0')
            return nullptr;
    }
}

wchar_t FoldAsciiCase(wchar_t ch)
{
    return (ch >= L'A' && ch <= L'Z') ? static_cast<wchar_t>(ch - L'A' + L'a') : ch;
}

} // namespace

UIString::UIString() : text_(inlineBuffer_)
{
    inlineBuffer_[0] = L'\0';
}

UIString::UIString(const wchar_t* text, int length) : UIString()
{
    SetText(text, length);
}

UIString::UIString(wchar_t ch) : UIString()
{
    inlineBuffer_[0] = ch;
    inlineBuffer_[1] = L'\0';
}

UIString::UIString(const UIString& other) : UIString()
{
    SetText(other.text_);
}

UIString::UIString(UIString&& other) noexcept : UIString()
{
    *this = std::move(other);
}

UIString::~UIString()
{
    if (!UsesInlineBuffer())
        std::free(text_);
}

UIString& UIString::operator=(const UIString& other)
{
    SetText(other.text_);
    return *this;
}

UIString& UIString::operator=(UIString&& other) noexcept
{
    if (this == &other)
        return *this;
    // Inline text cannot be taken over, so it is copied; a heap block is taken over and the source
    // is left empty.
    if (other.UsesInlineBuffer()) {
        SetText(other.text_);
        return *this;
    }
    MakeEmpty();
    text_ = other.text_;
    other.text_ = other.inlineBuffer_;
    other.inlineBuffer_[0] = L'\0';
    return *this;
}

UIString& UIString::operator=(const wchar_t* text)
{
    SetText(text);
    return *this;
}

void UIString::SetText(const wchar_t* text, int length)
{
    if (text == nullptr)
        text = L"";
    // A negative length becomes the largest size_t, so only the terminator bounds the copy.
    const size_t limit = length < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(length);
    Assign(text, BoundedLength(text, limit), nullptr, 0);
}

void UIString::AppendText(const wchar_t* text)
{
    if (text == nullptr)
        return;
    // Passes the current text as the first piece; Assign copies it before anything is freed.
    Assign(text_, std::wcslen(text_), text, std::wcslen(text));
}

void UIString::AppendText(const UIString& text)
{
    AppendText(text.text_);
}

void UIString::AppendText(wchar_t ch)
{
    const wchar_t piece[2] = {ch, L'\0'};
    AppendText(piece);
}

void UIString::MakeEmpty()
{
    if (!UsesInlineBuffer())
        std::free(text_);
    text_ = inlineBuffer_;
    inlineBuffer_[0] = L'\0';
}

void UIString::Assign(const wchar_t* first, size_t firstLength, const wchar_t* second, size_t secondLength)
{
    const size_t length = firstLength + secondLength;
    if (length <= static_cast<size_t>(kInlineLimit)) {
        // Build in a scratch copy: either piece may overlap the inline buffer or live in the
        // heap block that is freed below.
        wchar_t scratch[kInlineLimit + 1];
        // scratch has 63 slots: up to 62 characters plus the terminator.
        std::wmemcpy(scratch, first, firstLength);
        if (secondLength != 0)
            std::wmemcpy(scratch + firstLength, second, secondLength);
        if (!UsesInlineBuffer())
            std::free(text_);
        text_ = inlineBuffer_;
        std::wmemcpy(inlineBuffer_, scratch, length);
        inlineBuffer_[length] = L'\0';
        return;
    }
    // A fresh block rather than realloc: the pieces may point into the current text.
    auto* block = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
    // Returning before the free keeps the old text intact when malloc fails.
    if (block == nullptr)
        return;
    std::wmemcpy(block, first, firstLength);
    if (secondLength != 0)
        std::wmemcpy(block + firstLength, second, secondLength);
    block[length] = L'\0';
    if (!UsesInlineBuffer())
        std::free(text_);
    text_ = block;
}

int UIString::CharCount() const
{
    return static_cast<int>(std::wcslen(text_));
}

bool UIString::SameAs(const wchar_t* text) const
{
    return std::wcscmp(text_, text == nullptr ? L"" : text) == 0;
}

int UIString::CompareIgnoringCase(const wchar_t* text) const
{
    // Compares the folded wchar_t values, so anything outside A..Z orders by code value. Example:
    // "ABC" against "abd" folds to 'c' versus 'd' and answers -1.
    if (text == nullptr)
        text = L"";
    for (size_t i = 0;; ++i) {
        const wchar_t a = FoldAsciiCase(text_[i]);
        const wchar_t b = FoldAsciiCase(text[i]);
        if (a != b)
            return a < b ? -1 : 1;
        if (a == L'\0')
            return 0;
    }
}

int UIString::IndexOfChar(wchar_t ch, int start) const
{
    const int length = CharCount();
    if (start != 0 && (start < 0 || start >= length))
        return -1;
    const wchar_t* found = std::wcschr(text_ + start, ch);
    // For a null ch, wcschr would find the terminator, so that case answers -1. Example: "abcab"
    // searched for 'b' from 2 finds index 4.
    if (found == nullptr || ch == L'\0')
        return -1;
    return static_cast<int>(found - text_);
}

int UIString::IndexOfText(const wchar_t* text, int start) const
{
    if (text == nullptr)
        return -1;
    const int length = CharCount();
    // start may equal length so that an empty needle can match at the end: "abc" searched for L""
    // from 3 answers 3.
    if (start != 0 && (start < 0 || start > length))
        return -1;
    const wchar_t* found = FindText(text_ + start, text);
    return found == nullptr ? -1 : static_cast<int>(found - text_);
}

int UIString::LastIndexOfChar(wchar_t ch) const
{
    // Excluded because wcsrchr would report the terminator's position.
    if (ch == L'\0')
        return -1;
    const wchar_t* found = std::wcsrchr(text_, ch);
    return found == nullptr ? -1 : static_cast<int>(found - text_);
}

UIString UIString::Prefix(int count) const
{
    const int length = CharCount();
    if (count < 0)
        count = 0;
    if (count > length)
        count = length;
    return UIString(text_, count);
}

UIString UIString::Substring(int start, int count) const
{
    const int length = CharCount();
    if (start < 0)
        start = 0;
    // Example: "hello".Substring(1, 3) is "ell", Substring(3) is "lo", and Substring(5) is empty.
    if (start >= length)
        return UIString();
    const int rest = length - start;
    if (count < 0 || count > rest)
        count = rest;
    if (count <= 0)
        return UIString();
    return UIString(text_ + start, count);
}

int UIString::ReplaceAll(const wchar_t* from, const wchar_t* to)
{
    if (from == nullptr || from[0] == L'\0')
        return 0;
    if (to == nullptr)
        to = L"";
    const size_t fromLength = std::wcslen(from);
    // Built into a separate string: `from` and `to` may point into this one.
    UIString result;
    int replaced = 0;
    const wchar_t* cursor = text_;
    // Scans only the original text, so an inserted `to` is never searched again. Example: "aaa"
    // with "aa" to "b" matches at 0, resumes at 2, finds nothing in "a", and yields "ba" with a
    // count of 1.
    for (const wchar_t* hit = FindText(cursor, from); hit != nullptr; hit = FindText(cursor, from)) {
        result.Assign(result.text_, std::wcslen(result.text_), cursor, static_cast<size_t>(hit - cursor));
        result.AppendText(to);
        cursor = hit + fromLength;
        ++replaced;
    }
    // With no match, the string is left untouched.
    if (replaced == 0)
        return 0;
    result.AppendText(cursor);
    *this = std::move(result);
    return replaced;
}

void UIString::ToLowerInPlace()
{
    for (wchar_t* p = text_; *p != L'\0'; ++p)
        *p = FoldAsciiCase(*p);
}

} // namespace DIDizozodor
