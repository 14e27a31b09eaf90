#pragma once

// Sees window or message-loop messages before the host does. Setting `handled` consumes the
// message; the answer is then the message's result.

#include <windows.h>

namespace DIDizozodor {

class IMessageFilterUI {
public:
    virtual LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) = 0;

protected:
    IMessageFilterUI() = default;
    IMessageFilterUI(const IMessageFilterUI&) = default;
    IMessageFilterUI& operator=(const IMessageFilterUI&) = default;
    ~IMessageFilterUI() = default;
};

} // namespace DIDizozodor
