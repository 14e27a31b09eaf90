#pragma once

// The soak's account of the engine's key: every value the outside writer puts there and every
// change the panel makes, checked each time the key has settled. Between two checks the panel
// may change only the values of the control it was operated on; every other value must hold
// the outside writer's last write to it or, if it wrote none, what it held before. Anything
// else is a write lost (overwritten by a stale copy) or torn. Needs no operating system.

#include <cstdint>
#include <string>
#include <vector>

class SettingsLedger {
public:
    static constexpr int kFieldCount = 16;

    struct Value {
        bool present = false;
        int32_t number = 0;
        bool operator==(const Value& other) const { return present == other.present && number == other.number; }
        bool operator!=(const Value& other) const { return !(*this == other); }
    };
    using KeyState = Value[kFieldCount];

    // The key as it stands before the first operation.
    void Begin(const KeyState& key);
    // One write by the outside writer, in the order the writes were made.
    void NoteOutsideWrite(int field, int32_t number);
    // The settled key after one operation of the panel that may change `panelFields`.
    // Answers the fields that hold what neither side wrote, with a line on each in `problems`.
    int Settle(const KeyState& key, const std::vector<int>& panelFields, const char* operation);

    long outsideWrites() const { return outsideWrites_; }
    long panelChanges() const { return panelChanges_; }
    long checks() const { return checks_; }
    long wrongValues() const { return wrongValues_; }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    KeyState expected_ = {};
    long outsideWrites_ = 0;
    long panelChanges_ = 0;
    long checks_ = 0;
    long wrongValues_ = 0;
    std::vector<std::string> problems_;
};
