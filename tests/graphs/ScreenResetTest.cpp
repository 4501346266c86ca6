/*
 * Checks that moving to another test wipes the earlier patient's fields, graphs and results, and
 * that patient files are the exception. A helper first fills the main window and the related
 * globals with a complete test; the reset then runs, either directly or through the menu, and
 * shared expectations compare what is left. The header reset is checked in the same way for the
 * main window and the long-recording window, with the caller naming the one to reset. The forms
 * and globals are shared between tests, so each test fills what it is going to check.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "GraphPageShown.h"
#include "MainWindowSupport.h"
#include "ScreenPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/MS_Form2.h"
#include "common/MainWindowGlobals.h"
#include "common/MenuItems.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/MainPickLists.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"

namespace {

const QString kResetName = QStringLiteral("山田 太郎");
const QString kResetId = QStringLiteral("A-1024");

// A test of the patient above as the main window shows it once it is opened and analysed.
void resetShowPreviousTest(Form2& f) {
    f.testData().Text2[0].setText(kResetId);
    f.testData().Text2[1].setText(kResetName);
    f.testData().Text2[5].setText(QStringLiteral("SN-77"));
    f.testData().Text12[3].setText(QStringLiteral("120"));
    // Text12[8] is a free item and must outlive the full reset, unlike Text12[3] above it.
    f.testData().Text12[8].setText(QStringLiteral("自由項目"));
    f.testData().Text11[1].setText(QStringLiteral("2"));
    f.testData().Label24[0].setCaption(QStringLiteral("2026/12/01"));
    f.testData().Label24[2].setCaption(QStringLiteral("10:12:00"));
    f.testData().Label24[3].setCaption(QStringLiteral("00:12:00"));
    f.testData().Combo3->setText(QStringLiteral("2026/12/01"));
    f.testData().Combo2->setText(QStringLiteral("10:00:00"));
    f.Label17[24].setCaption(QStringLiteral(" 1秒"));
    f.graph().Label19[0].setCaption(QStringLiteral("10:03:00"));
    f.Label50[45].setCaption(QStringLiteral("10:03:00"));
    f.Label42[0].setCaption(QStringLiteral("歩行中断タイム：01分10秒"));
    f.evaluation().Label76[0].setCaption(QStringLiteral("/ 100 m"));
    // A running timer and a coloured, enabled label stand for activity left over from a
    // measurement, so the reset has something to switch off.
    f.live().Timer12->setEnabled(true);
    f.live().Label70[5].setEnabled(true);
    f.live().Label70[5].setBackColor(0xFF);
    // The minute fields run from 0 to 74, and the expectations look at both ends.
    for (int i = 0; i <= 74; ++i) {
        f.testData().Text10[i].setText(QStringLiteral("3"));
        f.testData().Text14[i].setText(QStringLiteral("4"));
    }
    for (int i = 0; i <= 9; ++i) {
        // Ten captions are filled although the reset empties only those up to 7, so that index 8
        // can show where it stops.
        f.testData().Label38[i].setCaption(QStringLiteral("休憩 %1").arg(i));
    }
    f.testData().Combo13[0].setText(QStringLiteral("01分50秒"));
    f.graph().VSDraw1->drawLine(0, 0, 10, 10);
    f.graph().VSDraw2->drawLine(0, 0, 10, 10);
    f.graph().VSDraw3->drawLine(0, 0, 10, 10);
    f.Label65[0].setEnabled(true);
    f.compare().Command9[0].setEnabled(true);
    f.graph().Command6->setEnabled(true);
    f.testData().Command4[1].setEnabled(true);
    // Must run after the fields are filled. The test for kept patients later expects 10:00:00 in
    // the saved Combo2, which is the text set above, and nothing else in this helper writes that
    // copy.
    f.testData().Check_Set();
    g_Saved_Test_Fields.Text2[1] = kResetName;
    // The chest and leg values differ from each other and from 0, so a cleared array cannot be
    // mistaken for an untouched one.
    g_Borg_Chest_Values.fill(3);
    g_Borg_Leg_Values.fill(4);
    g_Walk_Stop_Sample = 400;
    g_Spo2_Recovery_Index = 500;
    g_Pulse_Recovery_Index = 510;
    // With both flags at 0 and a neutral heading, the patient is not kept. A test that wants the
    // patient to stay must set its heading or flags after calling this helper, or they are
    // overwritten here.
    g_File_Is_Pretest = 0;
    g_File_Is_Rt_Capture = 0;
    f.Label23[5].setCaption(QStringLiteral("〔  選択　File 　〕"));
}

// Holds what must be gone in either case, whether the patient stays or not. The patient's ID, name
// and items are left to the calling test, because there the two cases differ.
void resetExpectTestGone(Form2& f) {
    for (const platform::VSDraw* graph :
         {f.graph().VSDraw1, f.graph().VSDraw2, f.graph().VSDraw3}) {
        EXPECT_TRUE(graph->displayList().empty());
    }
    // Empty dates show ten asterisks and empty times eight, as many as yyyy/mm/dd and hh:mm:ss
    // have characters.
    EXPECT_EQ(f.testData().Label24[0].caption(), QStringLiteral("**********"));
    EXPECT_EQ(f.testData().Label24[2].caption(), QStringLiteral("********"));
    EXPECT_EQ(f.testData().Label24[3].caption(), QStringLiteral("********"));
    EXPECT_EQ(f.testData().Combo3->text(), QStringLiteral("**********"));
    EXPECT_EQ(f.testData().Combo2->text(), QStringLiteral("********"));
    EXPECT_TRUE(f.testData().Text2[5].text().isEmpty());
    EXPECT_EQ(f.graph().Label19[0].caption(), QStringLiteral("測定時刻_"));
    EXPECT_TRUE(f.Label50[45].caption().isEmpty());
    EXPECT_TRUE(f.Label42[0].caption().isEmpty());
    EXPECT_TRUE(f.evaluation().Label76[0].caption().isEmpty());
    EXPECT_FALSE(f.live().Timer12->enabled());
    EXPECT_FALSE(f.live().Label70[5].enabled());
    EXPECT_EQ(f.live().Label70[5].backColor(), platform::syscolor::kButtonFace);
    EXPECT_FALSE(f.Label65[0].enabled());
    EXPECT_FALSE(f.compare().Command9[0].enabled());
    for (const int i : {0, 74}) {
        EXPECT_TRUE(f.testData().Text10[i].text().isEmpty()) << i;
        EXPECT_TRUE(f.testData().Text14[i].text().isEmpty()) << i;
    }
    EXPECT_TRUE(f.testData().Label38[7].caption().isEmpty());
    EXPECT_EQ(f.testData().Label38[8].caption(), QStringLiteral("休憩 8"))
        << "not one of the reset's texts";
    EXPECT_TRUE(f.testData().Combo13[0].text().isEmpty());
    // The saved copy is emptied along with its field even when the patient stays, so the two still
    // agree.
    EXPECT_TRUE(g_Saved_Test_Fields.Combo13[0].isEmpty());
}

TEST(AnalysisScreenReset, AnotherTestLeavesNoPatientTimeOrResultOfThePrevious) {
    Form2& f = testsupport::loadMainWindow();
    resetShowPreviousTest(f);

    Module1::Analysis_Screen_Reset();

    resetExpectTestGone(f);
    EXPECT_TRUE(f.testData().Text2[0].text().isEmpty());
    EXPECT_TRUE(f.testData().Text2[1].text().isEmpty());
    EXPECT_TRUE(f.testData().Text12[3].text().isEmpty());
    EXPECT_EQ(f.testData().Text12[8].text(), QStringLiteral("自由項目"))
        << "free items keep their text";
    EXPECT_TRUE(f.testData().Text11[1].text().isEmpty());
    EXPECT_TRUE(f.Label17[24].caption().isEmpty());
    // The first choice of each option group is selected again after the reset.
    EXPECT_TRUE(f.testData().SSOption2[0].value());
    EXPECT_TRUE(f.testData().Option7[0].value());
    EXPECT_FALSE(f.graph().Command6->enabled()) << "nothing is saved until a test is shown again";
    EXPECT_FALSE(f.testData().Command4[1].enabled());
    EXPECT_TRUE(g_Saved_Test_Fields.Text2[1].isEmpty());
    EXPECT_EQ(g_Saved_Test_Fields.Combo3, QStringLiteral("yyyy/mm/dd"));
    EXPECT_EQ(g_Saved_Test_Fields.End_Time, QStringLiteral("hh:mm:ss"));
    // Looks at values well inside the array and at minute 74; the helper had filled them with 3
    // and 4.
    EXPECT_EQ(g_Borg_Chest_Values[10], 0.0);
    EXPECT_EQ(g_Borg_Leg_Values[74], 0.0);
    EXPECT_EQ(g_Walk_Stop_Sample, 0);
    EXPECT_EQ(g_Spo2_Recovery_Index, 0);
    EXPECT_EQ(g_Pulse_Recovery_Index, 0);
}

TEST(AnalysisScreenReset, APreRegisteredOrRtCapturePatientFileKeepsItsPatient) {
    // Two rows qualify by their heading with both flags at 0, and two by a single flag under a
    // neutral heading, so each condition is shown to be enough by itself. The first heading also
    // has blanks around it, which must not matter.
    struct KeptFile {
        const char* heading;
        int pretest;
        int rtCapture;
    };
    const KeptFile files[] = {
        {" 〔 検査前登録 ・ 患者情報 File 〕 ", 0, 0},
        {"〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕", 0, 0},
        {"〔  選択　File 　〕", 1, 0},
        {"〔  選択　File 　〕", 0, 1},
    };
    Form2& f = testsupport::loadMainWindow();
    for (const KeptFile& file : files) {
        // The form is the same one in every pass and the reset has just emptied it, so it is
        // filled again before the row's heading and flags are set.
        resetShowPreviousTest(f);
        f.Label23[5].setCaption(QString::fromUtf8(file.heading));
        g_File_Is_Pretest = file.pretest;
        g_File_Is_Rt_Capture = file.rtCapture;

        Module1::Analysis_Screen_Reset();

        resetExpectTestGone(f);
        EXPECT_EQ(f.testData().Text2[0].text(), kResetId) << file.heading;
        EXPECT_EQ(f.testData().Text2[1].text(), kResetName);
        EXPECT_EQ(f.testData().Text12[3].text(), QStringLiteral("120"));
        EXPECT_EQ(g_Saved_Test_Fields.Text2[1], kResetName);
        // The saved time is still the earlier one although the field itself now shows asterisks:
        // with a kept patient this copy is not reset.
        EXPECT_EQ(g_Saved_Test_Fields.Combo2, QStringLiteral("10:00:00"));
        // The stored Borg values stay at 3 while the text boxes that show them are empty.
        EXPECT_EQ(g_Borg_Chest_Values[10], 3.0);
        EXPECT_EQ(g_Walk_Stop_Sample, 400);
        // Saving stays possible here, unlike after the full reset, because there is still a
        // patient on screen.
        EXPECT_TRUE(f.graph().Command6->enabled());
    }
}

// The header of a window as a loader leaves it for the patient above.
void resetFillHeader(platform::ControlArray<platform::Label>& header,
                     platform::ControlArray<platform::Label>& values, platform::ComboBox& search) {
    // Gives each label a recognisable old text first; the name and ID lines are then replaced with
    // the form a loader writes, a heading followed by the value.
    for (const auto& [index, label] : header) {
        label->setCaption(QStringLiteral("前の検査 %1").arg(index));
    }
    header[1].setCaption(QStringLiteral("名前 ：  ") + kResetName);
    header[2].setCaption(QStringLiteral("ID    ：  ") + kResetId);
    for (const int i : {6, 23, 24}) {
        values[i].setCaption(QStringLiteral("00:12:00"));
    }
    // Emptied before it is filled, so the list holds each field once even if the helper runs again
    // on the same form.
    search.clear();
    for (const QString& field : mainwindow::historySearchFields()) {
        search.addItem(field);
    }
    // A chosen entry lets the expectations see that the reset drops the selection.
    search.setListIndex(3);
}

void resetExpectBareHeader(const platform::ControlArray<platform::Label>& header,
                           const platform::ControlArray<platform::Label>& values,
                           const platform::ComboBox& search) {
    // Each line falls back to its bare heading, with the value and the padding before it gone.
    EXPECT_EQ(header[0].caption(), QStringLiteral("生年月日："));
    EXPECT_EQ(header[1].caption(), QStringLiteral("名前 ："));
    EXPECT_EQ(header[2].caption(), QStringLiteral("ID   ："));
    EXPECT_EQ(header[5].caption(), QStringLiteral("開始時刻 ："));
    EXPECT_EQ(header[12].caption(), QStringLiteral("診察科名 ："));
    // No line keeps a value of the patient before, beside the emptied name.
    EXPECT_EQ(header[13].caption(), QStringLiteral("BMI  ："));
    EXPECT_EQ(header[15].caption(), QStringLiteral("理学療法士："));
    for (const int i : {6, 23, 24}) {
        EXPECT_TRUE(values[i].caption().isEmpty()) << i;
    }
    // Stops here if the count is wrong, since the entry at index 9 is read next.
    ASSERT_EQ(search.listCount(), 10) << "refilled, not added to";
    EXPECT_EQ(search.list(0), QStringLiteral("ID"));
    EXPECT_EQ(search.list(9), QStringLiteral("歩行テスト中止ﾌｧｲﾙ"));
    // -1 means that no entry is selected.
    EXPECT_EQ(search.listIndex(), -1);
}

TEST(PatientHeaderReset, TheMainWindowHeaderAndGraphsEmpty) {
    Form2& f = testsupport::loadMainWindow();
    resetFillHeader(f.Label11, f.Label17, *f.history().Combo6);
    // The notice label is shown first, so that the reset has to hide it.
    f.Label42[1].setVisible(true);
    f.graph().VSDraw1->drawLine(0, 0, 10, 10);
    f.graph().VSDraw2->drawLine(0, 0, 10, 10);

    Module1::Patient_Header_Reset();

    resetExpectBareHeader(f.Label11, f.Label17, *f.history().Combo6);
    EXPECT_FALSE(f.Label42[1].visible());
    EXPECT_TRUE(f.graph().VSDraw1->displayList().empty());
    EXPECT_TRUE(f.graph().VSDraw2->displayList().empty());
}

// The long-recording window asking while the main window is on screen gets its own header reset,
// and the main window's shown test keeps its header.
TEST(PatientHeaderReset, TheLongRecordingWindowIsResetWhenItAsksWhileTheMainWindowIsShown) {
    // Both headers are filled with the same patient, and the argument alone names the
    // long-recording window. If the reset went by which window is visible, it would empty the
    // wrong header here.
    Form2& main = testsupport::loadMainWindow();
    Form22& longRec = Forms::Form22();
    resetFillHeader(main.Label11, main.Label17, *main.history().Combo6);
    resetFillHeader(longRec.dataPage().Label11, longRec.dataPage().Label17,
                    *longRec.listPage().Combo6);
    main.graph().VSDraw1->drawLine(0, 0, 10, 10);
    main.show();
    ASSERT_TRUE(main.isVisible());

    Module1::Patient_Header_Reset(Module1::HeaderWindow::LongRecording);

    resetExpectBareHeader(longRec.dataPage().Label11, longRec.dataPage().Label17,
                          *longRec.listPage().Combo6);
    EXPECT_EQ(main.Label11[1].caption(), QStringLiteral("名前 ：  ") + kResetName);
    EXPECT_EQ(main.Label11[2].caption(), QStringLiteral("ID    ：  ") + kResetId);
    EXPECT_FALSE(main.graph().VSDraw1->displayList().empty());
    // The form outlives the test, so it is hidden again and does not stay on screen for the next
    // ones.
    main.hide();
}

// The main window's own callers reset its header while it is hidden too, and leave the
// long-recording window's header alone.
TEST(PatientHeaderReset, TheMainWindowIsResetWhenItAsksWhileHidden) {
    Form2& main = testsupport::loadMainWindow();
    Form22& longRec = Forms::Form22();
    // The opposite case: the main window is hidden and the call has no argument, so the default
    // must still mean the main window.
    main.hide();
    resetFillHeader(main.Label11, main.Label17, *main.history().Combo6);
    resetFillHeader(longRec.dataPage().Label11, longRec.dataPage().Label17,
                    *longRec.listPage().Combo6);

    Module1::Patient_Header_Reset();

    resetExpectBareHeader(main.Label11, main.Label17, *main.history().Combo6);
    EXPECT_EQ(longRec.dataPage().Label11[1].caption(), QStringLiteral("名前 ：  ") + kResetName);
}

}  // namespace

namespace {

// "はい" to the menu's question whether to abandon the live test.
TEST(AnalysisScreenReset, AbandoningALiveTestFromTheMenuLeavesNoPatientOrResult) {
    Form2& f = testsupport::loadMainWindow();
    ASSERT_TRUE(testsupport::showGraphPage(f));
    resetShowPreviousTest(f);
    f.Label11[1].setCaption(QStringLiteral("名前 ：  ") + kResetName);
    f.Label17[0].setCaption(QStringLiteral("97"));
    // This caption marks the live test as running, which is what makes the menu ask before it
    // leaves.
    f.live().SSCommand2->setCaption(QStringLiteral("測定中"));
    // The menu click does not return while the modal question is open, so the answer has to come
    // from a timer that fires inside the question's own event loop. It must be started before the
    // click. It repeats every 5 ms, and a tick that finds no question shown does nothing.
    QTimer resetAbandonYes;
    QObject::connect(&resetAbandonYes, &QTimer::timeout, [] {
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            testsupport::click(*Forms::MS_Form2().はい);
        }
    });
    resetAbandonYes.start(5);

    // The first click opens the menu and the second picks the entry that leaves for the main menu
    // and raises the question.
    ASSERT_TRUE(testsupport::click(f.SSPanel2[mainwindow::kMenuOpenClose]));
    ASSERT_TRUE(testsupport::click(f.SSPanel2[mainwindow::kMenuLiveMainMenu]));

    EXPECT_EQ(f.Label11[1].caption(), QStringLiteral("名前 ："));
    // The live reading of 97 gives way to dashes, not to an empty caption.
    EXPECT_EQ(f.Label17[0].caption(), QStringLiteral("---"));
    EXPECT_TRUE(f.testData().Text2[0].text().isEmpty());
    EXPECT_EQ(f.testData().Label24[0].caption(), QStringLiteral("**********"));
    // The graph panel reset comes last, so every Borg minute is unrated.
    EXPECT_EQ(f.testData().Text10[0].text(), QString());
}

}  // namespace
