#pragma once

// One ordered record of what the shell was asked and what reached the window, so that a test
// states a whole sequence ("foreground", "track", "command 32774", "null", ...) at once.

#include <string>
#include <vector>

class TrayLog {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};
