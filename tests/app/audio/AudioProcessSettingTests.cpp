#include "app/audio/AudioProcessSetting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "ReportLog.h"
#include "TestRegistryKey.h"
#include "support/app/ChildProcess.h"

namespace {

class RecordingListener : public IAudioProcessSettingChangedListener {
public:
    virtual ~RecordingListener() = default;
    void OnAudioProcessSettingChanged(const AudioProcessSettingRecord& record) override
    {
        log.Add(record);
    }
    ReportLog<AudioProcessSettingRecord> log;
};

// A record whose every field says which save it came from, so a torn one stands out.
AudioProcessSettingRecord UniformRecord(int32_t value)
{
    AudioProcessSettingRecord record;
    for (int index = 0; index < kSettingFieldCount; ++index)
        SettingField(record, index) = IsSwitchField(index) ? (value & 1) : value;
    return record;
}

bool IsUniform(const AudioProcessSettingRecord& record)
{
    const int32_t value = record.mode;
    for (int index = 0; index < kSettingFieldCount; ++index) {
        const int32_t expected = IsSwitchField(index) ? (value & 1) : value;
        if (SettingField(record, index) != expected)
            return false;
    }
    return true;
}

AudioProcessSettingRecord ReadBack(const TestRegistryKey& key, AudioProcessSettingRecord record)
{
    EXPECT_TRUE(ReadSettingsRecord(key.Location(), record));
    return record;
}

// A key of the test's own and a store on it whose reports are logged. The store goes first, so
// its watcher is joined before the listener or the key is.
class AudioProcessSettingTest : public ::testing::Test {
protected:
    AudioProcessSetting& MakeStore(DWORD pollInterval = RegistryKeyWatcher::kDefaultPollInterval)
    {
        store_ = std::make_unique<AudioProcessSetting>(key.Location(), pollInterval);
        return *store_;
    }
    // A store already started and reporting to `listener`.
    AudioProcessSetting& StartStore(DWORD pollInterval = RegistryKeyWatcher::kDefaultPollInterval)
    {
        AudioProcessSetting& store = MakeStore(pollInterval);
        store.SetListener(&listener);
        store.Start();
        return store;
    }
    void DestroyStore() { store_.reset(); }

    // Nothing more was reported after the first `count` reports: a marker saved now is the
    // very next report. Waiting for the marker, where a test once waited for a quiet while,
    // tells "one report" from "one now and one later"; a later one would come before it. The
    // marker goes through the store, whose saves never fall between the watcher's arming and
    // its read, so that it is reported exactly once itself.
    void ExpectTheMarkerIsReportNumber(size_t count)
    {
        const int32_t marker = ++marker_;
        const AudioProcessSettingRecord base = store_->record();
        AudioProcessSettingRecord changed = base;
        changed.surroundAmount = marker;
        AudioProcessSettingRecord now;
        ASSERT_TRUE(store_->SaveChangedSettings(base, changed, now));
        const auto isMarker = [=](const AudioProcessSettingRecord& r) { return r.surroundAmount == marker; };
        ASSERT_TRUE(listener.log.WaitForMatch(count, isMarker)) << "the marker was not reported";
        EXPECT_EQ(count, listener.log.FirstMatch(0, isMarker)) << "reports came before the marker";
    }

    // The record once it satisfies `done`, for waits without a listener; the store signals
    // nothing else a test could wait on.
    bool WaitForRecord(const std::function<bool(const AudioProcessSettingRecord&)>& done)
    {
        const ULONGLONG deadline = ::GetTickCount64() + 10000;
        while (!done(store_->record())) {
            if (::GetTickCount64() >= deadline)
                return false;
            ::Sleep(10);
        }
        return true;
    }

    TestRegistryKey key;
    RecordingListener listener;

private:
    std::unique_ptr<AudioProcessSetting> store_;
    int32_t marker_ = 100000;
};

} // namespace

TEST_F(AudioProcessSettingTest, MissingKeyShowsStartValuesAndIsNeverCreated)
{
    AudioProcessSetting& store = MakeStore(50);
    EXPECT_EQ(AudioProcessSettingRecord(), store.record());
    store.SetListener(&listener);
    store.Start();
    ASSERT_GE(listener.log.Count(), 1u);
    EXPECT_EQ(StartSettingsRecord(), listener.log.Reports()[0]);
    EXPECT_EQ(StartSettingsRecord(), store.record());

    // Without the key the watcher polls, and reports every time.
    EXPECT_TRUE(listener.log.WaitForCount(3));

    // Nowhere to store a change: it is not kept either, and neither call makes the key.
    AudioProcessSettingRecord changed = StartSettingsRecord();
    changed.mode = 2;
    EXPECT_FALSE(store.SaveSettings(changed));
    EXPECT_EQ(StartSettingsRecord(), store.record());
    AudioProcessSettingRecord now;
    EXPECT_FALSE(store.SaveChangedSettings(StartSettingsRecord(), changed, now));
    EXPECT_EQ(StartSettingsRecord(), now);
    EXPECT_EQ(StartSettingsRecord(), store.record());
    DestroyStore();
    EXPECT_FALSE(key.Exists());
}

TEST_F(AudioProcessSettingTest, StartReadsTheKeyAndSaveIsReportedOnce)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    key.SetDword(L"Mode", 9);
    key.SetDword(L"Switch_Volume", 0);

    AudioProcessSetting& store = StartStore();
    AudioProcessSettingRecord expected = StartSettingsRecord();
    expected.mode = 9;
    expected.volumeOn = 0;
    EXPECT_EQ(expected, store.record());
    ASSERT_EQ(1u, listener.log.Count());
    // The watcher's first pass finds nothing new and says nothing.
    ExpectTheMarkerIsReportNumber(1);

    for (int32_t step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        const size_t before = listener.log.Count();
        AudioProcessSettingRecord saved = UniformRecord(step);
        saved.switchOn = 7;
        ASSERT_TRUE(store.SaveSettings(saved));
        AudioProcessSettingRecord stored = saved;
        stored.switchOn = 1;
        EXPECT_EQ(stored, ReadBack(key, AudioProcessSettingRecord()));

        ASSERT_TRUE(listener.log.WaitForCount(before + 1));
        EXPECT_EQ(stored, listener.log.Reports()[before]);
        EXPECT_EQ(stored, store.record());
        ExpectTheMarkerIsReportNumber(before + 1);
    }
}

TEST_F(AudioProcessSettingTest, ChangesFromAnotherProcessAreReported)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    key.SetDword(L"KVS_VALUE", 40);
    key.SetDword(L"Switch_EQ", 1);

    AudioProcessSetting& store = StartStore();
    ASSERT_EQ(40, store.record().surroundAmount);
    ASSERT_EQ(1, store.record().eqOn);

    size_t before = listener.log.Count();
    ASSERT_TRUE(AddDwordFromOtherProcess(key.Path(), L"EQ_VALUE_9", -6));
    ASSERT_TRUE(listener.log.WaitForMatch(
        before, [](const AudioProcessSettingRecord& r) { return r.eqGains[9] == -6; }));

    // A deleted number reads 0; a deleted switch keeps what the store had.
    key.DeleteValue(L"KVS_VALUE");
    key.DeleteValue(L"Switch_EQ");
    before = listener.log.Count();
    ASSERT_TRUE(AddDwordFromOtherProcess(key.Path(), L"Mode", 3));
    ASSERT_TRUE(listener.log.WaitForMatch(
        before, [](const AudioProcessSettingRecord& r) { return r.mode == 3; }));
    const AudioProcessSettingRecord last = listener.log.Reports().back();
    EXPECT_EQ(0, last.surroundAmount);
    EXPECT_EQ(1, last.eqOn);
    EXPECT_EQ(last, store.record());

    // Once cleared, the listener hears nothing more. The watcher reports each read before it
    // reads again, so once the record shows a later write the report of the first is done.
    store.SetListener(nullptr);
    before = listener.log.Count();
    ASSERT_TRUE(AddDwordFromOtherProcess(key.Path(), L"Mode", 1));
    ASSERT_TRUE(WaitForRecord([](const AudioProcessSettingRecord& r) { return r.mode == 1; }));
    key.SetDword(L"Mode", 2);
    ASSERT_TRUE(WaitForRecord([](const AudioProcessSettingRecord& r) { return r.mode == 2; }));
    EXPECT_EQ(before, listener.log.Count());
}

TEST_F(AudioProcessSettingTest, KeyDeletedAndCreatedAgainIsWatchedAgain)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    StartStore(50);

    // Values first, so that the watcher is armed again on the emptied key when the key itself
    // goes: a deletion Wine does not signal. "KVS_VALUE" goes last: the report that shows it
    // gone comes from a read after every deletion, made once the watch was armed again.
    for (int index = 0; index < kSettingFieldCount; ++index) {
        if (index != 14)
            key.DeleteValue(SettingValueName(index));
    }
    key.DeleteValue(L"KVS_VALUE");
    ASSERT_TRUE(listener.log.WaitForMatch(
        0, [](const AudioProcessSettingRecord& r) { return r.surroundAmount == 0; }));
    key.Delete();
    const size_t before = listener.log.Count();
    key.SetDword(L"Mode", 2);
    ASSERT_TRUE(listener.log.WaitForMatch(
        before, [](const AudioProcessSettingRecord& r) { return r.mode == 2; }));

    // Watched again: a later change from elsewhere is reported too. (That the watcher is back
    // on notifications rather than polling is RegistryKeyWatcher's own test.)
    ASSERT_TRUE(AddDwordFromOtherProcess(key.Path(), L"Mode", 3));
    ASSERT_TRUE(listener.log.WaitForMatch(
        before, [](const AudioProcessSettingRecord& r) { return r.mode == 3; }));
}

// A write that lands after the watcher read the key but before it waits again must still be
// reported. The listener itself has another process write while the watcher is between the two,
// which is the exact window a read-then-re-arm loop loses.
TEST_F(AudioProcessSettingTest, AWriteDuringAReportIsNotLost)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));

    class WritingListener : public RecordingListener {
    public:
        explicit WritingListener(const std::wstring& path) : path_(path) {}
        void OnAudioProcessSettingChanged(const AudioProcessSettingRecord& record) override
        {
            if (record.mode == 1 && !wrote_.exchange(true))
                AddDwordFromOtherProcess(path_, L"Mode", 5);
            RecordingListener::OnAudioProcessSettingChanged(record);
        }

    private:
        std::wstring path_;
        std::atomic<bool> wrote_{false};
    };
    WritingListener writing(key.Path());
    // A store of this test's own, declared after its listener so that it goes first.
    AudioProcessSetting store(key.Location());
    store.SetListener(&writing);
    store.Start();

    ASSERT_TRUE(AddDwordFromOtherProcess(key.Path(), L"Mode", 1));
    EXPECT_TRUE(writing.log.WaitForMatch(
        0, [](const AudioProcessSettingRecord& r) { return r.mode == 5; }, 5000));
    EXPECT_EQ(5, store.record().mode);
}

// Stopping must not wait out the watcher's wait or its polling pause: with a minute-long pause
// a stop that slept would take a minute.
TEST_F(AudioProcessSettingTest, DestroyingEndsTheWatcherAtOnce)
{
    for (bool keyPresent : {true, false}) {
        SCOPED_TRACE(keyPresent);
        if (keyPresent)
            ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
        else
            key.Delete();
        AudioProcessSetting& store = MakeStore(60000);
        store.SetListener(&listener);
        const size_t reports = listener.log.Count();
        store.Start();
        // The thread's first report comes just before its wait: without the key from its first
        // polling pass, with the key from the change it is woken for.
        if (keyPresent)
            key.SetDword(L"Mode", 2);
        ASSERT_TRUE(listener.log.WaitForCount(reports + 2));
        const ULONGLONG before = ::GetTickCount64();
        DestroyStore();
        EXPECT_LT(::GetTickCount64() - before, 30000u);
    }
}

// The window reads the record while saves go on: it must never see half of one.
TEST_F(AudioProcessSettingTest, SavesAreNeverSeenHalfDone)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    ASSERT_TRUE(WriteSettingsRecord(key.Location(), UniformRecord(0)));
    AudioProcessSetting& store = StartStore();
    // The watcher's first read finds its own saves unchanged and reports nothing; a slow
    // start would then wait out every save and never report the last one. A write from
    // outside, seen before the saves begin, shows the watcher is armed.
    const size_t before = listener.log.Count();
    ASSERT_TRUE(WriteSettingsRecord(key.Location(), UniformRecord(1000)));
    ASSERT_TRUE(listener.log.WaitForMatch(
        before, [](const AudioProcessSettingRecord& r) { return r.mode == 1000; }));
    // That write was not made under the store's lock, so only the reports of the saves count.
    const size_t firstSaveReport = listener.log.Count();

    std::atomic<bool> saving{true};
    std::atomic<int> failedSaves{0};
    std::thread saver([&] {
        for (int32_t step = 1; step <= 300; ++step) {
            if (!store.SaveSettings(UniformRecord(step)))
                ++failedSaves;
        }
        saving = false;
    });
    int torn = 0;
    while (saving) {
        if (!IsUniform(store.record()))
            ++torn;
    }
    saver.join();
    EXPECT_EQ(0, torn);
    EXPECT_EQ(0, failedSaves.load());
    ASSERT_TRUE(listener.log.WaitForMatch(
        firstSaveReport, [](const AudioProcessSettingRecord& r) { return r.mode == 300; }));
    const std::vector<AudioProcessSettingRecord> reports = listener.log.Reports();
    for (size_t index = firstSaveReport; index < reports.size(); ++index)
        EXPECT_TRUE(IsUniform(reports[index])) << reports[index].mode;
}

// Saves from this process and writes from another, interleaved: once both stop, the store must
// hold exactly what the key holds. A watcher that read before re-arming would miss the writes
// that land in between and keep a stale record for good.
TEST_F(AudioProcessSettingTest, StoreAgreesWithTheKeyAfterConcurrentWriters)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    AudioProcessSetting& store = MakeStore();
    store.Start();

    DIDizozodor::KernelHandle writer = StartProcess(
        SiblingProgram(L"audio_registry_writer.exe") + L" \"" + key.Path() + L"\" burst 20000");
    ASSERT_TRUE(writer);
    std::atomic<bool> writing{true};
    std::atomic<int> failedSaves{0};
    std::thread saver([&] {
        for (int32_t step = 1; writing || step <= 100; ++step) {
            if (!store.SaveSettings(UniformRecord(-step)))
                ++failedSaves;
        }
    });
    const int exitCode = WaitForExit(writer);
    writing = false;
    saver.join();
    ASSERT_EQ(0, exitCode);
    EXPECT_EQ(0, failedSaves.load());

    const AudioProcessSettingRecord inKey = ReadBack(key, StartSettingsRecord());
    EXPECT_TRUE(WaitForRecord([&](const AudioProcessSettingRecord& r) { return r == inKey; }));
    EXPECT_EQ(inKey, store.record());
}

// The panel saves the user's changes from copies of the record while another process writes
// other values as fast as it can: neither side's last write may be lost, and the store ends on
// what the key holds. A save of whole copies put the other process's older values back.
TEST_F(AudioProcessSettingTest, ChangesSavedWhileAnotherProcessWritesLoseNothing)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    AudioProcessSetting& store = StartStore();
    // The other process writes "Switch" .. "EQ_VALUE_3"; the panel's user moves the last two
    // bands and the surround amount.
    constexpr int kWriterFirst = 0;
    constexpr int kWriterLast = 7;
    constexpr int kWrites = 20000;
    DIDizozodor::KernelHandle writer =
        StartProcess(SiblingProgram(L"audio_registry_writer.exe") + L" \"" + key.Path() + L"\" burst " +
                     std::to_wstring(kWrites) + L" " + std::to_wstring(kWriterFirst) + L" " +
                     std::to_wstring(kWriterLast));
    ASSERT_TRUE(writer);
    std::atomic<bool> writing{true};
    std::atomic<int> failedSaves{0};
    std::atomic<int32_t> lastStep{0};
    std::thread user([&] {
        for (int32_t step = 1; writing || step <= 100; ++step) {
            const AudioProcessSettingRecord base = store.record();
            AudioProcessSettingRecord changed = base;
            changed.eqGains[8] = -step;
            changed.eqGains[9] = step;
            changed.surroundAmount = 1 + step % 80;
            AudioProcessSettingRecord now;
            if (!store.SaveChangedSettings(base, changed, now) || now.eqGains[9] != step)
                ++failedSaves;
            lastStep = step;
        }
    });
    const int exitCode = WaitForExit(writer);
    writing = false;
    user.join();
    ASSERT_EQ(0, exitCode);
    EXPECT_EQ(0, failedSaves.load());

    for (int field = kWriterFirst; field <= kWriterLast; ++field) {
        SCOPED_TRACE(field);
        int32_t last = -1;
        for (int32_t step = 0; step < kWrites; ++step) {
            if (kWriterFirst + step % (kWriterLast - kWriterFirst + 1) == field)
                last = step;
        }
        int32_t stored = 0;
        ASSERT_TRUE(key.ReadDword(SettingValueName(field), stored));
        EXPECT_EQ(last, stored);
    }
    const int32_t step = lastStep;
    const AudioProcessSettingRecord inKey = ReadBack(key, StartSettingsRecord());
    EXPECT_EQ(-step, inKey.eqGains[8]);
    EXPECT_EQ(step, inKey.eqGains[9]);
    EXPECT_EQ(1 + step % 80, inKey.surroundAmount);
    // Every write from either side comes back through the watcher; the last report is the key.
    EXPECT_TRUE(listener.log.WaitForMatch(0, [&](const AudioProcessSettingRecord& r) { return r == inKey; }));
    EXPECT_EQ(inKey, store.record());
}

// The window copies the record, the user changes one value, and the copy is saved: a value
// another program wrote after the copy was taken must stay, in the key and in the record. A
// save of the whole copy put the old value back, losing that program's write for good.
TEST_F(AudioProcessSettingTest, AChangeSavedFromAnOldCopyKeepsWhatWasWrittenSince)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    AudioProcessSetting& store = StartStore();
    const AudioProcessSettingRecord base = store.record();
    key.SetDword(L"EQ_VALUE_3", 5);
    key.SetDword(L"Mode", 2);

    AudioProcessSettingRecord changed = base;
    changed.eqGains[0] = -4;
    changed.switchOn = 7;
    AudioProcessSettingRecord now;
    ASSERT_TRUE(store.SaveChangedSettings(base, changed, now));
    EXPECT_EQ(-4, now.eqGains[0]);

    AudioProcessSettingRecord expected = StartSettingsRecord();
    expected.eqGains[0] = -4;
    expected.eqGains[3] = 5;
    expected.mode = 2;
    EXPECT_EQ(expected, ReadBack(key, AudioProcessSettingRecord()));
    // The watcher brings the other program's values into the record as well.
    ASSERT_TRUE(listener.log.WaitForMatch(0, [&](const AudioProcessSettingRecord& r) { return r == expected; }));
    EXPECT_EQ(expected, store.record());

}

// After a change the engine finds a whole key: values someone deleted come back at their start
// values. Values that are there are never rewritten, whatever they hold.
TEST_F(AudioProcessSettingTest, AChangeCreatesMissingValuesAndLeavesPresentOnesAlone)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    key.SetDword(L"KVS_VALUE", 33);
    key.SetDword(L"Switch_EQ", 1);
    AudioProcessSetting& store = StartStore();
    key.DeleteValue(L"KVS_VALUE");
    key.DeleteValue(L"Switch_EQ");
    key.DeleteValue(L"EQ_VALUE_9");
    key.SetString(L"Mode", L"x");
    const int32_t three = 3;
    key.SetBinary(L"EQ_VALUE_5", &three, sizeof(three));

    const AudioProcessSettingRecord base = store.record();
    AudioProcessSettingRecord changed = base;
    changed.eqGains[0] = -4;
    AudioProcessSettingRecord now;
    ASSERT_TRUE(store.SaveChangedSettings(base, changed, now));

    struct Case { const wchar_t* name; DWORD type; int32_t stored; };
    const Case kCases[] = {
        {L"EQ_VALUE_0", REG_DWORD, -4},  // the change
        {L"KVS_VALUE", REG_DWORD, 80},   // deleted: back at the start values
        {L"Switch_EQ", REG_DWORD, 0},
        {L"EQ_VALUE_9", REG_DWORD, 0},
        {L"EQ_VALUE_5", REG_BINARY, 3},  // present: left as they are
        {L"Switch", REG_DWORD, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        DWORD type = REG_NONE;
        int32_t stored = 0;
        ASSERT_TRUE(key.ReadType(c.name, type));
        EXPECT_EQ(c.type, type);
        ASSERT_TRUE(key.ReadDword(c.name, stored));
        EXPECT_EQ(c.stored, stored);
    }
    DWORD modeType = REG_NONE;
    ASSERT_TRUE(key.ReadType(L"Mode", modeType));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), modeType);

    // The record takes the change and the created values at once, and the rest of the key
    // through the watcher.
    EXPECT_EQ(-4, now.eqGains[0]);
    EXPECT_EQ(80, now.surroundAmount);
    EXPECT_EQ(0, now.eqOn);
    EXPECT_EQ(0, now.eqGains[9]);
    const AudioProcessSettingRecord inKey = ReadBack(key, AudioProcessSettingRecord());
    EXPECT_EQ(3, inKey.eqGains[5]);
    ASSERT_TRUE(listener.log.WaitForMatch(0, [&](const AudioProcessSettingRecord& r) { return r == inKey; }));
    EXPECT_EQ(inKey, store.record());
}

// A key that refuses writes: the change is answered as not saved, nothing in the key moves, and
// the record (which the panel shows) is what the key holds, not the refused change.
TEST_F(AudioProcessSettingTest, AChangeTheKeyRefusesIsNotKept)
{
    ASSERT_TRUE(SeedMissingSettingValues(key.Location()));
    key.SetDword(L"Mode", 1);
    AudioProcessSetting& store = StartStore();
    key.DeleteValue(L"KVS_VALUE");
    key.SetDword(L"EQ_VALUE_4", 2);
    ASSERT_TRUE(key.DenyWrites()) << "the key did not take the denial";
    AudioProcessSettingRecord inKey = StartSettingsRecord();
    inKey.mode = 1;
    inKey.surroundAmount = 0;
    inKey.eqGains[4] = 2;

    const AudioProcessSettingRecord base = store.record();
    AudioProcessSettingRecord changed = base;
    changed.mode = 3;
    changed.eqGains[0] = 6;
    AudioProcessSettingRecord now;
    EXPECT_FALSE(store.SaveChangedSettings(base, changed, now));
    EXPECT_EQ(inKey, now);
    EXPECT_EQ(inKey, store.record());
    EXPECT_EQ(inKey, ReadBack(key, AudioProcessSettingRecord()));
    int32_t stored = 0;
    EXPECT_FALSE(key.ReadDword(L"KVS_VALUE", stored)) << "a missing value was made in a refusing key";

    EXPECT_FALSE(store.SaveSettings(UniformRecord(5)));
    EXPECT_EQ(inKey, store.record());
    EXPECT_EQ(inKey, ReadBack(key, AudioProcessSettingRecord()));

    // Allowed again, the same change goes in.
    key.AllowWrites();
    const AudioProcessSettingRecord again = store.record();
    changed = again;
    changed.mode = 3;
    changed.eqGains[0] = 6;
    ASSERT_TRUE(store.SaveChangedSettings(again, changed, now));
    EXPECT_EQ(3, now.mode);
    EXPECT_EQ(6, now.eqGains[0]);
    EXPECT_EQ(2, now.eqGains[4]);
    EXPECT_EQ(80, now.surroundAmount);
    EXPECT_EQ(now, ReadBack(key, AudioProcessSettingRecord()));
}
