/*
 * Saves the shown test, over its own file or as a new one, then brings the window in line with
 * what was stored. Command6_Click picks the case from the kind caption in Label23[5] and asks the
 * operator, whose answer comes back in g_Ms_Result. On 1 it calls Shown_Test_Write, which gathers
 * the fields and writes them, and after a successful write Shown_Test_Refresh, which updates list,
 * graph and opened test. The row to return to travels in g_List_Reselect_Mode, g_Refresh_Row and
 * g_Saved_As_New, so these must be set before the refresh.
 */
#include <algorithm>

#include "analysis/Module1_Analysis.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/HistoryGlobals.h"
#include "common/LauncherRequests.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TrendGlobals.h"
#include "common/WalkWindowCut.h"
#include "device/DownloadGlobals.h"
#include "device/Form12.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/EntryFieldsTake.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_RefDistance.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/Module1_TestLoad.h"
#include "mainwindow/ShownAnalysis.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

using store::ShownKind;
using store::trimBlanks;

namespace {

constexpr std::uint32_t kFixedCell = 0xC0C0C0;
// The same value as kListOpsChosenRow in Form2_search_run.cpp. Both files find the marked row by
// this colour, so the two must stay equal or old marks are left behind.
constexpr std::uint32_t kSavedRow = 0xC0E0FF;

const QString kSaveCaption = QStringLiteral(" 保存・登録");

// A save that wrote nothing is said, as the live save says it; the old pair stands.
QString saveFailedText() {
    return QStringLiteral("測定データを保存できませんでした。　保存先 ") + g_Data_Folder +
           QStringLiteral(" を確認し、保存し直して下さい。");
}

// The number the chosen recording's line in the download list begins with.
QString recordingNumber(const Form2& f) {
    const QString line = trimBlanks(f.Label27->caption());
    qsizetype digits = 0;
    while (digits < line.size() && line[digits].isDigit()) {
        ++digits;
    }
    return line.left(digits);
}

// With Data_Taken_In at 1 the data came from a test in the history list, so the line names that
// patient. Otherwise it names the number of the downloaded recording.
QString importLine(const Form2& f) {
    if (f.opening().Data_Taken_In == 1) {
        return QStringLiteral("検査履歴リストの　名前") + QStringLiteral(" [　") +
               trimBlanks(g_Opened_Patient_Name) +
               QStringLiteral("  ］ の ファイルデータ を取り込み 保存します。");
    }
    return QStringLiteral("No_") + recordingNumber(f) +
           QStringLiteral("　のダウンロードデータ を取り込み 保存します。");
}

// Continuous lets the caller go on with its own single save. Handled tells it to stop, whether the
// recordings were saved one by one or the operator backed out.
enum class StoreSaveLinked { Continuous, Handled };

// Several linked recordings of a download: one continuous test, or each a test of its own.
StoreSaveLinked storeSaveOfferEach(Form2& f, const QString& name) {
    // The question comes only with Form12 loaded, its Check3 at 1 and at least two recordings
    // marked. The loaded test stands first so that Form12 is not reached for when it is not there.
    if (!Forms::Form12_Loaded() || Forms::Form12().Check3->value() != 1 || g_DL_Marked_Count <= 1) {
        return StoreSaveLinked::Continuous;
    }
    const QString title = QStringLiteral("保存・登録");
    const int choice =
        platform::MsgBox(QStringLiteral("複数ファイルが選択されました。\r\r") +
                             QStringLiteral("は い  =   １つの連続ファイルとして保存。　　\r") +
                             QStringLiteral("いいえ =  それぞれのファイルとして保存。　"),
                         platform::vbYesNoCancel, title);
    if (choice == platform::vbYes) {
        return StoreSaveLinked::Continuous;
    }
    // Cancel ends the whole save with nothing written.
    if (choice != platform::vbNo) {
        return StoreSaveLinked::Handled;
    }
    // "No" is the default button, so a stray Enter does not start the separate saves. Declining
    // here also returns Handled, so no continuous file is written instead.
    const int confirmed =
        platform::MsgBox(QStringLiteral("ダウンロード ・データ File  名前　：　") + name +
                             QStringLiteral("　より それぞれに 保存します。　　"),
                         platform::vbYesNo | platform::vbDefaultButton2, title);
    if (confirmed == platform::vbYes) {
        f.graph().Each_Save();
        f.history().vsFlexGrid2->setRow(1);
        f.testData().Label14->setCaption(trimBlanks(g_Download_Model));
    }
    return StoreSaveLinked::Handled;
}

}  // namespace

void Form2::Command6_Click() {
    if (g_Window_Samples <= 0) {
        storemessages::notify(
            kSaveCaption, QStringLiteral("測定データ が グラフ上に ロードされていません。　　　"));
        return;
    }
    const ShownKind kind = store::shownKind(Label23[5].caption());
    const QString boxName = trimBlanks(testData().Text2[1].text());
    // These two kinds are written into a file registered for a patient, so an empty name stops the
    // save before any question is asked.
    if (kind == ShownKind::PreRegistered || kind == ShownKind::RtCapture) {
        Label23[5].setForeColor(kind == ShownKind::PreRegistered ? 0xC0 : 0x8000);
        if (boxName.isEmpty()) {
            storemessages::notify(kind == ShownKind::PreRegistered
                                      ? QStringLiteral(" 検査前登録")
                                      : QStringLiteral(" RT_キャプチャ登録"),
                                  QStringLiteral("[　 患者名 を 入力して下さい。  ]      "));
            setMousePointer(DefaultPointer);
            return;
        }
    }
    setMousePointer(Hourglass);
    store::ShownTestSave save;
    save.kind = kind;
    save.folder = g_Data_Folder;
    // asked stays false when no question was put, and then nothing is written. written starts true
    // and turns false only when a write fails, so after a failure g_Start_Time_Changed keeps its
    // value.
    bool asked = false;
    bool written = true;
    if (kind == ShownKind::Download) {
        g_List_Reselect_Mode = 1;
        g_Rec_Start_Time = store::formatTimeText(trimBlanks(testData().Combo2->text()));
        g_Rec_Start_Date = store::formatDateText(testData().Combo3->text());
        // Without a typed name one is made from the first three characters of the download line:
        // "12 abc" gives "No_12".
        const QString name = boxName.isEmpty()
                                 ? QStringLiteral("No_") + trimBlanks(Label27->caption().left(3))
                                 : boxName;
        if (storeSaveOfferEach(*this, name) == StoreSaveLinked::Handled) {
            setMousePointer(DefaultPointer);
            return;
        }
        storemessages::ask(kSaveCaption,
                           QStringLiteral("ダウンロード ・データ File  名前　：　") + name +
                               QStringLiteral("　　を 保存、登録します。　　"),
                           QString());
        // An answer of 0 leaves without saving and 1 saves. Any other answer runs on to the end of
        // the method, where it only gets a beep.
        if (g_Ms_Result == 0) {
            setMousePointer(DefaultPointer);
            return;
        }
        if (g_Ms_Result == 1) {
            // The key is taken from the clock and goes into the file's base name, so a download is
            // stored as a new test.
            save.newKey = store::fileKeyText(platform::clock().now());
            save.baseName = store::testBaseName(name, save.newKey);
            Label11[1].setCaption(QStringLiteral("名前 ：  ") + name);
            testData().Text2[1].setText(name);
            g_Check_Name = name;
            save.recordName = name;
            // Makes Shown_Test_Refresh select row 1 instead of g_Refresh_Row.
            g_Saved_As_New = 1;
        }
        asked = true;
    } else {
        g_Saved_As_New = 0;
        // Pre-registered and captured tests go into the file named by the g_Import_ globals, so
        // the data on screen joins the patient entry made earlier. The other kinds keep the name
        // and key of the opened test.
        if (kind == ShownKind::PreRegistered || kind == ShownKind::RtCapture) {
            g_File_Patient_Name = g_Import_Patient_Name;
            g_File_Key = store::fileKeyNumber(g_Import_Key_Text);
            g_Test_File = trimBlanks(g_File_Patient_Name) + u'-' + store::fileKeyDigits(g_File_Key);
        } else {
            // An empty key text leaves g_File_Key as it was.
            if (!g_Opened_Key_Text.isEmpty()) {
                g_File_Key = store::fileKeyNumber(g_Opened_Key_Text);
            }
            g_File_Patient_Name = g_Opened_Patient_Name;
            g_Test_File = g_Opened_Test_File;
        }
        const QString fileName = trimBlanks(g_File_Patient_Name);
        const QString fileBase = store::testBaseName(fileName, store::fileKeyDigits(g_File_Key));
        // A stored test whose name was changed is saved as a new test with a new key, and the
        // opened file is not the target.
        if (kind == ShownKind::Stored && boxName != fileName) {
            // Shown_Test_Refresh has no branch for mode 5; the row there comes from g_Refresh_Row,
            // set to 1 here.
            g_List_Reselect_Mode = 5;
            g_Refresh_Row = 1;
            save.recordName = boxName;
            if (boxName.isEmpty()) {
                storemessages::notify(QStringLiteral(" 名前"),
                                      QStringLiteral("[　名前を入力して下さい。 ] "));
                setMousePointer(DefaultPointer);
                return;
            }
            storemessages::ask(kSaveCaption,
                               QStringLiteral("新規に 　名前 ：　") + boxName +
                                   QStringLiteral("　　を 保存、登録します。"),
                               QString());
            // Worked out before the answer is looked at; the request is passed on only if
            // g_Ms_Result is 1 below.
            save.newKey = store::fileKeyText(platform::clock().now());
            save.baseName = store::testBaseName(boxName, save.newKey);
            g_Check_Name = boxName;
            asked = true;
        } else if (kind != ShownKind::None) {
            // An overwrite: the base name is built from the existing name and key, and newKey is
            // not set.
            g_List_Reselect_Mode = 3;
            save.recordName = boxName;
            save.baseName = fileBase;
            QString line0;
            QString line1;
            if (kind == ShownKind::Stored) {
                line0 = QStringLiteral("患者情報 ・測定データ保存 File 　名前［") + fileName +
                        QStringLiteral("］を 上書き、保存します。");
            } else if (kind == ShownKind::PreRegistered) {
                line0 = QStringLiteral("検査前登録 ・患者情報 File 　 名前 ［　") + fileName +
                        QStringLiteral("　］  に");
                line1 = importLine(*this);
            } else if (recordingNumber(*this).isEmpty() || opening().Data_Taken_In == 1) {
                line0 = QStringLiteral("RT_ｷｬﾌﾟﾁｬ ・患者情報 File  名前 ［　") + fileName +
                        QStringLiteral("　］  に 検査履歴リストの");
                // Only the part before the first hyphen of the opened file's name is shown:
                // "A-123" gives "A".
                line1 = QStringLiteral("名前　") +
                        trimBlanks(g_Opened_Test_File).section(u'-', 0, 0) +
                        QStringLiteral(" の ファイルデータ を取り込み 保存します");
            } else {
                line0 = QStringLiteral("RT_ｷｬﾌﾟﾁｬ ・患者情報 File  名前 ［　") + fileName +
                        QStringLiteral("　］  に");
                line1 = importLine(*this);
            }
            storemessages::ask(kSaveCaption, line0, line1);
            asked = true;
        }
    }
    if (asked) {
        if (g_Ms_Result == 1) {
            if (g_Cmp_Count != 0) {
                compare().Command9_Click(0);
            }
            // A walk-stop fill is not saved: the series go back to the recording and the window
            // is cut again after the save.
            const bool recut = graph().SSCommand11->caption() == QStringLiteral("作 成") &&
                               g_Walk_Stop_Mode == 1 && g_Walk_Stop_Sample != 0;
            if (recut) {
                Module1::Walk_Stop_Fill_Undo();
            }
            written = Shown_Test_Write(save);
            if (written) {
                // What the page shows is what the file now holds: nothing of it is unsaved.
                testData().Check_Set();
                Shown_Test_Refresh(save.baseName);
            } else {
                // The edit stays on the screen, and still unsaved, for the next save.
                platform::Beep();
                storemessages::notify(kSaveCaption, saveFailedText());
            }
            // Runs after a failed write as well, because the fill was undone before the write in
            // either case.
            if (recut) {
                g_Range_Start_Index = 0;
                g_Range_End_Index = 0;
                g_Range_Start = 0;
                shownAnalysis().Walk_Window_Rebuild();
            }
        } else if (g_Ms_Result != 0) {
            platform::Beep();
        }
    }
    // A save that was declined clears the mark too; only a failed write leaves it standing.
    if (written) {
        g_Start_Time_Changed = 0;
    }
    evaluation().Saved_Test_Graphs();
    setMousePointer(DefaultPointer);
}

// Completes the caller's request with what the window holds and writes it. The caller must already
// have set kind, folder, base name and record name, plus the new key for a new test. Returns
// whether the file was written.
bool Form2::Shown_Test_Write(const store::ShownTestSave& request) {
    // Filled in on a copy, so the caller's request stays as it was.
    store::ShownTestSave save = request;
    save.startTimeField = testData().Combo2->text();
    save.testDateField = testData().Combo3->text();
    save.endTimeLabel = testData().Label24[2].caption();
    save.endDateLabel = testData().Label24[1].caption();
    save.receptionLabel = testData().Label24[0].caption();
    save.nameBox = testData().Text2[1].text();
    save.today = platform::clock().today();
    store::ShownTestFields& f = save.fields;
    mainwindow::takeTestEntryFields(testData(), f);
    for (int i = 0; i < 10; ++i) {
        f.breaks[i] = testData().Label38[i].caption();
    }
    f.lapLengthCaption = evaluation().Label76[0].caption();
    for (int i = 0; i < 30; ++i) {
        f.lapTimes[i] = testData().Combo13[i].text();
    }
    f.walkStopText = Label42[1].caption();
    f.walkStartText = Label50[45].caption();
    // A minute without a rating stays empty, out of the Borg results.
    for (int i = 0; i < 75; ++i) {
        f.borgChest[i] = testData().Text10[i].text();
        f.borgLegs[i] = testData().Text14[i].text();
        // A disabled box is recorded as closed apart from its text, so a closed minute and an open
        // one left empty stay distinct.
        f.borgChestClosed[std::size_t(i)] = !testData().Text10[i].enabled();
        f.borgLegsClosed[std::size_t(i)] = !testData().Text14[i].enabled();
    }
    f.distanceLapComment = testData().Text3[4].text();
    f.recoveryComment = testData().Text3[6].text();
    f.targetHrComment = testData().Text3[7].text();

    const store::ShownTestWritten out = store::writeShownTest(save);
    // The labels take over the end time and date that writeShownTest returns, even when nothing
    // was written.
    testData().Label24[2].setCaption(out.endTimeLabel);
    testData().Label24[1].setCaption(out.endDateLabel);
    if (out.written) {
        // From here on the window counts as showing a stored test: the next save under an
        // unchanged name overwrites the file instead of asking as a download does.
        Label23[5].setCaption(store::shownKindCaption(ShownKind::Stored));
        Label23[5].setForeColor(0);
    }
    return out.written;
}

// Called only after a successful write. The order matters: the list is loaded before rows are
// marked, the graph is saved before the test is read again, and reopening the row comes last
// because it replaces what the window shows.
void Form2::Shown_Test_Refresh(const QString& baseName) {
    // The launcher is loaded for the whole run; a save never starts it up.
    if (launcher::Loaded()) {
        const QString distance = trimBlanks(testData().Text9[3].text());
        launcher::Label17()[40].setCaption(distance.isEmpty() ? QStringLiteral("___") : distance);
    }
    // The file is already written at this point, so a comparison that fails is skipped and the
    // list is still refreshed.
    shell::skipOnFailure(Module1::Yosoku_Walk_distance);
    shell::skipOnFailure(graphs::runRefDistanceComparison);
    shell::skipOnFailure(graphs::runDistanceCorrelation);
    // Not done while a search is on, since loading the full list would replace the found rows.
    if (g_Search_Item_Chosen != 1 && Frame1[14].visible()) {
        Module1::kensa_File_Show();
    }
    platform::VSFlexGrid& grid = *history().vsFlexGrid2;
    Module1::History_Fixed_Cells_Shade(kFixedCell);
    Module1::History_Row_Keep();
    // Takes the mark off the row saved or chosen before. Column 1 stands for the whole row, and
    // the scan ends at the first row without a number.
    for (int r = 1; r < grid.rows() && !grid.textMatrix(r, 0).isEmpty(); ++r) {
        if (grid.cellBackColorAt(r, 1) == kSavedRow) {
            for (int c = 11; c >= 1; --c) {
                grid.setCellBackColorAt(r, c, platform::syscolor::kWindowBackground);
            }
        }
    }
    // Mode 2 selects the row below the kept one: g_Refresh_Row 4 gives row 5. This choice holds
    // during the graph save; afterwards the row is set once more.
    if (g_List_Reselect_Mode == 1) {
        grid.setRow(1);
    } else if (g_List_Reselect_Mode == 2) {
        grid.setRow(g_Refresh_Row + 1);
    } else if (g_List_Reselect_Mode == 3) {
        grid.setRow(g_Refresh_Row);
    }
    int graphStored = 0;
    if (trimBlanks(graph().SSCommand11->caption()) == QStringLiteral("作 成")) {
        // Both graph backs are turned white and g_Test_File is set to the saved test before
        // WT_6mw_Graph_Save runs, which takes no arguments and so depends on this state.
        graph().VSDraw1->setBackColor(0xFFFFFF);
        graph().VSDraw2->setBackColor(0xFFFFFF);
        graphStored = 1;
        g_Test_File = baseName;
        live().WT_6mw_Graph_Save();
    }
    // A download saved as a new test is selected in row 1; other saves go back to the kept row.
    grid.setRow(g_Saved_As_New == 1 ? 1 : g_Refresh_Row);
    g_Range_Start_Index = 0;
    g_Range_End_Index = 0;
    g_Range_Start = 0;
    g_Plot_X_Built = 1;
    if (graphStored == 1) {
        // With a walk stop set, the test is not read again here. In mode 1 its stop and start
        // texts are taken from the labels and the times derived from them. Without a stop, the
        // file is loaded and the graphs are drawn from what it holds.
        if (g_Walk_Stop_Sample != 0) {
            if (g_Walk_Stop_Mode == 1) {
                Test_Record.Walk_Stop_Text = trimBlanks(Label42[1].caption());
                Test_Record.Walk_Start_Text = trimBlanks(Label50[45].caption());
                g_Walk_Stop_Time = analysis::walkStopTimeFromCaption(Test_Record.Walk_Stop_Text);
                g_Walk_Start_Time = analysis::walkStartTimeFromCaption(Test_Record.Walk_Start_Text);
            }
        } else {
            Module1::Test_File_Load();
            shell::skipOnFailure(Module1::Walk_Test_Analysis);
            shell::skipOnFailure(Module1::Borg_Graph_Draw);
            shell::skipOnFailure(Module1::Trend_Marker_Draw);
        }
        if (g_Past_Test_State == 1) {
            // Moved on to 2 before the row is opened, so the open already runs with the new state.
            g_Past_Test_State = 2;
            shell::skipOnFailure([this] { compare().vsFlexGrid1_Row_Open(); });
        }
    }
    // setCellBackColor works on the current cell, so the column has to be set first. Counting down
    // leaves column 1 as the current one.
    for (int c = 11; c >= 1; --c) {
        grid.setCol(c);
        grid.setCellBackColor(kSavedRow);
    }
    // Shut until the saved test has been opened again. When g_Walk_Graph_Made is not 1 there is no
    // reopening, and the panel stays disabled.
    SSPanel10[0].setEnabled(false);
    if (g_Walk_Graph_Made == 1) {
        // The saved test is opened again from its row, so the window shows what was stored;
        // the pointer may never have crossed the list, which is no press on its header band.
        Grid_Mouse_Y = std::max(Grid_Mouse_Y, history().vsFlexGrid2->rowHeight(0));
        if (g_File_Is_Pretest == 1 || g_File_Is_Rt_Capture == 1) {
            // The pretest and capture flags are cleared before the row is opened, because the file
            // now holds a saved test. g_List_Col is 100 only for that call, outside the columns 0
            // to 11 used here, and is 0 afterwards.
            g_List_Col = 100;
            g_Walk_Graph_Made = 0;
            g_File_Is_Rt_Capture = 0;
            g_File_Is_Pretest = 0;
            opening().vsFlexGrid2_Row_Open();
            g_List_Col = 0;
        } else {
            opening().vsFlexGrid2_Row_Open();
        }
        SSPanel10[0].setEnabled(true);
    }
}
