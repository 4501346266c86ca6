#include <gtest/gtest.h>

#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "longrec/LongRecDistance.h"
#include "store/ParamGlobals.h"

using mainwindow::refdist::Patient;

namespace {

constexpr int kDistanceII = 0;
constexpr int kDistanceI = 1;
constexpr int kDistanceIII = 2;

class LongRecDistance : public ::testing::Test {
protected:
    void SetUp() override {
        g_Show_Ref_Distance = 1;
        g_Walk_Minutes = "6";
        g_Distance_Entered = 0;
        g_Ref_Dist_Formula_Male = QStringLiteral("((7.57 × a) - (5.02 × b) - (1.76 × c)) - 309");
        g_Ref_Dist_Formula_Female = QStringLiteral("500");
    }
};

const Patient kDistanceMan{"170", "65", "60", true};

// The reference and the achievement by each formula, for the window's worked patients.
TEST_F(LongRecDistance, ReferenceAndAchievementByFormula) {
    const struct {
        int formula;
        Patient patient;
        const char* walked;
        const char* reference;
        const char* achievement;
    } cases[] = {
        {kDistanceII, kDistanceMan, "450", "562.3", "80.0"},
        {kDistanceII, kDistanceMan, "400", "562.3", "71.1"},
        {kDistanceII, kDistanceMan, "562.3", "562.3", "100"},
        {kDistanceII, kDistanceMan, "2", "562.3", ".3"},
        {kDistanceII, {"160", "55", "70", false}, "400", "474.0", "84.3"},
        {kDistanceI, {"160", "55", "70", false}, "400", "570.8±82", "70.0"},
        // Formula I counts the distance in whole metres: 350.5 is 350.
        {kDistanceI, {"160", "55", "70", true}, "350.5", "570.8±82", "61.3"},
        {kDistanceII, {"160", "55", "70", true}, "350.5", "454.0", "77.2"},
        {kDistanceIII, kDistanceMan, "450", "562.3", "80.0"},
        {kDistanceIII, {"170", "65", "60", false}, "400", "500.0", "80"},
        {kDistanceII, kDistanceMan, "", "", ""},
        {kDistanceII, {"170", "x", "60", true}, "450", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.formula) + " " + c.walked);
        const longrec::ReferenceShown shown =
            longrec::referenceDistance(c.patient, c.walked, c.formula);
        EXPECT_TRUE(shown.computed);
        EXPECT_EQ(shown.reference, QString::fromUtf8(c.reference));
        EXPECT_EQ(shown.achievement, QString::fromUtf8(c.achievement));
        EXPECT_FALSE(shown.warn);
    }
}

// The user's formula written with capitals gives the same; one that cannot be evaluated shows
// nothing and never warns.
TEST_F(LongRecDistance, UserFormula) {
    g_Ref_Dist_Formula_Male = QStringLiteral("((7.57 × A) - (5.02 × B) - (1.76 × C)) - 309");
    longrec::ReferenceShown shown = longrec::referenceDistance(kDistanceMan, "450", kDistanceIII);
    EXPECT_EQ(shown.reference, "562.3");
    EXPECT_EQ(shown.achievement, "80.0");

    g_Distance_Entered = 1;
    g_Ref_Dist_Formula_Male = QStringLiteral("(7.57 × a");
    shown = longrec::referenceDistance(kDistanceMan, "450", kDistanceIII);
    EXPECT_TRUE(shown.computed);
    EXPECT_EQ(shown.reference, "");
    EXPECT_EQ(shown.achievement, "");
    EXPECT_FALSE(shown.warn);
}

// A refused reference shows nothing and warns once when the walking-distance box asked for it
// and the display is on; an unknown formula leaves the captions alone.
TEST_F(LongRecDistance, RefusalAndWarning) {
    const struct {
        const char* walkMinutes;
        int display;
        Patient patient;
        int formula;
        bool computed;
        bool warn;
    } cases[] = {
        {"5", 1, kDistanceMan, kDistanceII, true, true},
        {"6", 0, kDistanceMan, kDistanceII, true, false},
        {"6", 1, {"170", "65", "", true}, kDistanceI, true, true},
        {"6", 1, kDistanceMan, 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walkMinutes);
        g_Walk_Minutes = c.walkMinutes;
        g_Show_Ref_Distance = c.display;
        g_Distance_Entered = 1;
        longrec::ReferenceShown shown = longrec::referenceDistance(c.patient, "450", c.formula);
        EXPECT_EQ(shown.computed, c.computed);
        EXPECT_EQ(shown.reference, "");
        EXPECT_EQ(shown.achievement, "");
        EXPECT_EQ(shown.warn, c.warn);
        EXPECT_EQ(g_Distance_Entered, c.warn ? 0 : 1);
        shown = longrec::referenceDistance(c.patient, "450", c.formula);
        EXPECT_FALSE(shown.warn);
    }
    EXPECT_EQ(longrec::kReferenceWarningText,
              QStringLiteral("基準歩行距離 の 表示は 歩行時間 6分 の設定を対象に計算されます。"
                             "\rまた 同時に 身長、体重、年齢　の入力 が必要です。　　　"));
}

// The speed labels, and the lung and smoking results the window shows beside them.
TEST_F(LongRecDistance, SpeedsLungRatioAndSmokingIndex) {
    const struct {
        const char* distance;
        const char* minutes;
        const char* perMinute;
        const char* perHour;
    } speeds[] = {
        {"420", "6", "70.0 m", "4.2 km"},
        {"400", "6", "66.7 m", "4.0 km"},
        {"123.5", "6", "20.7 m", "1.2 km"},
        {"99999", "6", "0.0 m", "0.0 km"},
        {"420", "0", "0.0 m", "0.0 km"},
        {"420", "", "0.0 m", "0.0 km"},
        {" ", "6", "", ""},
    };
    for (const auto& c : speeds) {
        const longrec::SpeedLine line = longrec::walkSpeedLine(c.distance, c.minutes);
        EXPECT_EQ(line.perMinute, c.perMinute) << c.distance << " " << c.minutes;
        EXPECT_EQ(line.perHour, c.perHour) << c.distance << " " << c.minutes;
    }
    const struct {
        const char* fvc;
        const char* fev1;
        const char* ratio;
    } lungs[] = {
        {"3200", "2500", "78.1"}, {"3000", "2000", "66.7"}, {"1000", "1500", "150.0"},
        {"3", "2500", "83333.0"}, {"0", "2500", ""},
    };
    for (const auto& c : lungs) {
        bool ok = false;
        EXPECT_EQ(mainwindow::fev1Ratio(c.fvc, c.fev1, ok), c.ratio) << c.fvc;
    }
    bool ok = false;
    EXPECT_EQ(mainwindow::smokingIndex("20", "30", ok), "600");
}

}  // namespace
