/*
 * Finds, accepts or undoes unsaved edits on the data page by comparing its fields with the copies
 * in g_Saved_Test_Fields and the g_Check_ globals. Test_Data_Changed only reads fields and copies,
 * Check_Set moves the fields into the copies, and Test_Data_Put_Back goes the other way. The
 * copies have to be filled before a comparison means anything. A field added to the check needs
 * its place in the other two methods as well, or it will be reported again after being accepted or
 * undone.
 */
#include "common/MainWindowGlobals.h"
#include "common/TestDataCheck.h"
#include "longrec/DataPage.h"
#include "mainwindow/EntryFieldsTake.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

using longrec::DataPage;
using store::trimBlanks;

namespace {

// The free items 1..20: their entry boxes and the frames whose captions name them.
constexpr std::pair<int, int> kCheckItems[] = {{6, 3},   {7, 4},   {8, 0},   {9, 1},   {13, 7},
                                               {14, 8},  {15, 9},  {16, 10}, {17, 11}, {18, 12},
                                               {19, 13}, {20, 14}, {21, 15}, {22, 16}, {23, 17},
                                               {24, 18}, {25, 19}, {26, 20}, {27, 21}, {28, 22}};

}  // namespace

// Every shown field against its copy, in the order the question names the last changed one.
bool DataPage::Test_Data_Changed(QString& label) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    mainwindow::ChangeScan scan;
    mainwindow::scanPatientToBirth(*this, scan, saved);
    scan.text(QStringLiteral("コメント"), Text3[0].text(), saved.Text3[0]);
    mainwindow::scanLungToPressures(*this, scan, saved);
    // Each pair joins a box to the frame that names it: {6, 3} reports Text12[6] under the caption
    // Frame24[3] shows at that moment. Boxes 10 to 12 are absent because the gas loop below takes
    // them.
    for (const auto& [box, frame] : kCheckItems) {
        scan.text(Frame24[frame].caption(), Text12[box].text(), saved.Text12[box]);
    }
    const char* gases[] = {"血液ガス_1", "血液ガス_2", "血液ガス_3"};
    for (int i = 0; i <= 2; ++i) {
        scan.text(QString::fromUtf8(gases[i]), Text12[10 + i].text(), saved.Text12[10 + i]);
    }
    scan.text(QStringLiteral("酸素"), Text11[1].text(), saved.Text11);
    // Option choices are compared through their globals, not through the buttons, so a change of
    // choice that does not reach g_O2_Use goes unnoticed.
    scan.number(QStringLiteral("有無"), g_O2_Use, g_Check_O2_Use);
    label = scan.label();
    return scan.changed();
}

// The copies take the shown fields, trimmed, so the next page change asks only about later
// changes.
void DataPage::Check_Set() {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    // Box 6 is left out, so its copy is not touched here.
    for (const int i : {0, 1, 2, 3, 4, 5, 7, 8}) {
        saved.Text2[i] = trimBlanks(Text2[i].text());
    }
    saved.Combo4 = trimBlanks(Combo4->text());
    saved.Combo10 = trimBlanks(Combo10->text());
    saved.Combo1 = trimBlanks(Combo1->text());
    saved.Text3[0] = trimBlanks(Text3[0].text());
    for (int i = 0; i <= 3; ++i) {
        saved.Text9[i] = trimBlanks(Text9[i].text());
    }
    for (const int i : {0, 1}) {
        saved.Combo12[i] = trimBlanks(Combo12[i].text());
        saved.Combo11[i] = trimBlanks(Combo11[i].text());
    }
    saved.Combo15 = trimBlanks(Combo15->text());
    for (int i = 0; i <= 28; ++i) {
        saved.Text12[i] = trimBlanks(Text12[i].text());
    }
    saved.Text11 = trimBlanks(Text11[1].text());
    g_Check_Sex = g_Sex;
    g_Check_Era = g_Birth_Era;
    g_Check_O2_Use = g_O2_Use;
}

// "キャンセル": the fields take their copies again, the free items 5 to 20 excepted. False
// when a lung or smoking value is no 16-bit number.
bool DataPage::Test_Data_Put_Back() {
    const Saved_Test_Fields& saved = g_Saved_Test_Fields;
    mainwindow::putBackPatientTexts(*this, saved);
    // A saved value without a button, such as 2 where only 0 and 1 exist, leaves both the shown
    // choice and g_Sex alone. The global is set after the button, so it ends at the saved value
    // even if setValue runs a click handler.
    if (SSOption2.contains(g_Check_Sex)) {
        SSOption2[g_Check_Sex].setValue(true);
        g_Sex = g_Check_Sex;
    }
    // The era shown is the era saved, so the next check and save see the same one.
    if (SSOption1.contains(g_Check_Era)) {
        SSOption1[g_Check_Era].setValue(true);
        g_Birth_Era = g_Check_Era;
    }
    for (const int i : {0, 1}) {
        SSOption2[i].setForeColor(platform::syscolor::kButtonText);
        SSOption1[i].setForeColor(platform::syscolor::kButtonText);
    }
    Label14->setCaption(saved.Label14);
    for (const int i : {5, 2, 3, 4}) {
        Text2[i].setText(saved.Text2[i]);
    }
    Text8->setText(trimBlanks(saved.Text8));
    Text3[0].setText(trimBlanks(saved.Text3[0]));
    for (const int i : {0, 1, 2}) {
        Text9[i].setText(trimBlanks(saved.Text9[i]));
    }
    bool ok = true;
    // The ratio is worked out from the boxes just restored, so it has to follow that loop. On a
    // false return the fields above are already back, while those below still show the edits.
    const QString ratio = mainwindow::fev1Ratio(Text9[0].text(), Text9[1].text(), ok);
    if (!ok) {
        return false;
    }
    Label40[1].setCaption(ratio);
    Yosoku_Walk_distance22();
    for (const int i : {0, 1}) {
        Combo12[i].setText(trimBlanks(saved.Combo12[i]));
        Combo11[i].setText(trimBlanks(saved.Combo11[i]));
    }
    // Needs both Combo11 entries back first. Text9[3], left out of the earlier loop, is restored
    // only once this value is accepted.
    const QString index = mainwindow::smokingIndex(Combo11[0].text(), Combo11[1].text(), ok);
    if (!ok) {
        return false;
    }
    Label40[0].setCaption(index);
    Text9[3].setText(trimBlanks(saved.Text9[3]));
    Combo15->setText(trimBlanks(saved.Combo15));
    // Boxes 6 to 9 are free items 1 to 4. Items 5 to 20 are in boxes 13 to 28, which neither this
    // loop nor the next one reaches.
    for (int i = 0; i <= 9; ++i) {
        Text12[i].setText(trimBlanks(saved.Text12[i]));
    }
    for (int i = 10; i <= 12; ++i) {
        Text12[i].setText(trimBlanks(saved.Text12[i]));
    }
    Text11[1].setText(trimBlanks(saved.Text11));
    if (Option7.contains(g_Check_O2_Use)) {
        Option7[g_Check_O2_Use].setValue(true);
        g_O2_Use = g_Check_O2_Use;
    }
    for (const int i : {0, 1}) {
        Option7[i].setForeColor(platform::syscolor::kButtonText);
    }
    return true;
}
