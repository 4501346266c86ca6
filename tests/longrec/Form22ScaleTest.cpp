#include <gtest/gtest.h>

#include <QImage>
#include <QTime>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Form22FilesSupport.h"
#include "StartUpHeldClock.h"
#include "common/LiveGraphScale.h"
#include "common/MainWindowGlobals.h"
#include "common/Module1_Palette.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/FirstDrawFlags.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecGraphGlobals.h"
#include "longrec/LongRecHourly.h"
#include "longrec/Module1_F22Graphs.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "platform/Beep.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// A recording of `count` samples every `interval` s from `start`: SpO2 95 and pulse 70, with
// SpO2 falling to 86 and the pulse rising to 118 at the tenth sample.
void scaleRecording(QTime start, int count, int interval) {
    g_Sample_Spo2.assign(size_t(count) + 2, 0);
    g_Sample_Pulse.assign(size_t(count) + 2, 0);
    g_Sample_Time.assign(size_t(count) + 2, QString());
    for (int k = 0; k < count; ++k) {
        g_Sample_Spo2[size_t(k)] = 95;
        g_Sample_Pulse[size_t(k)] = 70;
        g_Sample_Time[size_t(k)] = start.addSecs(interval * k).toString(QStringLiteral("hh:mm:ss"));
    }
    g_Sample_Spo2[10] = 86;
    g_Sample_Pulse[10] = 118;
    g_Sample_Count = count;
    g_Sample_Interval = interval;
    g_Window_Samples = count;
    g_F22_View_Start = 1;
    g_F22_View_Count = count;
    g_Hour_Spo2_Max = 95;
    g_Hour_Spo2_Min = 86;
    g_Hour_Pulse_Max = 118;
    g_Hour_Pulse_Min = 70;
}

// Two hours at 1 s from 10:30 with a decline of 20 s from 11:36:40, drawn as drop bars 10 s wide
// on a 120 s scale.
void declineRecording() {
    scaleRecording(QTime(10, 30), 7200, 1);
    for (int k = 0; k < 20; ++k) {
        g_Sample_Spo2[size_t(4000 + k)] = 94 - k;
    }
    g_Desat_Width_Sec = 10;
    g_Desat_Graph_Scale_Max = 120;
    g_Spo2_Drop_1 = 3;
}

class Form22Scale : public ::testing::Test {
protected:
    void SetUp() override {
        scaleRecording(QTime(10, 0), 600, 4);
        g_Std_Scale_Spo2_High = 100;
        g_Std_Scale_Spo2_Low = 80;
        g_Std_Scale_Pulse_High = 140;
        g_Std_Scale_Pulse_Low = 40;
        g_Data_Mask_Minutes = 0;
        g_Range_State = 0;
        g_Data_File_Invalid = 0;
        g_Full_Span_View = 0;
        g_First_Draw_Done = 0;
        g_F22_Sel_Preview = 0;
        g_Print_Drawing = 0;
        g_Print_Mono = 0;
        g_Spo2_Lower_Line = 90;
        g_Pulse_Lower_Line = 50;
        g_Pulse_Upper_Line = 120;
        g_Spo2_Drop_Hidden = 0;
        f = &Forms::Form22();
        f->SSTab1->setTab(1);
        f->SSTab2->setTab(0);
        f->overviewPage().Range_Scale_Standard();
        f->SSPanel3[3].setCaption(QStringLiteral("自動 スケール"));
    }

    static QString captions(const Form22& w) {
        return QStringList{w.overviewPage().Label2->caption(), w.overviewPage().Label1->caption(),
                           w.overviewPage().Label9->caption(), w.overviewPage().Label10->caption()}
            .join(u' ');
    }

    // A graph switch, its menu group opened first with "その他項目" as the clinician opens it.
    void pressSwitch(int i) {
        if (f->Frame9[5].isHidden()) {
            ASSERT_TRUE(f22files::pressShown(f->SSPanel2[2]));
        }
        ASSERT_TRUE(f22files::pressShown(f->SSPanel3[i]));
    }

    Form22* f = nullptr;
};

TEST_F(Form22Scale, TheModeSwitchTogglesBetweenStandardAndFittedLimits) {
    // The opening's switch: from "標準 スケール" it selects the standard limits.
    f->SSPanel3[3].setCaption(QStringLiteral("標準 スケール"));
    f->overviewPage().Label2->setCaption(QStringLiteral("96"));
    pressSwitch(3);
    EXPECT_EQ(f->SSPanel3[3].caption(), QStringLiteral("自動 スケール"));
    EXPECT_EQ(g_Auto_Scale, 0);
    EXPECT_EQ(captions(*f), QStringLiteral("100 80 140 40"));
    EXPECT_EQ(g_Axis_Spo2_Top, 100);
    EXPECT_EQ(g_Scale_Pulse_Bottom, 40);
    EXPECT_EQ(f->overviewPage().VSDraw6[8].scaleHeight(), 200);
    EXPECT_EQ(f->overviewPage().VSDraw6[7].scaleHeight(), 100);

    // The analysis just run found SpO2 86..95 and pulse 70..118: the fitted limits.
    pressSwitch(3);
    EXPECT_EQ(f->SSPanel3[3].caption(), QStringLiteral("標準 スケール"));
    EXPECT_EQ(g_Auto_Scale, 1);
    EXPECT_EQ(captions(*f), QStringLiteral("100 84 120 60"));
    EXPECT_EQ(g_Axis_Spo2_Bottom, 84);
    EXPECT_EQ(g_Scale_Pulse_Top, 120);
    EXPECT_EQ(f->overviewPage().VSDraw6[8].scaleHeight(), 160);
    EXPECT_EQ(f->overviewPage().VSDraw6[7].scaleHeight(), 60);

    // The fitted limits stay when the view moves; the trend graphs take them at their drawing.
    g_F22_View_Count = 100;
    Module1::F22_Analysis_Refresh();
    EXPECT_EQ(captions(*f), QStringLiteral("100 84 120 60"));
    Module1::F22_Trend_Graph();
    EXPECT_EQ(f->overviewPage().VSDraw1[0].scaleHeight(), 160);
    EXPECT_EQ(f->overviewPage().VSDraw1[1].scaleHeight(), 60);

    pressSwitch(3);
    EXPECT_EQ(captions(*f), QStringLiteral("100 80 140 40"));
}

TEST_F(Form22Scale, WithoutSamplesTheModeSwitchAndSpinnersDoNothing) {
    g_Window_Samples = 0;
    pressSwitch(3);
    f->overviewPage().CSSpin3_SpinDown(0);
    EXPECT_EQ(f->SSPanel3[3].caption(), QStringLiteral("自動 スケール"));
    EXPECT_EQ(captions(*f), QStringLiteral("100 80 140 40"));
}

TEST_F(Form22Scale, SpinnersMoveOneLimitAndRedrawTheRangeGraphs) {
    platform::BeepRecorder beeps;
    g_Auto_Scale = 1;
    f->SSPanel3[3].setCaption(QStringLiteral("標準 スケール"));
    f->overviewPage().CSSpin3_SpinDown(0);
    EXPECT_EQ(f->overviewPage().Label2->caption(), QStringLiteral("98"));
    EXPECT_EQ(g_Axis_Spo2_Top, 98);
    EXPECT_EQ(f->overviewPage().VSDraw6[8].scaleHeight(), 180);
    EXPECT_EQ(beeps.count(), 0);
    f->overviewPage().CSSpin3_SpinUp(3);
    EXPECT_EQ(f->overviewPage().Label10->caption(), QStringLiteral("50"));
    EXPECT_EQ(g_Axis_Pulse_Bottom, 50);
    EXPECT_EQ(f->overviewPage().VSDraw6[7].scaleHeight(), 90);
    // The mode stays as it was.
    EXPECT_EQ(g_Auto_Scale, 1);
    EXPECT_EQ(f->SSPanel3[3].caption(), QStringLiteral("標準 スケール"));

    // Too close to the other limit: a beep and nothing else.
    f->overviewPage().Label9->setCaption(QStringLiteral("120"));
    f->overviewPage().Label10->setCaption(QStringLiteral("100"));
    f->overviewPage().CSSpin3_SpinDown(2);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f->overviewPage().Label9->caption(), QStringLiteral("120"));
    // Reaching the bound sets it and beeps.
    f->overviewPage().Label10->setCaption(QStringLiteral("10"));
    f->overviewPage().CSSpin3_SpinDown(3);
    EXPECT_EQ(f->overviewPage().Label10->caption(), QStringLiteral("0"));
    EXPECT_EQ(g_Axis_Pulse_Bottom, 0);
    EXPECT_EQ(beeps.count(), 2);
}

TEST_F(Form22Scale, TheDropValueSwitchHidesAndShowsTheDropGraphs) {
    pressSwitch(1);
    EXPECT_EQ(g_Spo2_Drop_Hidden, 1);
    EXPECT_EQ(f->SSPanel3[1].caption(), QStringLiteral("SpO2下降値 表示"));
    for (const int i : {63, 62, 66, 72, 16, 1}) {
        EXPECT_TRUE(f->overviewPage().Label44[i].isHidden()) << i;
    }
    EXPECT_TRUE(f->overviewPage().VSDraw6[13].isHidden());
    EXPECT_TRUE(f->overviewPage().VSDraw6[14].isHidden());

    pressSwitch(1);
    EXPECT_EQ(g_Spo2_Drop_Hidden, 0);
    EXPECT_EQ(f->SSPanel3[1].caption(), QStringLiteral("SpO2下降値 非表示"));
    EXPECT_FALSE(f->overviewPage().VSDraw6[13].isHidden());
    EXPECT_FALSE(f->overviewPage().Label44[1].isHidden());
    EXPECT_EQ(f->overviewPage().Label44[1].caption(), QStringLiteral("連続下降値"));
    EXPECT_EQ(f->overviewPage().Label44[62].caption(), QStringLiteral("(%)"));
}

TEST_F(Form22Scale, TheSwitchesLightUpUnderThePointerAndTheFrameResetsTheMenu) {
    f->SSPanel3[2].setForeColor(0xFF);
    f->overviewPage().SSPanel3_MouseMove(2);
    EXPECT_EQ(f->SSPanel3[2].bevelOuter(), platform::SSPanel::Inset);
    EXPECT_EQ(f->SSPanel3[2].foreColor(), 0u);
    EXPECT_TRUE(f->SSPanel3[2].highlight());
    f->overviewPage().SSPanel3_MouseLeave(2);
    EXPECT_EQ(f->SSPanel3[2].bevelOuter(), platform::SSPanel::Raised);
    EXPECT_FALSE(f->SSPanel3[2].highlight());

    for (const int i : {1, 4}) {
        f->SSPanel2[i].setBevelOuter(platform::SSPanel::Inset);
        f->SSPanel2[i].setHighlight(true);
    }
    f->SSPanel10[3].setBevelOuter(platform::SSPanel::Inset);
    f->overviewPage().SSFrame1_MouseMove();
    for (const int i : {1, 4}) {
        EXPECT_EQ(f->SSPanel2[i].bevelOuter(), platform::SSPanel::Raised) << i;
        EXPECT_FALSE(f->SSPanel2[i].highlight()) << i;
    }
    EXPECT_EQ(f->SSPanel10[3].bevelOuter(), platform::SSPanel::Raised);
}

// The hourly page through its switch and the tab change, and back through the menu.
class Form22HourlyPage : public Form22Scale {
protected:
    void openHours() { pressSwitch(2); }
};

TEST_F(Form22HourlyPage, TheSwitchOpensThePageAndDrawsTheStripsInTheShownLimits) {
    scaleRecording(QTime(10, 30), 5400, 1);
    f->overviewPage().Label2->setCaption(QStringLiteral("98"));
    f->overviewPage().Label10->setCaption(QStringLiteral("50"));
    openHours();

    EXPECT_EQ(f->SSTab2->tab(), 1);
    EXPECT_TRUE(f->Frame9[5].isHidden());
    EXPECT_EQ(f->SSPanel2[2].caption(), QStringLiteral("閉じる"));
    for (int i = 0; i <= 3; ++i) {
        EXPECT_FALSE(f->SSPanel10[i].isEnabled()) << i;
    }
    EXPECT_EQ(g_Hour_Panel_Last, 1);
    EXPECT_FALSE(f->hourlyPage().SSPanel12[0].isHidden());
    EXPECT_FALSE(f->hourlyPage().SSPanel12[1].isHidden());
    EXPECT_TRUE(f->hourlyPage().SSPanel12[2].isHidden());
    EXPECT_EQ(f->hourlyPage().Label60[0].caption(), QStringLiteral("10:00"));
    EXPECT_EQ(f->hourlyPage().Label66[0].caption(), QStringLiteral("11:00"));
    EXPECT_EQ(f->hourlyPage().Label60[1].caption(), QStringLiteral("11:00"));
    EXPECT_EQ(f->hourlyPage().Label66[1].caption(), QStringLiteral("12:00"));
    EXPECT_EQ(f->hourlyPage().Label31[1].caption(), QStringLiteral("2"));
    // The scale captions, not the recording's extremes, give every strip its limits.
    for (const int i : {0, 1}) {
        EXPECT_EQ(f->hourlyPage().Label26[i].caption(), QStringLiteral("98"));
        EXPECT_EQ(f->hourlyPage().Label27[i].caption(), QStringLiteral("80"));
        EXPECT_EQ(f->hourlyPage().Label28[i].caption(), QStringLiteral("140"));
        EXPECT_EQ(f->hourlyPage().Label29[i].caption(), QStringLiteral("50"));
        EXPECT_EQ(f->hourlyPage().VSDraw11[i].scaleHeight(), 180);
        EXPECT_EQ(f->hourlyPage().VSDraw12[i].scaleHeight(), 90);
    }

    // A menu item, here "閉じる", closes the page; the graph page takes the drop-value state again.
    g_Spo2_Drop_Hidden = 1;
    ASSERT_TRUE(f22files::pressShown(f->SSPanel2[2]));
    EXPECT_EQ(f->SSTab2->tab(), 0);
    EXPECT_EQ(f->SSPanel2[2].caption(), QStringLiteral("その他項目"));
    EXPECT_TRUE(f->overviewPage().VSDraw6[13].isHidden());
    EXPECT_TRUE(f->overviewPage().Label44[16].isHidden());
}

TEST_F(Form22HourlyPage, HiddenDropGraphsLeaveTheStripsWithoutTheirDropScale) {
    scaleRecording(QTime(10, 30), 5400, 1);
    g_Spo2_Drop_Hidden = 1;
    openHours();
    EXPECT_TRUE(f->hourlyPage().Label70[0].isHidden());
    EXPECT_TRUE(f->hourlyPage().Label77[1].isHidden());
    EXPECT_FALSE(f->hourlyPage().VSDraw11[0].displayList().empty());
}

TEST_F(Form22HourlyPage, AcrossMidnightTheNewDayOpensItsOwnPanel) {
    scaleRecording(QTime(23, 30), 3600, 1);
    openHours();
    EXPECT_EQ(g_Hour_Panel_Last, 1);
    EXPECT_EQ(f->hourlyPage().Label60[0].caption(), QStringLiteral("23:00"));
    EXPECT_EQ(f->hourlyPage().Label66[0].caption(), QStringLiteral("00:00"));
    EXPECT_EQ(f->hourlyPage().Label60[1].caption(), QStringLiteral("00:00"));
    EXPECT_EQ(f->hourlyPage().Label66[1].caption(), QStringLiteral("01:00"));
}

TEST_F(Form22HourlyPage, ARecordingOverThirtySixHoursFillsAllThirtySevenPanels) {
    // One sample a minute from 00:00 for 38 hours.
    scaleRecording(QTime(0, 0), 38 * 60, 60);
    openHours();
    EXPECT_EQ(g_Hour_Panel_Last, longrec::kHourPanelLast);
    for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
        EXPECT_FALSE(f->hourlyPage().SSPanel12[i].isHidden()) << i;
    }
    // The pass stops at the first sample of the 37th hour, 12:00 of the second day.
    EXPECT_EQ(f->hourlyPage().Label66[35].caption(), QStringLiteral("12:00"));
    EXPECT_EQ(f->hourlyPage().Label31[36].caption(), QStringLiteral("37"));
}

struct ShownStrip {
    std::vector<platform::DrawShape> shapes;
    QImage picture;
    std::uint64_t revision = 0;
    // The same drawing, wiped and made again or not.
    bool alike(const ShownStrip& other) const {
        return shapes == other.shapes && picture == other.picture;
    }
};

std::vector<ShownStrip> shownStrips(longrec::HourlyPage& hours) {
    hours.drawAllStrips();
    std::vector<ShownStrip> all;
    for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
        for (const platform::VSDraw* strip :
             {&hours.VSDraw10[i], &hours.VSDraw11[i], &hours.VSDraw12[i]}) {
            all.push_back({strip->displayList(), strip->picture(), strip->layoutRevision()});
        }
    }
    return all;
}

// The page opened again over the same day keeps the strips as they were drawn; whatever they are
// drawn from that changed in between shows on them as on strips drawn afresh, after the page's
// reset. Two hours at 1 s from 10:30 with a decline of 20 s in the second.
TEST_F(Form22HourlyPage, StripsShownAgainFollowWhatTheyAreDrawnFrom) {
    const QSize port = f->hourlyPage().VSViewPort1->size();
    const auto day = [] {
        declineRecording();
        g_Spo2_Drop_Hidden = 0;
        g_Print_Mono = 0;
        g_Pulse_Upper_Line = 120;
    };
    const struct {
        const char* name;
        std::function<void(Form22&)> change;
    } changes[] = {
        {"nothing", [](Form22&) {}},
        {"a sample's SpO2", [](Form22&) { g_Sample_Spo2[3000] = 70; }},
        {"a sample's pulse rate", [](Form22&) { g_Sample_Pulse[5000] = 160; }},
        {"the clock", [](Form22&) { scaleRecording(QTime(10, 0), 7200, 1); }},
        {"the pulse rate's upper limit", [](Form22&) { g_Pulse_Upper_Line = 60; }},
        {"monochrome pens", [](Form22&) { g_Print_Mono = 1; }},
        {"the drop width", [](Form22&) { g_Desat_Width_Sec = 30; }},
        {"the drop scale", [](Form22&) { g_Desat_Graph_Scale_Max = 60; }},
        {"the drop graphs hidden", [](Form22&) { g_Spo2_Drop_Hidden = 1; }},
        {"a scale caption",
         [](Form22& w) { w.overviewPage().Label2->setCaption(QStringLiteral("99")); }},
        // As the elastic resizer scales the port with the window.
        {"the port's size",
         [&](Form22& w) {
             w.hourlyPage().VSViewPort1->resize(port.width() * 5 / 4, port.height());
         }},
    };
    longrec::HourlyPage& hours = f->hourlyPage();
    const auto closeHours = [&] { ASSERT_TRUE(f22files::pressShown(f->SSPanel2[2])); };
    for (const auto& c : changes) {
        day();
        f->overviewPage().Range_Scale_Standard();
        openHours();
        const std::vector<ShownStrip> before = shownStrips(hours);
        closeHours();
        c.change(*f);
        openHours();
        const std::vector<ShownStrip> shown = shownStrips(hours);
        closeHours();
        hours.reset();
        openHours();
        const std::vector<ShownStrip> fresh = shownStrips(hours);
        closeHours();
        hours.VSViewPort1->resize(port);

        ASSERT_EQ(shown.size(), fresh.size());
        bool changed = false;
        for (std::size_t s = 0; s < shown.size(); ++s) {
            EXPECT_TRUE(shown[s].alike(fresh[s]))
                << c.name << ", panel " << s / 3 << ", strip " << s % 3;
            changed = changed || !shown[s].alike(before[s]);
        }
        if (std::string(c.name) == "nothing") {
            for (std::size_t s = 0; s < shown.size(); ++s) {
                EXPECT_EQ(shown[s].revision, before[s].revision) << "kept, strip " << s;
            }
        } else {
            EXPECT_TRUE(changed) << c.name << " shows on the strips";
        }
    }
}

// The real clock, with a look at the windows each time a piece of work lets the events run.
class PumpWatchingClock : public testsupport::StartUpHeldClock {
public:
    explicit PumpWatchingClock(std::function<void()> look) : m_look(std::move(look)) {}
    void doEvents() override {
        m_look();
        StartUpHeldClock::doEvents();
    }
    void yieldEvents() override {
        m_look();
        StartUpHeldClock::yieldEvents();
    }

private:
    std::function<void()> m_look;
};

// The switch lets the window's events run once, as the page ends: the strips in view hold their
// curves and the drop bar of a 20 s decline from 11:36:40 by then, so the page paints once.
TEST_F(Form22HourlyPage, TheSwitchLetsTheEventsRunOnceWithTheStripsDrawn) {
    declineRecording();
    longrec::HourlyPage& hours = f->hourlyPage();
    // The run starts at the last sample before the fall, 11:36:39, and stands where that sample
    // is drawn: at the time of the one before it.
    const auto barDrawn = [&] {
        const std::uint32_t bar = live::paletteColour(g_Graph_Color_29);
        const auto& list = hours.VSDraw11[1].displayList();
        return std::any_of(list.begin(), list.end(), [&](const platform::DrawShape& s) {
            return s.kind == platform::DrawShape::Kind::Line && s.penColor == bar &&
                   s.x1 == 36 * 60 + 38 && s.x2 == s.x1;
        });
    };
    int pumps = 0;
    bool drawnAtPump = false;
    platform::Clock::install(std::make_unique<PumpWatchingClock>([&] {
        ++pumps;
        drawnAtPump = !hours.VSDraw11[0].displayList().empty() && barDrawn();
    }));
    ASSERT_TRUE(f22files::pressShown(f->SSPanel2[2]));
    pumps = 0;
    ASSERT_TRUE(f22files::pressShown(f->SSPanel3[2]));
    EXPECT_EQ(f->SSTab2->tab(), 1);
    EXPECT_EQ(pumps, 1);
    EXPECT_TRUE(drawnAtPump);
}

TEST_F(Form22HourlyPage, TheSwitchOnTheHourlyPageGoesBackToTheGraphs) {
    scaleRecording(QTime(10, 30), 600, 1);
    openHours();
    // Here the switch's group is closed and "その他項目" would close the page itself, so no
    // press reaches the switch: its own way back is called.
    f->overviewPage().SSPanel3_Click(2);
    EXPECT_EQ(f->SSTab2->tab(), 0);
}

}  // namespace
