#include "app/shell/LabelTranslations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::wstring LookupFor(uint16_t language, const wchar_t* key)
{
    LabelTranslations translations(language);
    translations.FillTranslations();
    return translations.Lookup(key);
}

TEST(LabelTranslations, FallsBackFromLanguageToPrimaryLanguageToEnglish)
{
    struct Case {
        uint16_t language;
        const wchar_t* key;
        const wchar_t* text;
    };
    const Case kCases[] = {
        {0x0C0C, L"virtual_surround", L"Virtuel suround "},     // its own row, trailing space kept
        {0x040C, L"virtual_surround", L"Surround virtuel"},     // French (France) through 0x000C
        {0x0809, L"volume", L"Volume"},                         // English (UK) through 0x0009
        {0x0416, L"eq", L"EQ (Equalizador)"},                   // Portuguese (Brazil) through 0x0016
        {0x0804, L"eq", L"EQ\uFF08\u5747\u8861\u5668\uFF09"},   // simplified
        {0x0004, L"eq", L"EQ\uFF08\u5747\u8861\u5668\uFF09"},   // simplified
        {0x0404, L"eq", L"EQ\uFF08\u7B49\u5316\u5668\uFF09"},   // traditional
        {0x041A, L"volume", L"Ja\u010Dina zvuka"},              // Croatian gets the shared row
        {0x081A, L"volume", L"Ja\u010Dina zvuka"},              // Serbian (Latin)
        {0x0411, L"virtual_surround", L"Virtual Surround"},     // no Japanese row
        {0x080A, L"virtual_surround", L"Marco virtual"},        // Mexico's own row, not Spain's
        {0x0000, L"eq", L"EQ"},
        {0xFFFF, L"eq", L"EQ"},
        {0x0009, L"unknown", L""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(std::wstring(c.text), LookupFor(c.language, c.key));
    }
}

TEST(LabelTranslations, LettersThatLookAlikeAreTheOnesShipped)
{
    // Bulgarian begins three words with Latin letters; Korean joins its words with a no-break
    // space. Both must survive any editor that "fixes" them.
    EXPECT_EQ(L'E', LookupFor(0x0402, L"eq")[4]);
    EXPECT_EQ(L'C', LookupFor(0x0402, L"volume")[0]);
    EXPECT_EQ(L'B', LookupFor(0x0402, L"virtual_surround")[0]);
    EXPECT_EQ(L'\u00A0', LookupFor(0x0412, L"virtual_surround")[2]);
}

TEST(LabelTranslations, EveryRowIsExactToTheCodePoint)
{
    // FNV-1a over the UTF-16 units of each row's three texts, each ended by a zero, in this
    // order; the figure was computed from the reference table, not from this code.
    const uint16_t kLanguages[] = {0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009,
                                   0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x0010, 0x0012, 0x0013, 0x0014,
                                   0x0015, 0x0016, 0x0018, 0x0019, 0x001A, 0x001B, 0x001D, 0x001E, 0x001F,
                                   0x0022, 0x0024, 0x0025, 0x0026, 0x0027, 0x002D, 0x0056, 0x0404, 0x0804,
                                   0x080A, 0x0C04, 0x0C0C, 0x1004, 0x1404};
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto feed = [&hash](uint32_t unit) {
        hash ^= unit;
        hash *= 0x100000001b3ull;
    };
    for (uint16_t language : kLanguages) {
        for (const wchar_t* key : {L"eq", L"volume", L"virtual_surround"}) {
            const std::wstring text = LookupFor(language, key);
            ASSERT_FALSE(text.empty()) << language;
            for (wchar_t unit : text)
                feed(static_cast<uint32_t>(unit));
            feed(0);
        }
    }
    EXPECT_EQ(0xd5e03d7cfaf0175bull, hash);
}

} // namespace
