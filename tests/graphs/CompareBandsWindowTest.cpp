#include <gtest/gtest.h>

#include <QDir>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "DisplayList.h"
#include "HistoryFolder.h"
#include "ItemReportFixture.h"
#include "WalkHistory.h"
#include "WalkHistoryPress.h"
#include "common/ProgramFolders.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "reports/ReportGlobals.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr std::uint32_t kCompareBandFill = 0xC0FFFF;
constexpr std::uint32_t kComparePhaseLine = 0x808080;

// Three 12-minute tests of one patient, each with its own rest phases in samples at 1 s.
struct ComparedPhases {
    testsupport::WalkHistoryTest test;
    int preRest;
    int postRest;
};

// The shown test walks from 03:00 to 09:00; the compared ones from 02:40 to 09:15 and from
// 02:50 to 09:10.
const ComparedPhases kComparedPhases[] = {
    {testsupport::kWalkHistory[0], 180, 180},
    {testsupport::kWalkHistory[1], 160, 165},
    {testsupport::kWalkHistory[2], 170, 170},
};

void writeComparedPhases(const ComparedPhases& t) {
    testsupport::writeWalkHistoryTest(t.test);
    const QString path = store::recordFilePath(g_Data_Folder, testsupport::walkHistoryBase(t.test));
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(path, r));
    r.Pre_Rest_Samples = qint16(t.preRest);
    r.Post_Rest_Samples = qint16(t.postRest);
    ASSERT_TRUE(store::writeTestRecordFile(path, r));
}

// The left and right edges of the phase bands drawn on a graph.
std::vector<std::pair<double, double>> compareBandEdges(const platform::VSDraw& g) {
    std::vector<std::pair<double, double>> edges;
    for (const platform::DrawShape& s :
         testsupport::shapesOf(g, platform::DrawShape::Kind::Rectangle)) {
        if (s.brushColor == kCompareBandFill) {
            edges.emplace_back(s.x1, s.x2);
        }
    }
    return edges;
}

// The x of the walk-start and walk-end lines drawn across a graph.
std::set<double> comparePhaseLines(const platform::VSDraw& g) {
    std::set<double> xs;
    for (const platform::DrawShape& s : testsupport::shapesOf(g, platform::DrawShape::Kind::Line)) {
        if (s.penColor == kComparePhaseLine && s.x1 == s.x2 &&
            std::abs(s.y2 - s.y1) == g.scaleHeight()) {
            xs.insert(s.x1);
        }
    }
    return xs;
}

}  // namespace

// Comparing two earlier tests, and printing beside them, leaves the shown test's graphs with its
// own rest bands and phase lines: the pre-walk band ends at its walk start 03:00 and the recovery
// band starts at its walk end 09:00, not at the compared tests' 02:40 and 09:15.
TEST(CompareBandsWindow, TheShownTestKeepsItsOwnRestBandsWhileComparing) {
    Form2& main = testsupport::historyWindow();
    QDir().mkpath(g_Data_Folder);
    for (const ComparedPhases& t : kComparedPhases) {
        writeComparedPhases(t);
    }
    testsupport::walkHistorySettings(main);
    testsupport::openNewestWalk(main);
    const std::vector<std::pair<double, double>> own{{0, 180}, {540, 720}};
    ASSERT_EQ(compareBandEdges(*main.graph().VSDraw1), own);

    testsupport::compareEarlierWalks(main, 2);
    for (const platform::VSDraw* g : {main.graph().VSDraw1, main.graph().VSDraw2}) {
        EXPECT_EQ(compareBandEdges(*g), own);
    }
    // The print job of the walk report draws the shown test again before and after printing. It
    // is the timer the report selection starts, run here for the one report without that window.
    testsupport::printJobPdf([&main] { main.Timer4_Timer(); }, g_Report_Flag_Walk_I, false,
                             QStringLiteral("compare-bands.pdf"));
    for (const platform::VSDraw* g : {main.graph().VSDraw1, main.graph().VSDraw2}) {
        EXPECT_EQ(compareBandEdges(*g), own);
        EXPECT_EQ(comparePhaseLines(*g), (std::set<double>{180, 540}));
    }
}
