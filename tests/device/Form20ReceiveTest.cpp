/*
 * Feeds raw bytes to the open port and checks how the pairing window sorts them into the last
 * reply, the data list, the connect count or the list of found devices. The fixture opens the port
 * with a silent adapter, and each test then sends its bytes and lets the clock run so that the
 * window can read them. Window state carries over between sends within a test, which some of the
 * expected counts rely on.
 */
#include <gtest/gtest.h>

#include "AdapterLinkSupport.h"
#include "LiveTestSupport.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "device/AdapterGlobals.h"
#include "platform/Colors.h"

namespace {

using adaptertest::kOximeterAddress;

// The port open as a press of the data list's clear leaves it, with the adapter silent so that only
// the test's bytes arrive.
class Form20Receive : public adaptertest::AdapterLink {
protected:
    void SetUp() override {
        AdapterLink::SetUp();
        // Silenced before the press below opens the port, so that no reply of the adapter mixes
        // with the test's bytes.
        adapter.setSilent(true);
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        livetest::writeParams(store::Param_Record{});
        showPage(1);
        ASSERT_TRUE(testsupport::click(form.Command5[4]));
        // A fatal failure here makes gtest skip the test body, so no test runs against a closed
        // port.
        ASSERT_TRUE(form.PDQComm1->portOpen());
    }

    // The rows from top to bottom, so that a test can compare the whole list at once and notice
    // extra rows.
    QStringList dataList() const {
        QStringList lines;
        for (int i = 0; i < form.List1->listCount(); ++i) {
            lines << form.List1->list(i);
        }
        return lines;
    }
};

TEST_F(Form20Receive, RepliesAreShownAndKeptByTheirText) {
    struct Case {
        QByteArray bytes;
        QString lastReply;
        bool listed;
    };
    const Case cases[] = {
        {"\r\nOK\r\n", "OK", true},
        {"\r\nDISCONNECT\r\n", "DISCONNECT", true},
        {"ATR0 \r\n", "ATR0", false},
        {"\r\nCONNECT 00A096112233 \r\n", "CONNECT 00A096112233", true},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the list can hold no more than this case's reply.
        form.List1->clear();
        adapter.sendNow(c.bytes);
        runFor(100);
        EXPECT_EQ(form.Last_Reply, c.lastReply) << c.bytes.constData();
        EXPECT_EQ(dataList(), c.listed ? QStringList{c.lastReply} : QStringList{})
            << c.bytes.constData();
    }
    EXPECT_EQ(g_BT_Operation, 0);
    EXPECT_EQ(form.PDQComm1->rThreshold(), 4);
    EXPECT_EQ(form.Label1[0].backColor(), platform::rgb(0, 255, 0));
    // The green lamp goes out by itself within this time, and its timer is then off.
    runFor(1100);
    EXPECT_EQ(form.Label1[0].backColor(), platform::syscolor::kWindowBackground);
    EXPECT_FALSE(form.Timer1->enabled());
}

TEST_F(Form20Receive, OnlyTheChosenDeviceConnectLineCounts) {
    g_BT_Device_Address = kOximeterAddress;
    // The lines vary the address by a trailing blank, a lower-case letter and another last digit.
    // The count adds up over all four, and two of them may count.
    for (const char* line : {"\r\nCONNECT 00A096112233 \r\n", "\r\nCONNECT 00a096112233\r\n",
                             "\r\nCONNECT 00A096112234\r\n", "\r\nCONNECT 00A096112233\r\n"}) {
        adapter.sendNow(line);
        runFor(100);
    }
    EXPECT_EQ(form.Connect_Count, 2);
}

// A text without its closing line end no longer holds the window: it is handled as it stands
// once the reply wait has run out.
TEST_F(Form20Receive, AReplyWithoutItsLineEndEndsAfterTheWait) {
    const QDateTime before = clock.now();
    // Waits that let events run now move the clock themselves; with a standing clock the wait for
    // the line end would see no time pass.
    clock.setAdvanceOnDoEvents(true);
    adapter.sendNow("\r\nPARTIAL");
    settle();
    clock.setAdvanceOnDoEvents(false);
    EXPECT_EQ(form.Last_Reply, QStringLiteral("PARTIAL"));
    EXPECT_LE(before.msecsTo(clock.now()), 1000);
    EXPECT_EQ(form.PDQComm1->rThreshold(), 4);
}

TEST_F(Form20Receive, ContinuaViewShowsEachByteAsThreeDigits) {
    form.Option4[0].setValue(true);
    // Each byte becomes an unsigned decimal padded to three digits: 0x80 is 128, 0x48 is 072, 0x62
    // is 098 and 0x04 is 004.
    adapter.sendNow(QByteArray("\x80\x48\x62\x04", 4));
    runFor(100);
    EXPECT_EQ(dataList(), QStringList{QStringLiteral("128072098004")});
}

TEST_F(Form20Receive, AFloodIsDroppedUnread) {
    adapter.sendNow(QByteArray(70, 'A'));
    runFor(100);
    EXPECT_TRUE(form.Last_Reply.isEmpty());
    EXPECT_TRUE(dataList().isEmpty());
}

TEST_F(Form20Receive, AutomaticClearKeepsTheReplyThatFilledTheList) {
    // Twenty rows fill the list, so the next reply clears it first and is then added as the single
    // row.
    for (int i = 0; i < 20; ++i) {
        form.List1->addItem(QString::number(i));
    }
    adapter.sendNow("\r\nOK\r\n");
    runFor(100);
    EXPECT_EQ(dataList(), QStringList{QStringLiteral("OK")});

    // With the automatic clear off, the earlier OK, twenty new rows and the second OK all stay: 1
    // + 20 + 1 = 22.
    form.Option3[1].setValue(true);
    for (int i = 0; i < 20; ++i) {
        form.List1->addItem(QString::number(i));
    }
    adapter.sendNow("\r\nOK\r\n");
    runFor(100);
    EXPECT_EQ(dataList().size(), 22);
}

TEST_F(Form20Receive, SearchAnswersOfOneEventFormOneEntry) {
    form.SSTab1->setTab(0);
    form.SSTab2->setTab(1);
    // Setting the step directly puts the window into the inquiry without running the search. With
    // the second page of SSTab2 chosen, answers go to List2[1] and List2[0] stays empty.
    g_BT_Step = device::kAdapterInquiryStep;
    adapter.sendNow("\r\n00A096112233,WristOx2,1F00\r\n00A096445566,Nonin,1F00\r\n");
    runFor(100);
    ASSERT_EQ(form.List2[1].listCount(), 1);
    // The line end between the two devices is kept inside the entry; the outer ones are removed.
    EXPECT_EQ(form.List2[1].list(0),
              QStringLiteral("00A096112233,WristOx2,1F00\r\n00A096445566,Nonin,1F00"));
    EXPECT_TRUE(form.List2[1].isEnabled());
    EXPECT_EQ(form.Label1[29].caption(),
              QStringLiteral("リストから接続機器を選択、情報を 各マルチNo に設定します。"));
    EXPECT_EQ(form.List2[0].listCount(), 0);
}

// The adapter pulled out: the port closes and the PC beeps; a press opens it again.
TEST_F(Form20Receive, TheAdapterGoingAwayClosesThePort) {
    pty.closeMaster();
    // The loss is noticed some time after the hang-up, so this polls in 50 ms steps, at most 50 of
    // them, and ends as soon as the port is closed.
    for (int i = 0; i < 50 && form.PDQComm1->portOpen(); ++i) {
        runFor(50);
    }
    EXPECT_FALSE(form.PDQComm1->portOpen());
    EXPECT_EQ(form.PDQComm1->rThreshold(), 0);
    EXPECT_EQ(beeps.count(), 1);
}

}  // namespace
