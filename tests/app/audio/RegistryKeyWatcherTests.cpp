#include "app/audio/RegistryKeyWatcher.h"

#include <gtest/gtest.h>

#include "ReportLog.h"
#include "TestRegistryKey.h"

namespace {

// Logs the pass of every read the watcher asks for, so that a test sees whether it polls or
// is woken by the key's changes.
class PassLog : public IRegistryKeyReader {
public:
    bool ReadWatchedKey(WatchPass pass) override
    {
        passes.Add(pass);
        return false;
    }
    void ReportWatchedKey() override {}

    ReportLog<WatchPass> passes;
};

bool IsPolled(WatchPass pass)
{
    return pass == WatchPass::Polled;
}

} // namespace

// While the key is missing the watcher polls; once the key is there it arms the change
// notification and reads again only when a change wakes it: no polling pass comes between, not
// even while another process takes its time to write.
TEST(RegistryKeyWatcher, PollsWhileTheKeyIsMissingAndIsWokenByChangesOnceItIsThere)
{
    TestRegistryKey key;
    PassLog log;
    RegistryKeyWatcher watcher(key.Location(), log, nullptr, 20);
    ASSERT_TRUE(watcher.Start());
    ASSERT_TRUE(log.passes.WaitForCount(3));
    for (WatchPass pass : log.passes.Reports())
        EXPECT_EQ(WatchPass::Polled, pass);

    const size_t before = log.passes.Count();
    key.Create();
    const auto isArmed = [](WatchPass pass) { return pass == WatchPass::Armed; };
    ASSERT_TRUE(log.passes.WaitForMatch(before, isArmed));
    const size_t armed = log.passes.FirstMatch(before, isArmed);

    // Several polling intervals pass while the other process starts.
    ASSERT_TRUE(AddDwordFromOtherProcess(key.Path(), L"Mode", 3));
    const auto isChanged = [](WatchPass pass) { return pass == WatchPass::Changed; };
    ASSERT_TRUE(log.passes.WaitForMatch(armed, isChanged));
    EXPECT_EQ(ReportLog<WatchPass>::npos, log.passes.FirstMatch(armed, IsPolled)) << "polled while watching";

    watcher.Stop();
    EXPECT_FALSE(watcher.IsRunning());
}

// Wine does not signal the watch of a deleted key: the watcher finds the deletion at its next
// look and polls again until the key is back.
TEST(RegistryKeyWatcher, PollsAgainOnceTheWatchedKeyIsDeleted)
{
    TestRegistryKey key;
    key.Create();
    PassLog log;
    RegistryKeyWatcher watcher(key.Location(), log, nullptr, 20);
    ASSERT_TRUE(watcher.Start());
    ASSERT_TRUE(log.passes.WaitForCount(1));
    EXPECT_EQ(WatchPass::Armed, log.passes.Reports()[0]);

    key.Delete();
    ASSERT_TRUE(log.passes.WaitForMatch(1, IsPolled));
    const size_t before = log.passes.Count();
    key.Create();
    ASSERT_TRUE(log.passes.WaitForMatch(before, [](WatchPass pass) { return pass == WatchPass::Armed; }));
}
