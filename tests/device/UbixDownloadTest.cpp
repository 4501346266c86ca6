/*
 * Runs the Ubix reception of the download window against a simulated device and checks the list,
 * the session globals, the message box and the beeps it leaves. A second thread writes the memory
 * image into a pseudo-terminal while the reception reads it on the test's own thread. Message
 * boxes are answered by a timer on that thread, so a test that expects one creates its BoxAnswerer
 * before it starts the reception. Port, list and globals outlast a single reception and are put
 * back before the next one.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <atomic>
#include <thread>

#include "PtyPair.h"
#include "SerialTestSupport.h"
#include "UbixDownloadProbe.h"
#include "UbixDump.h"
#include "device/DownloadGlobals.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "device/UbixImage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"

using serialtest::BoxAnswerer;

namespace {

// Builds a recording from its end time. The SpO2 runs from 90 to 97 and the pulse from 60 to 99.
// By the rows expected below, code 0 means a sample every 2 seconds and code 2 one every 30.
oxisim::UbixRecording ubixRun(const QDateTime& end, int samples, int code = 0) {
    oxisim::UbixRecording recording{code, end, {}};
    for (int i = 0; i < samples; ++i) {
        recording.samples.push_back({90 + i % 8, 60 + i % 40});
    }
    return recording;
}

// The download window on a pseudo-terminal whose device side sends `image` while the reception
// runs.
class UbixDownload : public testing::Test {
protected:
    // COM6 has to be mapped to this test's pseudo-terminal before the port is opened. The stop
    // request and the pending clear are reset because the globals survive from test to test, and a
    // stop left at 1 would reach the next reception.
    void SetUp() override {
        serialtest::mainWindow();
        serialtest::mapPorts({{6, device.devicePath()}});
        g_Dev_Maker = QStringLiteral("Ubix");
        g_Clock_Adjust_Mode = 0;
        g_DL_Stop_Request = 0;
        g_DL_List_Clear_Pending = 0;
        clearDownloadSlots();
        form().PDQComm1->setCommPort(6);
        form().PDQComm1->setPortOpen(true);
    }

    Form12& form() { return Forms::Form12(); }

    // Returns what the reception returned, once the sender has ended as well.
    bool receive(const QByteArray& image) {
        // The reception keeps the calling thread busy until it is done, so the image has to come
        // from another one. The sender ends after the last chunk, at a failed write or when
        // stopSending is set; it checks the flag before each chunk of at most 4096 bytes.
        std::thread sender([this, &image] {
            for (qsizetype at = 0; at < image.size() && !stopSending; at += 4096) {
                if (!device.write(image.mid(at, 4096), 5000)) {
                    break;
                }
            }
        });
        const bool listed = UbixDownloadProbe::receive(form());
        // The thread uses `image` and the device by reference, so it must end before either goes
        // away; destroying a thread that is still joinable would also terminate the program.
        sender.join();
        return listed;
    }

    oxisim::PtyPair device;
    // Set on the test's thread and read by the sender, hence atomic.
    std::atomic<bool> stopSending = false;
};

}  // namespace

TEST_F(UbixDownload, RecordingsAreListedNewestFirst) {
    const QDate day(2016, 5, 10);
    BoxAnswerer boxes;
    // 900 samples of 2 s, 30 samples of 2 s (a minute: listed), 20 of 2 s (dropped), 100 of 30 s.
    ASSERT_TRUE(receive(oxisim::ubixImage({
        ubixRun(QDateTime(day, QTime(10, 50, 30)), 900),
        ubixRun(QDateTime(day.addDays(2), QTime(8, 1, 0)), 30),
        ubixRun(QDateTime(day.addDays(2), QTime(9, 0, 0)), 20),
        ubixRun(QDateTime(day.addDays(1), QTime(0, 20, 0)), 100, 2),
    })));
    // A row shows the date of the start: 100 samples of 30 seconds are 50 minutes, so the
    // recording that ends at 00:20 on the 11th is listed under the 10th at 23:30.
    const QStringList rows = {
        QStringLiteral("   1  2016/05/12  08:00:00 ～ 08:01:00  00:01:00  2 Sec"),
        QStringLiteral("   2  2016/05/10  23:30:00 ～ 00:20:00  00:50:00  30 Sec"),
        QStringLiteral("   3  2016/05/10  10:20:30 ～ 10:50:30  00:30:00  2 Sec"),
    };
    ASSERT_EQ(form().List1->listCount(), rows.size());
    for (int k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(form().List1->list(k), rows[k]) << k;
        // Rows count from 0, sessions and Row_Session from 1.
        EXPECT_EQ(form().Row_Session[k + 1], k + 1);
    }
    EXPECT_EQ(g_DL_Session_Count, 3);
    // The sessions are numbered in list order, not in dump order: session 1 is the image's second
    // recording, and the dropped one takes no number.
    EXPECT_EQ(g_DL_Session_Samples[1], 30);
    EXPECT_EQ(g_DL_Session_Samples[2], 100);
    EXPECT_EQ(g_DL_Session_Samples[3], 900);
    // Row 3's first sample lies behind the image's first marker pair.
    EXPECT_EQ(g_DL_Session_Start_Pos[3], 7);
    EXPECT_EQ(form().Frame5->caption(),
              QStringLiteral("ダウンロードファイル リスト 　総数［  3 ］"));
    EXPECT_EQ(form().List1->backColor(), platform::colour::kWhite);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(form().PDQComm1->portOpen());
}

TEST_F(UbixDownload, NothingUsableGivesTheNotice) {
    const QDate day(2016, 5, 10);
    BoxAnswerer boxes;
    platform::BeepRecorder beeps;
    // 29 samples of 2 seconds make 58 seconds, just short of the minute that is listed.
    receive(oxisim::ubixImage({ubixRun(QDateTime(day, QTime(10, 0, 0)), 29)}));
    EXPECT_EQ(form().List1->listCount(), 0);
    EXPECT_EQ(form().List1->backColor(), platform::colour::kGrey);
    EXPECT_EQ(form().Frame5->caption(),
              QStringLiteral("ダウンロードファイル リスト 　総数［  0 ］"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, " ダウンロード");
    EXPECT_EQ(boxes.shown[0].line0, "データのダウンロードが出来ませんでした。");
    EXPECT_EQ(boxes.shown[0].line1, "［メモリデータが無い］または［通信設定］を確認下さい。");
    EXPECT_FALSE(boxes.shown[0].noVisible);
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(UbixDownload, ACutImageListsWhatArrivedWholeAndSaysTheRestWasCut) {
    const QDate day(2016, 5, 10);
    const QByteArray image = oxisim::ubixImage({
        ubixRun(QDateTime(day, QTime(10, 1, 0)), 30),
        ubixRun(QDateTime(day, QTime(11, 1, 0)), 30),
        ubixRun(QDateTime(day, QTime(12, 1, 0)), 30),
    });
    struct Case {
        const char* what;
        qsizetype bytes;
        QStringList rows;
    };
    const Case cases[] = {
        // Of the header table only the first two recordings' entries arrived, and not the last
        // recording's header in the last area.
        {"cut in the header table",
         device::kUbixHeaderTable + 16,
         {QStringLiteral("   1  2016/05/10  11:00:00 ～ 11:01:00  00:01:00  2 Sec"),
          QStringLiteral("   2  2016/05/10  10:00:00 ～ 10:01:00  00:01:00  2 Sec")}},
        // No header of any recording arrived.
        {"cut in the recording area", 4000, {}},
    };
    for (const Case& c : cases) {
        // A new answerer for each case keeps the count of boxes at one.
        BoxAnswerer boxes;
        // The slots and the list still hold the rows of the case before, which would spoil the
        // empty list expected of the second cut. The port is opened here because a reception
        // leaves it closed.
        clearDownloadSlots();
        form().List1->clear();
        form().PDQComm1->setPortOpen(true);
        receive(image.left(c.bytes));
        QStringList rows;
        for (int k = 0; k < form().List1->listCount(); ++k) {
            rows << form().List1->list(k);
        }
        // Joined into one string, the rows are compared in number, order and text at once, and a
        // failure prints both lists.
        EXPECT_EQ(rows.join(u'|').toStdString(), c.rows.join(u'|').toStdString()) << c.what;
        ASSERT_EQ(boxes.shown.size(), 1) << c.what;
        EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" ダウンロード")) << c.what;
        EXPECT_EQ(
            boxes.shown[0].line0,
            QStringLiteral("メモリデータの受信が途中で終わりました。表示は受信できた分だけです。"))
            << c.what;
    }
}

TEST_F(UbixDownload, AStoppedDownloadListsNothingAndAsksNothing) {
    const QDate day(2016, 5, 10);
    BoxAnswerer boxes;
    platform::BeepRecorder beeps;
    // The operator's stop, as the download button leaves it, seen at the reception's first pass.
    QTimer::singleShot(0, [this] {
        form().SSCommand10->setCaption(QStringLiteral("ダウンロード"));
        g_DL_Stop_Request = 1;
        g_DL_List_Clear_Pending = 1;
        stopSending = true;
    });
    // These 900 samples last 30 minutes and would be listed without the stop, so the empty list
    // comes from the stop and not from a recording that is too short.
    receive(oxisim::ubixImage({ubixRun(QDateTime(day, QTime(10, 0, 0)), 900)}));
    EXPECT_EQ(form().List1->listCount(), 0);
    EXPECT_EQ(form().List1->backColor(), platform::colour::kGrey);
    EXPECT_EQ(form().Frame5->caption(),
              QStringLiteral("ダウンロードファイル リスト 　総数［  0 ］"));
    // The reception has to take back the pending clear itself.
    EXPECT_EQ(g_DL_List_Clear_Pending, 0);
    EXPECT_TRUE(boxes.shown.isEmpty());
    // The reception saw the stop.
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(form().PDQComm1->portOpen());
}

TEST_F(UbixDownload, MoreThanTwoHundredRecordingsFillTheListAndSaySo) {
    std::vector<oxisim::UbixRecording> recordings;
    const QDateTime first(QDate(2016, 5, 10), QTime(0, 10, 0));
    for (int i = 0; i < 210; ++i) {
        // Each recording lasts 80 seconds and ends an hour after the one before. The 200th ends
        // 199 hours after the first, on 18 May at 07:10:00, and so starts at 07:08:40.
        recordings.push_back(ubixRun(first.addSecs(3600 * i), 40));
    }
    receive(oxisim::ubixImage(recordings));
    // The ten recordings beyond 200 are left out, and the list reports it through List_Full and
    // the red caption.
    EXPECT_EQ(form().List1->listCount(), 200);
    EXPECT_EQ(form().List_Full, 1);
    EXPECT_EQ(form().Frame5->foreColor(), platform::colour::kRed);
    EXPECT_TRUE(form().Frame5->caption().contains(QStringLiteral("200 を ｵｰﾊﾞｰしました。")));
    // The first 200 of the dump, newest first.
    EXPECT_TRUE(form().List1->list(0).contains(QStringLiteral("2016/05/18  07:08:40")));
}
