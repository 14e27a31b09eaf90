#pragma once

// The level meter of the panel: a view (tag "Spectrum", made by the main window's builder
// callback) that is the spectrum thread's LevelDisplay and shows the levels in a native child
// window of the host window, kept on the view's rectangle and shown only while the view and
// all its ancestors are. Made, placed and destroyed on the window thread; the spectrum thread
// only publishes levels and calls RequestRepaint, and must be stopped before the view goes.

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "app/spectrum/LevelDisplay.h"
#include "app/views/CSpectrum.h"
#include "app/views/portable/MeterScale.h"
#include "framework/views/BaseView.h"

class SpectrumUI : public DIDizozodor::BaseView, public LevelDisplay {
public:
    // Makes the chart window as a child of `parentWindow`, the host window. When it cannot be
    // made the view draws nothing and placing or showing it does nothing.
    explicit SpectrumUI(HWND parentWindow);
    // The chart window goes with the view.
    ~SpectrumUI() override;

    // The chart window, or none.
    HWND GetNativeHandle() const override;
    void AttachHost(DIDizozodor::ViewHost* host, BaseView* parent, bool initNow) override;
    // Always invalidates, then moves the chart window onto the view's new bounds.
    void SetBounds(RECT bounds, bool needInvalidate) override;
    void SetShown(bool shown) override;
    void SetShownByParent(bool shown) override;

    // From the spectrum thread (one thread at a time): invalidates the part of the chart
    // window whose cells the frame turns on or off since the last one asked for (the whole
    // window when it has no cells), which paints the levels on the window thread; nothing
    // when the frame lights the same cells. Nothing of the view tree is touched.
    void RequestRepaint() override;

private:
    // Shown while the view and every ancestor are, whatever the last call's argument was.
    bool IsShownWithAncestors() const;
    void FollowVisibility();

    CSpectrum chart_;
    // What the last repaint request asked to show; only the requesting thread uses it.
    MeterColumns requested_;
    // For the spectrum thread, which must not read the wrapper's handle while the window
    // thread may change it: set once at construction, never changed afterwards.
    HWND chartWindow_ = nullptr;
    // The chart window's size as last placed (width in the high half, height in the low), for
    // the spectrum thread: asking the window for it from that thread cost a round trip to the
    // system every frame.
    std::atomic<uint64_t> chartSize_{0};
};
