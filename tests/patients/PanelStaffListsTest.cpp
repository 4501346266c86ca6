/*
 * Checks how the department, physiotherapist and doctor lists of the parameter file reach the
 * patient panels of two windows. A record is encoded into the test's program folder and loaded
 * through Module1, and the combo boxes of both panels are then read back. The program folder is
 * global state and has to be set before the first load. The second load works on the windows
 * already fetched, which shows that their lists are replaced and not added to.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "settings/ParamLoad.h"
#include "store/ParamRecord.h"

namespace {

// Reads the offered entries in list order and leaves out the box's own text, which may be one that
// is not in the list.
QStringList staffEntries(const platform::ComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.listCount(); ++i) {
        items << box.list(i);
    }
    return items;
}

// The file has to be written before Settings_File_Get is called, since the lists are expected to
// come from it.
void loadStaffParameters(const store::Param_Record& record) {
    testsupport::writeProgramFile(QStringLiteral("System_data.FIL"),
                                  store::encodeParamRecord(record));
    Module1::Settings_File_Get();
}

// Both windows offer the parameter lists up to each list's first blank entry; a reload offers
// the new lists only, and what the operator typed stays.
TEST(PanelStaffLists, TheParameterListsEndAtTheirFirstBlankEntry) {
    // The folder is set with its closing slash.
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    store::Param_Record record;
    record.Department_Names[1] = QStringLiteral("内科");
    // The blanks around this entry are expected to be gone in the list. Entry 3 stays unset, so
    // the list ends there and 眼科 in entry 4 is not offered.
    record.Department_Names[2] = QStringLiteral(" 外科 ");
    record.Department_Names[4] = QStringLiteral("眼科");
    record.Therapist_Names[1] = QStringLiteral("理学 一郎");
    record.Doctor_Names[1] = QStringLiteral("医師 花子");
    record.Doctor_Names[2] = QStringLiteral("医師 次郎");
    loadStaffParameters(record);

    Form9& registration = Forms::Form9();
    Form15& change = Forms::Form15();
    for (const patients::PatientPanel* panel : {registration.Frame7, change.Frame7}) {
        EXPECT_EQ(staffEntries(*panel->Combo2),
                  QStringList({QStringLiteral("内科"), QStringLiteral("外科")}));
        EXPECT_EQ(staffEntries(*panel->Combo3), QStringList({QStringLiteral("理学 一郎")}));
        EXPECT_EQ(staffEntries(*panel->Combo4),
                  QStringList({QStringLiteral("医師 花子"), QStringLiteral("医師 次郎")}));
    }

    // This text is in neither the old nor the new list, so it can only remain if refilling the
    // list leaves the box's text alone.
    registration.Combo2->setText(QStringLiteral("呼吸器内科"));
    // A fresh record names no physiotherapist or doctor, so those two lists must end up empty
    // instead of keeping their old entries.
    store::Param_Record reloaded;
    reloaded.Department_Names[1] = QStringLiteral("整形外科");
    loadStaffParameters(reloaded);
    for (const patients::PatientPanel* panel : {registration.Frame7, change.Frame7}) {
        EXPECT_EQ(staffEntries(*panel->Combo2), QStringList({QStringLiteral("整形外科")}));
        EXPECT_TRUE(staffEntries(*panel->Combo3).isEmpty());
        EXPECT_TRUE(staffEntries(*panel->Combo4).isEmpty());
    }
    EXPECT_EQ(registration.Combo2->text(), QStringLiteral("呼吸器内科"));
}

}  // namespace
