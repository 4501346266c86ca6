#include "analysis/AnalysisGlobals.h"
#include "analysis/EditedRecovery.h"
#include "analysis/Module1_Analysis.h"
#include "common/BorgInputBoxes.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "graphs/Module1_AreaPage.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/Module1_TestLoad.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ParamGlobals.h"
#include "store/RoundHalfEven.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace {

constexpr std::uint32_t kRecoveryEditListOpen = 0xC0E0FF;

// The stored edit of one quantity and the result cells the editor is loaded from.
struct recoveryEditQuantity {
    int& reference;
    int& value;
    QString& time;
    int timeCell;
    int referenceCell;
    int valueCell;
};

recoveryEditQuantity recoveryEditOf(bool spo2) {
    if (spo2) {
        return {g_Saved_Spo2_Recovery_Ref,
                g_Saved_Spo2_Recovery_Value,
                g_Saved_Spo2_Recovery_Time,
                19,
                42,
                43};
    }
    return {g_Saved_Pulse_Recovery_Ref,
            g_Saved_Pulse_Recovery_Value,
            g_Saved_Pulse_Recovery_Time,
            20,
            44,
            45};
}

bool recoveryEditOnSpo2(mainwindow::TestDataFrame& f) {
    return f.Label46()[0].caption().startsWith(u'S');
}

bool recoveryEditExists(const recoveryEditQuantity& q) {
    return !q.time.trimmed().isEmpty() || q.reference != 0 || q.value != 0;
}

// A caption that holds no number ("****") leaves the stored number as it was.
void recoveryEditTakeNumber(int& stored, const QString& caption) {
    if (const std::optional<int> number = analysis::captionNumber(caption)) {
        stored = *number;
    }
}

void recoveryEditTakeShown(mainwindow::TestDataPage& page, const recoveryEditQuantity& q) {
    q.time = page.Combo19[0].text().trimmed();
    recoveryEditTakeNumber(q.reference, page.Label40[5].caption());
    recoveryEditTakeNumber(q.value, page.Label40[4].caption());
}

void recoveryEditLoadFromResults(mainwindow::TestDataFrame& f, mainwindow::TestDataPage& page,
                                 const recoveryEditQuantity& q) {
    page.Combo19[0].setText(f.Label17()[q.timeCell].caption());
    page.Label40[5].setCaption(f.Label17()[q.referenceCell].caption());
    page.Label40[4].setCaption(f.Label17()[q.valueCell].caption());
}

int recoveryEditSamples(const QString& minutes, int interval) {
    const int whole = analysis::phaseMinutes(minutes).value_or(0);
    return interval == 0 ? 0 : store::roundHalfEven(whole * 60.0 / interval);
}

// Record 1 of the shown test with the stored edit of one quantity replaced; every other byte
// keeps what the file holds. A test without a readable file has nothing to write into. The file
// is the one the reload afterwards reads, never the history row last pressed.
enum class RecoveryEditStored { Written, NoFile, Failed };

RecoveryEditStored recoveryEditWrite(bool spo2) {
    const QString path = store::recordFilePath(g_Data_Folder, store::trimBlanks(g_Test_File));
    store::Test_Record record;
    if (!store::readTestRecordFile(path, record)) {
        return RecoveryEditStored::NoFile;
    }
    const recoveryEditQuantity q = recoveryEditOf(spo2);
    const auto applyEdit = [&q, spo2](store::Test_Record& r) {
        if (spo2) {
            r.Spo2_Recovery_Ref = qint16(q.reference);
            r.Spo2_Recovery_Value = qint16(q.value);
            r.Spo2_Recovery_Time = q.time.trimmed();
        } else {
            r.Pulse_Recovery_Ref = qint16(q.reference);
            r.Pulse_Recovery_Value = qint16(q.value);
            r.Pulse_Recovery_Time = q.time.trimmed();
        }
    };
    applyEdit(record);
    if (!store::writeTestRecordFile(path, record)) {
        return RecoveryEditStored::Failed;
    }
    // The shown test takes the operator's edit, and nothing else of the file it was written into.
    applyEdit(Test_Record);
    return RecoveryEditStored::Written;
}

}  // namespace

namespace mainwindow {

// A recovery time chosen from the list: the marker previews it on the graph; the stored edit is
// untouched until a button settles it.
void TestDataPage::Recovery_List_Choice() {
    g_Spo2_Ref_Edited = 0;
    g_Pulse_Ref_Edited = 0;
    g_Recovery_Edit_Pending = 1;
    Recovery_Time_Kept = Combo19[0].text();
    const int interval = g_Sample_Interval;
    if (interval != 0) {
        const double pre = analysis::phaseMinutes(g_Pre_Rest_Minutes).value_or(0) * 60.0;
        const double walk = analysis::phaseMinutes(g_Walk_Minutes).value_or(0) * 60.0;
        const int after = store::roundHalfEven(
            double(analysis::recoveryTimeSeconds(Combo19[0].text())) / interval);
        const int index =
            store::roundHalfEven(g_Window_First + pre / interval + walk / interval + after);
        (recoveryEditOnSpo2(f) ? g_Spo2_Recovery_Index : g_Pulse_Recovery_Index) = index;
    }
    shell::skipOnFailure(Module1::Test_File_Load);
    shell::skipOnFailure(Module1::Borg_Graph_Draw);
    shell::skipOnFailure(Module1::Trend_Marker_Draw);
}

// Only a time can be typed: digits, one decimal point, Backspace and Enter. The two narrow
// elements take no key at all.
void TestDataPage::Combo19_KeyPress(int Index, int& KeyAscii) {
    if (Index == 0) {
        if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == platform::keys::kBackspace ||
            KeyAscii == platform::keys::kEnter) {
            return;
        }
        if (KeyAscii == '.' && !Combo19[0].text().contains(u'.')) {
            return;
        }
    }
    KeyAscii = 0;
    platform::Beep();
}

// Enter turns the typed time into "mm分ss秒".
void TestDataPage::Combo19_KeyDown(int Index, int KeyCode) {
    if (Index == 0 && KeyCode == platform::keys::kEnter) {
        Recovery_Time_Settle();
    }
}

// A time the recovery phase does not reach would wrap round to another time, so it is refused
// and the time shown before stays; false then.
bool TestDataPage::Recovery_Time_Settle() {
    const int recovery = analysis::recoveryPhaseSeconds(g_Post_Rest_Minutes);
    const analysis::TypedRecoveryTime typed =
        analysis::typedRecoveryTime(Combo19[0].text(), recovery);
    switch (typed.outcome) {
        case analysis::TypedRecoveryTime::Accepted:
            Combo19[0].setText(typed.text);
            Recovery_Time_Kept = typed.text;
            return true;
        case analysis::TypedRecoveryTime::NotATime:
            platform::Beep();
            Combo19[0].setText(Recovery_Time_Kept);
            return false;
        case analysis::TypedRecoveryTime::PastRecovery:
            Combo19[0].setText(Recovery_Time_Kept);
            storemessages::notify(QStringLiteral(" 回復時間"),
                                  QStringLiteral("回復時間は ") + analysis::recoveryTimeText(0) +
                                      QStringLiteral(" ～ ") +
                                      analysis::recoveryTimeText(recovery) +
                                      QStringLiteral(" の範囲で入力して下さい。"));
            return false;
    }
    return false;
}

// "保 存" stores the time, reference and value shown, a time still as typed settled first (a
// refused one stores nothing); "キャンセル" stores what the result cells
// show, if the quantity had a stored edit; "実測値" drops the stored edit. The test is then
// loaded and analysed again, so the result cells show the stored edit.
void TestDataPage::Command10_Click(int Index) {
    if (Index == 0 && analysis::typedByHand(Combo19[0].text()) && !Recovery_Time_Settle()) {
        return;
    }
    const bool spo2 = recoveryEditOnSpo2(f);
    const recoveryEditQuantity q = recoveryEditOf(spo2);
    shell::skipOnFailure([&] {
        switch (Index) {
            case 0:
                recoveryEditTakeShown(*this, q);
                break;
            case 1:
                if (recoveryEditExists(q)) {
                    recoveryEditLoadFromResults(f, *this, q);
                    recoveryEditTakeShown(*this, q);
                }
                break;
            case 2:
                q.time.clear();
                q.reference = 0;
                q.value = 0;
                break;
            default:
                break;
        }
    });
    f.Frame23()[8].setEnabled(false);
    for (const int i : {19, 34, 93, 94, 20, 35, 92, 91}) {
        f.Label17()[i].setForeColor(platform::syscolor::kButtonText);
    }
    Label40[10].setCaption(Combo19[0].text());

    RecoveryEditStored stored = RecoveryEditStored::NoFile;
    shell::skipOnFailure([spo2, &stored] { stored = recoveryEditWrite(spo2); });
    // Loading the test again would show what the file holds: the panel keeps what was entered,
    // for the next press to store.
    if (stored == RecoveryEditStored::Failed) {
        f.Frame23()[8].setEnabled(true);
        storemessages::notify(QStringLiteral(" 回復時間"),
                              QStringLiteral("回復時間の修正を保存できませんでした。　保存先 ") +
                                  g_Data_Folder +
                                  QStringLiteral(" を確認し、保存し直して下さい。"));
        return;
    }
    shell::skipOnFailure(Module1::Test_File_Load);
    g_Pre_Rest_Samples = recoveryEditSamples(g_Pre_Rest_Minutes, g_Sample_Interval);
    g_Post_Rest_Samples = recoveryEditSamples(g_Post_Rest_Minutes, g_Sample_Interval);
    shell::skipOnFailure(Module1::Borg_Graph_Draw);
    shell::skipOnFailure(Module1::Walk_Test_Analysis);
    shell::skipOnFailure(Module1::Trend_Marker_Draw);

    SSCommand3[0].setEnabled(true);
    f.Frame23()[8].setEnabled(true);
    recoveryEditLoadFromResults(f, *this, recoveryEditOf(recoveryEditOnSpo2(f)));
    for (const auto& [from, to] : {std::pair{19, 93}, {34, 94}, {20, 92}, {35, 91}}) {
        f.Label17()[to].setCaption(f.Label17()[from].caption());
        f.Label17()[to].setForeColor(f.Label17()[from].foreColor());
    }
    platform::DoEvents();
    shell::skipOnFailure(graphs::runRecoveryTimeComparison);
    shell::skipOnFailure(graphs::redrawAreaPage);
    f.Frame23()[8].setEnabled(true);
    Label40[10].setCaption(Combo19[0].text());
    Recovery_Time_Kept = Combo19[0].text();
}

void TestDataPage::connectRecoveryEdit() {
    Combo19.connectEach(&platform::ComboBox::KeyPress,
                        [this](int i, int& ascii) { Combo19_KeyPress(i, ascii); });
    Combo19.connectEach(&platform::ComboBox::KeyDown,
                        [this](int i, int& code, int) { Combo19_KeyDown(i, code); });
    Combo19.connectEach(&platform::ComboBox::DropDown,
                        [this](int i) { Combo19[i].setBackColor(kRecoveryEditListOpen); });
    Combo19.connectEach(&platform::ComboBox::GotFocus, [this](int i) {
        Combo19[i].setText(Combo19[i].text().trimmed());
        if (i == 0) {
            Recovery_Time_Kept = Combo19[0].text();
        }
    });
    Combo19.connectEach(&platform::ComboBox::LostFocus, [this](int i) {
        Combo19[i].setBackColor(platform::syscolor::kWindowBackground);
    });
    Command10.connectEach(&platform::CommandButton::Click, [this](int i) { Command10_Click(i); });
    Command10.connectEach(&platform::CommandButton::MouseUp, [this](int i, auto&&...) {
        if (i == 1 || i == 2) {
            Command10_Click(i);
            g_Recovery_Edit_Pending = 0;
        }
    });
}

}  // namespace mainwindow
