#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "graphs/AreaTimeAxis.h"

namespace {

using graphs::AreaTimeAxis;
using graphs::AreaTimeInput;

// The captions as the labels hold them after the writes, in label order.
std::map<int, QString> areaAxisLabels(const AreaTimeAxis& axis) {
    std::map<int, QString> labels;
    for (const auto& [index, caption] : axis.captions) {
        labels[index] = caption;
    }
    return labels;
}

QStringList areaAxisRun(const std::map<int, QString>& labels, int first, int last) {
    QStringList run;
    const int step = first <= last ? 1 : -1;
    for (int i = first; i != last + step; i += step) {
        const auto it = labels.find(i);
        run << (it == labels.end() ? QStringLiteral("<unwritten>") : it->second);
    }
    return run;
}

TEST(AreaTimeAxis, ShortProtocolStretchesNineMinutesOverTheWalkAndRecovery) {
    // 2-6-2 at 2 s: S = 240, T = 10, stretch 9 / 8.
    const AreaTimeAxis axis = graphs::areaTimeAxis({"2", "6", "2", 2, 60 + 120, 0});
    EXPECT_FALSE(axis.noRecovery);
    EXPECT_TRUE(axis.clearSpo2First);
    EXPECT_EQ(axis.third, 10);
    EXPECT_DOUBLE_EQ(axis.extent, 280);
    EXPECT_EQ(axis.spanSamples, 290);
    const QStringList expected = {"0:00", "1:00", "2:00", "3:00", "4:00",
                                  "5:00", "6:00", "1:00", "2:00", "3:00"};
    const auto labels = areaAxisLabels(axis);
    EXPECT_EQ(areaAxisRun(labels, 66, 75), expected);
    EXPECT_EQ(areaAxisRun(labels, 53, 44), expected);
}

TEST(AreaTimeAxis, LongProtocolCountsWholeMinutesFromTheWalkStart) {
    // 3-10-5 at 1 s: S = 900, the recovery 1000 samples after the walk start needs two spans.
    AreaTimeAxis axis = graphs::areaTimeAxis({"3", "10", "5", 1, 180 + 1000, 0});
    EXPECT_FALSE(axis.noRecovery);
    EXPECT_DOUBLE_EQ(axis.extent, 2180);
    EXPECT_EQ(axis.spanSamples, 2200);
    const QStringList expected = {"00:00", "04:00", "08:00", "12:00", "16:00",
                                  "20:00", "24:00", "28:00", "32:00", "36:00"};
    const auto labels = areaAxisLabels(axis);
    EXPECT_EQ(areaAxisRun(labels, 66, 75), expected);
    EXPECT_EQ(areaAxisRun(labels, 53, 44), expected);

    // Recovery at or before the walk start, or beyond every whole multiple of the span: no
    // scale and no captions, the page shows the no-recovery message.
    for (const int recovery : {180, 180 + 15 * 900}) {
        axis = graphs::areaTimeAxis({"3", "10", "5", 1, recovery, 0});
        EXPECT_TRUE(axis.noRecovery) << recovery;
        EXPECT_TRUE(axis.captions.empty()) << recovery;
    }
}

TEST(AreaTimeAxis, StandardProtocolWidensTheSpanUntilTheRecoveryPointShows) {
    const struct {
        int interval;
        int windowFirst;
        int offset;
        bool noRecovery;
        double extent;
        int span;
        QStringList captions;  // Label74(67) .. (75)
    } cases[] = {
        {1,
         0,
         300,
         false,
         560,
         560,
         {"1:00", "2:00", "3:00", "4:00", "5:00", "6:00", "1:00", "2:00", "3:00"}},
        {1,
         0,
         600,
         false,
         830,
         830,
         {"1:30", "3:00", "4:30", "6:00", "1:30", "3:00", "4:30", "6:00", "7:30"}},
        {1,
         0,
         1000,
         false,
         1100,
         1100,
         {"2:00", "4:00", "6:00", "2:00", "4:00", "6:00", "8:00", "10:00", "12:00"}},
        {1,
         0,
         1500,
         false,
         1640,
         1640,
         {"3:00", "6:00", "3:00", "6:00", "9:00", "12:00", "15:00", "18:00", "21:00"}},
        // Beyond three spans the recovery point lies off the right edge of the plain span.
        {1,
         0,
         1700,
         false,
         560,
         560,
         {"1:00", "2:00", "3:00", "4:00", "5:00", "6:00", "1:00", "2:00", "3:00"}},
        {4,
         0,
         150,
         false,
         207.5,
         208,
         {"1:30", "3:00", "4:30", "6:00", "1:30", "3:00", "4:30", "6:00", "7:30"}},
        // A walk cut from a long recording: the window starts past 16-bit sample indexes.
        {2,
         40000,
         120,
         false,
         280,
         280,
         {"1:00", "2:00", "3:00", "4:00", "5:00", "6:00", "1:00", "2:00", "3:00"}},
        {1, 0, 0, true, 0, 0, {}},
        {1, 0, -20, true, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        const int preRest = 180 / c.interval;
        const AreaTimeAxis axis = graphs::areaTimeAxis(
            {" 3", "6 ", "3", c.interval, c.windowFirst + preRest + c.offset, c.windowFirst});
        EXPECT_EQ(axis.noRecovery, c.noRecovery);
        EXPECT_FALSE(axis.clearSpo2First);
        EXPECT_DOUBLE_EQ(axis.extent, c.extent);
        EXPECT_EQ(axis.spanSamples, c.span);
        if (c.noRecovery) {
            EXPECT_TRUE(axis.captions.empty());
            continue;
        }
        const auto labels = areaAxisLabels(axis);
        EXPECT_EQ(areaAxisRun(labels, 67, 75), c.captions);
        EXPECT_EQ(areaAxisRun(labels, 52, 44), c.captions);
        // The walk-start captions keep what they hold in this layout.
        EXPECT_EQ(labels.count(66) + labels.count(53), 0u);
    }
}

TEST(AreaTimeAxis, MinuteCaptionsWidenFromTenMinutes) {
    EXPECT_EQ(graphs::areaMinuteCaption(0), "0:00");
    EXPECT_EQ(graphs::areaMinuteCaption(599), "9:59");
    EXPECT_EQ(graphs::areaMinuteCaption(600), "10:00");
    EXPECT_EQ(graphs::areaMinuteCaption(1260), "21:00");
}

}  // namespace
