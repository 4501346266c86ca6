/*
 * Runs store::canBeMeasuredTest over a table of records. Each case starts from the same acceptable
 * record, edits the interval, the count or the times, and states whether the result still passes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "store/SampleFile.h"
#include "store/TestRecordCheck.h"

namespace {

// The edges of what a save writes are a test's; one step past them is not.
TEST(TestRecordCheck, IntervalCountAndTimesWithinWhatASaveWrites) {
    struct Case {
        const char* what;
        std::function<void(store::Test_Record&)> edit;
        bool test;
    } const cases[] = {
        {"as a save writes it", [](store::Test_Record&) {}, true},
        {"older record without an interval", [](store::Test_Record& r) { r.Interval_Sec = 0; },
         true},
        {"an hour between samples", [](store::Test_Record& r) { r.Interval_Sec = 3600; }, true},
        {"negative interval", [](store::Test_Record& r) { r.Interval_Sec = -1; }, false},
        {"interval over an hour", [](store::Test_Record& r) { r.Interval_Sec = 3601; }, false},
        {"no samples", [](store::Test_Record& r) { r.Sample_Count = 0; }, true},
        {"the sample limit",
         [](store::Test_Record& r) { r.Sample_Count = store::kSampleIndexLimit; }, true},
        {"past the limit",
         [](store::Test_Record& r) { r.Sample_Count = store::kSampleIndexLimit + 1; }, false},
        {"negative count", [](store::Test_Record& r) { r.Sample_Count = -1; }, false},
        {"blank times",
         [](store::Test_Record& r) {
             // Spaces and zero characters both count as blank, here at the full field width of
             // eight.
             r.Start_Time = "        ";
             // Built by count because a string literal would end at its first zero character.
             r.End_Time = QString(8, QChar(u'\0'));
         },
         true},
        {"last second of the day", [](store::Test_Record& r) { r.End_Time = "23:59:59"; }, true},
        {"start hour 24", [](store::Test_Record& r) { r.Start_Time = "24:00:00"; }, false},
        {"start minute 60", [](store::Test_Record& r) { r.Start_Time = "12:60:00"; }, false},
        {"end of noise", [](store::Test_Record& r) { r.End_Time = "\x8f\x01Z:k"; }, false},
    };
    for (const Case& c : cases) {
        store::Test_Record r;
        // The base record agrees with itself: 12 minutes at one sample a second make 720 samples.
        // Any refusal therefore comes from the edit, and a fresh record for each case keeps one
        // edit from reaching the next.
        r.Start_Time = "10:00:00";
        r.End_Time = "10:12:00";
        r.Interval_Sec = 1;
        r.Sample_Count = 720;
        c.edit(r);
        EXPECT_EQ(store::canBeMeasuredTest(r), c.test) << c.what;
    }
}

}  // namespace
