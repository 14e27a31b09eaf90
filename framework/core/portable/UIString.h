#pragma once

// The framework's UTF-16 string. Needs no operating system: on Windows each wchar_t is one
// UTF-16 unit; the native build stores one UTF-16 unit per (wider) wchar_t.

#include <cstddef>

namespace DIDizozodor {

class UIString {
public:
    // Texts of up to this many characters never touch the heap.
    static constexpr int kInlineLimit = 62;

    UIString();
    UIString(const wchar_t* text, int length = -1);
    explicit UIString(wchar_t ch);
    UIString(const UIString& other);
    UIString(UIString&& other) noexcept;
    ~UIString();

    UIString& operator=(const UIString& other);
    UIString& operator=(UIString&& other) noexcept;
    UIString& operator=(const wchar_t* text);

    // A null text counts as ""; length -1 copies up to the terminator, and a length past the
    // terminator stops there. `text` may point into this string.
    void SetText(const wchar_t* text, int length = -1);
    void AppendText(const wchar_t* text);
    void AppendText(const UIString& text);
    void AppendText(wchar_t ch);
    void MakeEmpty();

    const wchar_t* Text() const { return text_; }
    bool IsBlank() const { return text_[0] == L'\0'; }
    int CharCount() const;
    wchar_t CharAt(int index) const { return text_[index]; }
    bool UsesInlineBuffer() const { return text_ == inlineBuffer_; }

    bool SameAs(const wchar_t* text) const;
    // Folds A..Z only; answers <0, 0 or >0.
    int CompareIgnoringCase(const wchar_t* text) const;

    // -1 when absent. Start 0 is always allowed; otherwise the character form needs
    // 0 < start < length and the text form 0 < start <= length.
    int IndexOfChar(wchar_t ch, int start = 0) const;
    int IndexOfText(const wchar_t* text, int start = 0) const;
    int LastIndexOfChar(wchar_t ch) const;

    UIString Prefix(int count) const;
    // A negative start counts as 0; count -1 (or past the end) takes the rest.
    UIString Substring(int start, int count = -1) const;

    // Scans left to right and continues after each inserted `to`; an empty `from` replaces
    // nothing. Answers the number of replacements.
    int ReplaceAll(const wchar_t* from, const wchar_t* to);
    void ToLowerInPlace();

private:
    // Makes the text the concatenation of two pieces; either piece may point into this string.
    void Assign(const wchar_t* first, size_t firstLength, const wchar_t* second, size_t secondLength);

    wchar_t* text_;
    wchar_t inlineBuffer_[64];
};

} // namespace DIDizozodor
