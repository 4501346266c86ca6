/*
 * Tests the conversions between the patient panel's PatientEntry and a stored Test_Record, in both
 * directions, and the text that lists which items differ. typedEntry is the common input: it is
 * written into a record and then compared with that same record, so its blanks must not count as
 * changes.
 */
#include <gtest/gtest.h>

#include "patients/PatientFileFields.h"

namespace {

// Blanks sit on different sides on purpose, to tell the fields that are trimmed from those stored
// as typed.
patients::PatientEntry typedEntry() {
    patients::PatientEntry e;
    e.id = " 12 ";
    e.name = QString::fromUtf8(" 山田 ");
    e.department = QString::fromUtf8(" 内科");
    e.doctor = QString::fromUtf8(" 医師 ");
    e.therapist = QString::fromUtf8("  理学");
    e.weight = " 60.00";
    e.height = " 170.00";
    e.birthYear = "50 ";
    e.birthMonth = "3";
    e.birthDay = "21";
    e.age = "70";
    e.sex = 1;
    e.era = 2;
    return e;
}

}  // namespace

TEST(PatientFileFields, PanelIntoRecord) {
    store::Test_Record r;
    r.Patient_Name = "kept";
    // With false as the last argument the name in the record stays; the later call with true
    // replaces it, trimmed.
    patients::writePatientFields(r, typedEntry(), false);
    EXPECT_EQ(r.Patient_Name, "kept");
    EXPECT_EQ(r.Patient_ID, "12");
    // Department, doctor and therapist keep their blanks, unlike the id, weight, height and birth
    // year around them.
    EXPECT_EQ(r.Department, QString::fromUtf8(" 内科"));
    EXPECT_EQ(r.Doctor, QString::fromUtf8(" 医師 "));
    EXPECT_EQ(r.Therapist, QString::fromUtf8("  理学"));
    EXPECT_EQ(r.Weight, "60.00");
    EXPECT_EQ(r.Height, "170.00");
    EXPECT_EQ(r.Birth_Year, "50");
    EXPECT_EQ(r.Sex, 1);
    EXPECT_EQ(r.Birth_Era, 2);
    patients::writePatientFields(r, typedEntry(), true);
    EXPECT_EQ(r.Patient_Name, QString::fromUtf8("山田"));
}

TEST(PatientFileFields, ChangeCheckAgainstTheStoredRecord) {
    store::Test_Record stored;
    patients::writePatientFields(stored, typedEntry(), true);
    // Imitates the padding of a stored field; trailing blanks must not be reported as a change.
    stored.Department += "   ";
    const QString none = patients::changedItems(&stored, typedEntry());
    // The heading is there even with no items, so callers ask anyItemChanged instead of testing
    // for an empty text.
    EXPECT_EQ(none, QString::fromUtf8("変更項目： "));
    EXPECT_FALSE(patients::anyItemChanged(none));

    patients::PatientEntry changed = typedEntry();
    changed.name = "other";  // the name is no item of the check
    changed.id = "13";
    changed.era = 0;
    changed.age = "71";
    // The age goes from "70" to "71" and the era from 2 to 0. Items come out in the check's own
    // order, not in the order they were edited.
    const QString some = patients::changedItems(&stored, changed);
    EXPECT_EQ(some, QString::fromUtf8("変更項目： ID / 年号 / 生年月日・年齢 / "));
    EXPECT_TRUE(patients::anyItemChanged(some));

    // A stored age of 1 stands for none.
    stored.Age = " 1";
    changed = typedEntry();
    changed.age = "";
    EXPECT_FALSE(patients::anyItemChanged(patients::changedItems(&stored, changed)));

    // Without a record to compare with, everything counts as changed.
    EXPECT_EQ(patients::changedItems(nullptr, typedEntry()),
              QString::fromUtf8("変更項目： ID / 担当医師 / 診療科名 / 理学療法士 / 体重 / 身長 / "
                                "性別 / 年号 / 生年月日・年 / 生年月日・月 / 生年月日・日 / "
                                "生年月日・年齢 / "));
}

// Reading trims both ends, so the leading blank that writePatientFields keeps in a department does
// not come back to the panel.
TEST(PatientFileFields, RecordIntoPanel) {
    store::Test_Record r;
    r.Patient_ID = QString::fromUtf8("  A1            ");
    r.Department = QString::fromUtf8(" 内科      ");
    r.Birth_Month = "3 ";
    r.Sex = 1;
    r.Birth_Era = 4;
    const patients::PatientEntry e = patients::patientEntryOf(r);
    EXPECT_EQ(e.id, "A1");
    EXPECT_EQ(e.department, QString::fromUtf8("内科"));
    EXPECT_EQ(e.birthMonth, "3");
    EXPECT_EQ(e.sex, 1);
    EXPECT_EQ(e.era, 4);
}
