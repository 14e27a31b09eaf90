#pragma once

// The worker that turns the engine's shared block into meter levels: about ten frames a
// second while the block is attached, one attach attempt every three seconds while it is not.
// It touches no view; it hands each frame to a LevelDisplay and asks that display to repaint.

#include <windows.h>

#include <atomic>

#include "app/spectrum/LevelDisplay.h"
#include "app/spectrum/SharedFrameBlock.h"
#include "framework/core/StoppableThread.h"

class SpectrumThread {
public:
    struct Timing {
        DWORD retryMs = 3000;
        DWORD frameMs = 100;
    };

    // `block` and `display` must outlive the thread; `display` may be none (frames are then
    // computed and dropped). The owner detaches the block only after Stop. Destroying the
    // object stops and joins the thread if it still runs.
    SpectrumThread(SharedFrameBlock& block, LevelDisplay* display);
    SpectrumThread(SharedFrameBlock& block, LevelDisplay* display, const wchar_t* blockName, Timing timing);
    SpectrumThread(const SpectrumThread&) = delete;
    SpectrumThread& operator=(const SpectrumThread&) = delete;

    // Starts the thread. Answers false if it was already started (and not stopped since) or
    // could not start.
    [[nodiscard]] bool Start();
    // Safe from any thread: the worker ends at once, also from inside a pause.
    void RequestStop() { thread_.RequestStop(); }
    // Requests the stop and waits for the worker to end.
    void Stop() { thread_.Stop(); }

    bool IsRunning() const { return thread_.IsRunning(); }
    // Number of attach attempts made so far (the first one included).
    long AttachAttempts() const { return attachAttempts_.load(); }
    // Number of frames computed so far, whether or not a display took them.
    long FramesComputed() const { return framesComputed_.load(); }

private:
    void Run();
    bool TryAttach();

    SharedFrameBlock& block_;
    LevelDisplay* display_;
    const wchar_t* blockName_;
    Timing timing_;
    std::atomic<long> attachAttempts_{0};
    std::atomic<long> framesComputed_{0};
    // Last, so that the worker is joined before anything it touches goes.
    DIDizozodor::StoppableThread thread_;
};
