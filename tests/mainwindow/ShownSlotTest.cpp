/*
 * Checks that a ShownSlot takes the shown test's globals when it is constructed and writes them
 * back on putBack. Between the two, the tests overwrite the globals as another window would, or
 * pass a rename to the slot through followRename.
 */
#include <gtest/gtest.h>

#include "common/ProgramFolders.h"
#include "mainwindow/ShownSlot.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

// The cases fill this by position, so the field order matters: each patient name follows the file
// name it belongs to.
struct Identity {
    QString testFile;
    QString openedTestFile;
    QString openedPatientName;
    QString fileBaseName;
    QString filePatientName;
};

void setIdentity(const Identity& i) {
    g_Test_File = i.testFile;
    g_Opened_Test_File = i.openedTestFile;
    g_Opened_Patient_Name = i.openedPatientName;
    g_File_Base_Name = i.fileBaseName;
    g_File_Patient_Name = i.filePatientName;
}

}  // namespace

// What another window writes meanwhile is gone once the slot is put back: the series, the cut
// and the file the shown test lives in are the ones taken.
TEST(ShownSlot, PutBackUndoesAnotherWindowsWrites) {
    setIdentity({"A-1", "A-1", "A", "A-1", "A"});
    g_Data_Folder = QStringLiteral("/clinic/data/");
    g_Sample_Count = 359;
    g_Window_First = 12;
    g_Window_Samples = 360;
    g_Sample_Spo2.assign(360, 0);
    g_Sample_Spo2.at(5) = 97;
    const mainwindow::ShownSlot slot;

    setIdentity({"X-2", "X-2", "X", "X-2", "X"});
    g_Data_Folder = QStringLiteral("/elsewhere/");
    g_Sample_Count = 40000;
    g_Window_First = 0;
    g_Window_Samples = 0;
    // Written into the same vector, not by assigning a new one: 97 can return only if the slot
    // holds its own copy of the series.
    g_Sample_Spo2.at(5) = 88;
    slot.putBack();

    EXPECT_EQ(g_Test_File, "A-1");
    EXPECT_EQ(g_Opened_Test_File, "A-1");
    EXPECT_EQ(g_File_Patient_Name, "A");
    EXPECT_EQ(g_Data_Folder, "/clinic/data/");
    EXPECT_EQ(g_Sample_Count, 359);
    EXPECT_EQ(g_Window_First, 12);
    EXPECT_EQ(g_Window_Samples, 360);
    EXPECT_EQ(g_Sample_Spo2.at(5), 97);
}

// A patient change meanwhile renames only the names that named the changed file.
TEST(ShownSlot, KeptNamesFollowARenameOfTheirOwnFile) {
    // The third case mixes the files: g_Test_File alone names A-1 and becomes B-1. The empty
    // opened test stays empty, its patient name included, and C-3 keeps patient C.
    const struct {
        Identity taken;
        Identity expected;
    } cases[] = {
        {{"A-1", "A-1", "A", "A-1", "A"}, {"B-1", "B-1", "B", "B-1", "B"}},
        {{"C-3", "C-3", "C", "C-3", "C"}, {"C-3", "C-3", "C", "C-3", "C"}},
        {{"A-1", "", "", "C-3", "C"}, {"B-1", "", "", "C-3", "C"}},
    };
    for (const auto& c : cases) {
        setIdentity(c.taken);
        mainwindow::ShownSlot slot;
        slot.followRename(QStringLiteral("A-1"), QStringLiteral("B-1"), QStringLiteral("B"));
        // Empties all five names, so what is read after putBack comes from the slot and not from
        // the case's setup.
        setIdentity({});
        slot.putBack();
        EXPECT_EQ(g_Test_File, c.expected.testFile);
        EXPECT_EQ(g_Opened_Test_File, c.expected.openedTestFile);
        EXPECT_EQ(g_Opened_Patient_Name, c.expected.openedPatientName);
        EXPECT_EQ(g_File_Base_Name, c.expected.fileBaseName);
        EXPECT_EQ(g_File_Patient_Name, c.expected.filePatientName);
    }
}
