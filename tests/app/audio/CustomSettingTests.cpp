#include "app/audio/CustomSetting.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "ReportLog.h"
#include "TestRegistryKey.h"

namespace {

class RecordingListener : public ICustomSettingChangedListener {
public:
    void OnCustomSettingChanged(int postureId) override { log.Add(postureId); }
    ReportLog<int> log;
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

TEST(CustomSetting, StartReportsTheStoredPosture)
{
    TestRegistryKey key(L"PostureStart");
    struct Case { const char* what; void (*store)(const TestRegistryKey&); int reported; };
    const Case kCases[] = {
        {"stand", [](const TestRegistryKey& k) { k.SetDword(L"Mode", 3); }, 3},
        {"tent", [](const TestRegistryKey& k) { k.SetDword(L"Mode", 4); }, 4},
        {"out of range", [](const TestRegistryKey& k) { k.SetDword(L"Mode", 5); }, 5},
        {"no value", [](const TestRegistryKey& k) { k.Create(); }, 0},
        {"text", [](const TestRegistryKey& k) { k.SetString(L"Mode", L"3"); }, 0},
        {"quad word", [](const TestRegistryKey& k) { k.SetQword(L"Mode", 3); }, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        key.Delete();
        c.store(key);
        RecordingListener listener;
        CustomSetting posture(key.Location());
        posture.SetListener(&listener);
        posture.Start();
        ASSERT_GE(listener.log.Count(), 1u);
        EXPECT_EQ(c.reported, listener.log.Reports()[0]);
        EXPECT_EQ(c.reported, posture.postureId());
        posture.SetListener(nullptr);
    }
}

TEST(CustomSetting, AChangeWhileWatchedGivesExactlyOneReport)
{
    TestRegistryKey key(L"PostureChange");
    key.SetDword(L"Mode", 1);
    RecordingListener listener;
    CustomSetting posture(key.Location());
    posture.SetListener(&listener);
    posture.Start();
    ASSERT_EQ(1u, listener.log.CountAfterQuietPeriod());

    ASSERT_TRUE(AddDwordFromOtherProcess(key.Path(), L"Mode", 4));
    ASSERT_TRUE(listener.log.WaitForCount(2));
    EXPECT_EQ(2u, listener.log.CountAfterQuietPeriod());
    EXPECT_EQ(4, listener.log.Reports().back());
    posture.SetListener(nullptr);
}

// On a PC without the key the watcher polls and reports each time; once the maker's software
// creates the key it is watched like any other.
TEST(CustomSetting, PollsWhileTheKeyIsAbsent)
{
    TestRegistryKey key(L"PostureAbsent");
    RecordingListener listener;
    CustomSetting posture(key.Location(), 50);
    posture.SetListener(&listener);
    posture.Start();
    ASSERT_TRUE(listener.log.WaitForCount(4));
    for (int reported : listener.log.Reports())
        EXPECT_EQ(0, reported);
    EXPECT_FALSE(key.Exists());

    const size_t before = listener.log.Count();
    key.SetDword(L"Mode", 2);
    ASSERT_TRUE(listener.log.WaitForMatch(before, [](int id) { return id == 2; }));
    const size_t settled = listener.log.CountAfterQuietPeriod();
    EXPECT_EQ(settled, listener.log.CountAfterQuietPeriod());
    posture.SetListener(nullptr);
}

TEST(CustomSetting, DestroyingDuringAPollingPauseEndsAtOnce)
{
    TestRegistryKey key(L"PostureStop");
    auto posture = std::make_unique<CustomSetting>(key.Location(), 60000);
    posture->Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const ULONGLONG before = ::GetTickCount64();
    posture.reset();
    EXPECT_LT(::GetTickCount64() - before, 30000u);
}
