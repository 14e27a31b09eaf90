/*
 * Keeps the value each field is expected to hold. Begin sets it, and each outside write and each
 * accepted panel change moves it forward. Settle compares a settled reading with these values and
 * tallies the differences. Begin must come first, and an operation's NoteOutsideWrite calls must
 * come before its Settle.
 */
#include "tools/panel_soak/SettingsLedger.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Describe(const SettingsLedger::Value& value)
{
    return value.present ? std::to_string(value.number) : std::string("(missing)");
}

// Enough lines to show what went wrong without drowning the figures.
constexpr size_t kMaxProblemLines = 40;

} // namespace

void SettingsLedger::Begin(const KeyState& key)
{
    std::copy(key, key + kFieldCount, expected_);
}

void SettingsLedger::NoteOutsideWrite(int field, int32_t number)
{
    // Fields outside 0..15 are ignored and not counted.
    if (field < 0 || field >= kFieldCount)
        return;
    expected_[field] = Value{true, number};
    ++outsideWrites_;
}

int SettingsLedger::Settle(const KeyState& key, const std::vector<int>& panelFields, const char* operation)
{
    ++checks_;
    int wrong = 0;
    for (int field = 0; field < kFieldCount; ++field) {
        const bool panelMayChange = std::find(panelFields.begin(), panelFields.end(), field) != panelFields.end();
        if (key[field] == expected_[field])
            continue;
        // A panel field that went missing is not taken as the panel's change; it counts as wrong.
        if (panelMayChange && key[field].present) {
            ++panelChanges_;
            expected_[field] = key[field];
            continue;
        }
        ++wrong;
        // Past 40 lines a problem still counts in wrong; only its line is dropped.
        if (problems_.size() < kMaxProblemLines) {
            char line[200];
            std::snprintf(line, sizeof(line), "after %s: field %d holds %s, last written %s", operation, field,
                          Describe(key[field]).c_str(), Describe(expected_[field]).c_str());
            problems_.push_back(line);
        }
        // Counted once: the next check starts from what the key now holds.
        expected_[field] = key[field];
    }
    wrongValues_ += wrong;
    return wrong;
}
