// The soak's account of the engine's key: what it takes for a value written from outside or by
// the panel, and what it reports as lost.

#include "tools/panel_soak/SettingsLedger.h"

#include <gtest/gtest.h>

namespace {

using Value = SettingsLedger::Value;

// A key state where every field is present and holds its own index, so field 7 holds 7. With
// replaces one field and returns the key so calls can be chained.
struct Key {
    SettingsLedger::KeyState values = {};
    Key()
    {
        for (int field = 0; field < SettingsLedger::kFieldCount; ++field)
            values[field] = Value{true, field};
    }
    Key& With(int field, Value value)
    {
        values[field] = value;
        return *this;
    }
};

} // namespace

// Each case starts the ledger from the default key, notes any outside writes, then settles on the
// key as found, given the fields the panel was asked to change. A wrong value is an outside write
// that was not kept, a change that neither side wrote, or a panel field gone missing.
TEST(SettingsLedger, AccountsForEachSidesWritesAndReportsWhatNeitherWrote)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int32_t>> outsideWrites;
        std::vector<int> panelFields;
        Key settled;
        int wrong;
        long panelChanges;
    };
    const Case kCases[] = {
        {"nothing happened", {}, {}, Key(), 0, 0},
        {"outside write kept", {{3, 9}}, {}, Key().With(3, {true, 9}), 0, 0},
        {"last of two outside writes kept", {{3, 9}, {3, -2}}, {}, Key().With(3, {true, -2}), 0, 0},
        {"panel changed its own field", {}, {7}, Key().With(7, {true, 4}), 0, 1},
        {"panel changed its field, outside write elsewhere kept", {{2, 1}}, {7},
         Key().With(7, {true, 4}).With(2, {true, 1}), 0, 1},
        {"outside write put back by the panel", {{3, 9}}, {7}, Key().With(7, {true, 4}), 1, 1},
        {"an earlier outside write came back", {{3, 9}, {3, -2}}, {}, Key().With(3, {true, 9}), 1, 0},
        {"panel changed a field it was not asked to", {}, {7}, Key().With(8, {true, 40}), 1, 0},
        {"panel's field went missing", {}, {7}, Key().With(7, {false, 0}), 1, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SettingsLedger ledger;
        ledger.Begin(Key().values);
        for (const auto& write : c.outsideWrites)
            ledger.NoteOutsideWrite(write.first, write.second);
        // Settle's result must match both wrongValues and the number of problem entries.
        // panelChanges counts only panel fields that are present with a changed value, so an
        // untouched or missing field adds nothing.
        EXPECT_EQ(c.wrong, ledger.Settle(c.settled.values, c.panelFields, "operation"));
        EXPECT_EQ(c.wrong, ledger.wrongValues());
        EXPECT_EQ(static_cast<size_t>(c.wrong), ledger.problems().size());
        EXPECT_EQ(c.panelChanges, ledger.panelChanges());
        // Every noted write counts here, including writes the settled key no longer holds.
        EXPECT_EQ(static_cast<long>(c.outsideWrites.size()), ledger.outsideWrites());
        // What the key held is the new start: the same state checked again is clean.
        EXPECT_EQ(0, ledger.Settle(c.settled.values, {}, "again"));
    }
}
