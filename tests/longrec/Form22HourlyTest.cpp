#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTime>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/EventFlags.h"
#include "common/LiveGraphScale.h"
#include "common/LongRecRequests.h"
#include "common/Module1_Palette.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "longrec/Form22.h"
#include "longrec/HourlyPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecHourly.h"
#include "longrec/OverviewPage.h"
#include "store/ShownSeries.h"

namespace {

using Shape = platform::DrawShape;

// 2.5 hours at 4 s from 22:40:00, crossing midnight, SpO2 97 and pulse 70 with one decline from
// 23:30:00: 97 then 95, 93 ... 85 over six samples, back to 97.
constexpr int kHourlyCount = 2250;
constexpr int kHourlyDeclineStart = 750;

class Form22Hourly : public ::testing::Test {
protected:
    void SetUp() override {
        g_Sample_Interval = 4;
        g_Sample_Count = kHourlyCount;
        g_Sample_Spo2.assign(kHourlyCount + 2, 97);
        g_Sample_Pulse.assign(kHourlyCount + 2, 70);
        g_Sample_Time.assign(kHourlyCount + 2, QString());
        const QTime start(22, 40, 0);
        for (int k = 0; k <= kHourlyCount; ++k) {
            g_Sample_Time[k] = start.addSecs(4 * k).toString(QStringLiteral("hh:mm:ss"));
        }
        for (int step = 1; step <= 6; ++step) {
            g_Sample_Spo2[kHourlyDeclineStart + step] = 97 - 2 * step;
        }
        g_Hour_Spo2_Max = 97;
        g_Hour_Spo2_Min = 85;
        g_Hour_Pulse_Max = 70;
        g_Hour_Pulse_Min = 70;
        g_Spo2_Lower_Line = 90;
        g_Pulse_Lower_Line = 40;
        g_Pulse_Upper_Line = 150;
        g_Show_Spo2_Base_Line = 0;
        g_Show_Spo2_Upper_Line = 0;
        g_Show_Spo2_Lower_Line = 0;
        g_Show_Pulse_Upper_Line = 0;
        g_Show_Pulse_Lower_Line = 0;
        g_Desat_Width_Sec = 10;
        g_Desat_Graph_Scale_Max = 120;
        g_Spo2_Drop_1 = 3;
        g_Spo2_Drop_Hidden = 0;
        g_Range_State = 0;
        g_F22_View_Start = 1;
        g_Print_Mono = 0;
    }
    // The scale captions keep their design texts, so the strips take their limits from the
    // recording's extremes.
    Form22& window() {
        Form22& f = Forms::Form22();
        f.overviewPage().Label2->setCaption(QStringLiteral("L2"));
        f.overviewPage().Label1->setCaption(QStringLiteral("L1"));
        f.overviewPage().Label9->setCaption(QStringLiteral("L9"));
        f.overviewPage().Label10->setCaption(QStringLiteral("L10"));
        return f;
    }
    // The window on screen with its graph tab taken, as the tab's click takes it, without the
    // click's events.
    Form22& shownOnGraphTab() {
        Form22& f = window();
        f.showForm(false);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        g_Suppress_Events = 1;
        f.SSTab1->setTab(1);
        g_Suppress_Events = 0;
        return f;
    }

    static std::vector<Shape> shapes(const platform::VSDraw& strip, std::uint32_t colour) {
        std::vector<Shape> found;
        for (const Shape& shape : strip.displayList()) {
            if (shape.penColor == colour) {
                found.push_back(shape);
            }
        }
        return found;
    }
    static bool hasLine(const platform::VSDraw& strip, double x1, double y1, double x2, double y2) {
        const auto& list = strip.displayList();
        return std::any_of(list.begin(), list.end(), [&](const Shape& s) {
            return s.kind == Shape::Kind::Line && s.x1 == x1 && s.y1 == y1 && s.x2 == x2 &&
                   s.y2 == y2;
        });
    }
};

TEST_F(Form22Hourly, OnePanelPerClockHourWithItsMarksAndSamples) {
    Form22& f = window();
    f.hourlyPage().Time_3600_GF();
    f.hourlyPage().drawAllStrips();

    EXPECT_EQ(g_Hour_Panel_Last, 3);
    for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
        EXPECT_EQ(!f.hourlyPage().SSPanel12[i].isHidden(), i <= 3) << i;
    }
    const struct {
        int panel;
        const char* first;
        const char* last;
        const char* end;
    } marks[] = {{0, "22:00", "22:50", "23:00"},
                 {1, "23:00", "23:50", "00:00"},
                 {2, "00:00", "00:50", "01:00"},
                 {3, "01:00", "01:50", "02:00"}};
    for (const auto& m : marks) {
        EXPECT_EQ(f.hourlyPage().Label60[m.panel].caption(), m.first);
        EXPECT_EQ(f.hourlyPage().Label65[m.panel].caption(), m.last);
        EXPECT_EQ(f.hourlyPage().Label66[m.panel].caption(), m.end);
        EXPECT_EQ(f.hourlyPage().Label31[m.panel].caption(), QString::number(m.panel + 1));
    }
    EXPECT_EQ(f.hourlyPage().Label26[0].caption(), "100");
    EXPECT_EQ(f.hourlyPage().Label27[0].caption(), "80");
    EXPECT_EQ(f.hourlyPage().Label28[0].caption(), "80");
    EXPECT_EQ(f.hourlyPage().Label29[0].caption(), "60");

    // SpO2 97 lies 30 units below the 100 % top, pulse 70 lies 10 below 80 bpm. The trace
    // starts at 22:40:00 (x 2400) and each sample is drawn at the time of the one before it.
    EXPECT_TRUE(hasLine(f.hourlyPage().VSDraw11[0], 2400, 30, 2404, 30));
    EXPECT_TRUE(hasLine(f.hourlyPage().VSDraw12[0], 2400, 10, 2404, 10));
    // 23:00:00 ends the 22 o'clock trace at x 3596; 23:00:04 opens hour 23 at x 4.
    EXPECT_TRUE(hasLine(f.hourlyPage().VSDraw11[0], 3592, 30, 3596, 30));
    EXPECT_TRUE(hasLine(f.hourlyPage().VSDraw11[1], 4, 30, 8, 30));
    // Midnight: 00:00:00 opens hour 0 at x 0.
    EXPECT_TRUE(hasLine(f.hourlyPage().VSDraw11[2], 0, 30, 4, 30));
    // The last sample, 01:10:00, is drawn at 01:09:56.
    EXPECT_TRUE(hasLine(f.hourlyPage().VSDraw11[3], 592, 30, 596, 30));

    for (int i = 0; i <= 3; ++i) {
        std::vector<double> tens;
        for (const Shape& s : shapes(f.hourlyPage().VSDraw11[i], 0x404040)) {
            if (s.x1 == s.x2) {
                tens.push_back(s.x1);
            }
        }
        EXPECT_EQ(tens, (std::vector<double>{600, 1200, 1800, 2400, 3000, 3600})) << i;
    }

    // The three samples below 90 % mark the event strip of hour 23, at the times before them.
    std::vector<double> marksX;
    for (const Shape& s : shapes(f.hourlyPage().VSDraw10[1], 0xFF0000)) {
        marksX.push_back(s.x1);
    }
    EXPECT_EQ(marksX, (std::vector<double>{1812, 1816, 1820}));
}

// The page's reset is run by the window's reset on every opening, which no control reaches apart
// from the opening itself (the road's path-independence cases hold that): called here, so that
// what a reset leaves of the day before is seen in the strips too.
TEST_F(Form22Hourly, ResetLeavesNothingOfTheDayBefore) {
    Form22& f = window();
    longrec::HourlyPage& hours = f.hourlyPage();
    // Each day is drawn after a reset that has already left the panels empty.
    for (const bool bars : {false, true}) {
        SCOPED_TRACE(bars ? "strips and bars" : "strips");
        hours.reset();
        hours.Time_3600_GF();
        if (bars) {
            hours.Time_3600_Apnoea_GF();
        }
        hours.drawAllStrips();
        ASSERT_FALSE(hours.VSDraw11[3].displayList().empty());

        hours.reset();

        for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
            EXPECT_TRUE(hours.SSPanel12[i].isHidden()) << i;
            for (const platform::VSDraw* strip :
                 {&hours.VSDraw10[i], &hours.VSDraw11[i], &hours.VSDraw12[i]}) {
                EXPECT_TRUE(strip->displayList().empty()) << i;
            }
            for (const platform::ControlArray<platform::Label>* day :
                 {&hours.Label26, &hours.Label27, &hours.Label28, &hours.Label29, &hours.Label34,
                  &hours.Label35, &hours.Label60, &hours.Label65, &hours.Label66}) {
                EXPECT_EQ((*day)[i].caption(), QString()) << i;
            }
            EXPECT_EQ(hours.Label31[i].caption(), QString::number(i + 1));
        }
    }
}

TEST_F(Form22Hourly, TheDeclineStandsAsOneBarInItsHour) {
    Form22& f = window();
    f.hourlyPage().Time_3600_GF();
    f.hourlyPage().Time_3600_Apnoea_GF();
    f.hourlyPage().drawAllStrips();

    EXPECT_EQ(f.hourlyPage().Label70[1].caption(), "120");
    EXPECT_EQ(f.hourlyPage().Label71[1].caption(), "10");
    // The run of six samples (24 s) starts at 23:30:00 and stands at 23:29:56; on the 200 units
    // of the SpO2 strip 24 of 120 seconds reach up to 160.
    for (int i = 0; i <= 3; ++i) {
        std::vector<Shape> bars;
        for (const Shape& s : shapes(f.hourlyPage().VSDraw11[i], 0xC0)) {
            if (s.kind == Shape::Kind::Line && s.x1 == s.x2) {
                bars.push_back(s);
            }
        }
        if (i != 1) {
            EXPECT_TRUE(bars.empty()) << i;
            continue;
        }
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].x1, 1796);
        EXPECT_DOUBLE_EQ(bars[0].y1, 160);
        EXPECT_DOUBLE_EQ(bars[0].y2, 200);
    }
    const auto& list = f.hourlyPage().VSDraw11[1].displayList();
    const auto caps = std::count_if(list.begin(), list.end(), [](const Shape& s) {
        return s.kind == Shape::Kind::RoundedRectangle && s.brushColor == 0x8080FF;
    });
    EXPECT_EQ(caps, 1);
    // The drop scale and the bar stand over the curve: drawn after its last line.
    const std::uint32_t curve = live::paletteColour(g_Graph_Color_02);
    const auto lastCurve = std::find_if(list.rbegin(), list.rend(), [&](const Shape& s) {
        return s.kind == Shape::Kind::Line && s.penColor == curve;
    });
    const auto firstDrop =
        std::find_if(list.begin(), list.end(), [](const Shape& s) { return s.penColor == 0xC0; });
    ASSERT_NE(lastCurve, list.rend());
    EXPECT_LT(list.rend() - lastCurve - 1, firstDrop - list.begin());
}

TEST_F(Form22Hourly, HiddenDropGraphsLeaveTheStripsWithoutBars) {
    g_Spo2_Drop_Hidden = 1;
    Form22& f = window();
    f.hourlyPage().Time_3600_GF();
    f.hourlyPage().Time_3600_Apnoea_GF();
    f.hourlyPage().drawAllStrips();
    EXPECT_TRUE(f.hourlyPage().Label70[0].isHidden());
    EXPECT_TRUE(shapes(f.hourlyPage().VSDraw11[1], 0xC0).empty());
}

TEST_F(Form22Hourly, NoSamplesShowsTheFirstPanelOnly) {
    g_Sample_Count = 0;
    Form22& f = window();
    f.hourlyPage().Time_3600_GF();
    EXPECT_EQ(g_Hour_Panel_Last, 0);
    EXPECT_FALSE(f.hourlyPage().SSPanel12[0].isHidden());
    EXPECT_TRUE(f.hourlyPage().SSPanel12[1].isHidden());
}

// In the scaled screen mode the elastic resizer scales the hourly tab's port with the window; the
// hour panels, their strips, their labels' fonts and the scrollable height follow the port.
TEST_F(Form22Hourly, ThePanelsTakeTheRoomTheScaledWindowGives) {
    Form22& f = window();
    f.showForm(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QSize design = f.size();
    // The hourly strips on screen, where the port takes its size.
    g_Suppress_Events = 1;
    f.SSTab1->setTab(1);
    g_Suppress_Events = 0;
    f.SSTab2->setTab(1);
    ASSERT_TRUE(f.hourlyPage().VSViewPort1->isVisible());
    const QRect panel = f.hourlyPage().SSPanel12[1].geometry();
    const QRect strip = f.hourlyPage().VSDraw11[1].geometry();
    const double font = f.hourlyPage().Label26[1].font().pointSizeF();
    const int scroll = f.hourlyPage().VSViewPort1->scrollHeight();
    f.vsElasticLight1->setEnabled(true);
    // One and a half times as wide and a quarter higher.
    f.resize(design.width() * 3 / 2, design.height() * 5 / 4);
    EXPECT_NEAR(f.hourlyPage().SSPanel12[1].width(), panel.width() * 1.5, 2);
    EXPECT_NEAR(f.hourlyPage().SSPanel12[1].height(), panel.height() * 1.25, 2);
    // The column starts 100 twips (7 pixels) down and stacks the panels without gaps.
    EXPECT_NEAR(f.hourlyPage().SSPanel12[1].y(), 7 + f.hourlyPage().SSPanel12[0].height(), 2);
    EXPECT_NEAR(f.hourlyPage().VSDraw11[1].x(), strip.x() * 1.5, 2);
    EXPECT_NEAR(f.hourlyPage().VSDraw11[1].width(), strip.width() * 1.5, 2);
    EXPECT_NEAR(f.hourlyPage().VSDraw11[1].height(), strip.height() * 1.25, 2);
    EXPECT_NEAR(f.hourlyPage().Label26[1].font().pointSizeF(), font * 1.25, 0.1);
    EXPECT_NEAR(f.hourlyPage().VSViewPort1->scrollHeight(), scroll * 1.25, 30);

    f.resize(design);
    f.vsElasticLight1->setEnabled(false);
    EXPECT_EQ(f.hourlyPage().SSPanel12[1].geometry(), panel);
    f.hide();
}

// The clinician turns the mouse wheel over the column: the turn passes up from the control under
// the pointer to the port's view, where it is given here (a turn sent to a control is not passed
// up).
void turnWheelOnce(platform::ScrollPort& port, int angle) {
    QWidget& view = *port.viewport();
    const QPoint local = view.rect().center();
    QTest::mouseMove(&view, local);
    QWheelEvent wheel(QPointF(local), QPointF(view.mapToGlobal(local)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    QCoreApplication::processEvents();
}

void scrollDownOnce(platform::ScrollPort& port) {
    turnWheelOnce(port, -120);
}

struct StripDrawing {
    std::vector<Shape> shapes;
    QImage picture;
    bool operator==(const StripDrawing&) const = default;
};

std::vector<StripDrawing> stripDrawings(const longrec::HourlyPage& hours) {
    std::vector<StripDrawing> all;
    for (int i = 0; i <= longrec::kHourPanelLast; ++i) {
        for (const platform::VSDraw* strip :
             {&hours.VSDraw10[i], &hours.VSDraw11[i], &hours.VSDraw12[i]}) {
            all.push_back({strip->displayList(), strip->picture()});
        }
    }
    return all;
}

// A day at 4 s from `start`, SpO2 97 and pulse 70 apart from what `shape` makes of sample k.
void dayOf(QTime start, int count, const std::function<void(int)>& shape) {
    g_Sample_Count = count;
    g_Sample_Spo2.assign(count + 2, 97);
    g_Sample_Pulse.assign(count + 2, 70);
    g_Sample_Time.assign(count + 2, QString());
    for (int k = 0; k <= count; ++k) {
        g_Sample_Time[k] = start.addSecs(4 * k).toString(QStringLiteral("hh:mm:ss"));
        shape(k);
    }
    g_Hour_Spo2_Min = 80;
    g_Hour_Pulse_Max = 160;
    g_Hour_Pulse_Min = 30;
}

// A panel out of the port's view is drawn when it scrolls into view, and then holds what it holds
// when every strip is drawn at once: over a night across midnight with its decline, a day of
// hourly declines, events and a stretch without values across an hour's end, and a clock set
// back, whose extra panel gets no scales.
TEST_F(Form22Hourly, StripsDrawnAsTheyScrollIntoViewHoldWhatTheyHoldDrawnAtOnce) {
    const struct {
        const char* name;
        std::function<void()> day;
    } days[] = {
        {"a night across midnight", [] {}},
        {"a day of declines, events and a gap",
         [] {
             dayOf(QTime(0, 0), 21600, [](int k) {
                 const int inHour = k % 900;
                 if (inHour >= 450 && inHour < 456) {
                     g_Sample_Spo2[k] = 95 - 2 * (inHour - 450);
                 }
                 if (inHour >= 600 && inHour < 610) {
                     g_Sample_Pulse[k] = 155;
                 }
                 if (k >= 4490 && k < 4520) {
                     g_Sample_Spo2[k] = 254;
                     g_Sample_Pulse[k] = k < 4505 ? 255 : 254;
                 }
             });
         }},
        {"a clock set back",
         [] {
             dayOf(QTime(1, 10), 3000, [](int) {});
             for (int k = 2000; k <= 3000; ++k) {
                 g_Sample_Time[k] =
                     QTime(1, 10).addSecs(4 * k - 5400).toString(QStringLiteral("hh:mm:ss"));
             }
         }},
    };
    Form22& f = shownOnGraphTab();
    longrec::HourlyPage& hours = f.hourlyPage();
    // The hours switch draws the strips of the day; the page's reset empties them, so that the
    // drawing compared is made afresh, each panel as it comes into view.
    const auto openHours = [&] {
        f.SSTab2->setTab(0);
        f.SSTab2->setTab(1);
        QCoreApplication::processEvents();
    };
    for (const auto& d : days) {
        SetUp();
        d.day();
        openHours();
        hours.drawAllStrips();
        const std::vector<StripDrawing> atOnce = stripDrawings(hours);

        hours.reset();
        openHours();
        const int last = g_Hour_Panel_Last;
        ASSERT_GE(last, 3) << d.name;
        // A panel below the port's view waits.
        if (hours.SSPanel12[last].y() >= hours.VSViewPort1->height()) {
            EXPECT_TRUE(hours.VSDraw11[last].displayList().empty()) << d.name;
        }
        QScrollBar& bar = *hours.VSViewPort1->verticalScrollBar();
        for (int wheel = 0; wheel < 1000 && bar.value() < bar.maximum(); ++wheel) {
            scrollDownOnce(*hours.VSViewPort1);
        }
        ASSERT_EQ(bar.value(), bar.maximum()) << d.name;
        const std::vector<StripDrawing> scrolled = stripDrawings(hours);
        ASSERT_EQ(scrolled.size(), atOnce.size());
        for (std::size_t s = 0; s < atOnce.size(); ++s) {
            EXPECT_TRUE(scrolled[s] == atOnce[s])
                << d.name << ", panel " << s / 3 << ", strip " << s % 3;
        }
    }
    f.hide();
}

// The window shows each strip as its drawing, wherever the wheel leaves the column: over a day of
// six hours the panels that come into view paint at once, those left above paint again when
// turned back to, and a strip cut by the port's edge shows its visible part.
TEST_F(Form22Hourly, EveryStripInTheViewShowsItsDrawingAsTheWheelTurns) {
    dayOf(QTime(0, 0), 5400, [](int k) {
        if (k % 900 >= 450 && k % 900 < 456) {
            g_Sample_Spo2[k] = 95 - 2 * (k % 900 - 450);
        }
    });
    Form22& f = shownOnGraphTab();
    f.SSTab2->setTab(0);
    f.SSTab2->setTab(1);
    longrec::HourlyPage& hours = f.hourlyPage();
    QWidget& view = *hours.VSViewPort1->viewport();
    QScrollBar& bar = *hours.VSViewPort1->verticalScrollBar();
    const auto checkView = [&](const std::string& where) {
        QApplication::processEvents();
        const QImage screen =
            f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QRect port(view.mapTo(&f, QPoint(0, 0)), view.size());
        int seen = 0;
        for (int i = 0; i <= g_Hour_Panel_Last; ++i) {
            for (const platform::VSDraw* strip :
                 {&hours.VSDraw10[i], &hours.VSDraw11[i], &hours.VSDraw12[i]}) {
                const QRect area = strip->drawingArea();
                const QRect onWindow(strip->mapTo(&f, area.topLeft()), area.size());
                const QRect shown = onWindow & port;
                if (shown.isEmpty()) {
                    continue;
                }
                ++seen;
                const QImage drawing = strip->picture().copy(shown.translated(-onWindow.topLeft()));
                EXPECT_EQ(screen.copy(shown), drawing) << where << ", panel " << i;
            }
        }
        EXPECT_GE(seen, 3) << where;
    };
    checkView("at the top");
    int turns = 0;
    for (; turns < 1000 && bar.value() < bar.maximum(); ++turns) {
        scrollDownOnce(*hours.VSViewPort1);
        checkView("down " + std::to_string(turns + 1));
    }
    ASSERT_EQ(bar.value(), bar.maximum());
    for (int back = 0; back < turns; ++back) {
        turnWheelOnce(*hours.VSViewPort1, 120);
        checkView("up " + std::to_string(back + 1));
    }
    EXPECT_EQ(bar.value(), 0);
    f.hide();
}

// The print of the hourly graphs holds the strips of every hour, of those never scrolled into
// view too: a day with a decline at half past each hour shows its bar in each.
TEST_F(Form22Hourly, ThePrintHoldsTheStripsOfEveryHour) {
    dayOf(QTime(0, 0), 21600, [](int k) {
        const int inHour = k % 900;
        if (inHour > 450 && inHour <= 456) {
            g_Sample_Spo2[k] = 97 - 2 * (inHour - 450);
        }
    });
    Form22& f = window();
    longrec::HourlyPage& hours = f.hourlyPage();
    hours.Time_3600_GF();
    hours.Time_3600_Apnoea_GF();
    ASSERT_TRUE(hours.VSDraw11[23].displayList().empty()) << "the last hour waits for its view";

    const longrec::HourlyPagePrint print = longrec::Hourly_Page_Print();
    const std::uint32_t curve = live::paletteColour(g_Graph_Color_02);
    for (int i = 0; i <= 23; ++i) {
        std::vector<Shape> bars;
        for (const Shape& s : shapes(print.VSDraw11[i], 0xC0)) {
            if (s.kind == Shape::Kind::Line && s.x1 == s.x2) {
                bars.push_back(s);
            }
        }
        // The run from half past stands at the sample before it, 29:56 into the hour.
        ASSERT_EQ(bars.size(), 1u) << i;
        EXPECT_EQ(bars[0].x1, 1796) << i;
        EXPECT_FALSE(shapes(print.VSDraw11[i], curve).empty()) << i;
        EXPECT_FALSE(print.VSDraw12[i].displayList().empty()) << i;
    }
}

}  // namespace
