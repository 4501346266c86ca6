/*
 * Checks two rules behind the screen reset without loading a window: when a patient's data may
 * stay, and what the saved copy of an empty test holds. The first runs a table of headings and
 * flags through the decision. The second fills the copy with an old text, so that a field the
 * reset passes over still shows it.
 */
#include <gtest/gtest.h>

#include "common/MainWindowGlobals.h"
#include "graphs/ScreenResetRules.h"

namespace {

struct ResetPathCase {
    const char* heading;
    int pretest;
    int rtCapture;
    bool keeps;
};

TEST(ScreenResetRules, ThePatientFileStaysForPreRegisteredAndRtCaptureFiles) {
    // Either a matching heading or one flag is enough. The last row has both flags at 2 and still
    // keeps nothing, so a flag counts at 1 and not at any nonzero value.
    const ResetPathCase cases[] = {
        {"  〔 検査前登録 ・ 患者情報 File 〕  ", 0, 0, true},
        {"〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕", 0, 0, true},
        {"〔  選択　File 　〕", 1, 0, true},
        {"〔 Blu_ File 〕", 0, 1, true},
        {"〔 Blu_ File 〕", 0, 0, false},
        // Only ordinary blanks are trimmed; the inner spacing is part of the heading.
        {"　〔 検査前登録 ・ 患者情報 File 〕", 0, 0, false},
        {"〔 検査前登録・患者情報 File 〕", 0, 0, false},
        {"", 2, 2, false},
    };
    for (const ResetPathCase& c : cases) {
        EXPECT_EQ(graphs::keepsPatientFile(QString::fromUtf8(c.heading), c.pretest, c.rtCapture),
                  c.keeps)
            << c.heading << " " << c.pretest << " " << c.rtCapture;
    }
}

TEST(ScreenResetRules, TheSavedCopyDescribesAnEmptyTestWithEmptyDateAndTimeForms) {
    Saved_Test_Fields saved;
    const QString old = QStringLiteral("前の検査");
    for (QString& copy : saved.Text2) {
        copy = old;
    }
    for (QString* copy : {&saved.Combo1, &saved.Combo2, &saved.Combo3, &saved.Combo4,
                          &saved.Combo10, &saved.Combo15, &saved.Label14, &saved.Text8,
                          &saved.End_Date, &saved.End_Time, &saved.Measuring_Time, &saved.Text11}) {
        *copy = old;
    }
    for (auto* array : {saved.Text3.data(), saved.Text9.data()}) {
        array[0] = old;
    }
    // Fills a later element too, so a reset that empties just the first one is noticed.
    saved.Text3[7] = old;
    saved.Text9[3] = old;
    saved.Combo11 = {old, old};
    saved.Combo12 = {old, old};
    saved.Text12.fill(old);
    saved.Combo13.fill(old);

    graphs::resetSavedTestFields(saved);

    EXPECT_EQ(saved.Combo3, QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(saved.End_Date, QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(saved.Combo2, QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(saved.End_Time, QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(saved.Measuring_Time, QStringLiteral("hh:mm:ss"));
    // Index 6 is left out because that copy must keep its old text.
    for (const int i : {0, 1, 2, 3, 4, 5, 7, 8}) {
        EXPECT_TRUE(saved.Text2[i].isEmpty()) << i;
    }
    EXPECT_EQ(saved.Text2[6], old) << "the model is no copy the check compares";
    EXPECT_EQ(saved.Label14, old) << "the device model stays";
    for (const QString* copy :
         {&saved.Combo1, &saved.Combo4, &saved.Combo10, &saved.Combo15, &saved.Text8, &saved.Text11,
          &saved.Text3[0], &saved.Text3[7], &saved.Text9[0], &saved.Text9[3], &saved.Combo11[1],
          &saved.Combo12[1], &saved.Text12[0], &saved.Text12[12], &saved.Combo13[0],
          &saved.Combo13[29]}) {
        EXPECT_TRUE(copy->isEmpty());
    }
    // Item 12 is the last one emptied, and 13 the first that stays.
    EXPECT_EQ(saved.Text12[13], old) << "items past the thirteenth are not copied by the check";
}

}  // namespace
