#pragma once

// The contract between the retained view tree and everything that drives it: the host, the
// layout builder, the window code and the views themselves. Every view offers these
// operations; the host is written against them before any concrete view exists, so each is
// abstract here and no view can inherit a default that quietly does the wrong thing.
// Declaration order is part of the contract: keep new operations at the end.

#include <windows.h>

#include <cstdint>

#include "framework/core/portable/Delegate.h"
#include "framework/core/portable/UIString.h"
#include "framework/views/ViewFlags.h"

namespace DIDizozodor {

class ViewHost;
struct ViewEvent;

// Fractions of the parent's width (left, right) and height (top, bottom) added to a floating
// view's preset placement.
struct FloatFractions {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

class BaseView {
public:
    BaseView() = default;
    BaseView(const BaseView&) = delete;
    BaseView& operator=(const BaseView&) = delete;
    // Deleting through a BaseView pointer destroys the whole view.
    virtual ~BaseView() = default;

    // The key of the host's name map.
    virtual UIString GetViewName() const = 0;
    virtual void SetViewName(const wchar_t* name) = 0;
    // One of ViewTypeName.
    virtual const wchar_t* GetTypeName() const = 0;
    // The object implementing the named interface (ViewInterfaceName), or none. Classes test
    // their own names and then ask their base class.
    virtual void* QueryViewInterface(const wchar_t* name) = 0;
    // ViewFlag... bits.
    virtual uint32_t GetViewFlags() const = 0;
    // A native child window the view owns, if any.
    virtual HWND GetNativeHandle() const = 0;
    // Click, Return or access key; false when the view cannot be activated.
    virtual bool ActivateView() = 0;
    virtual ViewHost* GetHost() const = 0;
    // Attaches the view (and a container's subtree) to a host and a parent; initNow runs
    // InitView.
    virtual void AttachHost(ViewHost* host, BaseView* parent, bool initNow) = 0;
    virtual BaseView* GetParentView() const = 0;
    virtual UIString GetViewText() const = 0;
    virtual void SetViewText(const wchar_t* text) = 0;

    // Window client coordinates.
    virtual RECT& GetBounds() = 0;
    virtual RECT GetBoundsInParent() const = 0;
    // Includes a scrolled-out part.
    virtual RECT GetContentBounds() const = 0;
    // Containers lay out their children here.
    virtual void SetBounds(RECT bounds, bool needInvalidate) = 0;
    virtual void MoveBy(SIZE offset, bool needInvalidate) = 0;
    virtual int32_t GetBoundsWidth() const = 0;
    virtual int32_t GetBoundsHeight() const = 0;
    virtual int32_t GetBoundsLeft() const = 0;
    virtual int32_t GetBoundsTop() const = 0;
    // Outer spacing the parent layout leaves around the view.
    virtual RECT GetPaddingRect() const = 0;
    virtual void SetPaddingRect(RECT padding) = 0;
    virtual SIZE GetPresetOrigin() const = 0;
    virtual void SetPresetOrigin(SIZE origin) = 0;
    virtual FloatFractions GetFloatFractions() const = 0;
    virtual void SetFloatFractions(FloatFractions fractions) = 0;
    // 0 lets the layout decide.
    virtual int32_t GetPresetWidth() const = 0;
    virtual void SetPresetWidth(int32_t width) = 0;
    virtual int32_t GetPresetHeight() const = 0;
    virtual void SetPresetHeight(int32_t height) = 0;
    virtual int32_t GetMinimumWidth() const = 0;
    virtual void SetMinimumWidth(int32_t width) = 0;
    virtual int32_t GetMaximumWidth() const = 0;
    virtual void SetMaximumWidth(int32_t width) = 0;
    virtual int32_t GetMinimumHeight() const = 0;
    virtual void SetMinimumHeight(int32_t height) = 0;
    virtual int32_t GetMaximumHeight() const = 0;
    virtual void SetMaximumHeight(int32_t height) = 0;

    virtual UIString GetTooltipText() const = 0;
    virtual void SetTooltipText(const wchar_t* text) = 0;
    // Pixels; the setter comes first.
    virtual void SetTooltipMaxWidth(int32_t width) = 0;
    virtual int32_t GetTooltipMaxWidth() const = 0;
    // One UTF-16 unit.
    virtual uint16_t GetAccessKey() const = 0;
    virtual void SetAccessKey(uint16_t key) = 0;
    // Whether a context-menu request raises the "menu" notification.
    virtual bool WantsContextMenu() const = 0;
    virtual void SetWantsContextMenu(bool wanted) = 0;
    virtual UIString GetUserString() const = 0;
    virtual void SetUserString(const wchar_t* text) = 0;
    virtual int64_t GetTagValue() const = 0;
    virtual void SetTagValue(int64_t tag) = 0;

    // The view's own visibility and that of its ancestors.
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    // Set by the parent container when its own visibility changes.
    virtual void SetShownByParent(bool shown) = 0;
    virtual bool IsEnabledState() const = 0;
    virtual void SetEnabledState(bool enabled) = 0;
    // Whether hit tests may answer this view.
    virtual bool AcceptsMouse() const = 0;
    virtual void SetAcceptsMouse(bool accepts) = 0;
    virtual bool AcceptsKeyboard() const = 0;
    virtual void SetAcceptsKeyboard(bool accepts) = 0;
    virtual bool HasFocus() const = 0;
    // Asks the host to give the focus to the view.
    virtual void TakeFocus() = 0;
    // Placed by its preset values instead of by the parent's layout.
    virtual bool IsFloating() const = 0;
    virtual void SetFloating(bool floating) = 0;

    // Tree search in the order the Find... flags select; the first view the predicate
    // answers, or none.
    virtual BaseView* LocateView(ViewPredicate predicate, void* data, uint32_t findFlags) = 0;
    // Runs once the tree is attached: OnInitView, then initHandlers.
    virtual void InitView() = 0;
    virtual void OnInitView() = 0;
    // Entry point for input: eventHandlers, then HandleEvent unless one of them answered false.
    virtual void DispatchEvent(ViewEvent& event) = 0;
    virtual void HandleEvent(ViewEvent& event) = 0;
    // One attribute of a layout element.
    virtual void ApplyAttribute(const wchar_t* name, const wchar_t* value) = 0;
    // 0 in a component lets the layout decide (a stretch child).
    virtual SIZE MeasureSize(SIZE available) = 0;

    // Paints where the view meets `paint`; nothing from the stop view on.
    virtual void PaintView(HDC dc, const RECT& paint, BaseView* stop) = 0;
    // The five layers below, then a container's children.
    virtual void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) = 0;
    virtual void FillBackgroundColor(HDC dc) = 0;
    virtual void DrawBackgroundImage(HDC dc) = 0;
    virtual void DrawStateImages(HDC dc) = 0;
    virtual void DrawTextContent(HDC dc) = 0;
    virtual void DrawBorder(HDC dc) = 0;
    // For views the host has registered for painting after the whole tree.
    virtual void AfterPaint(HDC dc, const RECT& paint) = 0;

    // Hooks for other objects. Each list invokes its delegates in order and stops at the
    // first false answer.
    DelegateList initHandlers;      // InitView, after OnInitView; with the view
    DelegateList destroyHandlers;   // the start of the view's destruction; with the view
    DelegateList sizeHandlers;      // SetBounds while attached; with the view
    DelegateList eventHandlers;     // DispatchEvent, before HandleEvent; with the ViewEvent; false swallows it
    DelegateList notifyHandlers;    // the host, for each notification this view raises; with the Notification
    DelegateList paintHandlers;     // PaintView, before painting; with the view; false skips the painting
    DelegateList postPaintHandlers; // AfterPaint; with the view

    // Operations every view shares as they are.
    // Repaints the view's rectangle within every ancestor's; nothing while not shown.
    void InvalidateView();
    // Asks for a layout at the next paint; nothing while not shown.
    void RequestLayout();
    // The parent lays the view out again (the view itself when it has no parent).
    void RequestParentLayout();
    bool IsLayoutPending() const { return layoutPending_; }
    // The view's own virtual window name, else its nearest ancestor's; empty when none.
    UIString GetVirtualWindowName() const;
    // Once a view of a host has one, the host names the virtual window in every notification.
    void SetVirtualWindowName(const wchar_t* name);

protected:
    // SetBounds calls it once the view is placed.
    void FinishLayout() { layoutPending_ = false; }

private:
    bool layoutPending_ = true;
    UIString virtualWindowName_;
};

} // namespace DIDizozodor
