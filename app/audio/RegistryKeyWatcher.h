#pragma once

// Watches one registry key on a thread of its own and has its owner re-read the key after every
// change. The change notification is always re-armed before the key is read, so a write that
// lands during a read wakes the thread again instead of going unseen. While the key cannot be
// opened (or the notification cannot be armed) the thread polls instead, and goes back to
// waiting for notifications as soon as the key is there.

#include <windows.h>

#include <mutex>

#include "app/audio/CRegistryHelper.h"
#include "framework/core/OwnedHandle.h"
#include "framework/core/StoppableThread.h"

enum class WatchPass {
    Armed,    // the notification was just armed; nothing is known to have changed
    Changed,  // the notification fired
    Polled,   // the key is not watchable; read on a timer
};

class IRegistryKeyReader {
public:
    // Reads the key and keeps what it read; answers whether the owner's listener should hear of
    // it. Runs on the watcher thread with the watcher's write lock held, if it has one.
    virtual bool ReadWatchedKey(WatchPass pass) = 0;
    // Tells the listener; runs on the watcher thread outside the write lock.
    virtual void ReportWatchedKey() = 0;

protected:
    ~IRegistryKeyReader() = default;
};

class RegistryKeyWatcher {
public:
    static constexpr DWORD kDefaultPollInterval = 1000;

    // `writeLock`, if given, is held by the owner across each batch of its own writes to the
    // key; the watcher holds it while arming and reading, so one batch is one report and a read
    // never sees half a batch.
    RegistryKeyWatcher(const RegistryLocation& where, IRegistryKeyReader& reader,
                       std::mutex* writeLock, DWORD pollInterval = kDefaultPollInterval);
    ~RegistryKeyWatcher();
    RegistryKeyWatcher(const RegistryKeyWatcher&) = delete;
    RegistryKeyWatcher& operator=(const RegistryKeyWatcher&) = delete;

    // Starts the thread unless it runs. Answers whether it runs.
    bool Start();
    // Ends the thread, at once whether it waits for a change or pauses between polls, and
    // joins it. The reader is not called after this returns.
    void Stop();
    bool IsRunning() const { return thread_.IsStarted(); }

private:
    enum class Wake {
        Changed,     // the notification fired
        KeyDeleted,  // the watched key went away without one
        Stopping,
    };

    void Run();
    // Waits for a change or for the stop, looking every poll interval whether the key was
    // deleted under the watch.
    Wake WaitWhileKeyExists(const CRegistryHelper& key) const;

    OwnedRegistryLocation where_;
    IRegistryKeyReader& reader_;
    std::mutex* writeLock_;
    DWORD pollInterval_;
    DIDizozodor::KernelHandle changeEvent_;
    // Last, so that the thread is joined before anything it touches goes.
    DIDizozodor::StoppableThread thread_;
};
