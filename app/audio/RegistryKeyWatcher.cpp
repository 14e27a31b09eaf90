#include "app/audio/RegistryKeyWatcher.h"

RegistryKeyWatcher::RegistryKeyWatcher(const RegistryLocation& where, IRegistryKeyReader& reader,
                                       std::mutex* writeLock, DWORD pollInterval)
    : subKey_(where.subKey),
      root_(where.root),
      reader_(reader),
      writeLock_(writeLock),
      pollInterval_(pollInterval),
      changeEvent_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      stopEvent_(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
}

RegistryKeyWatcher::~RegistryKeyWatcher()
{
    Stop();
}

bool RegistryKeyWatcher::Start()
{
    if (thread_)
        return true;
    if (!changeEvent_ || !stopEvent_)
        return false;
    stopRequested_ = false;
    ::ResetEvent(stopEvent_.get());
    thread_.reset(::CreateThread(nullptr, 0, &RegistryKeyWatcher::ThreadMain, this, 0, nullptr));
    return static_cast<bool>(thread_);
}

void RegistryKeyWatcher::Stop()
{
    if (!thread_)
        return;
    stopRequested_ = true;
    ::SetEvent(stopEvent_.get());
    ::WaitForSingleObject(thread_.get(), INFINITE);
    thread_.reset();
}

DWORD WINAPI RegistryKeyWatcher::ThreadMain(void* parameter)
{
    if (parameter != nullptr)
        static_cast<RegistryKeyWatcher*>(parameter)->Run();
    return 0;
}

void RegistryKeyWatcher::Run()
{
    const RegistryLocation where = {root_, subKey_.c_str()};
    CRegistryHelper key;
    WatchPass pass = WatchPass::Armed;
    while (!stopRequested_) {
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
            const DWORD woken = WaitWhileKeyExists(key);
            if (woken == WAIT_OBJECT_0) {
                pass = WatchPass::Changed;
            } else if (woken == WAIT_TIMEOUT) {
                key.Close();
                pass = WatchPass::Armed;
            } else {
                break;
            }
        } else {
            // A handle on a key deleted under it can never be armed again: open afresh next time.
            key.Close();
            pass = WatchPass::Armed;
            // A timed wait on the stop event rather than a sleep, so that stopping never waits
            // out the pause.
            if (::WaitForSingleObject(stopEvent_.get(), pollInterval_) != WAIT_TIMEOUT)
                break;
        }
    }
}

DWORD RegistryKeyWatcher::WaitWhileKeyExists(const CRegistryHelper& key) const
{
    const HANDLE events[] = {changeEvent_.get(), stopEvent_.get()};
    for (;;) {
        const DWORD woken = ::WaitForMultipleObjects(2, events, FALSE, pollInterval_);
        if (woken != WAIT_TIMEOUT)
            return woken;
        // Wine does not signal a watch when its key is deleted; without this look the thread
        // would wait on the dead key for good and never see the key created again.
        if (::RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr) == ERROR_KEY_DELETED)
            return WAIT_TIMEOUT;
    }
}
