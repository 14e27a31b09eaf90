#pragma once

// The three section captions of the panel in the user's UI language. Needs no operating
// system: the main window reads the language once and hands it over.

#include <cstdint>
#include <map>
#include <string>

class LabelTranslations {
public:
    // `language` is a LANGID, as GetUserDefaultUILanguage answers it.
    explicit LabelTranslations(uint16_t language) : language_(language) {}

    // Loads the built-in table; a later row for the same language replaces an earlier one.
    void FillTranslations();

    // The text for "eq", "volume" or "virtual_surround": the language's own row, else its
    // primary language's row, else English. Empty for any other key.
    std::wstring Lookup(const std::wstring& key) const;

    uint16_t Language() const { return language_; }

private:
    using Row = std::map<std::wstring, std::wstring>;

    const Row* FindRow(uint16_t language) const;

    uint16_t language_;
    std::map<uint16_t, Row> texts_;
};
