/*
 * Settles whether a capture log may be merged into the shown test, in three steps that
 * WT_Make_RT_Graph runs in turn: read the record, match it to the recording by clock, ask for a
 * final go-ahead. A false from one of them ends the merge. The record and the match are filled in
 * the caller's copies, and the shown test takes the record over only after all three agree.
 * Because the caller simply returns on false, each step puts the window back itself.
 */
#include <QFile>

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "live/RtImportFrame.h"
#include "live/RtImportPanel.h"
#include "live/RtMergeTexts.h"
#include "live/RtMergeWindow.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace live {

using store::trimBlanks;

namespace {

// A date or start that does not fit the recording: the error box, then the creation mode ends
// and the result items are laid out for a walk test.
void checksRefuse(RtImportFrame& f, const QString& text) {
    platform::MsgBox(text, platform::vbOKOnly | platform::vbCritical, rtmerge::failureTitle());
    platform::DoEvents();
    rtmergewin::resetCreation(f);
    f.Tab_Item_Code() = QStringLiteral("1011");
    shell::skipOnFailure([&f] { f.Tab_Koumoku_On_Off(); });
}

bool checksAskYes(const QString& text, const QString& title) {
    // The second button, No, is the default, so pressing Enter without reading declines.
    const int answer = platform::MsgBox(
        text, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2, title);
    platform::DoEvents();
    return answer == platform::vbYes;
}

}  // namespace

// The two files are read over each other into capture, the shown test's own first and the chosen
// import file second, so the import file has the last word on a field both hold.
bool RtImportPanel::readCapture(store::Test_Record& capture) {
    const QString shown = store::recordFilePath(
        g_Data_Folder,
        store::testBaseName(trimBlanks(g_File_Patient_Name), store::fileKeyDigits(g_File_Key)));
    QFile shownFile(shown);
    // A missing file is not made by looking for it.
    if (!shownFile.exists() || shownFile.size() == 0) {
        storemessages::notify(QStringLiteral(" 選択データファイル"),
                              QStringLiteral("選択したファイルにデータがありません。"));
        // An empty file is deleted and ends the merge. A file that does not exist brings the same
        // message, but the import file below may still supply the record.
        if (shownFile.exists()) {
            shownFile.remove();
            return false;
        }
    } else {
        store::readTestRecordFile(shown, capture);
    }
    if (!trimBlanks(g_Import_File).isEmpty()) {
        store::readTestRecordFile(store::recordFilePath(g_Data_Folder, trimBlanks(g_Import_File)),
                                  capture);
    }
    // The walk start text comes from the earlier patient import, not from capture. The other two
    // must be non-zero in the record just read.
    if (!trimBlanks(g_Walk_Start_Time_Text).isEmpty() && capture.RT_Pre_Rest_Min != 0 &&
        capture.RT_Interval_Sec != 0) {
        return true;
    }
    storemessages::notify(QStringLiteral(" 歩行グラフの作成"), rtmerge::notRtCaptureText());
    f.window().setMousePointer(platform::Form::DefaultPointer);
    f.vsFlexGrid2()->setEnabled(true);
    f.Frame10()->setEnabled(true);
    return false;
}

bool RtImportPanel::matchCapture(const store::Test_Record& capture, rtmerge::MatchResult& match) {
    // match stays with the caller after a Yes: its offset, first valid sample and rest start later
    // place the events and the walk start.
    match = rtmerge::matchCapture(capture.RT_Test_Date, capture.RT_Rest_Start_Time,
                                  rtmergewin::shownRecording());
    switch (match.outcome) {
        case rtmerge::Match::Ok:
            return true;
        case rtmerge::Match::DateMismatch:
            checksRefuse(f, rtmerge::dateFailureText(g_Rec_Start_Date, g_Import_Test_Date));
            return false;
        case rtmerge::Match::NoStart:
            checksRefuse(f, rtmerge::startFailureText());
            return false;
        case rtmerge::Match::Late:
            break;
    }
    // A late start needs two Yes answers. No to the first question skips the second and ends the
    // creation mode.
    if (checksAskYes(rtmerge::lateQuestion(match.offset), rtmerge::failureTitle()) &&
        checksAskYes(rtmerge::correctionQuestion(match.offset), rtmerge::correctionTitle())) {
        return true;
    }
    rtmergewin::resetCreation(f);
    return false;
}

bool RtImportPanel::confirm() {
    // An answer of 0 refuses; other answers go ahead.
    if (storemessages::askYesNoThree(rtmerge::confirmCaption(),
                                     rtmerge::confirmLines(g_File_Patient_Name)) != 0) {
        return true;
    }
    rtmergewin::resetCreation(f);
    f.window().setMousePointer(platform::Form::DefaultPointer);
    return false;
}

}  // namespace live
