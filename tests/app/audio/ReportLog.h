#pragma once

// What a listener heard, filled on the watcher thread and awaited on the test's thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

template <typename Report>
class ReportLog {
public:
    void Add(const Report& report)
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            reports_.push_back(report);
        }
        added_.notify_all();
    }

    size_t Count() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return reports_.size();
    }

    std::vector<Report> Reports() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return reports_;
    }

    // Waits until the log holds at least `count` reports; answers whether it came to that.
    bool WaitForCount(size_t count, int timeoutMs = 10000)
    {
        return WaitUntil([&](const std::vector<Report>& reports) { return reports.size() >= count; },
                         timeoutMs);
    }

    // Waits for a report after the first `from` that satisfies `match`.
    bool WaitForMatch(size_t from, const std::function<bool(const Report&)>& match,
                      int timeoutMs = 10000)
    {
        return WaitUntil(
            [&](const std::vector<Report>& reports) {
                for (size_t index = from; index < reports.size(); ++index) {
                    if (match(reports[index]))
                        return true;
                }
                return false;
            },
            timeoutMs);
    }

    // The index of the first report from `from` on that satisfies `match`, or npos.
    size_t FirstMatch(size_t from, const std::function<bool(const Report&)>& match) const
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (size_t index = from; index < reports_.size(); ++index) {
            if (match(reports_[index]))
                return index;
        }
        return npos;
    }

    static constexpr size_t npos = static_cast<size_t>(-1);

private:
    bool WaitUntil(const std::function<bool(const std::vector<Report>&)>& done, int timeoutMs)
    {
        std::unique_lock<std::mutex> guard(lock_);
        return added_.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                               [&] { return done(reports_); });
    }

    mutable std::mutex lock_;
    std::condition_variable added_;
    std::vector<Report> reports_;
};
