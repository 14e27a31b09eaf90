// The rich edit view's context menu: Undo, Cut, Copy, Paste and Select all, as users expect of
// any text field; what a password or read-only field must not do is greyed out.

#include "framework/controls/RichEditView.h"

#include "framework/controls/CTxtWinHost.h"
#include "framework/core/OwnedHandle.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

enum MenuCommand : UINT { kUndo = 1, kCut, kCopy, kPaste, kSelectAll };

UINT MenuFlags(bool enabled)
{
    return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED);
}

} // namespace

void RichEditView::ShowContextMenu(LPARAM screen)
{
    ViewHost* host = GetHost();
    if (host == nullptr || textHost_ == nullptr)
        return;
    const HWND window = host->WindowHandle();
    const bool password = IsPassword();
    const bool readOnly = (styleBits_ & ES_READONLY) != 0;
    const bool selection = SelectedLength() > 0;
    MenuHandle menu(::CreatePopupMenu());
    if (!menu)
        return;
    ::AppendMenuW(menu.get(), MenuFlags(!readOnly && Send(EM_CANUNDO) != 0), kUndo, L"&Undo");
    ::AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu.get(), MenuFlags(selection && !password && !readOnly), kCut, L"Cu&t");
    ::AppendMenuW(menu.get(), MenuFlags(selection && !password), kCopy, L"&Copy");
    ::AppendMenuW(menu.get(), MenuFlags(!readOnly && ::IsClipboardFormatAvailable(CF_UNICODETEXT)), kPaste, L"&Paste");
    ::AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu.get(), MenuFlags(TextLength(GTL_DEFAULT) > 0), kSelectAll, L"Select &all");
    POINT at = {static_cast<short>(LOWORD(screen)), static_cast<short>(HIWORD(screen))};
    if (screen == -1) {
        // From the keyboard: below the caret.
        if (!::GetCaretPos(&at))
            at = POINT{GetBounds().left, GetBounds().top};
        at.y += textHost_->CaretHeight();
        ::ClientToScreen(window, &at);
    }
    // The menu runs its own message loop, in which the view may be deleted.
    const DeathWatch watch(DeathWatches());
    const UINT command = static_cast<UINT>(::TrackPopupMenu(
        menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, window, nullptr));
    if (watch.ObjectDied() || command == 0)
        return;
    LRESULT result = 0;
    switch (command) {
    case kUndo:
        SendToTextServices(EM_UNDO, 0, 0, &result);
        break;
    case kCut:
        SendToTextServices(WM_CUT, 0, 0, &result);
        break;
    case kCopy:
        SendToTextServices(WM_COPY, 0, 0, &result);
        break;
    case kPaste:
        SendToTextServices(WM_PASTE, 0, 0, &result);
        TrimToMaxLength();
        break;
    case kSelectAll:
        SelectRange(0, -1);
        break;
    default:
        break;
    }
}

} // namespace DIDizozodor
