/*
 * Checks the helpers that turn stored test texts into what is shown, along with a few small rules
 * on rows, sample counts and the end of a recording. Each helper is called with literal input and
 * compared with its exact result, blanks included, so a changed blank in a caption fails a test.
 * No state passes from one test to the next. Only the last test builds records, from pairs of SpO2
 * and time.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "analysis/WindowExtremes.h"
#include "common/OpenedTestText.h"
#include "platform/Colors.h"
#include "store/SampleSeries.h"

namespace {

using mainwindow::opening::PressedFile;

TEST(OpenedTestText, PressedFileKindsAndValidity) {
    struct Case {
        const char* testDate;
        bool record, samples;
        PressedFile kind;
    } const cases[] = {
        {"yyyy/mm/dd", true, false, PressedFile::PreRegistered},
        {"2015-03-02", true, false, PressedFile::RtCapture},
        {" 2015-03-02 ", true, true, PressedFile::RtCapture},
        {"2015/03/02", true, true, PressedFile::Valid},
        {"2015/03/02", true, false, PressedFile::Invalid},
        {"", false, true, PressedFile::Invalid},
        {"201-03-02", true, true, PressedFile::Valid},
    };
    // The form of the date is weighed before the samples flag. With a record but no samples, the
    // placeholder gives PreRegistered, a dashed date RtCapture and a slashed one Invalid.
    // "201-03-02" has only three digits ahead of its dash, so it is not taken as RtCapture and
    // ends as Valid.
    for (const Case& c : cases) {
        EXPECT_EQ(mainwindow::opening::classifyPressedFile(c.testDate, c.record, c.samples), c.kind)
            << c.testDate << ' ' << c.record << c.samples;
    }
}

TEST(OpenedTestText, MarkerClocksFromCaptions) {
    using mainwindow::opening::walkStartClock;
    using mainwindow::opening::walkStopClock;
    // The clock is what follows the colon, with the Japanese units turned into colons. A plain
    // clock without a caption passes unchanged, and blanks give an empty text.
    EXPECT_EQ(walkStartClock("歩行開始時刻 ：10時03分07秒"), "10:03:07");
    EXPECT_EQ(walkStartClock("  歩行開始時刻 ：09時05分30秒   "), "09:05:30");
    EXPECT_EQ(walkStartClock("12:34:56"), "12:34:56");
    EXPECT_EQ(walkStartClock("   "), "");
    // The stop caption holds only minutes and seconds, so "00:" is put in front as the hour:
    // 01分50秒 becomes 00:01:50.
    EXPECT_EQ(walkStopClock("歩行中止タイム ： 01分50秒"), "00:01:50");
    EXPECT_EQ(walkStopClock("歩行中止タイム： 02分05秒"), "00:02:05");
    EXPECT_EQ(walkStopClock(""), "");
}

TEST(OpenedTestText, RestCellsShowThisProgramsTextsAsStored) {
    using mainwindow::opening::restCellText;
    // Blanks inside the brackets stay, but the one between minutes and seconds goes, and anything
    // behind 秒 is cut: "3分 05秒99" gives "3分05秒".
    EXPECT_EQ(restCellText("( 02:15 ) "), "( 02:15 )");
    EXPECT_EQ(restCellText("01分05秒    "), "01分05秒");
    EXPECT_EQ(restCellText("3分 05秒"), "3分05秒");
    EXPECT_EQ(restCellText("3分 05秒99"), "3分05秒");
    EXPECT_EQ(restCellText("          "), "");
}

TEST(OpenedTestText, HeaderCaptionsDropTheUnitOfABlankValue) {
    using namespace mainwindow::opening;
    EXPECT_EQ(weightCaption("  "), "体重 ：  ");
    EXPECT_EQ(weightCaption("60 "), "体重 ：  60 kg");
    EXPECT_EQ(heightCaption(""), "身長 ：  ");
    EXPECT_EQ(ageCaption("71"), "年齢 ：  71 歳");
    // With 西暦 and blank parts only the bare caption is left, whereas another era keeps its name
    // and the units even without numbers. In a full date 西暦 itself is not printed.
    EXPECT_EQ(birthCaption("西暦", "    ", "  ", "  "), "生年月日：  ");
    EXPECT_EQ(birthCaption("平成", "", "", ""), "生年月日 ：  平成 年月日");
    EXPECT_EQ(birthCaption("昭和", "25  ", "3 ", "14"), "生年月日 ：  昭和 25年3月14日");
    EXPECT_EQ(birthCaption("西暦", "1950", "03", "14"), "生年月日 ：  1950年03月14日");
    // The same rules with the texts of the graph made from an RT-capture log.
    EXPECT_EQ(valueCaption("体重：", "体重：", " ", " kg"), "体重：");
    // The first caption goes in front of a value; the second, in the next check, stands alone when
    // there is nothing to show.
    EXPECT_EQ(valueCaption("身長：  ", "身長：", "160", " cm"), "身長：  160 cm");
    EXPECT_EQ(birthDateCaption("生年月日：  ", "生年月日： ", "西暦", "", "", ""), "生年月日： ");
    // Either separator is accepted, and single digits are padded, so 2015/10/1 gives 2015年10月01日.
    // A text that is no clock gives nullopt, which a caller must test for.
    EXPECT_EQ(analysis::headerDate("2015/10/1"), "2015年10月01日");
    EXPECT_EQ(analysis::headerDate("2015-03-02"), "2015年03月02日");
    EXPECT_EQ(analysis::headerClock("9:05:30"), "09時05分30秒");
    EXPECT_EQ(analysis::headerClock("hh:mm:ss"), std::nullopt);
}

TEST(OpenedTestText, RowNumbersStripesAndArrowTargets) {
    using namespace mainwindow::opening;
    EXPECT_EQ(rowNumberText(7), " 7");
    EXPECT_EQ(stripeColour(1, 0), platform::syscolor::kWindowBackground);
    EXPECT_EQ(stripeColour(3, 1), 0xC0FFFFu);
    EXPECT_EQ(stripeColour(2, 1), 0xE0E0E0u);
    // The target stays within 1 and the last row: a step up from 5 of 5 stays at 5, a step down
    // from 1 stays at 1, and 3 goes on to 4.
    EXPECT_EQ(arrowTarget(5, 1, 5), 5);
    EXPECT_EQ(arrowTarget(1, -1, 5), 1);
    EXPECT_EQ(arrowTarget(3, 1, 5), 4);
    // Ten samples are still too few; eleven are the least that will do.
    EXPECT_FALSE(enoughSamples(10));
    EXPECT_TRUE(enoughSamples(11));
}

// The recording ends at its first blank time: a code behind it, or on that very sample, is not
// the recording's.
TEST(OpenedTestText, EndCodeAheadOfTheFirstBlankTime) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> samples;  // SpO2, time
        int index;
    } const cases[] = {
        {"none", {{97, "10:00:00"}, {96, "10:00:01"}}, -1},
        {"empty", {}, -1},
        {"first code", {{97, "10:00:00"}, {260, "10:00:01"}, {260, "10:00:02"}}, 1},
        {"code on sample 0", {{260, "10:00:00"}}, 0},
        {"blank ahead", {{97, "10:00:00"}, {97, "        "}, {260, "10:00:02"}}, -1},
        {"empty time ahead", {{97, ""}, {260, "10:00:01"}}, -1},
        {"blank on the code", {{97, "10:00:00"}, {260, "  "}}, -1},
        {"blank behind", {{260, "10:00:00"}, {97, " "}}, 0},
        {"time with blanks", {{97, " 10:00:00 "}, {260, "10:00:01"}}, 1},
    };
    // A reading of 260 is the end code in these rows, and -1 means that none was found. Of two
    // codes the first counts, so "first code" gives 1. Blanks around a real time do not make it
    // blank, so "time with blanks" gives 1 as well.
    for (const Case& c : cases) {
        std::vector<store::Sample_Record> samples;
        for (const auto& [spo2, time] : c.samples) {
            store::Sample_Record s;
            s.Spo2 = qint16(spo2);
            s.Time = QString::fromLatin1(time);
            samples.push_back(s);
        }
        EXPECT_EQ(store::endCodeSample(store::SampleRecords(samples)), c.index) << c.name;
    }
}

}  // namespace
