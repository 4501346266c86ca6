/*
 * Drives the adapter window's communication check against a simulated adapter on a pseudo terminal
 * and compares what the adapter hears, and when, with the expected command chains. The clock is
 * virtual: runFor moves it on, and the times in a Heard list are milliseconds since the fixture's
 * start. A button press starts a chain, and later commands go out as the clock advances, so a test
 * has to run past the last expected time before it compares.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include "AdapterLinkSupport.h"
#include "LiveTestSupport.h"
#include "common/ProgramFolders.h"

#include "common/LiveGlobals.h"
#include "device/AdapterGlobals.h"
#include "device/LinkGlobals.h"
#include "platform/Colors.h"

namespace {

using adaptertest::kAdapterAddress;
using adaptertest::kOximeterAddress;
using Heard = QList<QPair<QString, qint64>>;

using testsupport::click;

// The shown window on its communication check, with a parameter file for its activation.
class Form20Link : public adaptertest::AdapterLink {
protected:
    // The folder and the parameter file must exist before showPage, because the window's
    // activation reads the file.
    void SetUp() override {
        AdapterLink::SetUp();
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        livetest::writeParams(store::Param_Record{});
        showPage(1);
    }
};

TEST_F(Form20Link, LinkStartSendsItsChainAndReadsTheAdapterInformation) {
    adapter.setMode(2);
    ASSERT_TRUE(click(form.Command5[1]));
    runFor(7000);
    // The commands are 2 s apart with the first sent at the press, so the 7 s run ends 1 s after
    // the last one and leaves time for its reply.
    EXPECT_EQ(heard(), (Heard{{"+++", 0}, {"AT+BTINFO?", 2000}, {"ATS1=0", 4000}, {"ATZ", 6000}}));
    EXPECT_EQ(g_BT_Info_Mode, 2);
    EXPECT_EQ(form.Adapter_Address, kAdapterAddress);
    EXPECT_EQ(form.Label10->caption(), QStringLiteral("BT_ADRESS = ") + kAdapterAddress);
    EXPECT_TRUE(g_BT_Pending_Query.isEmpty());
    EXPECT_EQ(form.Last_Reply, QStringLiteral("OK"));
    EXPECT_EQ(form.Label2->caption(), QStringLiteral("ATZ"));
    // The data list: each command with its line end, each reply after it.
    QStringList lines;
    for (int i = 0; i < form.List1->listCount(); ++i) {
        lines << form.List1->list(i);
    }
    EXPECT_EQ(lines, (QStringList{"+++\r\n", "OK", "AT+BTINFO?\r\n",
                                  kAdapterAddress + ",SD1000U,MODE2,STANDBY,0,0,NoFC", "ATS1=0\r\n",
                                  "OK", "ATZ\r\n", "OK"}));
}

// The stop chain asks the adapter's mode and hangs up by it; after a search a master link
// (mode 2) is cancelled, and its reported disconnect is cancelled again 2 s later.
TEST_F(Form20Link, LinkStopHangsUpByTheAdapterMode) {
    // One stop of the link: the search flag and adapter mode it starts from, and the full list of
    // commands it must send.
    struct Case {
        int inquiryFlag;
        int mode;
        Heard heard;
    };
    // Mode 1 after a search ends at ATH, while without a search one cancel follows. In mode 2 the
    // chain's own cancel and the one answering the disconnect both fall at 6000, hence two equal
    // entries. Mode 0 gets no ATH at all.
    const Case cases[] = {
        {1, 1, {{"+++", 0}, {"AT+BTINFO?", 2000}, {"ATH", 4000}}},
        {1,
         2,
         {{"+++", 0},
          {"AT+BTINFO?", 2000},
          {"ATH", 4000},
          {"AT+BTCANCEL", 6000},
          {"AT+BTCANCEL", 6000}}},
        {0, 1, {{"+++", 0}, {"AT+BTINFO?", 2000}, {"ATH", 4000}, {"AT+BTCANCEL", 6000}}},
        {1, 0, {{"+++", 0}, {"AT+BTINFO?", 2000}}},
    };
    for (const Case& c : cases) {
        // Each case gets a new adapter on port 3, so its command list starts empty and no link
        // state carries over from the case before.
        oxisim::PtyPair link;
        oxisim::AtAdapter device{link, kAdapterAddress};
        device.setTimeSource([this] { return start.msecsTo(clock.now()); });
        device.setMode(c.mode);
        device.setConnected(kOximeterAddress);
        serialtest::mapPorts({{3, link.devicePath()}});
        // Set back to the start so that the expected times of each case count from 0.
        clock.setNow(start);
        g_BT_Inquiry_Flag = c.inquiryFlag;
        ASSERT_TRUE(click(form.Command5[2]));
        EXPECT_EQ(g_BT_Operation, device::kAdapterOpDisconnect);
        runFor(9000);
        Heard got;
        for (const auto& command : device.commands()) {
            got.append({command.text, command.atMs});
        }
        EXPECT_EQ(got, c.heard) << "flag " << c.inquiryFlag << " mode " << c.mode;
        EXPECT_EQ(g_BT_Info_Mode, c.mode);
    }
}

TEST_F(Form20Link, UnrequestedDisconnectInSlaveModeRestartsTheAdapter) {
    g_BT_Inquiry_Flag = 1;
    g_BT_Info_Mode = 1;
    ASSERT_TRUE(click(form.Command5[4]));
    // No stop was asked for, so the window has to react to the adapter's own message; the restart
    // follows 3 s later.
    adapter.sendNow("\r\nDISCONNECT\r\n");
    runFor(3500);
    EXPECT_EQ(heard(), (Heard{{"ATZ", 3000}}));
}

TEST_F(Form20Link, ListCommandAndFreeTextGoOutAsChosen) {
    // The blanks around the command are trimmed before it goes out and before it is kept as the
    // pending query.
    form.Combo2->setText(QStringLiteral("  AT+BTINFO? "));
    ASSERT_TRUE(click(form.Command5[3]));
    EXPECT_EQ(g_BT_Pending_Query, QStringLiteral("AT+BTINFO?"));
    runFor(100);
    EXPECT_EQ(form.Adapter_Address, kAdapterAddress);

    const char* const expected[] = {"ATZ", "ATZ\r", "ATZ\r\n"};
    for (int mode = 0; mode < 3; ++mode) {
        // A silent adapter adds no reply to the data list, so its last line is the command just
        // sent.
        adapter.setSilent(true);
        form.Option5[mode].setValue(true);
        form.Text2->setText(QStringLiteral("ATZ"));
        // The received bytes pile up over the rounds; cutting at the earlier size leaves what this
        // press sent, with no line end, CR or CR LF according to the option.
        const QByteArray before = adapter.received();
        ASSERT_TRUE(click(form.Command5[5]));
        runFor(50);
        EXPECT_EQ(adapter.received().mid(before.size()), QByteArray(expected[mode])) << mode;
        EXPECT_EQ(form.List1->list(form.List1->listCount() - 1),
                  QString::fromLatin1(expected[mode]));
    }
    const QByteArray before = adapter.received();
    form.Text2->setText(QStringLiteral("   "));
    ASSERT_TRUE(click(form.Command5[5]));
    runFor(50);
    EXPECT_EQ(adapter.received(), before);
}

TEST_F(Form20Link, AMissingPortIsReportedAndNothingGoesOut) {
    serialtest::BoxAnswerer boxes;
    // No device is mapped to port 9, so opening it fails. Running 3 s passes the chain's 2 s step
    // and shows that it does not go on either.
    g_Com_Port = 9;
    ASSERT_TRUE(click(form.Command5[1]));
    runFor(3000);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" 警告"));
    EXPECT_EQ(boxes.shown[0].line0, QStringLiteral("ComPort番号  9 が 認識できません。"));
    EXPECT_FALSE(boxes.shown[0].noVisible);
    EXPECT_EQ(g_BT_Port_Error, 1);
    EXPECT_TRUE(adapter.commands().isEmpty());
}

TEST_F(Form20Link, InitialisationRestoresFactorySettingsOnlyWhenConfirmedTwice) {
    showPage(0, 0);
    // "いいえ" at the first, then at the second question: nothing goes out.
    for (int yesBefore = 0; yesBefore < 2; ++yesBefore) {
        int asked = 0;
        QTimer answer;
        // The press does not return while a question is open, so a timer answers from inside the
        // modal loop. With yesBefore 1 the first question gets yes and the second no, which makes
        // two asked.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
                click(asked++ < yesBefore ? *Forms::MS_Form2().はい
                                          : *Forms::MS_Form2().キャンセル);
            }
        });
        answer.start(10);
        ASSERT_TRUE(click(form.Command5[8]));
        EXPECT_EQ(asked, yesBefore + 1);
    }
    runFor(100);
    EXPECT_TRUE(adapter.commands().isEmpty());

    // The clock has already moved, so the expected times are counted from this moment and not from
    // 0.
    const qint64 t0 = start.msecsTo(clock.now());
    {
        serialtest::BoxAnswerer yes;
        // The initialisation waits inside the button press itself; the clock must advance with its
        // event processing or that wait would not end.
        clock.setAdvanceOnDoEvents(true);
        ASSERT_TRUE(click(form.Command5[8]));
        clock.setAdvanceOnDoEvents(false);
        ASSERT_EQ(yes.shown.size(), 3);
        EXPECT_EQ(yes.shown[0].line0,
                  QStringLiteral("USBドングル の 設定データを工場出荷値に初期化します？"));
        EXPECT_EQ(yes.shown[1].line0, QStringLiteral("初期化を実行します。よろしいですね。"));
        EXPECT_EQ(yes.shown[2].line0, QStringLiteral("初期化 完了、ペアリングを実行して下さい。"));
    }
    // The press used up part of the 7 s, so just the remainder is run. From AT+BTINFO? on, the
    // times match the stop chain's 2, 4 and 6 s.
    runFor(t0 + 7000 - start.msecsTo(clock.now()));
    EXPECT_EQ(heard(), (Heard{{"+++", t0},
                              {"AT&F", t0 + 1000},
                              {"AT+BTINFO?", t0 + 2000},
                              {"ATH", t0 + 4000},
                              {"AT+BTCANCEL", t0 + 6000}}));
}

}  // namespace
