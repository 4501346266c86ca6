/*
 * Checks that a file kind maps to its caption, colour and registrable flag, and that
 * chosenFileKind finds the kind again from the caption.
 */
#include <gtest/gtest.h>

#include "patients/PatientFileKind.h"

using store::TestFileKind;

TEST(PatientFileKind, CaptionsOfTheChosenFile) {
    const struct {
        TestFileKind kind;
        const char* caption;
        std::uint32_t colour;
        bool registrable;
    } cases[] = {
        {TestFileKind::PreRegistered, " 検査前登録ファイル", 255, true},
        {TestFileKind::Measured, " 過去履歴ファイル", 0, true},
        {TestFileKind::RtCapture, " RT_キャプチャファイル", 49152, false},
    };
    for (const auto& c : cases) {
        const patients::ChosenFileCaption shown = patients::chosenFileCaption(c.kind);
        EXPECT_EQ(shown.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(shown.colour, c.colour);
        EXPECT_EQ(shown.registrable, c.registrable);
        // The leading blank is dropped and two trailing ones added, as surrounding blanks must not
        // matter.
        EXPECT_EQ(patients::chosenFileKind(QString::fromUtf8(c.caption).trimmed() + "  "), c.kind);
    }
    // This message starts with the pre-registered caption, so matching by prefix would wrongly
    // return a kind.
    EXPECT_FALSE(patients::chosenFileKind(
                     QString::fromUtf8(" 検査前登録ファイル がありません。　患者情報の 名前 に"
                                       "患者名を入れ、登録して下さい。"))
                     .has_value());
    EXPECT_FALSE(patients::chosenFileKind("").has_value());
}
