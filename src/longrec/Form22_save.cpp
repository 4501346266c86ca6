#include <cstdint>

#include "common/HistoryGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TestItemRules.h"
#include "common/TrendGlobals.h"
#include "device/DownloadGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/LongRecDiagnosis.h"
#include "longrec/LongRecOpen.h"
#include "longrec/LongRecSave.h"
#include "mainwindow/EntryFieldsTake.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestSave.h"
#include "store/TimeText.h"

using store::trimBlanks;

namespace {

constexpr std::uint32_t kSaveFixedCell = 0xC0C0C0;
constexpr std::uint32_t kSaveMarkedRow = 0xC0E0FF;

}  // namespace

void Form22::connectSaveCheck() {
    listPage().Label23[5].setCaption(QStringLiteral("〔  選択　File 　〕"));
    dataPage().Command4.connectEach(&platform::CommandButton::Click,
                                    [this](int i) { Command4_Click(i); });
    dataPage().Command4.connectEach(&platform::CommandButton::MouseMove,
                                    [this](int i, auto&&...) { dataPage().Command4_MouseMove(i); });
    connect(dataPage().SSTab4, &platform::SSTab::MouseMove, this,
            [this](auto&&...) { dataPage().SSTab4_MouseMove(); });
    connect(SSTab1, &platform::SSTab::Click, this, &Form22::SSTab1_Click);
}

void Form22::Command4_Click(int Index) {
    if (Index == 0) {
        dataPage().Combo15->setText(longrec::diagnosisAfterReset(dataPage().Combo15->text()));
        g_Diagnosis_Text = trimBlanks(dataPage().Combo15->text());
    } else if (Index == 1) {
        Test_Save();
    }
}

longrec::LongRecFields Form22::Shown_Fields() const {
    longrec::LongRecFields f;
    f.name = dataPage().Text2[1].text();
    mainwindow::takeTestEntryFields(dataPage(), f);
    return f;
}

// A recording opened from the list is rewritten while the name box names its patient, else
// saved as a new test of the typed name beside it.
void Form22::Test_Save() {
    using longrec::LongRecSaveCase;
    if (g_Window_Samples <= 0) {
        storemessages::notify(longrec::kSaveCaption, longrec::kNoSamplesNotice);
        return;
    }
    setMousePointer(Hourglass);
    const QString name = trimBlanks(dataPage().Text2[1].text());
    const LongRecSaveCase saveCase =
        longrec::longRecSaveCase(listPage().Label23[5].caption(), name);
    int answer = 0;
    if (longrec::savesNewFile(saveCase)) {
        g_List_Reselect_Mode = 5;
        g_Refresh_Row = 1;
        if (name.isEmpty()) {
            storemessages::notify(longrec::kNameCaption, longrec::kNameNotice);
            setMousePointer(DefaultPointer);
            return;
        }
        answer = storemessages::ask(longrec::kSaveCaption, longrec::newFileQuestion(name), {});
    } else if (saveCase == LongRecSaveCase::Overwrite) {
        g_List_Reselect_Mode = 3;
        answer = storemessages::ask(longrec::kSaveCaption, longrec::overwriteQuestion(), {});
    }
    if (saveCase != LongRecSaveCase::NotOpened) {
        if (answer == 1) {
            const longrec::LongRecTarget target =
                longrec::longRecTarget(saveCase, name, platform::clock().now());
            const longrec::LongRecSaved saved = longrec::writeLongRecTest(target, Shown_Fields());
            listPage().Label23[5].setCaption(store::shownKindCaption(store::ShownKind::Stored));
            listPage().Label23[5].setForeColor(platform::colour::kBlack);
            if (saved.written) {
                if (longrec::savesNewFile(saveCase)) {
                    New_File_Current(target);
                }
                Shown_Record() = saved.record;
                // What went into the file no longer counts as an unsaved change.
                dataPage().Check_Set();
                // The reports print the header: it shows what was written.
                dataPage().Patient_Header_Show(Shown_Record());
            } else if (!saved.failure.isEmpty()) {
                storemessages::notify(longrec::kSaveCaption, saved.failure);
            }
            shell::skipOnFailure([this] { dataPage().Yosoku_Walk_distance22(); });
            if (g_Search_Item_Chosen != 1 && listPage().Frame1[14].visible()) {
                shell::skipOnFailure([this] { listPage().kensa_File_Show22(); });
            }
            Saved_Row_Mark();
            g_Range_Start_Index = 0;
            g_Range_End_Index = 0;
            g_Range_Start = 0;
            g_Plot_X_Built = 1;
            dataPage().Label14->setCaption(trimBlanks(g_Download_Model));
            SSPanel10[0].setEnabled(false);
        } else if (answer != 0) {
            platform::Beep();
        }
    }
    g_Start_Time_Changed = 0;
    setMousePointer(DefaultPointer);
}

// A new pair (a downloaded recording's first, or a recording saved under another name) is the
// window's file from now on: a further save rewrites it in place instead of writing yet another
// pair, and the patient change, copy and reports act on it.
void Form22::New_File_Current(const longrec::LongRecTarget& target) {
    g_File_Patient_Name = trimBlanks(dataPage().Text2[1].text());
    g_File_Key = store::fileKeyNumber(target.newKey);
    g_File_Base_Name = target.baseName;
    g_Test_File = target.baseName;
    dataPage().Label270->setCaption(target.baseName);
    listPage().Label59[7].setCaption(
        longrec::openedFileCaption(g_Refresh_Row, g_File_Patient_Name));
}

// The list's fixed cells are shaded afresh, an earlier mark is taken off and the saved test's
// row is marked: the first row after a new test, else the row that was opened.
void Form22::Saved_Row_Mark() {
    platform::VSFlexGrid& grid = *listPage().vsFlexGrid2;
    for (int c = 10; c >= 1; --c) {
        grid.setCellBackColorAt(0, c, kSaveFixedCell);
    }
    for (int r = 0; r < grid.rows(); ++r) {
        grid.setCellBackColorAt(r, 0, kSaveFixedCell);
    }
    for (int r = 1; r < grid.rows() && !grid.textMatrix(r, 0).isEmpty(); ++r) {
        if (grid.cellBackColorAt(r, 1) == kSaveMarkedRow) {
            for (int c = 11; c >= 1; --c) {
                grid.setCellBackColorAt(r, c, platform::syscolor::kWindowBackground);
            }
        }
    }
    const int row = g_Saved_As_New == 1 ? 1 : g_Refresh_Row;
    if (row < 1 || row >= grid.rows()) {
        return;
    }
    grid.setRow(row);
    for (int c = 11; c >= 1; --c) {
        grid.setCellBackColorAt(row, c, kSaveMarkedRow);
    }
}
