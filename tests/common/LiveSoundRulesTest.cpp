#include <gtest/gtest.h>

#include "common/LiveSoundRules.h"

namespace {

using Action = live::AlarmTick::Action;

TEST(LiveSoundRules, ReadoutsWithoutABeatOrWithAnAlarm) {
    for (const char* caption : {"", "xxx", "---", "sss"}) {
        EXPECT_TRUE(live::pulseReadoutSilent(caption)) << caption;
    }
    EXPECT_FALSE(live::pulseReadoutSilent("75"));
    for (const char* caption : {"", "xxx", "sss"}) {
        EXPECT_TRUE(live::readoutAlarm(caption)) << caption;
    }
    EXPECT_FALSE(live::readoutAlarm("---"));
    EXPECT_FALSE(live::readoutAlarm("75"));
}

// Names from the parameter file play from the program folder only.
TEST(LiveSoundRules, SoundFilesOfTheParameterFileArePlainNamesOfTheProgramFolder) {
    const struct {
        const char* name;
        std::optional<QString> file;
    } cases[] = {
        {"Limit_1.wav", "Limit_1.wav"},
        {"  P_S.wav  ", "P_S.wav"},
        {"警告音.wav", "警告音.wav"},
        {"../Limit_1.wav", std::nullopt},
        {"..", std::nullopt},
        {"sounds/Level1.wav", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"C:\\Windows\\ding.wav", std::nullopt},
        {"Level1.wav\n", std::nullopt},
        {"Lev\tel1.wav", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(live::parameterSoundFile(QString::fromUtf8(c.name)), c.file) << c.name;
    }
}

// Wait 10 from 0: five silent ticks, the sixth sounds; from -30 the 21st.
TEST(LiveSoundRules, AlarmSoundsAfterItsWait) {
    for (const auto& [start, silentTicks] : {std::pair{0, 5}, std::pair{-30, 20}}) {
        int count = start;
        int ticks = 0;
        live::AlarmTick tick;
        do {
            tick = live::alarmTick(count, 10, true);
            count = tick.count;
            ++ticks;
        } while (tick.action == Action::Wait);
        EXPECT_EQ(ticks, silentTicks + 1) << start;
        EXPECT_EQ(tick.action, Action::Sound);
    }
    EXPECT_EQ(live::alarmTick(10, 10, false).action, Action::Stop);
    const live::AlarmTick capped = live::alarmTick(100, 10, true);
    EXPECT_EQ(capped.count, 10);
    EXPECT_EQ(capped.action, Action::Sound);
    // The cap applies on a tick that stops as well.
    EXPECT_EQ(live::alarmTick(100, 10, false).count, 10);
}

// Wait 10 from 0: eleven normal ticks (0 to 20), the twelfth finds the link lost; a count
// above 100 goes back to the wait.
TEST(LiveSoundRules, WatchdogFindsTheLinkLostAfterItsWait) {
    int count = 0;
    int ticks = 0;
    live::WatchdogTick tick;
    do {
        tick = live::watchdogTick(count, 10);
        count = tick.count;
        ++ticks;
    } while (!tick.lost);
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(tick.count, 22);
    const live::WatchdogTick high = live::watchdogTick(122, 60);
    EXPECT_TRUE(high.lost);
    EXPECT_EQ(high.count, 60);
}

// Starting orange: white flash, orange with a call, ... four calls in nine ticks, silent
// orange ticks 10 to 14, the end at 15. Starting white gives five calls.
TEST(LiveSoundRules, WalkingPromptBlinksCallsAndEnds) {
    for (const auto& [startOrange, calls] : {std::pair{true, 4}, std::pair{false, 5}}) {
        bool orange = startOrange;
        int called = 0;
        int tickNo = 0;
        for (;;) {
            const live::PromptTick tick = live::promptTick(++tickNo, orange);
            if (tick.ends) {
                break;
            }
            EXPECT_EQ(tick.intervalMs, tick.orange ? 1500 : 100) << tickNo;
            if (tickNo >= 10) {
                EXPECT_TRUE(tick.orange);
                EXPECT_FALSE(tick.call);
            }
            called += tick.call ? 1 : 0;
            orange = tick.orange;
        }
        EXPECT_EQ(tickNo, 15);
        EXPECT_EQ(called, calls) << startOrange;
    }
}

}  // namespace
