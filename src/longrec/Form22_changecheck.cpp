#include "common/EventFlags.h"
#include "common/StoreMessages.h"
#include "common/TestDataCheck.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/Module1_F22Stats.h"
#include "mainwindow/EntryFieldsTake.h"
#include "mainwindow/MainWindowGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using store::trimBlanks;

namespace {

// The free items 1..20: their entry boxes and the frames whose captions name them.
constexpr std::pair<int, int> kCheckItems[] = {{6, 3},   {7, 4},   {8, 0},   {9, 1},   {13, 7},
                                               {14, 8},  {15, 9},  {16, 10}, {17, 11}, {18, 12},
                                               {19, 13}, {20, 14}, {21, 15}, {22, 16}, {23, 17},
                                               {24, 18}, {25, 19}, {26, 20}, {27, 21}, {28, 22}};

}  // namespace

// The page change of SSTab1. A change marked in advance is passed over; without an opened test
// the list stays; otherwise leaving the data or graph page asks about unsaved changes, and the
// page entered is prepared.
void Form22::SSTab1_Click(int PreviousTab) {
    if (g_Suppress_Events == 1) {
        g_Suppress_Events = 0;
        return;
    }
    if (Skip_Tab1_Click == 1) {
        Skip_Tab1_Click = 0;
        return;
    }
    if (trimBlanks(listPage().Label59[7].caption()).isEmpty()) {
        SSTab1->setTab(2);
        return;
    }
    setMousePointer(Hourglass);
    SSPanel2[1].setEnabled(true);
    SSPanel2[4].setEnabled(true);
    const int shown = SSTab1->tab();
    if (shown == 1 && g_Window_Samples != 0) {
        Module1::F22_Analysis_Refresh();
        SSPanel2[1].setEnabled(true);
        SSPanel2[4].setEnabled(true);
    }
    Frame9[0].setEnabled(true);
    if (!Page_Leave_Check(PreviousTab)) {
        setMousePointer(DefaultPointer);
        return;
    }
    // The page catches up inside the switch; no wait loop, so no pause.
    platform::YieldEvents();
    if (shown == 0) {
        if (!trimBlanks(dataPage().Text2[0].text()).isEmpty()) {
            g_Patient_Search_Key = 0;
        } else if (!trimBlanks(dataPage().Text2[1].text()).isEmpty()) {
            g_Patient_Search_Key = 1;
        }
    } else if (shown == 1) {
        if (listPage().SSCommand1[5].enabled()) {
            List_Height_Fit();
            Frame9[3].setVisible(false);
        }
        if (!trimBlanks(dataPage().Text2[0].text()).isEmpty()) {
            listPage().Text5->setText(dataPage().Text2[0].text());
        }
        if (!trimBlanks(dataPage().Text2[1].text()).isEmpty()) {
            listPage().Text6->setText(dataPage().Text2[1].text());
        }
    }
    SSFrame1->setEnabled(true);
    dataPage().SSFrame4->setEnabled(true);
    dataPage().SSPanel4->setEnabled(true);
    dataPage().SSPanel7->setEnabled(true);
    dataPage().Command4[1].setEnabled(true);
    setMousePointer(DefaultPointer);
}

// Every shown field against its copy, in the order the question names the last changed one.
bool Form22::Test_Data_Changed(QString& label) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    mainwindow::ChangeScan scan;
    scan.text(QStringLiteral("患者 ID"), dataPage().Text2[0].text(), saved.Text2[0]);
    scan.text(QStringLiteral("患者名"), dataPage().Text2[1].text(), saved.Text2[1]);
    scan.text(QStringLiteral("担当 医師"), dataPage().Combo4->text(), saved.Combo4);
    scan.text(QStringLiteral("理学療法士"), dataPage().Combo10->text(), saved.Combo10);
    scan.text(QStringLiteral("診療科名"), dataPage().Combo1->text(), saved.Combo1);
    scan.text(QStringLiteral("体重"), dataPage().Text2[8].text(), saved.Text2[8]);
    scan.text(QStringLiteral("身長"), dataPage().Text2[7].text(), saved.Text2[7]);
    scan.number(QStringLiteral("性別"), g_Sex, g_Check_Sex);
    scan.number(QStringLiteral("年号"), g_Birth_Era, g_Check_Era);
    const std::pair<int, const char*> device[] = {
        {5, "機器識別番号"}, {2, "生年月日（年）"}, {3, "生年月日（月）"}, {4, "生年月日（日）"}};
    for (const auto& [i, name] : device) {
        scan.text(QString::fromUtf8(name), dataPage().Text2[i].text(), saved.Text2[i]);
    }
    scan.text(QStringLiteral("コメント"), dataPage().Text3[0].text(), saved.Text3[0]);
    mainwindow::scanLungToPressures(dataPage(), scan, saved);
    for (const auto& [box, frame] : kCheckItems) {
        scan.text(dataPage().Frame24[frame].caption(), dataPage().Text12[box].text(),
                  saved.Text12[box]);
    }
    const char* gases[] = {"血液ガス_1", "血液ガス_2", "血液ガス_3"};
    for (int i = 0; i <= 2; ++i) {
        scan.text(QString::fromUtf8(gases[i]), dataPage().Text12[10 + i].text(),
                  saved.Text12[10 + i]);
    }
    scan.text(QStringLiteral("酸素"), dataPage().Text11[1].text(), saved.Text11);
    scan.number(QStringLiteral("有無"), g_O2_Use, g_Check_O2_Use);
    label = scan.label();
    return scan.changed();
}

// Leaving the data or the graph page with a recording open runs the unsaved-change check; false
// when the operator is to stay. The data and the evaluation views share a page, so leaving the
// window asks too: by "メインメニュー" and by the window's frame.
bool Form22::Page_Leave_Check(int page) {
    return (page != 0 && page != 1) || g_Test_File_Loaded != 1 || Test_Data_Change_Check();
}

void Form22::Form_QueryUnload(int& cancel, int mode) {
    if (mode == FromControlMenu && !Page_Leave_Check(SSTab1->tab())) {
        cancel = 1;
    }
}

// False when the putting back failed: the page change ends there.
bool Form22::Test_Data_Change_Check() {
    QString label;
    g_Field_Changed = Test_Data_Changed(label) ? 1 : 0;
    if (g_Field_Changed != 1) {
        return true;
    }
    g_Field_Changed = 0;
    platform::DoEvents();
    // An earlier box's answer must never stand for this one.
    g_Ms_Result = -1;
    const int answer = storemessages::askSaveChanges(label);
    if (answer == 1) {
        Check_Set();
        Command4_Click(1);
    } else if (answer == 0) {
        return Test_Data_Put_Back();
    }
    return true;
}

// The copies take the shown fields, trimmed, so the next page change asks only about later
// changes.
void Form22::Check_Set() {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    for (const int i : {0, 1, 2, 3, 4, 5, 7, 8}) {
        saved.Text2[i] = trimBlanks(dataPage().Text2[i].text());
    }
    saved.Combo4 = trimBlanks(dataPage().Combo4->text());
    saved.Combo10 = trimBlanks(dataPage().Combo10->text());
    saved.Combo1 = trimBlanks(dataPage().Combo1->text());
    saved.Text3[0] = trimBlanks(dataPage().Text3[0].text());
    for (int i = 0; i <= 3; ++i) {
        saved.Text9[i] = trimBlanks(dataPage().Text9[i].text());
    }
    for (const int i : {0, 1}) {
        saved.Combo12[i] = trimBlanks(dataPage().Combo12[i].text());
        saved.Combo11[i] = trimBlanks(dataPage().Combo11[i].text());
    }
    saved.Combo15 = trimBlanks(dataPage().Combo15->text());
    for (int i = 0; i <= 28; ++i) {
        saved.Text12[i] = trimBlanks(dataPage().Text12[i].text());
    }
    saved.Text11 = trimBlanks(dataPage().Text11[1].text());
    g_Check_Sex = g_Sex;
    g_Check_Era = g_Birth_Era;
    g_Check_O2_Use = g_O2_Use;
}

// "キャンセル": the fields take their copies again, the free items 5 to 20 excepted. False
// when a lung or smoking value is no 16-bit number.
bool Form22::Test_Data_Put_Back() {
    const Saved_Test_Fields& saved = g_Saved_Test_Fields;
    dataPage().Text2[0].setText(trimBlanks(saved.Text2[0]));
    dataPage().Text2[1].setText(trimBlanks(saved.Text2[1]));
    dataPage().Combo4->setText(trimBlanks(saved.Combo4));
    dataPage().Combo1->setText(trimBlanks(saved.Combo1));
    dataPage().Combo10->setText(trimBlanks(saved.Combo10));
    dataPage().Text2[8].setText(trimBlanks(saved.Text2[8]));
    dataPage().Text2[7].setText(trimBlanks(saved.Text2[7]));
    if (dataPage().SSOption2.contains(g_Check_Sex)) {
        dataPage().SSOption2[g_Check_Sex].setValue(true);
        g_Sex = g_Check_Sex;
    }
    // The era shown is the era saved, so the next check and save see the same one.
    if (dataPage().SSOption1.contains(g_Check_Era)) {
        dataPage().SSOption1[g_Check_Era].setValue(true);
        g_Birth_Era = g_Check_Era;
    }
    for (const int i : {0, 1}) {
        dataPage().SSOption2[i].setForeColor(platform::syscolor::kButtonText);
        dataPage().SSOption1[i].setForeColor(platform::syscolor::kButtonText);
    }
    dataPage().Label14->setCaption(saved.Label14);
    for (const int i : {5, 2, 3, 4}) {
        dataPage().Text2[i].setText(saved.Text2[i]);
    }
    dataPage().Text8->setText(trimBlanks(saved.Text8));
    dataPage().Text3[0].setText(trimBlanks(saved.Text3[0]));
    for (const int i : {0, 1, 2}) {
        dataPage().Text9[i].setText(trimBlanks(saved.Text9[i]));
    }
    bool ok = true;
    const QString ratio =
        mainwindow::fev1Ratio(dataPage().Text9[0].text(), dataPage().Text9[1].text(), ok);
    if (!ok) {
        return false;
    }
    dataPage().Label40[1].setCaption(ratio);
    dataPage().Yosoku_Walk_distance22();
    for (const int i : {0, 1}) {
        dataPage().Combo12[i].setText(trimBlanks(saved.Combo12[i]));
        dataPage().Combo11[i].setText(trimBlanks(saved.Combo11[i]));
    }
    const QString index =
        mainwindow::smokingIndex(dataPage().Combo11[0].text(), dataPage().Combo11[1].text(), ok);
    if (!ok) {
        return false;
    }
    dataPage().Label40[0].setCaption(index);
    dataPage().Text9[3].setText(trimBlanks(saved.Text9[3]));
    dataPage().Combo15->setText(trimBlanks(saved.Combo15));
    for (int i = 0; i <= 9; ++i) {
        dataPage().Text12[i].setText(trimBlanks(saved.Text12[i]));
    }
    for (int i = 10; i <= 12; ++i) {
        dataPage().Text12[i].setText(trimBlanks(saved.Text12[i]));
    }
    dataPage().Text11[1].setText(trimBlanks(saved.Text11));
    if (dataPage().Option7.contains(g_Check_O2_Use)) {
        dataPage().Option7[g_Check_O2_Use].setValue(true);
        g_O2_Use = g_Check_O2_Use;
    }
    for (const int i : {0, 1}) {
        dataPage().Option7[i].setForeColor(platform::syscolor::kButtonText);
    }
    return true;
}
