/*
 * Tests the decimal readers, which parse wide text between a begin and an end pointer and report
 * through an optional stop pointer where reading ended. ReadDecimalInt clamps to the int32 range
 * but still consumes every digit. ReadDecimalDouble always returns a finite value: it clamps to
 * plus or minus DBL_MAX and accepts no nan, inf or hex forms. The list readers fill every
 * requested slot, writing 0 where the text runs out, and never read past the end pointer.
 */
#include "framework/render/portable/DecimalText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace DIDizozodor {
namespace {

// Leading blanks, tabs and newlines are consumed and counted. A sign with no digit after it
// consumes nothing, so "-" and " +" report 0 characters. "2147483648" gives INT32_MAX yet all 10
// digits are consumed, and "007" reads as 7.
TEST(DecimalText, IntegersReadAsWcstolReadsThemAndSaturate)
{
    struct Case { const wchar_t* text; int32_t value; int consumed; };
    const Case kCases[] = {
        {L"42", 42, 2},           {L"  -7x", -7, 4},       {L"+3", 3, 2},
        {L"\t\n 9", 9, 4},        {L"", 0, 0},             {L"x1", 0, 0},
        {L"-", 0, 0},             {L" +", 0, 0},           {L"2147483647", INT32_MAX, 10},
        {L"2147483648", INT32_MAX, 10},                    {L"-2147483648", INT32_MIN, 11},
        {L"-99999999999999999999999", INT32_MIN, 24},      {L"007", 7, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text);
        // Copying into a wstring gives an exact end pointer, data() + size(), so no case relies on
        // a terminating null.
        const std::wstring text = c.text;
        const wchar_t* stop = nullptr;
        EXPECT_EQ(c.value, ReadDecimalInt(text.data(), text.data() + text.size(), &stop));
        // The stop pointer minus the start is the count consumed; when nothing is read the stop
        // pointer is left at the start.
        EXPECT_EQ(c.consumed, stop - text.data());
    }
}

// An exponent without digits is not taken: "3e" and "3e+" consume only the "3". "0x10" stops after
// the "0", and "." reads nothing. "1e-999" underflows to 0.0 but still consumes all 6 characters.
TEST(DecimalText, FractionsAreFiniteWhateverIsWritten)
{
    struct Case { const wchar_t* text; double value; int consumed; };
    const Case kCases[] = {
        {L"0.5", 0.5, 3},        {L" -0.25,", -0.25, 6},  {L"1", 1.0, 1},          {L".5", 0.5, 2},
        {L"5.", 5.0, 2},         {L".", 0.0, 0},          {L"1e2", 100.0, 3},      {L"2.5E-1", 0.25, 6},
        {L"3e", 3.0, 1},         {L"3e+", 3.0, 1},        {L"nan", 0.0, 0},        {L"inf", 0.0, 0},
        {L"-infinity", 0.0, 0},  {L"0x10", 0.0, 1},       {L"", 0.0, 0},           {L"0.1", 0.1, 3},
        {L"1e999", DBL_MAX, 5},  {L"-1e999", -DBL_MAX, 6}, {L"1e-999", 0.0, 6},
        {L"123456789012345678901234567890", 1.2345678901234568e29, 30},
        {L"0.333333333333333333333333", 0.3333333333333333, 26},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text);
        const std::wstring text = c.text;
        const wchar_t* stop = nullptr;
        const double value = ReadDecimalDouble(text.data(), text.data() + text.size(), &stop);
        // EXPECT_DOUBLE_EQ allows a few units of rounding, so 0.1 and the 30-digit and 24-digit
        // inputs only need to land on the nearest double.
        EXPECT_DOUBLE_EQ(c.value, value);
        EXPECT_EQ(c.consumed, stop - text.data());
    }
    // A long run of digits only moves the point, with no overflow on the way.
    const std::wstring zeros = L"0." + std::wstring(100000, L'0') + L"1";
    // A null stop pointer is accepted. 100000 zeros before the 1 push the value below the smallest
    // double, so it reads as 0.0.
    EXPECT_EQ(0.0, ReadDecimalDouble(zeros.data(), zeros.data() + zeros.size(), nullptr));
    const std::wstring exponent = L"1e" + std::wstring(50, L'9');
    EXPECT_EQ(DBL_MAX, ReadDecimalDouble(exponent.data(), exponent.data() + exponent.size(), nullptr));
}

// Each number may be followed by one separator, a comma or a blank. An empty field reads as 0:
// ",30" gives 0 and 30. Values beyond the slot count are left unread: "7,8,9" with 2 slots gives 7
// and 8.
TEST(DecimalText, ListsReadOneSeparatorAfterEachNumberAndStopAtTheEnd)
{
    struct Case { const wchar_t* text; std::vector<int32_t> values; };
    const Case kCases[] = {
        {L"100,30", {100, 30}},   {L"100", {100, 0}},   {L"100,", {100, 0}},  {L",30", {0, 30}},
        {L"1 2", {1, 2}},         {L"", {0, 0}},        {L"7,8,9", {7, 8}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text);
        const std::wstring text = c.text;
        // Prefilling with -1 shows up any slot the reader fails to write.
        int32_t values[2] = {-1, -1};
        ReadDecimalIntList(text.data(), text.data() + text.size(), values, 2);
        EXPECT_EQ(c.values, std::vector<int32_t>(values, values + 2));
    }
    // What lies past the end is never read: the separator after "5" is the last character.
    const wchar_t cut[] = L"5,6,7";
    int32_t values[3] = {-1, -1, -1};
    // The end pointer stops after "5,", so 6 and 7 are never reached and the two remaining slots
    // become 0.
    ReadDecimalIntList(cut, cut + 2, values, 3);
    EXPECT_EQ((std::vector<int32_t>{5, 0, 0}), std::vector<int32_t>(values, values + 3));
    double fractions[4] = {-1, -1, -1, -1};
    const wchar_t list[] = L"0.5,0,0.5,0.25";
    // list + 9 ends after "0.5,0,0.5", so the fourth slot is 0 even though "0.25" follows in
    // memory.
    ReadDecimalDoubleList(list, list + 9, fractions, 4);
    EXPECT_EQ((std::vector<double>{0.5, 0.0, 0.5, 0.0}), std::vector<double>(fractions, fractions + 4));
    // A null text, with TextEnd(nullptr) as its end, reads as empty, and every slot is set to 0.
    ReadDecimalIntList(nullptr, TextEnd(nullptr), values, 3);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0}), std::vector<int32_t>(values, values + 3));
}

} // namespace
} // namespace DIDizozodor
