/*
 * Checks the calculations behind the past test's header on plain records and settings, without a
 * window. One helper builds a record and another the settings of a six-minute walk; the tests vary
 * these and compare captions, marked series, slot positions and mark widths. The reference
 * distance has three outcomes that callers must tell apart: a value, blank marks, or no result at
 * all.
 */
#include <gtest/gtest.h>

#include "mainwindow/CompareHeader.h"

using namespace mainwindow::cmpheader;

namespace {

// Show_Ref_Distance is switched on here, because with 0 the reference is refused even for a
// complete record. Sex 0 takes the men's formula and 1 the women's.
store::Test_Record cmpHeaderPast(const char* height, const char* weight, const char* age, int sex,
                                 const char* distance, int formula) {
    store::Test_Record r;
    r.Height = height;
    r.Weight = weight;
    r.Age = age;
    r.Sex = qint16(sex);
    r.Walk_Distance = distance;
    r.Ref_Distance_Formula = qint16(formula);
    r.Show_Ref_Distance = 1;
    return r;
}

// The first formula is the men's and the second the women's; one uses lower-case and the other
// upper-case letters, and both have to be read. For 170 cm, 60 years and 60 kg the first gives
// 1286.9 - 301.2 - 105.6 - 309 = 571.1.
PastReferenceSettings cmpHeaderSixMinutes() {
    return {"6", QStringLiteral("((7.57 × a) - (5.02 × b) - (1.76 × c)) - 309"),
            QStringLiteral("(2.11 × A) - (2.29 × C) - (5.78 × B) + 667")};
}

// Results keep one decimal and the rest is cut, not rounded: 450 / 571.1 is 78.795 % and shows
// 78.7, and 474.95 shows 474.9. A whole result has no decimal, as 433 / 866 gives "50". With
// "615.7±82" the percentage is taken from 615.7.
TEST(CompareHeader, ReferenceDistanceAndAchievementOfThePastTest) {
    struct Case {
        const char *height, *weight, *age;
        int sex;
        const char* distance;
        int formula;
        const char *reference, *achievement;
    };
    const Case cases[] = {
        {"170", "60", "60", 0, "450", 0, "571.1", "78.7"},
        {"170", "60", "60", 0, "450", 1, "615.7±82", "73.0"},
        {"200", "50", "50", 0, "433", 0, "866", "50"},
        // The distance counts whole, halves to even, under every formula.
        {"170", "60", "60", 0, "450.5", 0, "571.1", "78.7"},
        {"170", "60", "60", 0, "451.5", 0, "571.1", "79.1"},
        // Women: 2.29 goes with the weight and 5.78 with the age, as the main window has it.
        {"155", "50", "70", 1, "400", 0, "474.9", "84.2"},
        // The user's formula of the past test's sex, on its own values.
        {"170", "60", "60", 0, "450", 2, "571.1", "78.7"},
        {"155", "50", "70", 1, "400", 2, "474.9", "84.2"},
        {" 170 ", "60", "60", 0, "450", 9, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<PastReference> ref =
            pastReference(cmpHeaderPast(c.height, c.weight, c.age, c.sex, c.distance, c.formula),
                          cmpHeaderSixMinutes());
        // Formula 9 is not a known choice and gives an empty optional, not blank marks. The loop
        // moves on here because an empty optional must not be dereferenced.
        if (!c.reference) {
            EXPECT_FALSE(ref.has_value()) << c.formula;
            continue;
        }
        ASSERT_TRUE(ref.has_value()) << c.distance << " " << c.formula;
        // The caption is the stored text as it stands: "450.5" is shown although the calculation
        // counts 450.
        EXPECT_EQ(ref->distanceCaption, c.distance);
        EXPECT_EQ(ref->reference, c.reference) << c.distance << " " << c.formula;
        EXPECT_EQ(ref->referenceCaption, c.reference);
        EXPECT_EQ(ref->achievement, c.achievement) << c.distance << " " << c.formula;
        EXPECT_EQ(ref->achievementCaption, c.achievement);
    }
}

// The four refusals are a switched-off flag, a walk of 5 minutes, an empty height and a height
// with a letter in it. Each still returns a value, so the distance is shown while the other two
// captions turn to blank marks. The fields without "Caption" stay empty and do not carry the mark.
TEST(CompareHeader, NoReferenceShowsBlankMarks) {
    store::Test_Record notShown = cmpHeaderPast("170", "60", "60", 0, "450", 0);
    notShown.Show_Ref_Distance = 0;
    PastReferenceSettings fiveMinutes = cmpHeaderSixMinutes();
    fiveMinutes.walkMinutes = "5";
    const std::pair<store::Test_Record, PastReferenceSettings> refused[] = {
        {notShown, cmpHeaderSixMinutes()},
        {cmpHeaderPast("170", "60", "60", 0, "450", 0), fiveMinutes},
        {cmpHeaderPast("", "60", "60", 0, "450", 1), cmpHeaderSixMinutes()},
        {cmpHeaderPast("17o", "60", "60", 0, "450", 0), cmpHeaderSixMinutes()},
    };
    for (const auto& [record, settings] : refused) {
        const std::optional<PastReference> ref = pastReference(record, settings);
        ASSERT_TRUE(ref.has_value());
        EXPECT_EQ(ref->distanceCaption, "450");
        EXPECT_EQ(ref->referenceCaption, "___");
        EXPECT_EQ(ref->achievementCaption, "___");
        EXPECT_TRUE(ref->reference.isEmpty());
        EXPECT_TRUE(ref->achievement.isEmpty());
    }
    // Without a distance every caption shows the blank mark "___", whatever the formula.
    const std::optional<PastReference> none =
        pastReference(cmpHeaderPast("170", "60", "60", 0, "  ", 9), cmpHeaderSixMinutes());
    // Formula 9 gave no result in the test above; here the missing distance takes precedence and
    // yields the marks.
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->distanceCaption, "___");
    EXPECT_EQ(none->referenceCaption, "___");
    EXPECT_EQ(none->achievementCaption, "___");
}

// The date is rearranged as text and not checked: letters pass, and an empty date leaves the three
// signs alone. Hours appear when there are some: 390 s is 6 min 30 s, 3700 s is 1 h 1 min 40 s. In
// the path the name is trimmed and the key is written with all its digits; each of the three
// characters of "../" becomes an underscore.
TEST(CompareHeader, DateCaptionTimeTextsAndFileName) {
    EXPECT_EQ(pastDateCaption("2015/03/09"), "検査日：2015年03月09日");
    EXPECT_EQ(pastDateCaption("yyyy/mm/dd"), "検査日：yyyy年mm月dd日");
    EXPECT_EQ(pastDateCaption(""), "検査日：年月日");
    EXPECT_EQ(pastDurationText(390), "06分30秒");
    EXPECT_EQ(pastDurationText(3700), "01時間01分40秒");
    EXPECT_EQ(pastRecordPath("/d/", " P001 ", 20200501100000.0), "/d/P001-20200501100000.KPF");
    // A name part cannot lead the file out of the data folder.
    EXPECT_EQ(pastRecordPath("/d/", "../x", 20200501100000.0), "/d/___x-20200501100000.KPF");
}

// Entries count from 1, samples from 0, and both ends of a rest are included, so 2 to 4 sets three
// samples to 355. Entry 2 is empty and ends the list: 6 to 7 stays unmarked although the count is
// 3.
TEST(CompareHeader, RestsAreMarkedUpToTheFirstEmptyEntry) {
    store::Test_Record r;
    r.Rest_Marker_Count = 3;
    r.Rest_Marker_Start[1] = 2;
    r.Rest_Marker_End[1] = 4;
    r.Rest_Marker_Start[3] = 6;
    r.Rest_Marker_End[3] = 7;
    std::vector<int> series(10, 90);
    markPastRests(r, series);
    EXPECT_EQ(series, (std::vector<int>{90, 90, 355, 355, 355, 90, 90, 90, 90, 90}));

    // A rest that ends before it starts marks nothing; one past the series' end stops there.
    r.Rest_Marker_Count = 2;
    // Index 0 is a filler. Entry 1 runs backwards, from 5 to 3, and is passed over without ending
    // the list, since entry 2, from 8 to 40, is still marked up to the last index, 9.
    r.Rest_Marker_Start = {0, 5, 8};
    r.Rest_Marker_End = {0, 3, 40};
    series.assign(10, 90);
    markPastRests(r, series);
    EXPECT_EQ(series, (std::vector<int>{90, 90, 90, 90, 90, 90, 90, 90, 355, 355}));
}

// Three, six and three minutes at 1 s. Slots 0 to 3 run from the start of the first rest to its
// end at 180, 25 to 30 are the walk minutes and 50 to 52 the recovery. The slot numbers jump
// between phases while the positions go on by 60: slot 25 stands at 180 + 60 = 240.
TEST(CompareHeader, BorgSlotsSitAtTheMinuteEnds) {
    PastBorgInputs in;
    in.interval = 1;
    in.walkMinutes = "6";
    in.preRestSteps = 3;
    in.walkSteps = 6;
    in.postRestSteps = 3;
    in.preRestSamples = 180;
    in.postRestSamples = 180;
    const auto positions = [](const std::vector<PastBorgSlot>& marks) {
        std::vector<std::pair<int, int>> out;
        for (const PastBorgSlot& s : marks) {
            EXPECT_EQ(s.length, 60);
            out.emplace_back(s.slot, s.position);
        }
        return out;
    };
    EXPECT_EQ(positions(pastBorgSlots(in)), (std::vector<std::pair<int, int>>{{0, 0},
                                                                              {1, 60},
                                                                              {2, 120},
                                                                              {3, 180},
                                                                              {25, 240},
                                                                              {26, 300},
                                                                              {27, 360},
                                                                              {28, 420},
                                                                              {29, 480},
                                                                              {30, 540},
                                                                              {50, 600},
                                                                              {51, 660},
                                                                              {52, 720}}));
    // A recording that starts 30 s into the rest has no slot 0; one that ends 30 s early has
    // no last recovery slot.
    in.preRestShortfall = 30;
    in.tailShortfall = 30;
    const std::vector<PastBorgSlot> cut = pastBorgSlots(in);
    EXPECT_EQ(cut.front().slot, 1);
    EXPECT_EQ(cut.back().slot, 51);
    // An interval of 0 gives an empty list.
    in.interval = 0;
    EXPECT_TRUE(pastBorgSlots(in).empty());
}

TEST(CompareHeader, MarkWidthsFollowTheWindowLength) {
    // 3 + 6 + 3 minutes are 720 s, which is 180 samples at one every 4 s.
    EXPECT_EQ(pastWindowLength(3, 6, 3, 1), 720);
    EXPECT_EQ(pastWindowLength(3, 6, 3, 4), 180);
    struct Case {
        int n;
        MarkSpan chest, legs, legsEqual;
    };
    // The widths do not keep one proportion to the window: the chest mark's right side is 720 /
    // 180 = 4, then 100 / 100 = 1, then 90 / 50 = 1.8. The third span is for a legs value equal to
    // the chest value.
    const Case cases[] = {
        {720, {4, 4}, {4, 4}, {2.4, 2.4}},
        {100, {0.05, 1}, {1, 1}, {1, 1}},
        {90, {0.045, 1.8}, {1.8, 1.8}, {1.8, 0.9}},
    };
    for (const Case& c : cases) {
        const std::pair<MarkSpan, MarkSpan> got[] = {{pastChestSpan(c.n), c.chest},
                                                     {pastLegsSpan(c.n, false), c.legs},
                                                     {pastLegsSpan(c.n, true), c.legsEqual}};
        // The comparison allows a few units in the last place, since 2.4 or 0.045 has no exact
        // binary form.
        for (const auto& [span, want] : got) {
            EXPECT_DOUBLE_EQ(span.before, want.before) << c.n;
            EXPECT_DOUBLE_EQ(span.after, want.after) << c.n;
        }
    }
}

}  // namespace
