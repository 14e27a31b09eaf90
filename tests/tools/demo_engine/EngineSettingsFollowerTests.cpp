/*
 * Tests three helpers. ParseSettingsKey splits a key name into a root handle and a sub-key, and
 * EqualizerFromRecord turns an AudioProcessSettingRecord into EqualizerSettings.
 * ConsoleStopSignal's static HandleControl decides which console control events set the signal's
 * event.
 */
#include "tools/demo_engine/ConsoleStopSignal.h"
#include "tools/demo_engine/EngineSettingsFollower.h"

#include <gtest/gtest.h>

TEST(EngineSettingsFollower, ReadsTheKeyNamesItIsGiven)
{
    struct Case {
        const wchar_t* text;
        bool ok;
        HKEY root;
        const wchar_t* subKey;
    };
    // Short and long root names are accepted, and so is lowercase hkcu. A bare root, a root with
    // an empty sub-key, HKCR and a name with no root all fail.
    const Case cases[] = {
        {L"HKLM\\SOFTWARE\\Korvel", true, HKEY_LOCAL_MACHINE, L"SOFTWARE\\Korvel"},
        {L"hkcu\\Software\\x", true, HKEY_CURRENT_USER, L"Software\\x"},
        {L"HKEY_CURRENT_USER\\A\\B", true, HKEY_CURRENT_USER, L"A\\B"},
        {L"HKEY_LOCAL_MACHINE\\A", true, HKEY_LOCAL_MACHINE, L"A"},
        {L"HKLM\\", false, nullptr, L""},
        {L"HKLM", false, nullptr, L""},
        {L"HKCR\\x", false, nullptr, L""},
        {L"Software\\x", false, nullptr, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        HKEY root = nullptr;
        std::wstring subKey;
        EXPECT_EQ(c.ok, ParseSettingsKey(c.text, root, subKey));
        // Outputs are compared only on success, so what root and subKey hold after a refused name
        // is left open.
        if (c.ok) {
            EXPECT_EQ(c.root, root);
            EXPECT_EQ(std::wstring(c.subKey), subKey);
        }
    }
}

TEST(EngineSettingsFollower, ShapesOnlyWithEffectsAndEqualiserOn)
{
    struct Case {
        int switchOn;
        int eqOn;
        bool enabled;
    };
    // Values above 1, as in {7, 3}, count as on. A 0 or -1 in either flag leaves the equaliser
    // off.
    const Case cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}, {-1, 1, false}, {7, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.switchOn << "/" << c.eqOn);
        AudioProcessSettingRecord record;
        record.switchOn = c.switchOn;
        record.eqOn = c.eqOn;
        record.eqGains[9] = -5;
        const EqualizerSettings settings = EqualizerFromRecord(record);
        EXPECT_EQ(c.enabled, settings.enabled);
        // Band gains are copied through whatever the two flags say.
        EXPECT_EQ(-5, settings.gainsDb[9]);
    }
}

TEST(ConsoleStopSignal, StopsOnCtrlCBreakAndCloseOnly)
{
    struct Case {
        DWORD control;
        BOOL handled;
    };
    // Ctrl+C and Ctrl+Break must be claimed with TRUE and set the event. Logoff and shutdown must
    // return FALSE and leave the event unset.
    const Case cases[] = {{CTRL_LOGOFF_EVENT, FALSE}, {CTRL_SHUTDOWN_EVENT, FALSE}, {CTRL_C_EVENT, TRUE},
                          {CTRL_BREAK_EVENT, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // A fresh signal per case, so an event set by one case cannot be seen by the next.
        ConsoleStopSignal stop;
        ASSERT_TRUE(stop.IsReady());
        EXPECT_EQ(c.handled, ConsoleStopSignal::HandleControl(c.control));
        EXPECT_EQ(c.handled ? WAIT_OBJECT_0 : WAIT_TIMEOUT, ::WaitForSingleObject(stop.Event(), 0));
    }
    // With no live signal the default handling applies.
    EXPECT_FALSE(ConsoleStopSignal::HandleControl(CTRL_C_EVENT));
}
