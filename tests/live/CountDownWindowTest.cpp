#include "LiveSoundFixture.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "live/LivePanel.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"

#include <QStringList>
#include <QWidget>

namespace {

using livesound::Heard;

constexpr std::uint32_t kOrange = platform::rgb(255, 128, 0);
constexpr std::uint32_t kLightCyan = platform::rgb(192, 255, 255);

class CountDownWindow : public livesound::LiveSoundTest {
protected:
    void SetUp() override {
        LiveSoundTest::SetUp();
        g_Pre_Rest_Minutes = "1";
        g_Window_First = 0;
        form->live().Line1->setPoints(0, 600, 0, 4600);
        form->live().Line9->setPoints(600, 0, 12600, 0);
        form->live().Prompt_Shown = 0;
    }
    // One sample a second from the first sample of the test window; the live step runs the
    // count-down with each. Keeps what the panel showed after each step, by elapsed seconds.
    void runSamples(int intervalSec, int lastSample) {
        g_Comm_Interval_Sec = intervalSec;
        for (int n = 0; n <= lastSample; ++n) {
            if (n > 0) {
                clock->advance(intervalSec * 1000);
            }
            g_Live_Sample_No = n;
            form->live().Count_Down();
            shown[n * intervalSec] = {form->Frame1[9].visible(), form->live().SSPanel11->caption()};
        }
    }
    std::map<int, std::pair<bool, QString>> shown;
};

// One sample a second over the last 30 seconds of a one-minute rest: captions, panel, sounds
// with their volumes and times, the voice guard and the chime hold.
TEST_F(CountDownWindow, CountsDownTheLastThirtySeconds) {
    runSamples(1, 27);
    EXPECT_FALSE(form->Frame1[9].visible());
    EXPECT_TRUE(heard().empty());
    g_Live_Sample_No = 28;
    clock->advance(1000);
    runSamples(1, 60);

    EXPECT_EQ(shown[30], std::pair(true, QStringLiteral("歩行開始前 = 30 秒")));
    EXPECT_TRUE(shown[33].first);
    EXPECT_FALSE(shown[34].first);
    EXPECT_EQ(shown[40], std::pair(true, QStringLiteral("歩行開始前 = 20 秒")));
    EXPECT_FALSE(shown[44].first);
    EXPECT_EQ(shown[50], std::pair(true, QStringLiteral("歩行開始前 = 10 秒")));
    EXPECT_EQ(shown[51], std::pair(true, QStringLiteral("歩行開始前 =   9 秒")));
    EXPECT_EQ(shown[57], std::pair(true, QStringLiteral("歩行開始前 =   3 秒")));
    EXPECT_EQ(shown[59], std::pair(true, QStringLiteral("歩行開始前 =   1 秒")));
    EXPECT_EQ(form->live().Prompt_Shown, 1);

    // The second run started at 28 s of clock time plus the first run's 27 s.
    const int base = 28 * 1000;
    const std::vector<Heard> expected = {
        {"kaishimae_1.wav", 7, base + 30 * 1000},
        {"kaishimae_1.wav", 7, base + 40 * 1000},
        {"kaishimae_1.wav", 7, base + 50 * 1000},
        {"kaishimae_4_2sec.wav", 6, base + 57 * 1000},
    };
    EXPECT_EQ(heard(), expected);
}

// The panel is drawn over the live graph: nothing on the graph page within its bounds lies
// above it (the time-axis captions once showed through it).
TEST_F(CountDownWindow, PanelLiesAboveThePageItCovers) {
    runSamples(1, 30);
    QWidget& frame = form->Frame1[9];
    QWidget* page = frame.parentWidget();
    ASSERT_TRUE(frame.isVisibleTo(page));
    const QObjectList& siblings = page->children();
    QStringList above;
    for (qsizetype i = siblings.indexOf(&frame) + 1; i < siblings.size(); ++i) {
        auto* widget = qobject_cast<QWidget*>(siblings[i]);
        if (widget != nullptr && widget->isVisibleTo(page) &&
            widget->geometry().intersects(frame.geometry())) {
            above << QString::fromLatin1(widget->metaObject()->className());
        }
    }
    EXPECT_TRUE(above.isEmpty()) << above.join(u' ').toStdString();
}

TEST_F(CountDownWindow, VoiceGuardRunsWhileACountDownSoundPlays) {
    g_Comm_Interval_Sec = 1;
    g_Live_Sample_No = 30;
    form->live().Count_Down();
    EXPECT_TRUE(form->live().Timer25->enabled());
    clock->advance(999);
    EXPECT_TRUE(form->live().Timer25->enabled());
    clock->advance(1);
    EXPECT_FALSE(form->live().Timer25->enabled());

    g_Live_Sample_No = 57;
    form->live().Count_Down();
    clock->advance(6999);
    EXPECT_TRUE(form->live().Timer25->enabled());
    clock->advance(1);
    EXPECT_FALSE(form->live().Timer25->enabled());
}

// Only the rows at multiples of the sampling interval occur.
TEST_F(CountDownWindow, SamplingIntervalPicksTheRowsThatOccur) {
    struct Case {
        int interval;
        std::vector<QString> sounds;
        bool shownAtThirty;
        bool holds;
    };
    const Case cases[] = {
        {2, {"kaishimae_1.wav", "kaishimae_1.wav", "kaishimae_1.wav"}, true, false},
        {3, {"kaishimae_1.wav", "kaishimae_4_2sec.wav"}, true, false},
        {4, {"kaishimae_1.wav"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        sounds.clear();
        shown.clear();
        form->Frame1[9].setVisible(false);
        form->live().Prompt_Shown = 0;
        runSamples(c.interval, 60 / c.interval);
        std::vector<QString> files;
        for (const Heard& h : heard()) {
            files.push_back(h.file);
        }
        EXPECT_EQ(files, c.sounds);
        EXPECT_EQ(shown.count(30) != 0 && shown[30].first, c.shownAtThirty);
        EXPECT_EQ(form->live().Prompt_Shown, 0);
    }
    // With 3 seconds the panel shown at 30 stays shown to the end.
    sounds.clear();
    shown.clear();
    runSamples(3, 20);
    EXPECT_TRUE(shown[33].first && shown[42].first && shown[57].first);
}

// The chimes ring once a second, the first 100 ms after the call; a held prompt keeps them
// silent without using them up; a count of 0 still rings one.
TEST_F(CountDownWindow, ChimesRingTheirCountAndHoldForAPrompt) {
    form->live().Timer7->setEnabled(true);
    g_Countdown_Chimes = 3;
    form->live().Timer10->setInterval(100);
    form->live().Timer10->setEnabled(true);
    clock->advance(5000);
    const std::vector<Heard> three = {
        {"CM_1.wav", 3, 100}, {"CM_1.wav", 3, 1100}, {"CM_1.wav", 3, 2100}};
    EXPECT_EQ(heard(), three);
    EXPECT_FALSE(form->live().Timer10->enabled());
    EXPECT_FALSE(form->live().Timer7->enabled());

    sounds.clear();
    g_Countdown_Chimes = 2;
    form->live().Prompt_Shown = 1;
    form->live().Timer10->setInterval(100);
    form->live().Timer10->setEnabled(true);
    clock->advance(3000);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(g_Countdown_Chimes, 2);
    form->live().Prompt_Shown = 0;
    clock->advance(3000);
    EXPECT_EQ(heard().size(), 2u);
    EXPECT_FALSE(form->live().Timer10->enabled());

    sounds.clear();
    g_Countdown_Chimes = 0;
    form->live().Timer10->setEnabled(true);
    clock->advance(5000);
    EXPECT_EQ(heard().size(), 1u);
}

// A walking prompt blinks for about 15 seconds with four calls, then leaves the panel.
TEST_F(CountDownWindow, WalkingPromptCallsBlinksAndEnds) {
    g_Sound_Off[2] = 1;
    g_Alarm2_State = 0;
    form->live().SSPanel11->setCaption(QStringLiteral("がんばって"));
    form->live().SSPanel11->setForeColor(kOrange);
    form->Frame1[9].setVisible(true);
    form->live().Prompt_Shown = 1;
    form->live().Prompt_Tick_Count = 0;
    form->live().Timer18->setInterval(1500);
    form->live().Timer18->setEnabled(true);
    clock->advance(12000);
    EXPECT_TRUE(form->Frame1[9].visible());
    clock->advance(20000);
    std::vector<int> calls;
    for (const Heard& h : heard()) {
        EXPECT_EQ(h.file, "kaishimae_2_2.wav");
        EXPECT_EQ(h.slot, 5);
        calls.push_back(h.atMs);
    }
    // White flash 1.5 s, then a call every 1.6 s.
    EXPECT_EQ(calls, (std::vector<int>{1600, 3200, 4800, 6400}));
    EXPECT_FALSE(form->live().Timer18->enabled());
    EXPECT_FALSE(form->Frame1[9].visible());
    EXPECT_EQ(form->live().Prompt_Shown, 0);
    EXPECT_EQ(form->live().Prompt_Tick_Count, 0);
    EXPECT_EQ(form->live().SSPanel11->backColor(), kLightCyan);
    EXPECT_EQ(g_Alarm2_State, 1);
}

// The walk-start wait prompt sounds 100 ms after it is armed, then every 7 seconds.
TEST_F(CountDownWindow, WalkStartWaitPromptRepeats) {
    form->live().Timer17->setInterval(100);
    form->live().Timer17->setEnabled(true);
    clock->advance(15000);
    const std::vector<Heard> expected = {{"kaishimae_4_2sec.wav", 6, 100},
                                         {"kaishimae_4_2sec.wav", 6, 7100},
                                         {"kaishimae_4_2sec.wav", 6, 14100}};
    EXPECT_EQ(heard(), expected);
}

}  // namespace
