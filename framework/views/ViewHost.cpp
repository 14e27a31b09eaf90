#include "framework/views/ViewHost.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/core/ModuleContext.h"
#include "framework/resources/ImageSource.h"
#include "framework/resources/SkinSource.h"
#include "framework/views/BaseView.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewHostShared.h"

namespace DIDizozodor {

ViewHostShared& HostShared()
{
    static ViewHostShared shared;
    return shared;
}

UIString DecimalKey(int id)
{
    wchar_t text[16];
    ::wsprintfW(text, L"%d", id);
    return UIString(text);
}

namespace {

// The process default font is the stock GUI font, made when the first host is.
void SetUpProcessDefaultFont(FontEntry& font)
{
    LOGFONTW stock = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
    stock.lfCharSet = DEFAULT_CHARSET;
    font.font.reset(::CreateFontIndirectW(&stock));
    font.faceName = stock.lfFaceName;
    font.size = -stock.lfHeight;
    font.bold = stock.lfWeight >= FW_BOLD;
    font.underline = stock.lfUnderline == 1;
    font.italic = stock.lfItalic == 1;
    font.metrics = TEXTMETRICW{};
}

} // namespace

ViewHost::ViewHost()
{
    ViewHostShared& shared = HostShared();
    if (shared.fonts.Default().faceName.IsBlank())
        SetUpProcessDefaultFont(shared.fonts.Default());
    colors_ = shared.colors;
    if (!shared.loopFilterSet) {
        shared.loopFilterSet = true;
        // Modal loops hand every message to the hosts' loop filters first.
        ModuleContext::SetLoopFilter(&ViewHost::FilterLoopMessage);
    }
}

ViewHost::~ViewHost()
{
    // Deferred subtrees and queued notifications go first, and the queue is emptied, so that
    // views dying below find nothing stale to clear their source pointers in.
    deferredDeletes_.DeleteAll();
    asyncQueue_.Clear();

    viewsByName_.Rebuild(0);
    // Out of the member before it dies, so that nothing its views run finds it there.
    std::unique_ptr<BaseView> root = std::move(root_);
    root.reset();
    // A dying view may still have queued something.
    asyncQueue_.Clear();

    // Views are gone, so nothing borrows the image records any more; the tables' own
    // destructors free the rest.
    timers_.DropAll(hwnd_);
    if (perPixelLayered_ && ::IsWindow(hwnd_))
        ::KillTimer(hwnd_, kLayeredRefreshTimer);
    tooltip_.Destroy();
    windowDC_.reset();

    std::vector<ViewHost*>& hosts = HostShared().hostList;
    hosts.erase(std::remove(hosts.begin(), hosts.end(), this), hosts.end());
}

int ViewHost::HostCount()
{
    return static_cast<int>(HostShared().hostList.size());
}

HINSTANCE ViewHost::ModuleInstance()
{
    return ModuleContext::Instance();
}

void ViewHost::SetModuleInstance(HINSTANCE instance)
{
    ModuleContext::SetInstance(instance);
}

HINSTANCE ViewHost::ResourceModule()
{
    return ModuleContext::ResourceModule();
}

UIString ViewHost::ModuleFolder()
{
    return ModuleContext::ModuleFolder();
}

const wchar_t* ViewHost::SkinFolder()
{
    return ModuleContext::SkinFolder();
}

void ViewHost::SetSkinFolder(const wchar_t* path)
{
    ModuleContext::SetSkinFolder(path);
}

const wchar_t* ViewHost::SkinZipName()
{
    return ModuleContext::SkinZipName();
}

bool ViewHost::IsSkinZipCached()
{
    return ModuleContext::IsSkinZipCached();
}

ZipArchive* ViewHost::SkinZipHandle()
{
    return KeptSkinArchive();
}

void ViewHost::SetSkinZip(const wchar_t* name, bool cached)
{
    ModuleContext::SetSkinZip(name, cached);
    // A kept archive is opened now, from the skin folder in force now.
    (void)KeptSkinArchive();
}

void ViewHost::SetSkinZipData(const void* bytes, size_t length)
{
    ModuleContext::SetSkinZipData(bytes, length);
    (void)KeptSkinArchive();
}

const void* ViewHost::SkinZipData(size_t* length)
{
    return ModuleContext::SkinZipData(length);
}

bool ViewHost::GlobalHSLShift(short* hue, short* saturation, short* luminance)
{
    const ViewHostShared& shared = HostShared();
    if (hue != nullptr)
        *hue = shared.hslHue;
    if (saturation != nullptr)
        *saturation = shared.hslSaturation;
    if (luminance != nullptr)
        *luminance = shared.hslLuminance;
    return shared.hslShiftOn;
}

void ViewHost::SetImageDecoder(ImageDecoder decoder)
{
    HostShared().imageDecoder = decoder;
}

void InstallImageDecoder()
{
    ViewHost::SetImageDecoder(&DecodeImage);
}

bool ViewHost::FilterLoopMessage(MSG* message)
{
    if (message == nullptr || message->hwnd == nullptr)
        return false;
    const bool child = (::GetWindowLongPtrW(message->hwnd, GWL_STYLE) & WS_CHILD) != 0;
    if (!child) {
        for (ViewHost* host : HostShared().hostList) {
            if (host->hwnd_ == message->hwnd)
                return host->PreRouteKeyMessage(message->message, message->wParam, message->lParam);
        }
        return false;
    }
    // Every host whose window contains the child sees the message (a Tab in a native edit
    // field moves the view focus), and the child still gets it afterwards. A filter may
    // destroy hosts or make new ones, so the walk goes over the hosts there were when the
    // message came, each once, and skips those gone since.
    const std::vector<ViewHost*> hosts = HostShared().hostList;
    for (auto it = hosts.rbegin(); it != hosts.rend(); ++it) {
        ViewHost* host = *it;
        const std::vector<ViewHost*>& live = HostShared().hostList;
        if (std::find(live.begin(), live.end(), host) == live.end() || host->hwnd_ == nullptr)
            continue;
        for (HWND window = message->hwnd; window != nullptr; window = ::GetParent(window)) {
            if (host->hwnd_ == window) {
                host->PreRouteKeyMessage(message->message, message->wParam, message->lParam);
                break;
            }
        }
    }
    return false;
}

} // namespace DIDizozodor
