#include <gtest/gtest.h>

#include <QTime>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Form22Screen.h"
#include "analysis/AnalysisGlobals.h"
#include "common/EventFlags.h"
#include "common/Module1_Palette.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "platform/Drawing.h"
#include "store/ShownSeries.h"

namespace {

constexpr std::uint32_t kStatsButtonFace = 0x8000000F;
constexpr std::uint32_t kStatsYellow = 0x00FFFF;

QString statsU(const char* text) {
    return QString::fromUtf8(text);
}

// A recording of `count` samples from 01:00:00: SpO2 97 with one fall 96..82 at indexes 20..34
// (15 samples, 14 points), pulse 70 with 80 at indexes 40..45. The arrays run on with zeros and
// empty times as a loader leaves them.
void statsRecording(int count, int interval) {
    g_Sample_Spo2.assign(size_t(count) * 10, 0);
    g_Sample_Pulse.assign(size_t(count) * 10, 0);
    g_Sample_Time.assign(size_t(count) * 10, QString());
    for (int i = 0; i < count; ++i) {
        g_Sample_Spo2[size_t(i)] = i >= 20 && i <= 34 ? 96 - (i - 20) : 97;
        g_Sample_Pulse[size_t(i)] = i >= 40 && i <= 45 ? 80 : 70;
        g_Sample_Time[size_t(i)] =
            QTime(1, 0).addSecs(i * interval).toString(QStringLiteral("hh:mm:ss"));
    }
    g_Sample_Count = count;
    g_Sample_Interval = interval;
    g_F22_View_Start = 1;
    g_F22_View_Count = count;
    g_F22_View_Mask = 0;
    g_Rec_Length_Text = QTime(0, 0).addSecs(count * interval).toString(QStringLiteral("hh:mm:ss"));
}

class Form22Stats : public ::testing::Test {
protected:
    void SetUp() override {
        statsRecording(60, 1);
        g_Range_State = 0;
        g_Data_Mask_Minutes = 0;
        g_Spo2_Drop_Hidden = 0;
        g_Print_Mono = 0;
        g_Data_File_Invalid = 0;
        g_Spo2_Mean_First = 0;
        g_Spo2_Ref_1 = 93;
        g_Spo2_Ref_2 = 85;
        g_Pulse_Ref_1 = 80;
        g_Desat_Width_Sec = 5;
        g_Spo2_Drop_1 = 4;
        g_Spo2_Drop_2 = 14;
        g_Spo2_Drop_3 = 15;
        g_Pulse_Rise_1 = 10;
        g_Pulse_Rise_2 = 5;
        g_Pulse_Rise_3 = 20;
        g_Desat_Count1_Limit = 30;
        g_Desat_Count2_Limit = 5;
        g_Desat_Graph_Scale_Max = 120;
        takeWindow();
    }
    void takeWindow() {
        f = &Forms::Form22();
        // The range graphs count the samples of the view across and their own height down: 120
        // on both scales.
        f->overviewPage().Label2->setCaption(QStringLiteral("100"));
        f->overviewPage().Label1->setCaption(QStringLiteral("88"));
        f->overviewPage().Label9->setCaption(QStringLiteral("160"));
        f->overviewPage().Label10->setCaption(QStringLiteral("40"));
    }
    QString label(int i) const { return f->overviewPage().Label44[i].caption(); }
    Form22* f = nullptr;
};

TEST_F(Form22Stats, RefreshShowsTheMeansExtremesAndThresholdRows) {
    Module1::F22_Analysis_Refresh();
    EXPECT_EQ(label(15), statsU("00時間01分00秒"));
    EXPECT_EQ(label(79), statsU("00時間01分00秒"));
    EXPECT_EQ(label(80), statsU("0 分"));
    EXPECT_FALSE(f->overviewPage().Label44[85].visible());

    // 44 samples of 97 and 96..82 over the 59 samples before the last.
    EXPECT_EQ(label(25), statsU("94.97"));
    EXPECT_EQ(g_Spo2_Mean, 95);
    EXPECT_EQ(g_Spo2_Mean_First, 95);
    EXPECT_EQ(label(26), statsU("97"));
    EXPECT_EQ(label(28), statsU("01:00:00"));
    EXPECT_EQ(label(27), statsU("82"));
    EXPECT_EQ(label(31), statsU("01:00:34"));
    EXPECT_EQ(label(29), statsU("71.02"));
    EXPECT_EQ(label(33), statsU("80"));
    EXPECT_EQ(label(30), statsU("01:00:40"));
    EXPECT_EQ(label(34), statsU("70"));
    EXPECT_EQ(label(32), statsU("01:00:00"));
    EXPECT_EQ(g_Spo2_Max, 97);
    EXPECT_EQ(g_Pulse_Min, 70);
    EXPECT_EQ(g_Std_Line_Spo2, 93);

    // SpO2 93..82 is 12 samples: two blocks of 5 s. SpO2 85..82: none. Pulse 80 for 6 s: one.
    EXPECT_EQ(label(0), statsU("SpO2 ≦  93"));
    EXPECT_EQ(label(35), statsU("00分10秒"));
    EXPECT_EQ(label(36), statsU("16.67 %"));
    EXPECT_EQ(f->overviewPage().Label3[0].caption(), statsU("SpO2 ≦  85"));
    EXPECT_EQ(f->overviewPage().Label3[1].caption(), statsU("00分00秒"));
    EXPECT_EQ(f->overviewPage().Label3[2].caption(), statsU("0.00 %"));
    EXPECT_EQ(label(5), statsU("PR ≧  80"));
    EXPECT_EQ(label(50), statsU("00分05秒"));
    EXPECT_EQ(label(51), statsU("8.33 %"));
}

// The heads the window draws ahead at its first showing are, label by label, those a refresh
// writes there from the settings.
TEST_F(Form22Stats, TheHeadsDrawnAheadAreThoseARefreshWrites) {
    longrec::OverviewPage& page = f->overviewPage();
    std::vector<std::pair<platform::Label*, QString>> ahead = page.thresholdCaptions();
    const std::vector<std::pair<platform::Label*, QString>> heads = page.runHeadCaptions();
    ahead.insert(ahead.end(), heads.begin(), heads.end());
    ASSERT_EQ(ahead.size(), 10u);
    for (const char* head : {"SpO2 ≦  93", "SpO2 ≦  85", "PR ≧  80", "連続下降↓ 4 以上",
                             "(連続下降↓ 4 以上)", "連続上昇↑ 10 以上", "連続上昇↑   5 以上"}) {
        EXPECT_TRUE(std::any_of(ahead.begin(), ahead.end(), [&](const auto& caption) {
            return caption.second == statsU(head);
        })) << head;
    }
    Module1::F22_Analysis_Refresh();
    for (const auto& [label, caption] : ahead) {
        EXPECT_EQ(label->caption(), caption);
    }
}

// A recording as its file gives it: samples 0..59, the last numbered 59 (g_Sample_Count), ending
// in SpO2 84..80 and pulse rates 90..94 at 55..59. Its last two samples enter every statistic:
// the lowest SpO2 and the highest pulse rate are those of 59, the means are over 60 samples
// (SpO2 (40 x 97 + 96 + ... + 82 + 84 + ... + 80) / 60 = 5625 / 60, pulse (49 x 70 + 6 x 80 +
// 90 + ... + 94) / 60 = 4370 / 60), and 55..59 is one block of 5 s at or below 85 (5 of the
// 59 s analysed) and at or above 80.
TEST_F(Form22Stats, TheRecordingsLastTwoSamplesEnterTheStatistics) {
    g_Sample_Count = 59;
    g_F22_View_Count = 59;
    for (int i = 55; i <= 59; ++i) {
        g_Sample_Spo2[size_t(i)] = 84 - (i - 55);
        g_Sample_Pulse[size_t(i)] = 90 + (i - 55);
    }
    Module1::F22_Analysis_Refresh();
    EXPECT_EQ(label(27), statsU("80"));
    EXPECT_EQ(label(31), statsU("01:00:59"));
    EXPECT_EQ(label(33), statsU("94"));
    EXPECT_EQ(label(30), statsU("01:00:59"));
    EXPECT_EQ(label(25), statsU("93.75"));
    EXPECT_EQ(label(29), statsU("72.83"));
    EXPECT_EQ(f->overviewPage().Label3[1].caption(), statsU("00分05秒"));
    EXPECT_EQ(f->overviewPage().Label3[2].caption(), statsU("8.47 %"));
    EXPECT_EQ(label(50), statsU("00分10秒"));
}

// "リセット" over the whole recording: the clock row under the range graphs starts at the
// recording's first sample, 01:00:00, and steps by 60 / 8 = 7.5, 8 samples to the mark.
TEST_F(Form22Stats, TheClockRowStartsAtTheRecordingsFirstSample) {
    constexpr int kRangeGraphPage = 1;
    constexpr int kResetRange = 4;
    ASSERT_TRUE(testsupport::showOnScreen(*f));
    g_Suppress_Events = 1;
    f->SSTab1->setTab(kRangeGraphPage);
    g_Suppress_Events = 0;
    ASSERT_TRUE(testsupport::pressInView(f->overviewPage().SSPanel5[kResetRange]));
    EXPECT_EQ(f->Label33[9].caption(), statsU("01:00:00"));
    EXPECT_EQ(f->Label33[10].caption(), statsU("01:00:08"));
}

TEST_F(Form22Stats, RefreshShowsTheDesaturationAndRiseRuns) {
    Module1::F22_Analysis_Refresh();
    // The fall of 15 samples is stored at index 19; drawing it leaves its length.
    EXPECT_EQ(label(6), statsU("14"));
    EXPECT_EQ(label(21), statsU("00分15秒"));
    EXPECT_EQ(label(22), statsU("01:00:21"));
    EXPECT_EQ(label(10), statsU("14"));
    EXPECT_EQ(label(23), statsU("00分15秒"));
    EXPECT_EQ(label(24), statsU("01:00:19"));
    EXPECT_EQ(label(20), statsU("(連続下降↓ 4 以上)"));

    const struct {
        int caption, total, share, count1, count2;
        const char* text;
        const char* time;
        const char* percent;
        const char* number;
        const char* perHour;
        std::uint32_t normal;
    } rows[] = {
        {2, 38, 39, 40, 47, "連続下降↓ 4 以上", "00分15秒", "25.00 %", "1", "60", kStatsButtonFace},
        {3, 41, 42, 43, 48, "連続下降↓14 以上", "00分15秒", "25.00 %", "1", "60", kStatsButtonFace},
        {4, 44, 45, 46, 49, "連続下降↓ 15 以上", "00分00秒", "0.00 %", "0", "0", 0xE0E0E0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(label(r.caption), statsU(r.text));
        EXPECT_EQ(label(r.total), statsU(r.time)) << r.text;
        EXPECT_EQ(label(r.share), statsU(r.percent)) << r.text;
        EXPECT_EQ(label(r.count1), statsU(r.number)) << r.text;
        EXPECT_EQ(label(r.count2), statsU(r.perHour)) << r.text;
        // One run in the range stays under its limit of 30; 60 an hour is over 5.
        EXPECT_EQ(f->overviewPage().Label44[r.count1].backColor(), r.normal) << r.text;
        EXPECT_EQ(f->overviewPage().Label44[r.count2].backColor(),
                  r.number == std::string("1") ? kStatsYellow : r.normal)
            << r.text;
    }

    // The deepest rise is the climb 70 -> 80 of the run at 39..41, three samples from its low at
    // 39, read at 38; the fall back 80 -> 70 at 45..47 is no rise. Under the 5-s width.
    EXPECT_EQ(label(73), statsU("10"));
    EXPECT_EQ(label(75), statsU("00分03秒"));
    EXPECT_EQ(label(74), statsU("01:00:38"));
    EXPECT_EQ(label(7), statsU("連続上昇↑ 10 以上"));
    EXPECT_EQ(label(8), statsU("連続上昇↑   5 以上"));
    EXPECT_EQ(label(9), statsU("連続上昇↑  20 以上"));
    for (const int i : {55, 58, 61}) {
        EXPECT_EQ(label(i), statsU("0")) << i;
    }
    EXPECT_EQ(label(53), statsU("00分00秒"));
    EXPECT_EQ(label(54), statsU("0.00 %"));
}

// A second recording of the same length after the first has its own runs, and so has a fresh
// window: SpO2 97 with a fall 95..88 at indexes 30..37 (8 samples, 7 points), pulse 70 with a
// climb 75..95 at indexes 10..14 that falls back at 15, so that its run 9..13 climbs 20 in 5 s.
TEST_F(Form22Stats, ALaterRecordingAndAFreshWindowShowTheirOwnRuns) {
    Module1::F22_Analysis_Refresh();
    ASSERT_EQ(label(6), statsU("14"));
    for (int i = 0; i < 60; ++i) {
        g_Sample_Spo2[size_t(i)] = i >= 30 && i <= 37 ? 95 - (i - 30) : 97;
        g_Sample_Pulse[size_t(i)] = i >= 10 && i <= 14 ? 75 + 5 * (i - 10) : 70;
    }
    const auto expectSecondRecording = [this](const char* when) {
        EXPECT_EQ(label(6), statsU("7")) << when;
        EXPECT_EQ(label(21), statsU("00分08秒")) << when;
        EXPECT_EQ(label(22), statsU("01:00:31")) << when;
        EXPECT_EQ(label(10), statsU("7")) << when;
        EXPECT_EQ(label(23), statsU("00分08秒")) << when;
        EXPECT_EQ(label(24), statsU("01:00:29")) << when;
        EXPECT_EQ(label(38), statsU("00分08秒")) << when;
        EXPECT_EQ(label(39), statsU("13.33 %")) << when;
        EXPECT_EQ(label(40), statsU("1")) << when;
        EXPECT_EQ(label(43), statsU("0")) << when;
        EXPECT_EQ(label(46), statsU("0")) << when;
        EXPECT_EQ(label(73), statsU("20")) << when;
        EXPECT_EQ(label(75), statsU("00分05秒")) << when;
        EXPECT_EQ(label(74), statsU("01:00:08")) << when;
        for (const int i : {55, 58, 61}) {
            EXPECT_EQ(label(i), statsU("1")) << when << i;
        }
        EXPECT_EQ(label(53), statsU("00分05秒")) << when;
        EXPECT_EQ(label(54), statsU("8.33 %")) << when;
    };
    Module1::F22_Analysis_Refresh();
    expectSecondRecording("after the first recording");

    ASSERT_TRUE(f->unload());
    takeWindow();
    Module1::F22_Analysis_Refresh();
    expectSecondRecording("in a fresh window");
}

TEST_F(Form22Stats, TheDesaturationStandsOnBothRangeGraphs) {
    Module1::F22_Analysis_Refresh();
    for (const int g : {8, 7}) {
        const auto& shapes = f->overviewPage().VSDraw6[g].displayList();
        // The bar at position 20 reaches 15 s of the 120-s scale over a height of 120.
        const auto bar = std::find_if(shapes.begin(), shapes.end(), [](const auto& s) {
            return s.kind == platform::DrawShape::Kind::Line && s.x1 == 20 && s.x2 == 20;
        });
        ASSERT_NE(bar, shapes.end()) << g;
        EXPECT_DOUBLE_EQ(bar->y1, 105);
        EXPECT_DOUBLE_EQ(bar->y2, 120);
        EXPECT_EQ(bar->penColor, 0x0000C0u);
        const auto marker = std::find_if(shapes.begin(), shapes.end(), [](const auto& s) {
            return s.kind == platform::DrawShape::Kind::RoundedRectangle;
        });
        ASSERT_NE(marker, shapes.end()) << g;
        EXPECT_DOUBLE_EQ(marker->y1, 105) << "the marker caps the bar";
        EXPECT_EQ(marker->brushColor, 0x8080FFu) << "the longest run's marker";
        // The width line at 5 s and the end of the analysed part at the range's last sample.
        EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const auto& s) {
            return s.kind == platform::DrawShape::Kind::Line && s.y1 == 115 && s.y2 == 115 &&
                   s.x1 == 0 && s.x2 == 60;
        }));
        EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const auto& s) {
            return s.kind == platform::DrawShape::Kind::Line && s.x1 == 60 && s.x2 == 60 &&
                   s.penColor == 0x008080u;
        }));
    }
    const auto& strip = f->overviewPage().VSDraw6[13].displayList();
    QStringList texts;
    for (const auto& s : strip) {
        texts << s.text;
    }
    EXPECT_EQ(texts, QStringList({"120", "100", " 80", " 60", " 40", " 20", "  0"}));
}

TEST_F(Form22Stats, MaskLeavingNothingIsDropped) {
    statsRecording(300, 4);
    g_Data_Mask_Minutes = 10;
    Module1::F22_Analysis_Refresh();
    EXPECT_EQ(g_F22_View_Mask, 0);
    EXPECT_TRUE(f->overviewPage().Label44[85].visible());
    EXPECT_EQ(f->overviewPage().Label44[85].foreColor(), 0x0000FFu);
    EXPECT_EQ(label(80), statsU(" 0分"));
    EXPECT_EQ(label(79), statsU("00時間20分00秒")) << "the recording's length stays";

    statsRecording(400, 4);
    Module1::F22_Analysis_Refresh();
    EXPECT_EQ(g_F22_View_Mask, 150);
    EXPECT_FALSE(f->overviewPage().Label44[85].visible());
    EXPECT_EQ(label(80), statsU("10 分"));
    EXPECT_EQ(label(79), statsU("00時間26分40秒")) << "the mask is not subtracted";
    const auto& shapes = f->overviewPage().VSDraw6[8].displayList();
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const auto& s) {
        return s.kind == platform::DrawShape::Kind::Line && s.x1 == 250 && s.x2 == 250;
    }));
    // Only the sample in the middle lies inside the mask: no statistics are written.
    statsRecording(301, 4);
    Module1::F22_Analysis_Refresh();
    EXPECT_EQ(g_F22_View_Mask, 150);

    g_Data_Mask_Minutes = 0;
    Module1::F22_Analysis_Refresh();
    EXPECT_EQ(g_F22_View_Mask, 0);
}

TEST_F(Form22Stats, CompletedSelectionKeepsItsRange) {
    g_Range_State = 2;
    g_F22_View_Start = 0;
    g_F22_View_Count = 40;
    Module1::F22_Analysis_Refresh();
    EXPECT_EQ(g_F22_View_Start, 1) << "the run statistics still read from sample 1";
    EXPECT_EQ(g_F22_View_Count, 40);

    g_Range_State = 0;
    g_F22_View_Start = 0;
    Module1::F22_Analysis_Refresh();
    EXPECT_EQ(g_F22_View_Start, 1);
    EXPECT_EQ(g_F22_View_Count, 60);
}

// A range without two valid SpO2 samples has no figures: the previous range's are wiped.
TEST_F(Form22Stats, TooFewValidSamplesClearTheFrame) {
    const int figures[] = {25, 26, 28, 27, 31, 29, 33, 30, 34, 32, 35, 36, 50, 51};
    Module1::F22_Threshold_Stats();
    ASSERT_EQ(label(25), statsU("94.97"));
    std::vector<int>& spo2 = g_Sample_Spo2.asWritableVector();
    std::fill(spo2.begin(), spo2.begin() + 60, 255);
    g_Sample_Spo2[10] = 90;
    Module1::F22_Threshold_Stats();
    EXPECT_EQ(g_Data_File_Invalid, 0);
    EXPECT_EQ(g_Spo2_Max, 0);
    EXPECT_EQ(g_Spo2_Min, 100);
    for (const int i : figures) {
        EXPECT_EQ(label(i), QString()) << i;
    }
    EXPECT_EQ(f->overviewPage().Label3[1].caption(), QString());
    EXPECT_EQ(f->overviewPage().Label3[2].caption(), QString());

    // Valid samples further on, but the second sample holds 0: the second pass ends at once.
    statsRecording(60, 1);
    Module1::F22_Threshold_Stats();
    ASSERT_EQ(label(26), statsU("97"));
    g_Sample_Spo2[1] = 0;
    Module1::F22_Threshold_Stats();
    EXPECT_EQ(g_Data_File_Invalid, 1);
    for (const int i : figures) {
        EXPECT_EQ(label(i), QString()) << i;
    }
}

// At 3 s no decline run can form: the decline figures are not available rather than zero; the
// rise figures are still measured.
// The same samples counted again after a setting changed: the fall of 14 over 15 s and the
// rise of 10 over 3 s count only while the settings let them.
TEST_F(Form22Stats, ACountFollowsItsSettingOverTheSameSamples) {
    const struct {
        int* setting;
        int value;
        const char* declines;
        const char* rises;
    } changes[] = {
        {&g_Spo2_Drop_1, 15, "0", "0"},
        {&g_Desat_Width_Sec, 3, "1", "1"},
        {&g_Desat_Width_Sec, 16, "0", "0"},
    };
    for (const auto& c : changes) {
        SetUp();
        Module1::F22_Analysis_Refresh();
        ASSERT_EQ(label(40), statsU("1"));
        ASSERT_EQ(label(55), statsU("0"));
        *c.setting = c.value;
        Module1::F22_Analysis_Refresh();
        EXPECT_EQ(label(40), statsU(c.declines)) << c.value;
        EXPECT_EQ(label(55), statsU(c.rises)) << c.value;
    }
}

TEST_F(Form22Stats, DeclinesWithoutAWindowAreNotAvailable) {
    statsRecording(60, 3);
    Module1::F22_Analysis_Refresh();
    for (const int i : {6, 21, 22, 10, 23, 24, 38, 39, 40, 47, 41, 42, 43, 48, 44, 45, 46, 49}) {
        EXPECT_EQ(label(i), statsU("---")) << i;
    }
    EXPECT_EQ(f->overviewPage().Label44[40].backColor(), kStatsButtonFace);
    EXPECT_EQ(f->overviewPage().Label44[49].backColor(), 0xE0E0E0u);
    EXPECT_EQ(label(2), statsU("連続下降↓ 4 以上"));
    // The climb 70 -> 80 over 3 samples lasts 9 s: at least 5 s and 10 bpm, so it counts.
    EXPECT_EQ(label(73), statsU("10"));
    EXPECT_EQ(label(55), statsU("1"));
}

TEST_F(Form22Stats, HiddenDeclineDisplayChangesNothing) {
    Module1::F22_Drop_Rise_Stats();
    g_Spo2_Drop_1 = 20;
    g_Spo2_Drop_Hidden = 1;
    const size_t shapes = f->overviewPage().VSDraw6[8].displayList().size();
    Module1::F22_Drop_Rise_Stats();
    EXPECT_EQ(label(2), statsU("連続下降↓ 4 以上"));
    EXPECT_EQ(f->overviewPage().VSDraw6[8].displayList().size(), shapes);
}

TEST_F(Form22Stats, ReportColoursComeFromTheGreyPalette) {
    g_Print_Mono = 1;
    Module1::F22_Drop_Rise_Stats();
    g_Print_Mono = 0;
    const std::uint32_t windowText = 0x80000008;
    EXPECT_EQ(f->overviewPage().Label44[63].foreColor(), windowText);
    EXPECT_EQ(f->overviewPage().Label44[1].foreColor(), windowText);
}

// Closing the hourly strips through the menu works the statistics out again.
TEST_F(Form22Stats, MenuOverTheHourlyStripsRecomputesTheFrame) {
    f->overviewPage().Label44[25].setCaption(QString());
    f->overviewPage().Label44[40].setCaption(QString());
    f->SSTab2->setTab(1);
    ASSERT_TRUE(testsupport::showOnScreen(*f));
    ASSERT_TRUE(testsupport::pressInView(f->SSPanel2[2]));
    EXPECT_EQ(f->SSTab2->tab(), 0);
    EXPECT_EQ(label(25), statsU("94.97"));
    EXPECT_EQ(label(40), statsU("1"));
}

// Showing the hourly page only draws: every statistic reads the same once the clinician has
// opened the page through its switch and closed it again. Index 34 holds the lowest SpO2, 82,
// with the sensor off (pulse 255) beside a pulse code 254 at index 33: the hourly trace leaves
// that sample out, and the statistics keep it as recorded.
TEST_F(Form22Stats, ShowingTheHourlyPageChangesNoStatistic) {
    g_Sample_Pulse[33] = 254;
    g_Sample_Pulse[34] = 255;
    g_Hour_Spo2_Max = 97;
    g_Hour_Spo2_Min = 82;
    g_Hour_Pulse_Max = 80;
    g_Hour_Pulse_Min = 70;
    g_Window_Samples = 60;
    const std::vector<int> spo2 = g_Sample_Spo2.asVector();
    const std::vector<int> pulse = g_Sample_Pulse.asVector();
    const std::vector<QString> times = g_Sample_Time.asVector();
    f->SSTab1->setTab(1);
    f->SSTab2->setTab(0);
    Module1::F22_Analysis_Refresh();
    const auto frame = [this] {
        QStringList texts;
        for (int i = 0; i <= 85; ++i) {
            if (f->overviewPage().Label44.contains(i)) {
                texts << f->overviewPage().Label44[i].caption();
            }
        }
        for (int i = 0; i <= 2; ++i) {
            texts << f->overviewPage().Label3[i].caption();
        }
        return texts;
    };
    const QStringList before = frame();
    EXPECT_EQ(label(27), statsU("82"));
    EXPECT_EQ(label(31), statsU("01:00:34"));
    EXPECT_EQ(label(33), statsU("80")) << "no pulse code is a pulse rate";

    ASSERT_TRUE(testsupport::showOnScreen(*f));
    ASSERT_TRUE(testsupport::pressInView(f->SSPanel2[2]));
    ASSERT_TRUE(testsupport::pressInView(f->SSPanel3[2]));
    ASSERT_EQ(f->SSTab2->tab(), 1);
    EXPECT_FALSE(f->hourlyPage().SSPanel12[0].isHidden());
    EXPECT_EQ(f->hourlyPage().Label60[0].caption(), QStringLiteral("01:00"));
    EXPECT_EQ(g_Sample_Spo2.asVector(), spo2);
    EXPECT_EQ(g_Sample_Pulse.asVector(), pulse);
    EXPECT_EQ(g_Sample_Time.asVector(), times);

    // "閉じる" closes the page and works the statistics out again.
    ASSERT_TRUE(testsupport::pressInView(f->SSPanel2[2]));
    EXPECT_EQ(f->SSTab2->tab(), 0);
    EXPECT_EQ(frame(), before);
    EXPECT_EQ(g_Sample_Spo2.asVector(), spo2);
    EXPECT_EQ(g_Sample_Pulse.asVector(), pulse);
    f->hide();
}

}  // namespace
