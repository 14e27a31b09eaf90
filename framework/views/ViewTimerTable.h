#pragma once

// Views' timers, each running on the host window under a native id the table chooses so
// that no two live timers of one window share one. UI thread only.

#include <windows.h>

#include <cstdint>
#include <vector>

namespace DIDizozodor {

class BaseView;

// A view's timer, running on the host window under a native id of the table's choosing.
struct ViewTimer {
    BaseView* view = nullptr;
    int32_t id = 0;
    HWND hwnd = nullptr;
    uint32_t nativeId = 0;
    bool stopped = false;
};

class ViewTimerTable {
public:
    ViewTimerTable() = default;
    ViewTimerTable(const ViewTimerTable&) = delete;
    ViewTimerTable& operator=(const ViewTimerTable&) = delete;
    ~ViewTimerTable() { DropAll(nullptr); }

    // A stopped timer of the same view and id starts again; a running one is refused.
    [[nodiscard]] bool Start(HWND window, BaseView* view, int id, UINT elapseMs);
    bool Stop(HWND window, BaseView* view, int id);
    // Kills and forgets every timer of the view on the window.
    void DropView(HWND window, BaseView* view);
    // Forgets every timer, killing those that run on `window`.
    void DropAll(HWND window);
    // The running timer with that native id on the window, or none.
    const ViewTimer* FindRunning(HWND window, UINT nativeId) const;

private:
    std::vector<ViewTimer> timers_;
    uint32_t lastNativeId_ = 4096;
};

} // namespace DIDizozodor
