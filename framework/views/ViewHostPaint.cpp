// Stand-ins for the host's painting so that input routing builds and runs on its own; the
// painting itself replaces this file.

#include "framework/views/ViewHost.h"

namespace DIDizozodor {

bool ViewHost::RouteLayeredFrameMessage(UINT, WPARAM, LRESULT&)
{
    return false;
}

void ViewHost::OnPaintMessage()
{
    // Without validation the system sends WM_PAINT again and again.
    ::ValidateRect(hwnd_, nullptr);
}

void ViewHost::OnPrintClient(HDC, LPARAM) {}

void ViewHost::OnLayeredRefreshTimer() {}

} // namespace DIDizozodor
