// The built-in caption table. Every text is exact to the code point, including the Latin
// first letters of three Bulgarian words and the no-break space in the Korean surround text,
// because that is what the product has always shown.

#include "app/shell/LabelTranslations.h"

namespace {

constexpr uint16_t kEnglish = 0x0009;
constexpr uint16_t kPrimaryLanguageMask = 0x03FF;

struct TranslationRow {
    uint16_t language;
    const wchar_t* eq;
    const wchar_t* volume;
    const wchar_t* virtualSurround;
};

// Keys are full LANGIDs where the sub-language matters, otherwise primary-language ids.
// Croatian and Serbian share the primary id 0x001A and the Serbian texts are the ones shown.
const TranslationRow kRows[] = {
    {0x0001, L"\u0645\u0639\u0627\u062F\u0644", L"\u0645\u0633\u062A\u0648\u0649 \u0627\u0644\u0635\u0648\u062A", L"\u0627\u0644\u062A\u062C\u0633\u064A\u0645 \u0627\u0644\u0638\u0627\u0647\u0631\u064A \u0644\u0644\u0635\u0648\u062A"}, // Arabic
    {0x0002, L"EQ (E\u043A\u0432\u0430\u043B\u0430\u0439\u0437\u0435\u0440)", L"C\u0438\u043B\u0430 \u043D\u0430 \u0437\u0432\u0443\u043A\u0430", L"B\u0438\u0440\u0442\u0443\u0430\u043B\u0435\u043D \u0441\u044A\u0440\u0430\u0443\u043D\u0434 \u0437\u0432\u0443\u043A"}, // Bulgarian
    {0x0003, L"EQ (Equalitzador)", L"Volum", L"Virtual Surround"}, // Catalan
    {0x0004, L"EQ\uFF08\u5747\u8861\u5668\uFF09", L"\u97F3\u91CF", L"\u865A\u62DF\u73AF\u7ED5\u58F0"}, // Chinese (Simplified)
    {0x0005, L"EQ", L"Hlasitost", L"Virtual Surround"}, // Czech
    {0x0006, L"EQ (Equalizer)", L"Lydstyrke", L"Virtuel Surround"}, // Danish
    {0x0007, L"EQ (Equalizer)", L"Lautst\u00E4rke", L"Virtual Surround"}, // German
    {0x0008, L"\u0399\u03C3\u03BF\u03C3\u03C4\u03B1\u03B8\u03BC\u03B9\u03C3\u03C4\u03AE\u03C2", L"\u0388\u03BD\u03C4\u03B1\u03C3\u03B7 \u03AE\u03C7\u03BF\u03C5", L"\u03A3\u03CD\u03C3\u03C4\u03B7\u03BC\u03B1 Virtual Surround"}, // Greek
    {0x0009, L"EQ", L"Volume", L"Virtual Surround"}, // English
    {0x000A, L"EQ (Ecualizador)", L"Volumen", L"Envolvente virtual"}, // Spanish
    {0x000B, L"EQ (ekvalisaattori)", L"\u00C4\u00E4nenvoimakkuus", L"Virtual Surround"}, // Finnish
    {0x000C, L"EQ (\u00E9galiseur)", L"Volume", L"Surround virtuel"}, // French
    {0x000D, L"\u05D0\u05D9\u05E7\u05D5\u05D5\u05DC\u05D9\u05D9\u05D6\u05E8", L"\u05E2\u05E6\u05DE\u05EA \u05E7\u05D5\u05DC", L"\u05E1\u05E8\u05D0\u05D5\u05E0\u05D3 \u05D5\u05D9\u05E8\u05D8\u05D5\u05D0\u05DC\u05D9"}, // Hebrew
    {0x000E, L"EK (ekvalizer)", L"Hanger\u0151", L"Virtu\u00E1lis t\u00E9rhat\u00E1s"}, // Hungarian
    {0x0010, L"EQ (Equalizzatore)", L"Volume", L"Virtual Surround"}, // Italian
    {0x0012, L"EQ(\uC774\uD004\uB77C\uC774\uC800)", L"\uBCFC\uB968", L"\uAC00\uC0C1\u00A0\uC11C\uB77C\uC6B4\uB4DC"}, // Korean
    {0x0013, L"EQ (equalizer)", L"Volume", L"Virtual Surround"}, // Dutch
    {0x0014, L"EQ (Equalizer)", L"Volum", L"Virtuell surround"}, // Norwegian
    {0x0015, L"EQ (Equalizer)", L"G\u0142o\u015Bno\u015B\u0107", L"Virtual Surround"}, // Polish
    {0x0016, L"EQ (Equalizador)", L"Volume", L"Surround Virtual"}, // Portuguese
    {0x0018, L"EQ (Egalizator)", L"Volum", L"Surround virtual"}, // Romanian
    {0x0019, L"\u042D\u043A\u0432\u0430\u043B\u0430\u0439\u0437\u0435\u0440", L"\u0413\u0440\u043E\u043C\u043A\u043E\u0441\u0442\u044C", L"\u0412\u0438\u0440\u0442\u0443\u0430\u043B\u044C\u043D\u043E\u0435 \u043E\u0431\u044A\u0435\u043C\u043D\u043E\u0435 \u0437\u0432\u0443\u0447\u0430\u043D\u0438\u0435"}, // Russian
    {0x001A, L"EQ (izjedna\u010Diva\u010D)", L"Ja\u010Dina zvuka", L"Virtuelno okru\u017Eenje"}, // Croatian, Serbian (shared primary id)
    {0x001B, L"EQ (Ekvaliz\u00E9r)", L"Hlasitos\u0165", L"Virtu\u00E1lny priestorov\u00FD zvuk"}, // Slovak
    {0x001D, L"EQ (Equalizer)", L"Volym", L"Virtuellt surroundljud"}, // Swedish
    {0x001E, L"EQ ( \u0E15\u0E31\u0E27\u0E1B\u0E23\u0E31\u0E1A\u0E23\u0E30\u0E14\u0E31\u0E1A\u0E40\u0E2A\u0E35\u0E22\u0E07)", L"\u0E23\u0E30\u0E14\u0E31\u0E1A\u0E40\u0E2A\u0E35\u0E22\u0E07", L"\u0E08\u0E33\u0E25\u0E2D\u0E07\u0E23\u0E30\u0E1A\u0E1A\u0E40\u0E2A\u0E35\u0E22\u0E07\u0E23\u0E2D\u0E1A\u0E17\u0E34\u0E28\u0E17\u0E32\u0E07"}, // Thai
    {0x001F, L"EQ (Ekolayzer)", L"Ses Seviyesi", L"Sanal Surround"}, // Turkish
    {0x0022, L"\u0415\u043A\u0432\u0430\u043B\u0430\u0439\u0437\u0435\u0440", L"\u0413\u0443\u0447\u043D\u0456\u0441\u0442\u044C", L"\u0412\u0456\u0440\u0442\u0443\u0430\u043B\u044C\u043D\u0438\u0439 \u043E\u0431'\u0454\u043C\u043D\u0438\u0439 \u0437\u0432\u0443\u043A"}, // Ukrainian
    {0x0024, L"Izena\u010Devalnik", L"Glasnost", L"Virtualni prostorski (zvok)"}, // Slovenian
    {0x0025, L"Ekvalaiser", L"Tugevus", L"Virtuaalne ruumiline heli"}, // Estonian
    {0x0026, L"EKV. (ekvalaizers)", L"Ska\u013Cums", L"Virtu\u0101l\u0101 ieskaujo\u0161\u0101 ska\u0146a"}, // Latvian
    {0x0027, L"Tembro lygintuvas", L"Garsas", L"Virtualus erdvinis garsas"}, // Lithuanian
    {0x002D, L"EK (Ekualizadorea)", L"Bolumena", L"Inguratzaile birtuala"}, // Basque
    {0x0056, L"EC (Ecualizador)", L"Volume", L"Virtual Surround"}, // Galician
    {0x0404, L"EQ\uFF08\u7B49\u5316\u5668\uFF09", L"\u97F3\u91CF", L"\u865B\u64EC\u74B0\u7E5E\u8072"}, // Chinese (Taiwan)
    {0x0804, L"EQ\uFF08\u5747\u8861\u5668\uFF09", L"\u97F3\u91CF", L"\u865A\u62DF\u73AF\u7ED5\u58F0"}, // Chinese (PRC)
    {0x080A, L"Ecualizador", L"Volumen", L"Marco virtual"}, // Spanish (Mexico)
    {0x0C04, L"EQ\uFF08\u7B49\u5316\u5668\uFF09", L"\u97F3\u91CF", L"\u865B\u64EC\u74B0\u7E5E\u8072"}, // Chinese (Hong Kong SAR)
    {0x0C0C, L"EQ (\u00E9galiseur)", L"Volume", L"Virtuel suround "}, // French (Canada)
    {0x1004, L"EQ\uFF08\u5747\u8861\u5668\uFF09", L"\u97F3\u91CF", L"\u865A\u62DF\u73AF\u7ED5\u58F0"}, // Chinese (Singapore)
    {0x1404, L"EQ\uFF08\u7B49\u5316\u5668\uFF09", L"\u97F3\u91CF", L"\u865B\u64EC\u74B0\u7E5E\u8072"}, // Chinese (Macao SAR)
};

} // namespace

void LabelTranslations::FillTranslations()
{
    for (const TranslationRow& row : kRows) {
        Row& texts = texts_[row.language];
        texts[L"eq"] = row.eq;
        texts[L"volume"] = row.volume;
        texts[L"virtual_surround"] = row.virtualSurround;
    }
}

const LabelTranslations::Row* LabelTranslations::FindRow(uint16_t language) const
{
    const auto it = texts_.find(language);
    return it == texts_.end() ? nullptr : &it->second;
}

std::wstring LabelTranslations::Lookup(const std::wstring& key) const
{
    const Row* row = FindRow(language_);
    if (row == nullptr)
        row = FindRow(static_cast<uint16_t>(language_ & kPrimaryLanguageMask));
    if (row == nullptr)
        row = FindRow(kEnglish);
    if (row == nullptr)
        return std::wstring();
    const auto it = row->find(key);
    return it == row->end() ? std::wstring() : it->second;
}
