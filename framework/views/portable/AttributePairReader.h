#pragma once

// Reads a list of name="value" pairs separated by exactly one space, as class defaults and
// code hand them to views. A name is everything up to the first '=' (spaces included); the
// value is everything between two double quotes, which it cannot itself contain. Reading
// ends at the first pair that breaks the form. Needs no operating system.

namespace DIDizozodor {

class AttributePairReader {
public:
    // Null reads as an empty list. The text must outlive the reader.
    explicit AttributePairReader(const wchar_t* text) : next_(text) {}

    // The next pair, as pointers into the text and lengths; false when the list ends.
    bool Next(const wchar_t** name, int* nameLength, const wchar_t** value, int* valueLength);

private:
    const wchar_t* next_;
};

} // namespace DIDizozodor
