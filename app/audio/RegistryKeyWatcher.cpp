#include "app/audio/RegistryKeyWatcher.h"

RegistryKeyWatcher::RegistryKeyWatcher(const RegistryLocation& where, IRegistryKeyReader& reader,
                                       std::mutex* writeLock, DWORD pollInterval)
    : where_(where),
      reader_(reader),
      writeLock_(writeLock),
      pollInterval_(pollInterval),
      changeEvent_(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
}

RegistryKeyWatcher::~RegistryKeyWatcher()
{
    Stop();
}

bool RegistryKeyWatcher::Start()
{
    if (thread_.IsStarted())
        return true;
    if (!changeEvent_)
        return false;
    return thread_.Start([this] { Run(); });
}

void RegistryKeyWatcher::Stop()
{
    thread_.Stop();
}

void RegistryKeyWatcher::Run()
{
    const RegistryLocation where = where_.get();
    CRegistryHelper key;
    WatchPass pass = WatchPass::Armed;
    while (!thread_.StopRequested()) {
        if (!key)
            (void)key.Open(where, KEY_NOTIFY | KEY_QUERY_VALUE);

        bool armed = false;
        bool report = false;
        {
            std::unique_lock<std::mutex> guard;
            if (writeLock_ != nullptr)
                guard = std::unique_lock<std::mutex>(*writeLock_);
            // Armed before reading: whatever is written from here on fires the event again.
            if (key) {
                ::ResetEvent(changeEvent_.get());
                armed = ::RegNotifyChangeKeyValue(key.get(), TRUE, REG_NOTIFY_CHANGE_LAST_SET,
                                                  changeEvent_.get(), TRUE) == ERROR_SUCCESS;
            }
            report = reader_.ReadWatchedKey(armed ? pass : WatchPass::Polled);
        }
        if (report)
            reader_.ReportWatchedKey();

        if (armed) {
            const Wake woken = WaitWhileKeyExists(key);
            if (woken == Wake::Stopping)
                break;
            if (woken == Wake::KeyDeleted) {
                key.Close();
                pass = WatchPass::Armed;
            } else {
                pass = WatchPass::Changed;
            }
        } else {
            // A handle on a key deleted under it can never be armed again: open afresh next time.
            key.Close();
            pass = WatchPass::Armed;
            // A timed wait on the stop rather than a sleep, so that stopping never waits out the
            // pause.
            if (thread_.WaitForStop(pollInterval_))
                break;
        }
    }
}

RegistryKeyWatcher::Wake RegistryKeyWatcher::WaitWhileKeyExists(const CRegistryHelper& key) const
{
    const HANDLE events[] = {changeEvent_.get(), thread_.StopEvent()};
    for (;;) {
        const DWORD woken = ::WaitForMultipleObjects(2, events, FALSE, pollInterval_);
        if (woken == WAIT_OBJECT_0)
            return Wake::Changed;
        if (woken != WAIT_TIMEOUT)
            return Wake::Stopping;
        // Wine does not signal a watch when its key is deleted; without this look the thread
        // would wait on the dead key for good and never see the key created again.
        if (::RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr) == ERROR_KEY_DELETED)
            return Wake::KeyDeleted;
    }
}
