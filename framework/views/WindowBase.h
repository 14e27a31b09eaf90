#pragma once

// The base of a skinned top-level window: a native window that embeds a view host, loads its
// layout from a skin (a folder, a ZIP file in it, an "xml" resource, or a ZIP archive stored
// as a "UIRES" resource), builds the view tree at creation, and replaces the system caption
// and frame with its own: caption dragging and border resizing by hit testing, a rounded
// region, maximising to the monitor's work area, and the system buttons by their names
// ("closebtn", "minbtn", "maxbtn", "restorebtn"). An application window derives from it and
// names its skin, its window class and its reactions to notifications. UI thread only.

#include <windows.h>

#include <cstdint>
#include <memory>

#include "framework/core/CWindowWnd.h"
#include "framework/core/portable/UIString.h"
#include "framework/views/CNotifyPump.h"
#include "framework/views/IMessageFilterUI.h"
#include "framework/views/INotifyUI.h"
#include "framework/views/IXMLLayoutBuilderCallback.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

class BaseView;

// Where a window's skin lives; what WindowBase::SkinSourceKind answers.
enum class SkinKind : int32_t {
    Folder = 1,          // layout and images are files in the skin folder
    ZipFile = 2,         // they are in the ZIP file SkinZipFileName() in the skin folder, kept open
    XmlResource = 3,     // the layout is the "xml" resource whose decimal id is SkinFileName()
    ResourceArchive = 4, // they are in the ZIP archive stored as "UIRES" resource SkinResourceName()
};

// Shows the failure text of a window whose layout cannot be loaded, as MessageBoxW does.
using FailureMessageBox = int(WINAPI*)(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

class WindowBase : public CWindowWnd,
                   public CNotifyPump,
                   public INotifyUI,
                   public IMessageFilterUI,
                   public IXMLLayoutBuilderCallback {
public:
    WindowBase();
    // A window still open is destroyed first, so that no message reaches a dead object.
    ~WindowBase() override;

    uint32_t ClassStyle() const override;
    // The one message path: the frame messages the base replaces, then the host, then default
    // processing. A derived window overrides this, handles its own messages in one switch and
    // hands every other message (and those it only watches, such as WM_CLOSE) to this once.
    LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnWindowGone(HWND window) override;

    // Called at the end of creation, once the tree is attached and the window placed.
    virtual void OnWindowReady();
    // Closes, minimises, maximises or restores for the views named "closebtn" or
    // "button_close", "minbtn" or "button_minimize", "maxbtn" or "button_maximize",
    // "restorebtn" or "button_restore"; any other click does nothing.
    virtual void OnSystemButtonClick(Notification& notification);

    // The skin folder relative to the module's folder, used while no skin folder is set.
    virtual UIString SkinFolderName() const = 0;
    // The layout file's name, or for an "xml" resource its decimal id.
    virtual UIString SkinFileName() const = 0;
    // Return and Escape as the message loop sees them: Escape asks the window to close (code 1).
    virtual bool OnDefaultKey(WPARAM key);
    virtual SkinKind SkinSourceKind() const;
    virtual UIString SkinZipFileName() const;
    // A resource name, or an id in MAKEINTRESOURCEW form; none by default.
    virtual const wchar_t* SkinResourceName() const;

    // The window's style without the caption.
    virtual uint32_t WindowStyleFilter() const;

    // CNotifyPump: "click" from any view goes to OnSystemButtonClick.
    const NotifyMap* GetNotifyMap() const override;
    // INotifyUI: routes through the notify maps.
    void OnNotification(Notification& notification) override;
    // IMessageFilterUI: Return and Escape go to OnDefaultKey; the key goes on either way.
    LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    // IXMLLayoutBuilderCallback: no tags of its own.
    std::unique_ptr<BaseView> CreateCustomView(const wchar_t* tagName) override;

    ViewHost& Host() { return host_; }

    // What shows the "Load resource failed" box before the process ends with code 1; the
    // system's MessageBoxW unless a test puts its own here to read the text.
    static void SetFailureMessageBox(FailureMessageBox messageBox);

protected:
    ViewHost host_;

private:
    // The messages whose default handling the base replaces. Those that answer void leave the
    // message to the host and default processing as well.
    LRESULT HandleCreate(LPARAM lParam);
    LRESULT HandleNcHitTest(LPARAM lParam);
    LRESULT HandleNcCalcSize(LPARAM lParam);
    // Not handled while iconic: the system draws the icon's caption.
    bool HandleNcActivate(WPARAM wParam, LRESULT& result);
    LRESULT HandleSysCommand(WPARAM wParam, LPARAM lParam);
    void HandleSize();
    void HandleGetMinMaxInfo(LPARAM lParam);

    // Sets the skin location for this window's kind; false when the embedded archive cannot be had.
    bool SelectSkinSource();
    std::unique_ptr<BaseView> BuildTree();
    // The creator gave the window no size, so nothing had placed it: centred now, before the
    // system first shows it, instead of after.
    void PlaceUnplacedWindow(const CREATESTRUCTW* creation);
    [[noreturn]] static void ReportLoadFailureAndExit();
    void SwapMaximizeButtons(bool wasMaximized);
};

} // namespace DIDizozodor
