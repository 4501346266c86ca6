/*
 * Compares the fields of the test-data page with their saved values and, before the page changes,
 * asks whether to save what differs. Test_Data_Changed feeds every comparison into one ChangeScan,
 * which yields the changed flag and the label for the question. Test_Data_Change_Check turns that
 * into a yes or no for the caller: true lets the page change, false keeps it. The flag travels
 * between the two in g_Field_Changed, while the return value tells only whether the Borg boxes
 * could be read.
 */
#include "common/CompareGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/StoreMessages.h"
#include "common/TestDataCheck.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/EntryFieldsTake.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"

using mainwindow::trimBlanks;

namespace {

mainwindow::BorgSlots protocolSlots() {
    return {g_Pre_Rest_Steps, g_Walk_Steps, g_Post_Rest_Steps};
}

// Runs the Borg scan over the boxes of one table and writes the normalised texts back.
bool scanBorgTable(mainwindow::ChangeScan& scan, const QString& prefix,
                   platform::ControlArray<platform::TextBox>& table,
                   const std::array<double, mainwindow::kBorgSlots>& values, QString& unreadable) {
    // The scan works on copies of the texts and may alter them, so the boxes themselves stay
    // untouched until it has finished.
    std::array<QString, mainwindow::kBorgSlots> boxes;
    for (int i = 0; i < mainwindow::kBorgSlots; ++i) {
        boxes[i] = table[i].text();
    }
    const bool complete =
        mainwindow::scanBorg(scan, prefix, boxes, values, protocolSlots(), unreadable);
    // Runs after an incomplete scan too. A box whose text is unchanged is not set again.
    for (int i = 0; i < mainwindow::kBorgSlots; ++i) {
        if (table[i].text() != boxes[i]) {
            table[i].setText(boxes[i]);
        }
    }
    return complete;
}

}  // namespace

namespace mainwindow {

// The fields in the order the question should name the last changed one.
bool TestDataPage::Test_Data_Changed(QString& label, QString& unreadable) {
    Saved_Test_Fields& saved = g_Saved_Test_Fields;
    mainwindow::ChangeScan scan;
    mainwindow::scanPatientToBirth(*this, scan, saved);
    const std::pair<int, const char*> comments[] = {{0, "コメント"},
                                                    {4, "ラップタイム コメント"},
                                                    {6, "回復 コメント"},
                                                    {7, "面積比 コメント"}};
    for (const auto& [i, name] : comments) {
        scan.text(QString::fromUtf8(name), Text3[i].text(), saved.Text3[i]);
    }
    scan.text(QStringLiteral("検査日"), Combo3->text(), saved.Combo3,
              trimBlanks(Combo3->text()) != QLatin1String("**********"));
    scan.text(QStringLiteral("開始時間"), Combo2->text(), saved.Combo2,
              trimBlanks(Combo2->text()) != QLatin1String("********"));
    mainwindow::scanLungToPressures(*this, scan, saved);
    // Test items 1 to 20 are named by the captions of their frames.
    const std::pair<int, int> items[] = {{6, 3}, {7, 4}, {8, 0}, {9, 1}};
    for (const auto& [box, frame] : items) {
        scan.text(f.Frame24()[frame].caption(), Text12[box].text(), saved.Text12[box]);
    }
    // Boxes 10 to 12 hold the blood gases, so the items from 5 on start at box 13: item 5 is box
    // 13 with frame 7, item 20 is box 28 with frame 22.
    for (int item = 5; item <= 20; ++item) {
        const int box = item + 8;
        scan.text(f.Frame24()[item + 2].caption(), Text12[box].text(), saved.Text12[box]);
    }
    const char* gases[] = {"血液ガス_1", "血液ガス_2", "血液ガス_3"};
    for (int i = 0; i <= 2; ++i) {
        scan.text(QString::fromUtf8(gases[i]), Text12[10 + i].text(), saved.Text12[10 + i]);
    }
    // The lap boxes are compared only while g_Cmp_Count is 0.
    if (g_Cmp_Count == 0) {
        for (int i = 0; i <= 29; ++i) {
            scan.text(mainwindow::lapLabel(i + 1), Combo13[i].text(), saved.Combo13[i]);
        }
    }
    scan.text(QStringLiteral("酸素"), Text11[1].text(), saved.Text11);
    scan.number(QStringLiteral("有無"), g_O2_Use, g_Check_O2_Use);

    // The && stops at the first table that cannot be read: the leg boxes are then neither scanned
    // nor rewritten, and unreadable keeps what the chest scan put there.
    const bool complete = scanBorgTable(scan, QStringLiteral("胸部_修正 Borg データ　"), Text10,
                                        g_Borg_Chest_Values, unreadable) &&
                          scanBorgTable(scan, QStringLiteral("下肢部_修正 Borg データ　"), Text14,
                                        g_Borg_Leg_Values, unreadable);
    g_Field_Changed = scan.changed() ? 1 : 0;
    label = scan.label();
    return complete;
}

// A Borg box that holds no number keeps the page from changing; the operator is told which.
bool TestDataPage::Test_Data_Change_Check() {
    QString label;
    QString unreadable;
    if (!Test_Data_Changed(label, unreadable)) {
        storemessages::notify(QStringLiteral(" 修正 Borg データ"),
                              mainwindow::borgNotNumberNotice(unreadable));
        return false;
    }
    if (g_Field_Changed != 1) {
        return true;
    }
    // Cleared before DoEvents, so handlers that run there or during the question do not find the
    // flag still set.
    g_Field_Changed = 0;
    platform::DoEvents();
    const int answer = storemessages::askSaveChanges(label);
    if (answer == 1) {
        if (g_Cmp_Count != 0) {
            f.compare().Command9_Click(0);
        }
        Check_Set();
        f.Command6_Click();
    } else if (answer == 0) {
        // On answer 0 the result of putting the saved values back decides whether the page may
        // change.
        return Test_Data_Put_Back();
    }
    return true;
}

}  // namespace mainwindow
