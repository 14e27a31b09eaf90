#include "framework/views/HostTooltip.h"

#include "framework/core/ModuleContext.h"

namespace DIDizozodor {

namespace {

using InitCommonControlsExFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

// The tooltip is the only common control a host makes, and most windows never show one: the
// library is loaded when the first tooltip is, not with the program, where its start-up
// (window classes, themes) was a good part of the time to the first painted frame.
bool CommonControlsReady()
{
    static const bool ready = [] {
        HMODULE module = ::LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (module == nullptr)
            module = ::LoadLibraryW(L"comctl32.dll");
        if (module == nullptr)
            return false;
        const auto initialize = reinterpret_cast<InitCommonControlsExFunction>(
            reinterpret_cast<void*>(::GetProcAddress(module, "InitCommonControlsEx")));
        INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
        // The library stays loaded for the life of the process: its classes are in use.
        return initialize != nullptr && initialize(&controls) != FALSE;
    }();
    return ready;
}

} // namespace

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
        if (!CommonControlsReady())
            return false;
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
