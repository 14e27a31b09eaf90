#include "app/audio/CustomSetting.h"

#include <gtest/gtest.h>

#include <memory>

#include "ReportLog.h"
#include "TestRegistryKey.h"

namespace {

class RecordingListener : public ICustomSettingChangedListener {
public:
    void OnCustomSettingChanged(int postureId) override { log.Add(postureId); }
    ReportLog<int> log;
};

// A key of the test's own and a posture watcher on it whose reports are logged; the watcher
// goes first, before the listener and the key.
class CustomSettingTest : public ::testing::Test {
protected:
    CustomSetting& StartWatching(DWORD pollInterval = RegistryKeyWatcher::kDefaultPollInterval)
    {
        posture_ = std::make_unique<CustomSetting>(key.Location(), pollInterval);
        posture_->SetListener(&listener);
        posture_->Start();
        return *posture_;
    }
    void StopWatching() { posture_.reset(); }

    // Writes `marker` and answers the index of its first report, npos when none came.
    size_t WriteMarker(int marker)
    {
        key.SetDword(L"Mode", marker);
        const auto isMarker = [=](int id) { return id == marker; };
        if (!listener.log.WaitForMatch(0, isMarker))
            return ReportLog<int>::npos;
        return listener.log.FirstMatch(0, isMarker);
    }

    TestRegistryKey key;
    RecordingListener listener;

private:
    std::unique_ptr<CustomSetting> posture_;
};

} // namespace

TEST(CustomSetting, PostureIdsAndKey)
{
    struct Case { int id; Posture posture; };
    const Case kCases[] = {
        {1, Posture::Laptop}, {2, Posture::Tablet}, {3, Posture::Stand}, {4, Posture::Tent},
        {0, Posture::Unknown}, {5, Posture::Unknown}, {-1, Posture::Unknown},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.posture, PostureFromId(c.id));
    }
    EXPECT_EQ(HKEY_LOCAL_MACHINE, PostureLocation().root);
    EXPECT_STREQ(L"SOFTWARE\\Quenby\\FoldaMode", PostureLocation().subKey);
}

TEST_F(CustomSettingTest, StartReportsTheStoredPosture)
{
    struct Case { const char* what; void (*store)(const TestRegistryKey&); int reported; };
    const Case kCases[] = {
        {"stand", [](const TestRegistryKey& k) { k.SetDword(L"Mode", 3); }, 3},
        {"tent", [](const TestRegistryKey& k) { k.SetDword(L"Mode", 4); }, 4},
        {"out of range", [](const TestRegistryKey& k) { k.SetDword(L"Mode", 5); }, 5},
        {"no value", [](const TestRegistryKey& k) { k.Create(); }, 0},
        {"four bytes of binary", [](const TestRegistryKey& k) { const int32_t id = 2; k.SetBinary(L"Mode", &id, 4); }, 2},
        {"two bytes of binary", [](const TestRegistryKey& k) { const int16_t id = 2; k.SetBinary(L"Mode", &id, 2); }, 0},
        {"text", [](const TestRegistryKey& k) { k.SetString(L"Mode", L"3"); }, 0},
        {"quad word", [](const TestRegistryKey& k) { k.SetQword(L"Mode", 3); }, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        StopWatching();
        key.Delete();
        c.store(key);
        const size_t before = listener.log.Count();
        CustomSetting& posture = StartWatching();
        ASSERT_GT(listener.log.Count(), before);
        EXPECT_EQ(c.reported, listener.log.Reports()[before]);
        EXPECT_EQ(c.reported, posture.postureId());
    }
}

// Exactly one report per change: a marker written once the change is reported is the very next
// report, where a report that came late would come before it. (Waiting for the marker replaces
// waiting for a quiet while.)
TEST_F(CustomSettingTest, AChangeWhileWatchedGivesExactlyOneReport)
{
    key.SetDword(L"Mode", 1);
    StartWatching();
    ASSERT_EQ(1u, listener.log.Count());
    // Start reported once: the first marker is the second report.
    EXPECT_EQ(1u, WriteMarker(2));

    ASSERT_TRUE(AddDwordFromOtherProcess(key.Path(), L"Mode", 4));
    ASSERT_TRUE(listener.log.WaitForMatch(1, [](int id) { return id == 4; }));
    const size_t reported = listener.log.FirstMatch(1, [](int id) { return id == 4; });
    EXPECT_EQ(reported + 1, WriteMarker(3));
}

// On a PC without the key the watcher polls and reports each time; once the maker's software
// creates the key it is watched like any other.
TEST_F(CustomSettingTest, PollsWhileTheKeyIsAbsent)
{
    StartWatching(50);
    ASSERT_TRUE(listener.log.WaitForCount(4));
    for (int reported : listener.log.Reports())
        EXPECT_EQ(0, reported);
    EXPECT_FALSE(key.Exists());

    const size_t before = listener.log.Count();
    key.SetDword(L"Mode", 2);
    ASSERT_TRUE(listener.log.WaitForMatch(before, [](int id) { return id == 2; }));

    // Watched from then on: a change from elsewhere is reported too. (That the watcher is back
    // on notifications rather than polling is RegistryKeyWatcher's own test.)
    ASSERT_TRUE(AddDwordFromOtherProcess(key.Path(), L"Mode", 3));
    ASSERT_TRUE(listener.log.WaitForMatch(before, [](int id) { return id == 3; }));
}

TEST_F(CustomSettingTest, DestroyingDuringAPollingPauseEndsAtOnce)
{
    StartWatching(60000);
    // Start's report, then the thread's first polling pass reports just before its pause.
    ASSERT_TRUE(listener.log.WaitForCount(2));
    const ULONGLONG before = ::GetTickCount64();
    StopWatching();
    EXPECT_LT(::GetTickCount64() - before, 30000u);
}
