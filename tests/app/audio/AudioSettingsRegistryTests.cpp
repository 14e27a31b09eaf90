/*
 * Tests the layer that maps the engine's settings record to named values under one registry key.
 * It covers reading, writing and seeding start values, and how missing, mistyped or out-of-range
 * data is handled. Each test works on a TestRegistryKey of its own, passed by its Location().
 * Fields are walked by index with SettingField and SettingValueName, so record members and value
 * names stay in step. Switch fields and number fields follow different rules, and several tests
 * check the two side by side.
 */
#include "app/audio/AudioSettingsRegistry.h"

#include <gtest/gtest.h>

#include <string>

#include "TestRegistryKey.h"

namespace {

// Fills the fields in registry order with first, first+1 and so on, so each field's value shows
// its index; with first 3, Switch_EQ at index 2 holds 5 and Switch_Volume at index 15 holds 18.
AudioProcessSettingRecord RecordCounting(int first)
{
    AudioProcessSettingRecord record;
    for (int index = 0; index < kSettingFieldCount; ++index)
        SettingField(record, index) = first + index;
    return record;
}

} // namespace

// The contract with the engine: where the key is, the name of each field in registry order,
// and what a fresh install starts with (the volume section on, so the slider works at once).
TEST(AudioSettingsRegistry, KeyValueNamesAndStartValuesAreTheEngines)
{
    const RegistryLocation where = EngineSettingsLocation();
    EXPECT_EQ(HKEY_LOCAL_MACHINE, where.root);
    EXPECT_STREQ(L"SOFTWARE\\Korvel\\Audio By Korvel", where.subKey);

    struct Value { const wchar_t* name; int32_t start; };
    const Value kValues[kSettingFieldCount] = {
        {L"Switch", 1}, {L"Mode", 0}, {L"Switch_EQ", 0}, {L"Switch_KVS", 0},
        {L"EQ_VALUE_0", 0}, {L"EQ_VALUE_1", 0}, {L"EQ_VALUE_2", 0}, {L"EQ_VALUE_3", 0},
        {L"EQ_VALUE_4", 0}, {L"EQ_VALUE_5", 0}, {L"EQ_VALUE_6", 0}, {L"EQ_VALUE_7", 0},
        {L"EQ_VALUE_8", 0}, {L"EQ_VALUE_9", 0}, {L"KVS_VALUE", 80}, {L"Switch_Volume", 1},
    };
    const AudioProcessSettingRecord start = StartSettingsRecord();
    for (int index = 0; index < kSettingFieldCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_STREQ(kValues[index].name, SettingValueName(index));
        EXPECT_EQ(kValues[index].start, SettingField(start, index));
    }
    // Index 16 is one past the last field and answers nullptr rather than a name.
    EXPECT_EQ(nullptr, SettingValueName(16));
}

TEST(AudioSettingsRegistry, SwitchesReadOnOnlyWhenPositive)
{
    TestRegistryKey key;
    struct Case { int32_t stored; int32_t shown; };
    // Any positive stored value reads as 1 and anything else as 0; the extremes cover both ends of
    // the int32 range.
    const Case kCases[] = {{-1, 0}, {0, 0}, {1, 1}, {7, 1}, {INT32_MIN, 0}, {INT32_MAX, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored);
        for (const wchar_t* name : {L"Switch", L"Switch_EQ", L"Switch_KVS", L"Switch_Volume"})
            key.SetDword(name, c.stored);
        AudioProcessSettingRecord record;
        ASSERT_TRUE(ReadSettingsRecord(key.Location(), record));
        EXPECT_EQ(c.shown, record.switchOn);
        EXPECT_EQ(c.shown, record.eqOn);
        EXPECT_EQ(c.shown, record.surroundOn);
        EXPECT_EQ(c.shown, record.volumeOn);
    }
}

TEST(AudioSettingsRegistry, NumbersReadAsStoredWithoutRangeCheck)
{
    TestRegistryKey key;
    // None of these is clamped: each reads back exactly as stored, including a negative surround
    // amount.
    key.SetDword(L"Mode", 9);
    key.SetDword(L"EQ_VALUE_0", -6);
    key.SetDword(L"EQ_VALUE_9", 1000);
    key.SetDword(L"KVS_VALUE", -1);
    AudioProcessSettingRecord record;
    ASSERT_TRUE(ReadSettingsRecord(key.Location(), record));
    EXPECT_EQ(9, record.mode);
    EXPECT_EQ(-6, record.eqGains[0]);
    EXPECT_EQ(1000, record.eqGains[9]);
    EXPECT_EQ(-1, record.surroundAmount);
}

// A missing switch keeps what the record had; a missing number reads 0. Text and values of
// another size count as missing in the same way and are never read as garbage.
TEST(AudioSettingsRegistry, MissingOrMistypedValuesFollowTheFieldRules)
{
    TestRegistryKey key;
    struct Case { const char* what; void (*store)(const TestRegistryKey&, const wchar_t*); };
    const Case kCases[] = {
        {"missing", [](const TestRegistryKey& k, const wchar_t* name) { k.DeleteValue(name); }},
        {"REG_SZ", [](const TestRegistryKey& k, const wchar_t* name) { k.SetString(name, L"5"); }},
        {"REG_QWORD", [](const TestRegistryKey& k, const wchar_t* name) { k.SetQword(name, 5); }},
        {"short REG_BINARY", [](const TestRegistryKey& k, const wchar_t* name) {
             const uint8_t bytes[2] = {0x05, 0x00};
             k.SetBinary(name, bytes, sizeof(bytes));
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Seeding first makes the key exist with every value, so each case starts from a full key
        // before store replaces all sixteen values.
        ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
        for (int index = 0; index < kSettingFieldCount; ++index)
            c.store(key, SettingValueName(index));

        // With first 3, switchOn holds 3, eqOn 5, surroundOn 6 and volumeOn 18; a missing switch
        // must leave these untouched, while mode, gains and surround amount drop to 0.
        AudioProcessSettingRecord record = RecordCounting(3);
        ASSERT_TRUE(ReadSettingsRecord(key.Location(), record));
        AudioProcessSettingRecord expected;  // numbers 0
        expected.switchOn = 3;               // switches as they were
        expected.eqOn = 5;
        expected.surroundOn = 6;
        expected.volumeOn = 18;
        EXPECT_EQ(expected, record);
        // Deleting the key lets the next case seed again from nothing.
        key.Delete();
    }
}

// Four bytes are the number whatever type the writer gave them: some software keeps its numbers
// as REG_BINARY. Four bytes of text are a character and its end, never a number.
TEST(AudioSettingsRegistry, FourBytesReadAsTheirNumberWhateverTheTypeButText)
{
    TestRegistryKey key;
    struct Case { DWORD type; bool number; };
    const Case kCases[] = {
        {REG_DWORD, true}, {REG_BINARY, true}, {REG_DWORD_BIG_ENDIAN, true}, {REG_NONE, true},
        {REG_QWORD, true}, {REG_SZ, false}, {REG_EXPAND_SZ, false}, {REG_MULTI_SZ, false},
        {REG_LINK, false},
    };
    // Little-endian -6, and 5 followed by a zero byte pair: text "5" in UTF-16.
    const uint8_t kMinusSix[4] = {0xFA, 0xFF, 0xFF, 0xFF};
    const uint8_t kFive[4] = {0x35, 0x00, 0x00, 0x00};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
        // Every case writes the same four bytes and changes only their type, so the type alone
        // decides whether they read as a number.
        key.SetRaw(L"Mode", c.type, kFive, sizeof(kFive));
        key.SetRaw(L"EQ_VALUE_2", c.type, kMinusSix, sizeof(kMinusSix));
        key.SetRaw(L"Switch_EQ", c.type, kFive, sizeof(kFive));
        key.SetRaw(L"Switch", c.type, kMinusSix, sizeof(kMinusSix));

        // With first 20, switchOn starts at 20 and eqOn at 22, and text types must leave them
        // there; read as numbers, 0x35 is positive, so Switch_EQ becomes 1, and -6 is not, so
        // Switch becomes 0.
        AudioProcessSettingRecord record = RecordCounting(20);
        ASSERT_TRUE(ReadSettingsRecord(key.Location(), record));
        EXPECT_EQ(c.number ? 0x35 : 0, record.mode);
        EXPECT_EQ(c.number ? -6 : 0, record.eqGains[2]);
        EXPECT_EQ(c.number ? 1 : 22, record.eqOn);
        EXPECT_EQ(c.number ? 0 : 20, record.switchOn);
        key.Delete();
    }
}

TEST(AudioSettingsRegistry, WritingNormalisesSwitchesAndKeepsNumbers)
{
    TestRegistryKey key;
    key.Create();
    AudioProcessSettingRecord record = RecordCounting(-3);
    // Writing turns any nonzero switch into 1, so 7, -1 and 2 are stored as 1 and 0 stays 0; the
    // number fields, counting up from -3, are stored as they are.
    record.switchOn = 7;
    record.eqOn = -1;
    record.surroundOn = 0;
    record.volumeOn = 2;
    ASSERT_TRUE(WriteSettingsRecord(key.Location(), record));

    for (int index = 0; index < kSettingFieldCount; ++index) {
        SCOPED_TRACE(index);
        int32_t stored = 0;
        ASSERT_TRUE(key.ReadDword(SettingValueName(index), stored));
        const int32_t field = SettingField(record, index);
        EXPECT_EQ(IsSwitchField(index) ? (field != 0 ? 1 : 0) : field, stored);
    }
}

TEST(AudioSettingsRegistry, NothingCreatesAMissingKeyButSeeding)
{
    TestRegistryKey key;
    AudioProcessSettingRecord record = RecordCounting(1);
    // Reading a key that does not exist fails and leaves the record exactly as it was.
    EXPECT_FALSE(ReadSettingsRecord(key.Location(), record));
    EXPECT_EQ(RecordCounting(1), record);
    // Writing fails too rather than creating the key.
    EXPECT_FALSE(WriteSettingsRecord(key.Location(), StartSettingsRecord()));
    EXPECT_FALSE(key.Exists());

    // Only seeding creates the key, after which a read gives the start values.
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    ASSERT_TRUE(ReadSettingsRecord(key.Location(), record));
    EXPECT_EQ(StartSettingsRecord(), record);
}

TEST(AudioSettingsRegistry, SeedingKeepsGoodValuesAndRepairsBadOnes)
{
    TestRegistryKey key;
    key.SetDword(L"Mode", 2);
    key.SetDword(L"KVS_VALUE", 33);
    // A text Switch counts as bad and is replaced by its start value 1, the two good DWORDs
    // survive, and every absent value gets its start value.
    key.SetString(L"Switch", L"on");
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));

    AudioProcessSettingRecord expected = StartSettingsRecord();
    expected.mode = 2;
    expected.surroundAmount = 33;
    AudioProcessSettingRecord record;
    ASSERT_TRUE(ReadSettingsRecord(key.Location(), record));
    EXPECT_EQ(expected, record);
}
