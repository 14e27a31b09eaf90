#include "framework/views/HostTooltip.h"

#include "framework/core/ModuleContext.h"

namespace DIDizozodor {

bool HostTooltip::Show(HWND owner, const RECT& rect, const UIString& text, int maxWidth)
{
    text_ = text;
    toolInfo_ = TOOLINFOW{};
    toolInfo_.cbSize = TTTOOLINFOW_V2_SIZE;
    toolInfo_.uFlags = TTF_IDISHWND;
    toolInfo_.hwnd = owner;
    toolInfo_.uId = reinterpret_cast<UINT_PTR>(owner);
    toolInfo_.rect = rect;
    toolInfo_.hinst = ModuleContext::Instance();
    toolInfo_.lpszText = const_cast<wchar_t*>(text_.Text());
    if (!window_ || !::IsWindow(window_.get())) {
        // One destroyed with its owner is only forgotten.
        (void)window_.release();
        window_.reset(::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                        ModuleContext::Instance(), nullptr));
        if (!window_)
            return false;
        ::SendMessageW(window_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&toolInfo_));
    }
    ::SendMessageW(window_.get(), TTM_SETMAXTIPWIDTH, 0, maxWidth);
    ::SendMessageW(window_.get(), TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&toolInfo_));
    ::SendMessageW(window_.get(), TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&toolInfo_));
    return true;
}

void HostTooltip::Hide()
{
    if (window_ && ::IsWindow(window_.get()))
        ::SendMessageW(window_.get(), TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&toolInfo_));
}

void HostTooltip::Destroy()
{
    window_.reset();
    toolInfo_ = TOOLINFOW{};
}

} // namespace DIDizozodor
