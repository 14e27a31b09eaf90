#pragma once

// A window derived from the window base as an application's is, whose skin a test chooses,
// with the probe views of its layouts ("ProbeLabel", "ProbeText", "ProbeOption" and
// "ProbeButton", which raises "click" when released over itself), a record of where it was
// whenever it was visible, and the codes of the WM_CLOSE messages it received. Also the
// paths of the window skin's fixtures.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/views/ViewNames.h"
#include "framework/views/WindowBase.h"
#include "framework/views/portable/LayoutNames.h"
#include "support/resources/FixtureFiles.h"
#include "support/views/ProbeView.h"

namespace HostTest {

using namespace DIDizozodor;

// Resources of the window tests (WindowBaseTestResources.rc.in).
constexpr WORD kWindowSkinArchiveId = 133;
constexpr wchar_t kWindowSkinArchiveName[] = L"WindowSkin";
constexpr WORD kEmptyArchiveId = 141;
constexpr WORD kMissingArchiveId = 134;
constexpr wchar_t kLayoutResourceId[] = L"160";
constexpr wchar_t kMissingLayoutResourceId[] = L"161";

constexpr wchar_t kWindowLayout[] = L"layout_window.xml";
// The panel's own style: the window base takes the caption off again.
constexpr DWORD kPanelStyle = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;

// The loose files of the window skin, and the folder of the archive the build packs from them.
inline std::wstring WindowSkinFolder()
{
    return RenderTest::Widen(RenderTest::ReachablePath(RenderTest::FixturePath("window")));
}

inline std::wstring WindowSkinArchiveFolder()
{
    std::string path = RenderTest::ReachablePath(KORVEL_WINDOW_SKIN_ZIP);
    return RenderTest::Widen(path.substr(0, path.find_last_of('/') + 1));
}

inline std::wstring WindowSkinArchiveFile()
{
    const std::string path = KORVEL_WINDOW_SKIN_ZIP;
    return RenderTest::Widen(path.substr(path.find_last_of('/') + 1));
}

class SkinnedTestWindow : public WindowBase {
public:
    SkinKind kind = SkinKind::Folder;
    // A file name, a decimal resource id, or layout text beginning with '<'.
    std::wstring layout = kWindowLayout;
    std::wstring zipFile;
    const wchar_t* resourceName = nullptr;
    const wchar_t* className = L"KorvelSkinnedTestWindow";

    int readyCalls = 0;
    std::vector<RECT> visiblePlaces;
    std::vector<WPARAM> closeCodes;

    const wchar_t* ClassName() const override { return className; }
    UIString SkinFolderName() const override { return UIString(); }
    UIString SkinFileName() const override { return UIString(layout.c_str()); }
    SkinKind SkinSourceKind() const override { return kind; }
    UIString SkinZipFileName() const override { return UIString(zipFile.c_str()); }
    const wchar_t* SkinResourceName() const override { return resourceName; }
    void OnWindowReady() override { ++readyCalls; }

    // Watches, as an application window would, and hands every message to the base once.
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CLOSE)
            closeCodes.push_back(wParam);
        if (message == WM_WINDOWPOSCHANGED && ::IsWindowVisible(hwnd_)) {
            RECT place = {};
            ::GetWindowRect(hwnd_, &place);
            visiblePlaces.push_back(place);
        }
        return WindowBase::HandleWindowMessage(message, wParam, lParam);
    }

    std::unique_ptr<BaseView> CreateCustomView(const wchar_t* tag) override
    {
        if (SameLayoutName(tag, L"ProbeLabel"))
            return Typed(ViewTypeName::kLabelView);
        if (SameLayoutName(tag, L"ProbeText"))
            return Typed(ViewTypeName::kTextView);
        if (SameLayoutName(tag, L"ProbeOption"))
            return Typed(ViewTypeName::kOptionView);
        if (SameLayoutName(tag, L"ProbeButton")) {
            std::unique_ptr<ProbeView> button = Typed(ViewTypeName::kButtonView);
            button->onEvent = [](ProbeView& self, ViewEvent& event) {
                if (event.Kind == ViewEventKind::PrimaryReleased && ::PtInRect(&self.GetBounds(), event.Point))
                    self.GetHost()->RaiseNotification(&self, L"click");
            };
            return button;
        }
        return nullptr;
    }

    // As the panel is made: no size or place of its own.
    HWND CreatePanel(DWORD style = kPanelStyle)
    {
        return CreateNative(nullptr, L"", style, WS_EX_WINDOWEDGE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT);
    }

    HWND CreateAt(int x, int y, int cx, int cy, DWORD style = kPanelStyle)
    {
        return CreateNative(nullptr, L"", style, WS_EX_WINDOWEDGE, x, y, cx, cy);
    }

    BaseView* View(const wchar_t* name) { return host_.FindViewByName(name); }

    // The view's centre in screen coordinates.
    POINT ScreenCentreOf(const wchar_t* name)
    {
        const RECT bounds = View(name)->GetBounds();
        POINT centre = {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
        ::ClientToScreen(hwnd_, &centre);
        return centre;
    }

    void Click(const wchar_t* name) { host_.RaiseNotification(View(name), L"click"); }

private:
    static std::unique_ptr<ProbeView> Typed(const wchar_t* typeName)
    {
        auto view = std::make_unique<ProbeView>();
        view->typeName = typeName;
        return view;
    }
};

inline RECT WindowRect(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    return rect;
}

inline bool SameRect(const RECT& a, const RECT& b)
{
    return ::EqualRect(&a, &b) != FALSE;
}

inline RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

} // namespace HostTest

inline std::ostream& operator<<(std::ostream& out, const RECT& rect)
{
    return out << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
}
