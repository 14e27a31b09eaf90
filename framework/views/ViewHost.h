#pragma once

// The per-window manager of a view tree: it knows its window and the window's device
// context, owns the root of the tree, keeps the name map, the focus, hover, pressed and key
// views, and composes its parts: font, image and class-default tables, option groups, view
// timers, the notification queue, deferred deletions and the tooltip. What all hosts share
// (the host list, the shared tables and colors, the language texts) is process-wide; the
// module instance and skin location are the module context's, offered here under the
// host's names too. UI thread only.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/FontEntry.h"
#include "framework/core/OwnedHandle.h"
#include "framework/core/portable/CallbackList.h"
#include "framework/core/portable/OwnedStringMap.h"
#include "framework/core/portable/PtrArray.h"
#include "framework/core/portable/UIString.h"
#include "framework/render/ImageDescriptor.h"
#include "framework/views/CrossThreadRequests.h"
#include "framework/views/DeferredDeletes.h"
#include "framework/views/FontTable.h"
#include "framework/views/HostColors.h"
#include "framework/views/HostSurface.h"
#include "framework/views/HostTooltip.h"
#include "framework/views/ImageTable.h"
#include "framework/views/NotificationQueue.h"
#include "framework/views/OptionGroupTable.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewTimerTable.h"

namespace DIDizozodor {

class BaseView;
class IMessageFilterUI;
class INotifyUI;
class ZipArchive;
struct Notification;

// Posted to the host's own window to run deferred deletions and queued notifications.
constexpr UINT kHostAsyncMessage = WM_APP + 1;
// The timer that refreshes a per-pixel layered window; view timers never use this id.
constexpr UINT kLayeredRefreshTimer = 0x2000;

// Turns an image name (a skin file, or with a resource type a resource id) into a new entry.
// The resource layer installs it; until then no image can be loaded by name.
using ImageDecoder = std::unique_ptr<ImageEntry> (*)(const wchar_t* name, WORD resourceId,
                                                     const wchar_t* resType, uint32_t maskColor);

class ViewHost {
public:
    ViewHost();
    ViewHost(const ViewHost&) = delete;
    ViewHost& operator=(const ViewHost&) = delete;
    // Deletes the tree and the tables and gives the DC back; the window itself is not touched.
    ~ViewHost();

    // Binds the host to its window (again): empties the name map and this host's own tables,
    // option groups, timers and window attributes.
    void AttachWindow(HWND window, const wchar_t* name = nullptr);
    // Installs the root; a previous, different root is deleted on the next async message.
    // False, with no root at all, for none.
    [[nodiscard]] bool AttachRoot(std::unique_ptr<BaseView> root);
    // Attaches a subtree to this host under `parent` (none: the view's own parent) and
    // enters every name of it in the name map; a later view of the same name wins.
    bool AdoptSubtree(BaseView* view, BaseView* parent);
    // Detaches the subtree and deletes it on the next async message, so that a view may
    // hand over itself while running its own event code.
    void ScheduleDelete(std::unique_ptr<BaseView> view);
    // Called by a dying view: every pointer the host holds to it is dropped.
    void ForgetView(BaseView* view);
    BaseView* FindViewByName(const wchar_t* name);
    // The topmost visible view taking the mouse whose bounds contain the point.
    BaseView* FindViewAt(POINT point);
    bool RenameView(BaseView* view, const wchar_t* name);
    // Called by an attached view whose name changed: the map entry it had under `oldName`
    // moves to its new name, unless another view holds that one. A view the map did not list
    // stays unlisted until its tree is adopted.
    void ViewRenamed(BaseView* view, const wchar_t* oldName);

    BaseView* RootView() const { return root_.get(); }
    BaseView* FocusView() const { return focusView_; }
    BaseView* HoverView() const { return hoverView_; }
    BaseView* PressedView() const { return pressedView_; }
    BaseView* KeyView() const { return keyView_; }
    POINT LastMousePos() const { return lastMousePos_; }
    HWND WindowHandle() const { return hwnd_; }
    HDC WindowDC() const { return windowDC_.get(); }

    // Option groups.
    bool JoinOptionGroup(const wchar_t* group, BaseView* view);
    void LeaveOptionGroup(const wchar_t* group, BaseView* view);
    PtrArray* OptionGroupMembers(const wchar_t* group);

    // Fonts.
    // Adds (or replaces) the font stored under `id`; none when the font cannot be made.
    HFONT CreateFontEntry(int id, const wchar_t* face, int size, bool bold, bool underline, bool italic,
                          bool shared = false);
    // Unknown and negative ids give the default font.
    HFONT FontById(int id);
    HFONT FontByStyle(const wchar_t* face, int size, bool bold, bool underline, bool italic);
    FontEntry* FontEntryById(int id);
    FontEntry* FontEntryByHandle(HFONT font);
    FontEntry* DefaultFontEntry();
    void ReplaceDefaultFont(const wchar_t* face, int size, bool bold, bool underline, bool italic,
                            bool shared = false);
    void ClearFonts(bool shared);

    // Images.
    ImageEntry* LoadImageEntry(const wchar_t* name, const wchar_t* resType = nullptr, uint32_t maskColor = 0,
                               bool hslAdjustable = false, bool shared = false);
    // Enters a decoded image under `name`. An entry already stored there keeps its record
    // and takes the new pixels, because image descriptors borrow the record.
    ImageEntry* AddImageEntry(const wchar_t* name, std::unique_ptr<ImageEntry> entry, bool shared = false);
    ImageEntry* ImageByName(const wchar_t* name);
    ImageEntry* ImageByNameOrLoad(const wchar_t* name, const wchar_t* resType = nullptr, uint32_t maskColor = 0,
                                  bool hslAdjustable = false);
    // Empties the table and frees every image's pixels. The records stay, without pixels,
    // until the host (or, for the shared table, the process) ends, because views' image
    // descriptors may still borrow them; loading an image of the same name again fills the
    // same record, so those descriptors show it again.
    void ClearImages(bool shared);

    // Class defaults and window attributes. Class names are matched ignoring the case of
    // A..Z, as the layout builder matches tags.
    void SetClassDefaults(const wchar_t* className, const wchar_t* attributes, bool shared = false);
    const wchar_t* ClassDefaults(const wchar_t* className);
    void ClearClassDefaults(bool shared);
    // The first value stored for a name stays.
    void SetWindowCustomAttribute(const wchar_t* name, const wchar_t* value);
    const wchar_t* WindowCustomAttribute(const wchar_t* name);

    // Colors (0xAARRGGBB).
    // A shared setter also changes the host's value while the host still uses the process one.
    uint32_t HostDisabledColor() const { return colors_.disabled; }
    uint32_t HostTextColor() const { return colors_.text; }
    uint32_t HostLinkColor() const { return colors_.link; }
    uint32_t HostLinkHoverColor() const { return colors_.linkHover; }
    uint32_t HostSelectedBkColor() const { return colors_.selectedBk; }
    void SetHostDisabledColor(uint32_t color, bool shared = false);
    void SetHostTextColor(uint32_t color, bool shared = false);
    void SetHostLinkColor(uint32_t color, bool shared = false);
    void SetHostLinkHoverColor(uint32_t color, bool shared = false);
    void SetHostSelectedBkColor(uint32_t color, bool shared = false);

    // Window settings.
    void SetStartSize(int cx, int cy);
    SIZE StartSize() const { return startSize_; }
    void SetMinTrackSize(int cx, int cy) { minTrackSize_ = SIZE{cx, cy}; }
    SIZE MinTrackSize() const { return minTrackSize_; }
    void SetMaxTrackSize(int cx, int cy) { maxTrackSize_ = SIZE{cx, cy}; }
    SIZE MaxTrackSize() const { return maxTrackSize_; }
    void SetResizeBorders(const RECT& borders) { resizeBorders_ = borders; }
    RECT ResizeBorders() const { return resizeBorders_; }
    void SetCaptionInsets(const RECT& insets) { captionInsets_ = insets; }
    RECT CaptionInsets() const { return captionInsets_; }
    void SetCornerEllipse(int cx, int cy) { cornerEllipse_ = SIZE{cx, cy}; }
    SIZE CornerEllipse() const { return cornerEllipse_; }
    void SetResourcesShared(bool on) { sharedMode_ = on; }
    bool ResourcesShared() const { return sharedMode_; }
    // Fonts this host lacks come from `source` (its table, then its default) before the
    // shared ones: a pop-up of another window draws its rows in the fonts they were measured
    // with there. The source must outlive this host's use of it; none ends the link.
    void SetFontSource(ViewHost* source) { fontSource_ = source != this ? source : nullptr; }
    ViewHost* FontSource() const { return fontSource_; }

    // Child windows and overlays.
    bool RegisterChildWindow(BaseView* view, HWND child);
    bool UnregisterChildWindow(HWND child);
    RECT ChildWindowRect(HWND child) const;
    int ChildWindowCount() const { return static_cast<int>(childWindows_.size()); }
    bool AddOverlayView(BaseView* view);
    bool RemoveOverlayView(BaseView* view);
    int OverlayViewCount() const { return static_cast<int>(overlayViews_.size()); }

    // Message routing.
    // For every message the window does not finish itself; true when the host handled it.
    bool RouteWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The message loop's pre-translate step for this host's window: loop filters first, then
    // Tab moves the view focus, Alt keys reach the focus view and access keys focus and
    // activate their view. True consumes the message.
    bool PreRouteKeyMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void SetLayoutPending() { layoutPending_ = true; }
    bool IsLayoutPending() const { return layoutPending_; }
    void CaptureMouse();
    void ReleaseMouse();
    // Ends the press of `view` without a release event, for a view that handed the press to
    // a native child window (which then takes the button's release itself).
    void DropPress(BaseView* view);
    bool HasMouseCapture() const { return mouseCaptured_; }
    // Hover and leave tracking is armed with the system: by a move inside the client area,
    // until the system's hover or leave ends it.
    bool IsMouseTracked() const { return mouseTracking_; }

    // Painting and invalidation.
    // From any thread: another thread's rectangle is handed to the window's thread.
    void MarkDirty(RECT rect);
    void MarkAllDirty();
    // From any thread: the view invalidates itself on the window's thread.
    void PostViewInvalidation(BaseView* view);
    bool OnWindowThread() const;
    // Paints the tree where it meets `paint` (client coordinates) into `dc`, native child
    // windows composited in per-pixel layered mode, then the overlay views.
    void Paint(HDC dc, const RECT& paint);
    bool InPaintPass() const { return painting_; }
    bool IsPerPixelLayered() const { return perPixelLayered_; }
    // Painted through UpdateLayeredWindow with each pixel's own alpha, refreshed by a timer.
    void SetPerPixelLayered(bool on);
    // The whole window at one alpha (SetLayeredWindowAttributes); ends per-pixel mode.
    void SetWindowAlpha(uint8_t alpha);
    void SetLayeredAlpha(uint8_t alpha);
    // An image descriptor whose alpha masks the per-pixel layered window.
    void SetLayeredBackground(const wchar_t* descriptor);
    void SetDebugUpdateFrame(bool on) { debugUpdateFrame_ = on; }

    // Focus.
    void SetFocusView(BaseView* view, bool setNativeFocus = true);
    // Focus to the first tab stop at or after `view`, moved at the next paint.
    void QueueFocus(BaseView* view);
    bool IsFocusPending() const { return focusPending_; }
    // Tab navigation; while a layout is pending a forward move waits for the next paint.
    bool MoveFocus(bool forward);

    // Tooltip.
    // Shows the view's tooltip text (language tokens expanded) over its bounds; creates the
    // window's tooltip control on first use.
    bool ShowTooltipFor(BaseView* view);
    void HideTooltip();
    HWND TooltipWindow() const { return tooltip_.Window(); }

    // Notifications, filters, timers.
    void RaiseNotification(BaseView* source, const wchar_t* kind, uintptr_t wParam = 0, intptr_t lParam = 0,
                           bool async = false);
    // Stamps the notification with the last mouse position, the time and, while virtual
    // windows are in use, the source's virtual window name; then delivers it now or queues it.
    // Without allowRepeat a queued one of the same source and kind takes the new parameters.
    void RaiseNotification(Notification& notification, bool async, bool allowRepeat);
    int QueuedNotificationCount() const { return asyncQueue_.Size(); }
    // Notifications then carry their source's virtual window name; a view switches it on
    // when it is given one.
    void SetUseVirtualWindows(bool on) { useVirtualWindows_ = on; }
    bool UsesVirtualWindows() const { return useVirtualWindows_; }
    bool AddListener(INotifyUI* listener);
    bool RemoveListener(INotifyUI* listener);
    bool AddWindowFilter(IMessageFilterUI* filter);
    bool RemoveWindowFilter(IMessageFilterUI* filter);
    bool AddLoopFilter(IMessageFilterUI* filter);
    bool RemoveLoopFilter(IMessageFilterUI* filter);
    [[nodiscard]] bool StartViewTimer(BaseView* view, int id, UINT elapseMs);
    bool StopViewTimer(BaseView* view, int id);
    void DropViewTimers(BaseView* view);
    void DropAllTimers();

    // Process-wide.
    // The instance used to register window classes and load resources. The application sets
    // it before creating any window; until then it is the executable's own module.
    static HINSTANCE ModuleInstance();
    static void SetModuleInstance(HINSTANCE instance);
    static HINSTANCE ResourceModule();
    // The folder of the module's file, ending in a backslash.
    static UIString ModuleFolder();
    static const wchar_t* SkinFolder();
    static void SetSkinFolder(const wchar_t* path);
    static const wchar_t* SkinZipName();
    static bool IsSkinZipCached();
    static ZipArchive* SkinZipHandle();
    static void SetSkinZip(const wchar_t* name, bool cached);
    // The block is not copied and must outlive every use of the archive.
    static void SetSkinZipData(const void* bytes, size_t length);
    // The block handed to SetSkinZipData, for loads that open it themselves.
    static const void* SkinZipData(size_t* length);
    static bool GlobalHSLShift(short* hue, short* saturation, short* luminance);
    static void SetImageDecoder(ImageDecoder decoder);
    static void SetLanguageString(int id, const wchar_t* text);
    static const wchar_t* LanguageString(int id);
    // Replaces each "%{n}" whose text n is defined by that text, once: inserted texts are
    // not scanned again.
    static void ExpandLanguageTokens(UIString& text);
    // Called by modal message loops for every message before TranslateMessage; true means
    // the message is consumed.
    static bool FilterLoopMessage(MSG* message);
    static int HostCount();

private:
    struct ChildWindow {
        HWND window;
        BaseView* view;
    };

    void SetColor(uint32_t HostColors::*field, uint32_t color, bool shared);
    static BaseView* RegisterNamePredicate(BaseView* view, void* data);
    void DeliverNotification(Notification& notification);
    void RunAsyncWork();
    void DispatchViewTimer(UINT nativeId, LPARAM lParam);
    void OnWindowDestroyed();
    void EmptyPerWindowTables();
    bool UsesSharedTables(bool shared) const { return shared || sharedMode_; }
    FontEntry* Measured(FontEntry* entry);
    void SendFocusEvent(BaseView* view, int kind, BaseView* target);
    // "killfocus" for the focus view, which loses the focus to `next`.
    void TakeFocusFromCurrentView(BaseView* next);
    void PostAsyncMessage();
    // Per-pixel layered mode answers the non-client frame messages itself.
    bool RouteLayeredFrameMessage(UINT message, WPARAM wParam, LRESULT& result);
    void OnPaintMessage();
    void OnPrintClient(HDC dc, LPARAM flags);
    void OnLayeredRefreshTimer();
    // False when the paint stops after the layout (the tree went, or the layered window
    // waits for its next refresh).
    bool LayOutPendingViews(const RECT& client);
    void CompositeChildWindows(HDC dc, const RECT& paint);
    void PaintLayeredBackground(const RECT& client);
    void PresentLayered(const RECT& paint, const RECT& client);
    void FrameUpdateRect(const RECT& paint);
    void RunCrossThreadWork();

    // Input routing: window messages in ViewHostInput.cpp, the mouse in ViewHostMouse.cpp,
    // the keyboard in ViewHostKeys.cpp. A handler answering bool answers whether the host
    // handled the message (or, before translation, consumed it).
    // An event for `receiver` stamped now, at the last mouse position, with the modifiers held now.
    ViewEvent NewEvent(ViewEventKind kind, BaseView* receiver) const;
    // The view of this host under a client point; a view of another host's tree is none.
    BaseView* OwnViewAt(POINT point);
    void OnSize(WPARAM wParam, LPARAM lParam);
    void OnKillFocus(HWND gaining);
    void OnClose();
    bool OnSetCursor(WPARAM wParam, LPARAM lParam);
    void OnGetMinMaxInfo(MINMAXINFO* info) const;
    void OnContextMenu(LPARAM lParam);
    void OnKeyDown(WPARAM wParam, LPARAM lParam);
    void OnKeyUp(WPARAM wParam, LPARAM lParam);
    void OnChar(WPARAM wParam, LPARAM lParam);
    void OnMouseMove(WPARAM wParam, LPARAM lParam);
    // The view of this host a button press lands on; the window takes the focus either way.
    BaseView* ButtonTarget(LPARAM lParam);
    void SendButtonEvent(ViewEventKind kind, BaseView* view, WPARAM wParam, LPARAM lParam);
    // Presses and focuses the view a button lands on; null when none, or when it died taking the focus.
    BaseView* PressAndFocus(LPARAM lParam);
    void OnLeftButtonDown(WPARAM wParam, LPARAM lParam);
    void OnLeftButtonUp(WPARAM wParam, LPARAM lParam);
    void OnLeftButtonDoubleClick(WPARAM wParam, LPARAM lParam);
    void OnRightButtonDown(WPARAM wParam, LPARAM lParam);
    void OnMouseWheel(WPARAM wParam, LPARAM lParam);
    bool OnMouseHover(WPARAM wParam, LPARAM lParam);
    void OnMouseLeave();
    void OnCaptureChanged(HWND gaining);
    void ArmMouseTracking(POINT point);
    bool OnTabKey();
    void OnSysKeyDown(WPARAM wParam);
    bool OnAccessKey(WPARAM wParam);

    HWND hwnd_ = nullptr;
    DWORD windowThread_ = 0;
    WindowDeviceContext windowDC_;
    HostSurface offscreen_;
    HostSurface background_;
    bool painting_ = false;
    bool firstLayoutPending_ = true;
    bool perPixelLayered_ = false;
    bool layeredChanged_ = false;
    bool debugUpdateFrame_ = false;
    uint8_t layeredAlpha_ = 255;
    RECT layeredDirtyRect_ = {};
    ImageDescriptor layeredBackground_;
    CrossThreadRequests crossThread_;
    HostTooltip tooltip_;
    std::unique_ptr<BaseView> root_;
    BaseView* focusView_ = nullptr;
    // Where a queued focus move starts from; it never had the focus, so it gets no events.
    BaseView* focusAnchor_ = nullptr;
    BaseView* hoverView_ = nullptr;
    BaseView* pressedView_ = nullptr;
    BaseView* keyView_ = nullptr;
    POINT lastMousePos_ = {-1, -1};
    // Wheel movement short of a whole notch, kept for the next report.
    int wheelDelta_ = 0;
    SIZE minTrackSize_ = {0, 0};
    SIZE maxTrackSize_ = {0, 0};
    SIZE startSize_ = {0, 0};
    RECT resizeBorders_ = {};
    SIZE cornerEllipse_ = {0, 0};
    RECT captionInsets_ = {};
    bool layoutPending_ = false;
    bool focusPending_ = false;
    bool mouseCaptured_ = false;
    bool asyncPosted_ = false;
    bool sharedMode_ = false;
    bool useVirtualWindows_ = false;
    // Hover and leave tracking is armed with the system.
    bool mouseTracking_ = false;
    // Set while the move that follows a mouse leave runs; that move never arms tracking.
    bool leaveMoveRunning_ = false;
    // Listeners and filters may add and remove themselves or others while they are called.
    CallbackList<INotifyUI> listeners_;
    CallbackList<IMessageFilterUI> loopFilters_;
    CallbackList<IMessageFilterUI> windowFilters_;
    std::vector<BaseView*> overlayViews_;
    std::vector<ChildWindow> childWindows_;
    DeferredDeletes deferredDeletes_;
    NotificationQueue asyncQueue_;
    ViewTimerTable timers_;
    OptionGroupTable optionGroups_;
    StringPtrMap viewsByName_;
    OwnedStringMap<UIString> windowAttributes_;
    HostColors colors_;
    FontTable fonts_;
    ViewHost* fontSource_ = nullptr;
    ImageTable images_;
    OwnedStringMap<UIString> classDefaults_;
};

// Makes the skin's image decoding (DecodeImage) the decoder of every host's image table.
// Called once before the first window loads its skin.
void InstallImageDecoder();

} // namespace DIDizozodor
