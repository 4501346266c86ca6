/*
 * Runs the end of a clock measurement, where the moment noted on the PC is compared with the start
 * of a recording in the device, and checks what is kept for the row. The tests fill the globals
 * and the registry record, script the answers to the message boxes and call the capture through
 * UbixDownloadProbe. An accepted offset goes to the row's globals and its line in Form1; otherwise
 * the correction held in Device_Record comes back. Globals and forms outlive a single case, so the
 * values are set anew before the call.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <deque>

#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "UbixDownloadProbe.h"
#include "common/ProgramFolders.h"
#include "device/DownloadGlobals.h"
#include "device/Form1.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "store/DeviceRecord.h"

namespace {

// Counted from zero, so the boxes name this row No_3.
constexpr int kCaptureRow = 2;

struct CaptureCase {
    const char* name;
    const char* refDate;
    const char* refTime;
    const char* deviceDate;
    const char* deviceTime;
    // Handed out from the front, one for each box, so there are as many answers as titles.
    std::deque<int> answers;
    // The titles of the boxes shown, in order.
    QStringList titles;
    // The size of the offset without its direction, which sign carries: 120 with － is two minutes
    // behind.
    qint32 seconds;
    const char* sign;
    const char* date;
    // Empty: the line keeps what it showed.
    const char* line;
    // Red marks a correction that is past its valid days.
    bool red;
};

// The row's correction as the registry held it before the download: 31 days old on the test's
// day, with 30 valid days.
void storeCaptureRow() {
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    // Starts from an empty record, so that no other row holds values of an earlier test.
    Device_Record = DeviceRegistryRecord{};
    Device_Record.Clock_Ref_Date[kCaptureRow] = store::deviceFixed("2016/04/30", 10);
    Device_Record.Clock_Offset_Sec[kCaptureRow] = 120;
    Device_Record.Clock_Offset_Sign[kCaptureRow] = store::deviceVariable("－");
}

}  // namespace

// Yes to the first box takes the measured offset. No brings up the second box, where yes stores
// zero with ± under the new reference date and no keeps the old correction. A difference of more
// than a day, or a missing recording, shows a single box with OK and keeps the old correction too.
TEST(ClockCapture, EachPairOfAnswersSetsTheRowsCorrection) {
    const QString first = QStringLiteral(" 機器の時計補正");
    const QString second = QStringLiteral(" 機器の時計補正２");
    const QString refused = QStringLiteral(" メモリデータ時計補正");
    using platform::vbNo;
    using platform::vbOK;
    using platform::vbYes;
    // In "no, no" the kept date 2016/04/30 is 31 days back, past the 30 valid days, so the line
    // turns red. A correction dated 2016/05/10 is 21 days old and stays black.
    const CaptureCase cases[] = {
        {"yes",
         "2016/05/10",
         "10:00:00",
         "2016/05/10",
         "10:01:05",
         {vbYes},
         {first},
         65,
         "＋",
         "2016/05/10",
         "2016/05/10   ＋00:01:05",
         false},
        {"across midnight",
         "2016/05/10",
         "23:59:50",
         "2016/05/11",
         "00:00:05",
         {vbYes},
         {first},
         15,
         "＋",
         "2016/05/10",
         "2016/05/10   ＋00:00:15",
         false},
        {"no, yes",
         "2016/05/10",
         "10:01:05",
         "2016/05/10",
         "10:00:00",
         {vbNo, vbYes},
         {first, second},
         0,
         "±",
         "2016/05/10",
         "2016/05/10   ±00:00:00",
         false},
        {"no, no",
         "2016/05/10",
         "10:00:00",
         "2016/05/10",
         "10:01:05",
         {vbNo, vbNo},
         {first, second},
         120,
         "－",
         "2016/04/30",
         "2016/04/30   －00:02:00",
         true},
        {"over a day",
         "2016/05/10",
         "08:00:00",
         "2016/05/11",
         "09:00:00",
         {vbOK},
         {refused},
         120,
         "－",
         "2016/04/30",
         "",
         false},
        {"days apart",
         "2016/05/10",
         "10:00:00",
         "2016/05/13",
         "10:00:00",
         {vbOK},
         {refused},
         120,
         "－",
         "2016/04/30",
         "",
         false},
        {"no recording",
         "2016/05/10",
         "10:00:00",
         "",
         "",
         {vbOK},
         {refused},
         120,
         "－",
         "2016/04/30",
         "",
         false},
    };
    for (const CaptureCase& c : cases) {
        // Fixes the current day, from which the age of a correction is counted.
        testsupport::useVirtualClock(QDateTime(QDate(2016, 5, 31), QTime(12, 0, 0)));
        serialtest::mainWindow();
        Form1& registry = Forms::Form1();
        registry.showForm(false);
        registry.Combo12[0].setText(QStringLiteral("30"));
        // Text and colour to recognise an untouched line: after a refusal both must still be
        // there.
        registry.Label6[kCaptureRow].setCaption(QStringLiteral("before"));
        registry.Label6[kCaptureRow].setForeColor(platform::colour::kBlack);
        // Both timers start out opposite to what the checks look for, so these can tell that the
        // capture started Timer3 and, on a refusal, stopped Timer2.
        registry.Timer3->setEnabled(false);
        registry.Timer2->setEnabled(true);
        storeCaptureRow();
        g_Dev_Slot_Auto = kCaptureRow;
        // The capture has to take this date back when the new offset is not accepted: the row then
        // reads 2016/04/30 again, as in the record.
        g_Clock_Ref_Date[kCaptureRow] = c.refDate;
        g_Clock_Ref_Time[kCaptureRow] = c.refTime;
        g_Clock_Offset_Changed = 0;
        clearDownloadSlots();
        Form12& download = Forms::Form12();
        const bool recorded = QString(c.deviceDate).size() > 0;
        // The number also picks the session: with 3 the start is read from index 3, and 0 means
        // that there is no recording.
        download.Ubix_Scan_Count = recorded ? 3 : 0;
        g_DL_Session_Start_Date[3] = c.deviceDate;
        g_DL_Session_Start_Time[3] = c.deviceTime;
        std::deque<int> answers = c.answers;
        // The queue is captured by reference and must outlive the responder. Once empty it answers
        // No, so an unexpected box does not run past its end and shows up in the comparison of the
        // titles.
        platform::MsgBoxResponder boxes([&answers](const platform::MsgBoxRequest&) {
            const int answer = answers.empty() ? platform::vbNo : answers.front();
            if (!answers.empty()) {
                answers.pop_front();
            }
            return answer;
        });

        UbixDownloadProbe::capture(download);

        QStringList titles;
        for (const auto& request : boxes.requests()) {
            titles << request.title;
        }
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(g_Clock_Offset_Sec[kCaptureRow], c.seconds) << c.name;
        EXPECT_EQ(g_Clock_Offset_Sign[kCaptureRow], QString::fromUtf8(c.sign)) << c.name;
        EXPECT_EQ(g_Clock_Ref_Date[kCaptureRow], c.date) << c.name;
        const QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(registry.Label6[kCaptureRow].caption(), line.isEmpty() ? "before" : line)
            << c.name;
        EXPECT_EQ(registry.Label6[kCaptureRow].foreColor(),
                  c.red ? platform::colour::kRed : platform::colour::kBlack)
            << c.name;
        // The change flag and Timer3 are set after a refusal as well, not only when a new offset
        // was taken.
        EXPECT_EQ(g_Clock_Offset_Changed, 1) << c.name;
        EXPECT_TRUE(registry.Timer3->enabled()) << c.name;
        // Only the refusal stops Timer2; the yes and no answers leave it running.
        EXPECT_EQ(registry.Timer2->enabled(), titles != QStringList{refused}) << c.name;
        EXPECT_FALSE(download.isVisible()) << c.name;
        // Form1 lives on, so a running Timer3 could fire during the next case.
        registry.Timer3->setEnabled(false);
    }
}

TEST(ClockCapture, TheBoxesShowBothMomentsAndTheOffset) {
    serialtest::mainWindow();
    Form1& registry = Forms::Form1();
    registry.showForm(false);
    storeCaptureRow();
    g_Dev_Slot_Auto = kCaptureRow;
    g_Clock_Ref_Date[kCaptureRow] = "2016/05/10";
    g_Clock_Ref_Time[kCaptureRow] = "10:00:00";
    Form12& download = Forms::Form12();
    download.Ubix_Scan_Count = 1;
    g_DL_Session_Start_Date[1] = "2016/05/10";
    g_DL_Session_Start_Time[1] = "10:01:05";
    platform::MsgBoxResponder boxes(platform::vbYes);
    UbixDownloadProbe::capture(download);
    // Must hold before the first request is read by its index.
    ASSERT_EQ(boxes.requests().size(), 1u);
    // The second button is the default, so Enter alone answers No.
    EXPECT_EQ(boxes.requests()[0].buttons,
              platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
    EXPECT_EQ(boxes.requests()[0].prompt,
              QStringLiteral("機器 No_3 の時計補正値を取得しました。　　    　\r\n\r\n"
                             "PC基準時刻　：　10:00:00  2016/05/10\r\n\r\n"
                             "機器時刻    　：　10:01:05  2016/05/10\r\n\r\n"
                             "補正値         ：  ［ ＋ 00:01:05  ］\r\n\r\n"
                             "登録しますか？　　"));

    // The reference is still 10:00:00 on 2016/05/10, so the device is now two days and 65 s ahead,
    // over the limit of 24 hours.
    g_DL_Session_Start_Date[1] = "2016/05/12";
    // Made while the first responder is still in scope, this one takes over: the next box is
    // counted in its requests.
    platform::MsgBoxResponder refusal(platform::vbOK);
    UbixDownloadProbe::capture(download);
    ASSERT_EQ(refusal.requests().size(), 1u);
    EXPECT_EQ(refusal.requests()[0].buttons, platform::vbOKOnly | platform::vbExclamation);
    EXPECT_EQ(refusal.requests()[0].prompt,
              QStringLiteral("No_3 補正時間差が 24H を越えています。 　　    　\r\n\r\n"
                             "PC基準時刻　：　10:00:00  2016/05/10\r\n\r\n"
                             "機器時刻    　：　10:01:05  2016/05/12\r\n\r\n"
                             "機器の時計を合わせて下さい。"));
    registry.Timer3->setEnabled(false);
}
