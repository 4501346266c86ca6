/*
 * Drives the pre-registration button of form5 by screen clicks and checks the questions raised,
 * the record file written and the state left in the window. The fixture opens the window on a
 * stopped virtual clock and an own data folder, so file names and keys can be foretold. A test
 * fills Text2[1], sets up an answerer before the press if a box is expected, since the box comes
 * up during the click, and then looks into the folder.
 */
#include <QDir>
#include <QString>

#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "form5FrameFixture.h"
#include "form5Shown.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "platform/Colors.h"
#include "store/TestPairFile.h"

using rtframe::Form5Test;

namespace {

class Form5Prereg : public Form5Test {
protected:
    void SetUp() override {
        Form5Test::SetUp();
        keep(g_Data_Folder);
        // The maximum display fits the test screen, so every control lies on it.
        g_RT_Screen_Size = 0;
        w = &fresh();
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 1, 10), QTime(9, 0, 0)));
        // Time must stand still while events are processed: the expected file name and File_Key
        // carry exactly 09:00:00.
        clock->setAdvanceOnDoEvents(false);
        // The closing slash is needed because the tests append the file name directly. The folder
        // lies one level below the program folder, which lets a test look there for a file that
        // climbed out.
        g_Data_Folder = testsupport::programFolder() + "/prereg/";
        QDir().mkpath(g_Data_Folder);
        {
            // No patient is registered yet: the opening patient area says so.
            testsupport::NoticeAnswerer noPatient;
            rtshown::show(*w);
        }
        ASSERT_TRUE(w->Frame7->isVisible());
        // The press registers only from this colour; with another one it merely puts the colour
        // back.
        w->SSCommand4[0].setForeColor(platform::syscolor::kButtonText);
    }
    void pressRegister() { ASSERT_TRUE(testsupport::click(w->SSCommand4[0])); }
    QStringList dataFiles() const { return QDir(g_Data_Folder).entryList(QDir::Files); }
    // The main window's history list with one pre-registered file of ABC.
    static void historyWithPreregisteredAbc() {
        // Row 1 holds the entry: name in column 2, date in 6, time in 7. The date and time stay as
        // literal placeholders, the same texts a registered record carries until it is measured.
        platform::VSFlexGrid& grid = *Forms::Form2().history().vsFlexGrid2;
        grid.setCols(9);
        grid.setRows(2);
        grid.setTextMatrix(1, 2, QStringLiteral("ABC"));
        grid.setTextMatrix(1, 6, QStringLiteral("yyyy/mm/dd"));
        grid.setTextMatrix(1, 7, QStringLiteral("hh:mm:ss"));
    }
    form5* w = nullptr;
};

}  // namespace

TEST_F(Form5Prereg, RegistersAFileNamedByNameAndMoment) {
    // The blanks around the name must not reach the file name: " ABC " gives
    // "ABC-20240110090000.KPF".
    w->Text2[1].setText(QStringLiteral(" ABC "));
    w->Text2[0].setText(QStringLiteral("J.12"));
    w->m_O2_Use = 1;
    testsupport::QuestionAnswerer yes(1);
    pressRegister();
    EXPECT_EQ(yes.asked, QStringList{QStringLiteral(" 検査前患者登録")});
    ASSERT_EQ(dataFiles(), QStringList{QStringLiteral("ABC-20240110090000.KPF")});
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(g_Data_Folder + "ABC-20240110090000.KPF", r));
    EXPECT_EQ(r.Test_Date.trimmed(), QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(r.End_Date.trimmed(), QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(r.Start_Time.trimmed(), QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(r.Reception_Date.trimmed(), QStringLiteral("2024/01/10"));
    EXPECT_EQ(r.Patient_ID.trimmed(), QStringLiteral("J.12"));
    EXPECT_EQ(r.Sample_Count, 1);
    EXPECT_EQ(r.O2_Use, 1);
    // The key is the moment in the file name read as a number; its 14 digits lie below 2^53, so a
    // double holds it exactly.
    EXPECT_DOUBLE_EQ(r.File_Key, 20240110090000.0);
    for (int m = 0; m < 75; ++m) {
        EXPECT_EQ(r.Borg_Chest[m], 2.0) << m;
        EXPECT_EQ(r.Borg_Legs[m], 0.0) << m;
    }
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("検査前登録File"));
    EXPECT_EQ(w->SSCommand4[0].foreColor(), platform::syscolor::kButtonText);
    EXPECT_EQ(w->m_Skip_Text2_GotFocus, 1);
}

// A typed name with folder parts names a file inside the data folder; the record keeps the name.
TEST_F(Form5Prereg, TypedNameStaysInTheDataFolder) {
    w->Text2[1].setText(QStringLiteral("../ABC"));
    testsupport::QuestionAnswerer yes(1);
    pressRegister();
    ASSERT_EQ(dataFiles().size(), 1);
    const QString file = dataFiles().front();
    // Only the end of the name is checked, leaving open what becomes of the folder part.
    EXPECT_TRUE(file.endsWith(QStringLiteral("ABC-20240110090000.KPF"))) << file.toStdString();
    EXPECT_FALSE(file.contains(QStringLiteral(".."))) << file.toStdString();
    // From the data folder "../ABC" would lead here, so this folder must hold no record.
    EXPECT_EQ(QDir(testsupport::programFolder()).entryList({"*.KPF"}, QDir::Files), QStringList());
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(g_Data_Folder + file, r));
    EXPECT_EQ(r.Patient_Name.trimmed(), QStringLiteral("../ABC"));
}

TEST_F(Form5Prereg, BlankNameIsRefused) {
    w->Text2[1].setText(QStringLiteral("   "));
    testsupport::NoticeAnswerer notices;
    pressRegister();
    EXPECT_EQ(notices.lines,
              QStringList{QStringLiteral("[　 患者名 を 入力して下さい。  ]      ")});
    EXPECT_TRUE(dataFiles().isEmpty());
    EXPECT_EQ(w->SSCommand4[0].foreColor(), platform::syscolor::kButtonText);
}

TEST_F(Form5Prereg, NoAnswerToTheSaveWritesNothing) {
    w->Text2[1].setText(QStringLiteral("ABC"));
    // Set beforehand so that the empty caption afterwards shows that a refused save clears it.
    w->Label7->setCaption(QStringLiteral("検査前登録File"));
    testsupport::QuestionAnswerer no(0);
    pressRegister();
    EXPECT_TRUE(dataFiles().isEmpty());
    EXPECT_TRUE(w->Label7->caption().isEmpty());
}

TEST_F(Form5Prereg, DuplicateQuestionAnswers) {
    historyWithPreregisteredAbc();
    w->Text2[1].setText(QStringLiteral("ABC"));
    {
        testsupport::QuestionAnswerer no(0);
        pressRegister();
        // A "no" here ends the press before the save question is reached.
        EXPECT_EQ(no.asked, QStringList{QStringLiteral(" 検査前登録")});
        EXPECT_TRUE(dataFiles().isEmpty());
        EXPECT_EQ(w->m_Prereg_Dup_Asked, 1);
    }
    // Filled again so that the second press meets the same duplicate, whatever the first left in
    // the list.
    historyWithPreregisteredAbc();
    testsupport::QuestionAnswerer yes(1);
    pressRegister();
    // The duplicate question comes again although m_Prereg_Dup_Asked is already 1, and the save
    // question follows only after its "yes".
    EXPECT_EQ(yes.asked,
              (QStringList{QStringLiteral(" 検査前登録"), QStringLiteral(" 検査前患者登録")}));
    EXPECT_EQ(dataFiles(), QStringList{QStringLiteral("ABC-20240110090000.KPF")});
}

TEST_F(Form5Prereg, ClickWhileBusyOnlyRestoresTheColour) {
    w->Text2[1].setText(QStringLiteral("ABC"));
    // Any colour but kButtonText stands for a press still being handled; no answerer is set up
    // because no question is due.
    w->SSCommand4[0].setForeColor(255);
    pressRegister();
    EXPECT_EQ(w->SSCommand4[0].foreColor(), platform::syscolor::kButtonText);
    EXPECT_TRUE(dataFiles().isEmpty());
}
