/*
 * Checks the twelve lines of text built from a patient's fields, each at a fixed position, and the
 * reading of a list-total caption. One test starts from a fully filled patient, the next from
 * empty fields, where only the era and sex codes are varied.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "live/RtPatientSummary.h"

namespace {

live::RtPatientFields summaryPatient() {
    live::RtPatientFields f;
    // The blanks around the ID and after the name are there to show that the summary trims them.
    f.id = QStringLiteral(" 0012 ");
    f.name = QStringLiteral("山田 ");
    f.year = QStringLiteral("50");
    f.month = QStringLiteral("4");
    f.day = QStringLiteral("1");
    f.height = QStringLiteral("170");
    f.weight = QStringLiteral("60");
    f.age = QStringLiteral("49");
    f.bmi = QStringLiteral("20.7");
    f.department = QStringLiteral("内科");
    f.doctor = QStringLiteral("佐藤");
    f.therapist = QStringLiteral("鈴木");
    f.era = 2;
    f.sex = 1;
    return f;
}

}  // namespace

TEST(RtPatientSummary, FilledPatientGivesEveryLine) {
    const QStringList lines = live::rtPatientSummary(summaryPatient());
    // Has to be an ASSERT, since the checks below index up to lines[11].
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("名前：山田"));
    EXPECT_EQ(lines[1], QStringLiteral("ID  ：0012"));
    EXPECT_EQ(lines[2], QStringLiteral("年齢 ：49 歳"));
    EXPECT_EQ(lines[3], QStringLiteral("性別 ：女性"));
    EXPECT_EQ(lines[4], QStringLiteral("生年月日 ：昭和 50年4月1日"));
    EXPECT_EQ(lines[5], QStringLiteral("BMI ：20.7"));
    // An empty line still keeps its place, so the therapist stays at index 7.
    EXPECT_TRUE(lines[6].isEmpty());
    EXPECT_EQ(lines[7], QStringLiteral("理学療法士：鈴木"));
    EXPECT_EQ(lines[8], QStringLiteral("身長 ：170 cm"));
    EXPECT_EQ(lines[9], QStringLiteral("体重 ：60 kg"));
    EXPECT_EQ(lines[10], QStringLiteral("診察科名 ：内科"));
    EXPECT_EQ(lines[11], QStringLiteral("担当 医師 ：佐藤"));
}

TEST(RtPatientSummary, EmptyFieldsDropTheirUnits) {
    live::RtPatientFields f;
    f.sex = 0;
    QStringList lines = live::rtPatientSummary(f);
    EXPECT_EQ(lines[2], QStringLiteral("年齢 ："));
    EXPECT_EQ(lines[8], QStringLiteral("身長 ："));
    EXPECT_EQ(lines[9], QStringLiteral("体重 ："));
    EXPECT_EQ(lines[3], QStringLiteral("性別 ：男性"));
    // With no era set the whole date is dropped, and this caption has no blank before its colon.
    EXPECT_EQ(lines[4], QStringLiteral("生年月日："));

    // Once an era is set, the units 年月日 stay even with empty numbers, unlike those of age, height
    // and weight. A sex code of 5 gives an empty line, not a default.
    f.era = 1;
    f.sex = 5;
    lines = live::rtPatientSummary(f);
    EXPECT_EQ(lines[4], QStringLiteral("生年月日 ：平成 年月日"));
    EXPECT_TRUE(lines[3].isEmpty());
}

// The match is on the exact spacing: "[ 10 ]" ends in a zero but is not zero, and a doubled or
// full-width blank also fails, as does a caption without brackets.
TEST(RtPatientSummary, ListTotalReadsOnlyZeroAsNoPatient) {
    const struct {
        const char* caption;
        bool zero;
    } cases[] = {
        {"総数 [ 0 ]", true},    {"総数 [ 10 ]", false}, {"総数 [ 3 ]", false},
        {"総数 [  0　]", false}, {"総数", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(live::rtListTotalIsZero(QString::fromUtf8(c.caption)), c.zero) << c.caption;
    }
}
