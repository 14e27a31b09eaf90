#pragma once

// Repaint requests other threads make of a host: rectangles and views, kept under a lock
// until the window's thread takes them over. A view dying meanwhile is forgotten here too.

#include <windows.h>

#include <mutex>
#include <vector>

namespace DIDizozodor {

class BaseView;

class CrossThreadRequests {
public:
    // Any thread.
    void AddRect(const RECT& rect);
    void AddView(BaseView* view);
    // The window's thread: everything asked so far, leaving nothing behind.
    void TakeAll(RECT* rect, std::vector<BaseView*>* views);
    // The window's thread, for a dying view.
    void Forget(const BaseView* view);

private:
    std::mutex lock_;
    RECT rect_ = {};
    std::vector<BaseView*> views_;
};

} // namespace DIDizozodor
