/*
 * Checks the adapter window's multi page: filling four device slots, sending the registration
 * sequence, storing the result, cycling channels and searching for devices. A test picks a list
 * row with choose, assigns it to a slot through an Option1 button and starts a sequence. It then
 * compares the commands the simulated adapter heard with the expected times on a virtual clock.
 * The parameter file is the second witness: it changes when the adapter has taken a registration
 * and stays byte for byte the same when it has not.
 */
#include <gtest/gtest.h>

#include "AdapterLinkSupport.h"
#include "ListPress.h"
#include "LiveTestSupport.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/PairingMaskTexts.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "device/AdapterGlobals.h"
#include "settings/ParamLoad.h"
#include "settings/ParamSaveRules.h"
#include "store/ParamFile.h"
#include "store/ParamRecord.h"

namespace {

using adaptertest::kOximeterAddress;
using testsupport::click;
using Heard = QList<QPair<QString, qint64>>;

const QString kNone = device::kNoDeviceName;
const QString kZeros = QStringLiteral("000000000000");
const QString kOtherAddress = QStringLiteral("00A0961199AA");

// Decodes the file afresh on each call, so a test sees what was really stored and not what the
// globals hold.
store::Param_Record readParams() {
    return store::decodeParamRecord(testsupport::readProgramFile(store::kParamFileName));
}

// The shown window on its multi page, with a parameter file to save into.
class Form20Multi : public adaptertest::AdapterLink {
protected:
    // The parameter file is written before showPage, whose activation needs it, and
    // Settings_File_Get runs last so that the settings globals match that empty record.
    void SetUp() override {
        AdapterLink::SetUp();
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        g_BT_Link_Mode = 0;
        adapter.setDevices({{kOximeterAddress, QStringLiteral("WristOx2"), QString()}});
        livetest::writeParams(store::Param_Record{});
        showPage(0, 1);
        // The port number that loading gives the window.
        form.PDQComm1->setCommPort(3);
        Module1::Settings_File_Get();
    }

    // Chooses the found device `line` in the multi list.
    void choose(const QString& line) {
        form.List2[1].clear();
        form.List2[1].addItem(line);
        ASSERT_TRUE(testsupport::pressListRow(form.List2[1], 0));
    }

    // The full registration sequence with its times from `t0`, `multi` the mode command.
    static Heard registration(qint64 t0, const QString& slot2, const QString& multi) {
        const QString dial = QStringLiteral("ATD ") + kOximeterAddress;
        return {{"ATS46=" + kZeros, t0 + 2000},
                {"ATS54=" + slot2, t0 + 4000},
                {"ATS55=" + kZeros, t0 + 6000},
                {"ATS56=" + kZeros, t0 + 8000},
                {dial, t0 + 9000},
                {"+++", t0 + 11000},
                {multi, t0 + 13000},
                {"AT+BTMODE,1", t0 + 15000},
                {"ATS1=0 ", t0 + 17000},
                {dial, t0 + 19000},
                {"ATZ", t0 + 21000}};
    }

    // Moves the clock on in 25 ms steps, so that the 125 ms ticks are heard at their times.
    void runFinely(qint64 ms) {
        const QDateTime end = clock.now().addMSecs(ms);
        while (clock.now() < end) {
            settle();
            clock.advance(25);
        }
        settle();
    }
};

TEST_F(Form20Multi, RegisterWritesTheSlotsSwitchesToM1ReportsAndStoresTheSlots) {
    choose(kOximeterAddress + QStringLiteral(",WristOx2,1F00"));
    EXPECT_EQ(form.Text4->text(), QStringLiteral("WristOx2"));
    EXPECT_TRUE(form.Command1[1].isEnabled());
    form.Option1[1].setValue(true);
    // The list is set to M2 on purpose: the register button sends AT+MULTI,1 whatever is chosen
    // here. The choice counts for the resend button.
    form.Combo1->setText(QStringLiteral("マルチ_M2"));
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(click(form.Command1[1]));
    // Stops 50 ms before the last command at 21 s, so the report is shown not to come early.
    runFor(20950);
    EXPECT_TRUE(boxes.shown.isEmpty());
    runFor(100);

    EXPECT_EQ(heard(), registration(0, kOximeterAddress, QStringLiteral("AT+MULTI,1")));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" 保存"));
    EXPECT_EQ(boxes.shown[0].line0,
              QStringLiteral("選択機器 を スレーブ として Multi-Drop Mode で設定されました。"));
    EXPECT_EQ(adapter.registerValue(54), kOximeterAddress);
    EXPECT_EQ(adapter.multi(), 1);
    const store::Param_Record r = readParams();
    EXPECT_EQ(r.BT_Link_Mode, 1);
    EXPECT_EQ(r.BT_Device_Name[2].trimmed(), QStringLiteral("WristOx2"));
    EXPECT_EQ(r.BT_Device_Address[2].trimmed(), kOximeterAddress);
    // Slots count from 1 in the record. The ones left empty are stored with the no-device text,
    // not with the zeros sent to the adapter.
    for (const int empty : {1, 3, 4}) {
        EXPECT_EQ(r.BT_Device_Address[empty].trimmed(), kNone) << empty;
    }
    EXPECT_EQ(form.Label6->caption(), QStringLiteral("[　通信接続　：　マルチ_M1　]"));
    EXPECT_EQ(g_BT_Step, 0);
    // The channel switch belongs to M2, so it stays hidden after a registration with M1.
    EXPECT_FALSE(form.Command2->visible());
}

TEST_F(Form20Multi, ResendWithM2RunsTheWholeSequenceAndStoresLinkMode2) {
    // The resend dials the address held in this global; no list row is chosen and the slots are
    // empty, so all four registers are sent as zeros.
    g_BT_Device_Address = kOximeterAddress;
    showPage(1);
    form.Combo1->setText(QStringLiteral("マルチ_M2"));
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(click(form.Command5[6]));
    runFor(21050);

    EXPECT_EQ(heard(), registration(0, kZeros, QStringLiteral("AT+MULTI,2")));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].line0,
              QStringLiteral("選択機器 を スレーブ として Node Switching Mode で設定されました。"));
    EXPECT_EQ(readParams().BT_Link_Mode, 2);
    EXPECT_EQ(g_BT_Link_Mode, 2);
    EXPECT_TRUE(form.Command2->visible());
}

// The adapter must have taken the registration before the mode is reported and stored.
TEST_F(Form20Multi, ARegistrationTheAdapterDidNotTakeAsksForARetryAndStoresNothing) {
    struct Case {
        const char* what;
        bool silent;
        QString slot1Address;
    };
    // The first case gives no answers at all. In the second the adapter answers, but it refuses a
    // slot address that is not twelve digits.
    const Case cases[] = {
        {"silent adapter", true, kNone},
        {"register refused", false, QStringLiteral("00-A0-96")},
    };
    for (const Case& c : cases) {
        adapter.setSilent(c.silent);
        const QByteArray before = testsupport::readProgramFile(store::kParamFileName);
        choose(kOximeterAddress + QStringLiteral(",WristOx2,1F00"));
        // Written straight into the label of slot 1's address, past the list, because choose would
        // put a well-formed address into the window.
        form.Label1[12].setCaption(c.slot1Address);
        serialtest::BoxAnswerer boxes;
        ASSERT_TRUE(click(form.Command1[1]));
        runFor(21050);

        ASSERT_EQ(boxes.shown.size(), 1) << c.what;
        EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" 保存")) << c.what;
        EXPECT_EQ(boxes.shown[0].line0,
                  QStringLiteral("機器情報の登録をやり直して下さい。　　　　　　　　　"))
            << c.what;
        // The sequence still runs to its ATZ, yet the file keeps its bytes, the link mode stays 0
        // and slot 1 shows the stored empty entry again.
        EXPECT_EQ(testsupport::readProgramFile(store::kParamFileName), before) << c.what;
        EXPECT_EQ(g_BT_Link_Mode, 0) << c.what;
        EXPECT_EQ(form.Label1[12].caption(), kNone) << c.what;
        EXPECT_EQ(adapter.commandTexts().last(), QStringLiteral("ATZ")) << c.what;
    }
}

// The single resend goes on from the step it holds with the stored PIN, not the typed one; a
// link mode outside the three starts nothing.
TEST_F(Form20Multi, ResendFollowsTheShownLinkMode) {
    g_BT_Pin[0] = QStringLiteral("1234");
    form.Text1->setText(QStringLiteral("9999"));
    form.Use_Typed_Pin = 1;
    showPage(1);
    form.Combo1->setText(QStringLiteral("シングル"));
    // Starting at step 3 makes the PIN command the first one due, 2 s after the press; an earlier
    // step would send something else first.
    g_BT_Step = 3;
    ASSERT_TRUE(click(form.Command5[6]));
    runFor(2050);
    // Stops the single chain by hand, so a command counted after the next press could come from
    // that press alone.
    form.Timer3->setEnabled(false);
    EXPECT_EQ(adapter.commandTexts(), QStringList{QStringLiteral("AT+BTKEY=1234")});

    // This text lacks the _M1 or _M2 ending and matches no link mode, so the count stays at 1 and
    // Timer17 stays off.
    form.Combo1->setText(QStringLiteral("マルチ"));
    ASSERT_TRUE(click(form.Command5[6]));
    runFor(3000);
    EXPECT_EQ(adapter.commandTexts().size(), 1);
    EXPECT_FALSE(form.Timer17->enabled());
}

TEST_F(Form20Multi, RegisterOnAMissingPortWarnsAndStartsNothing) {
    choose(kOximeterAddress + QStringLiteral(",WristOx2,1F00"));
    // The register button goes by the port number of the window's own port control. Nothing is
    // mapped to 7, and the change comes after choose so that the button is already enabled.
    form.PDQComm1->setCommPort(7);
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(click(form.Command1[1]));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" 警告"));
    EXPECT_EQ(boxes.shown[0].line0, QStringLiteral("Com_Port番号  7 が 認識できません。"));
    EXPECT_FALSE(boxes.shown[0].noVisible);
    EXPECT_FALSE(form.Timer17->enabled());
    runFor(3000);
    EXPECT_TRUE(adapter.commands().isEmpty());
}

// Slot 3 already holds the device; taking it into slot 1 asks first.
TEST_F(Form20Multi, TakingADeviceHeldByAnotherSlotMovesItOnlyWhenConfirmed) {
    store::Param_Record stored;
    stored.BT_Link_Mode = 1;
    stored.BT_Device_Name[3] = QStringLiteral("WristOx2");
    stored.BT_Device_Address[3] = kOximeterAddress;
    for (const int answer : {1, 0}) {
        // Stored and loaded again in each round, because a confirmed move in the first would leave
        // slot 3 empty for the second.
        livetest::writeParams(stored);
        Module1::Settings_File_Get();
        // The name differs from the stored one while the address is the same, so the question must
        // come from comparing addresses. When confirmed, slot 1 takes the new name.
        choose(kOximeterAddress + QStringLiteral(",WristOx2 B,1F00"));
        testsupport::QuestionAnswerer question(answer);
        form.Option1[0].setValue(true);

        ASSERT_EQ(question.firstLines.size(), 1) << answer;
        EXPECT_EQ(question.asked[0], QStringLiteral(" 登録"));
        EXPECT_EQ(question.firstLines[0],
                  QStringLiteral("既に同名の機器アドレスが マルチ_3 に登録済みです。"));
        const QString slot1Name = answer == 1 ? QStringLiteral("WristOx2 B") : kNone;
        EXPECT_EQ(form.Label1[13].caption(), slot1Name) << answer;
        EXPECT_EQ(form.Label1[12].caption(), answer == 1 ? kOximeterAddress : kNone) << answer;
        // Name and address labels do not follow the slot order: slot 1 uses 13 and 12, slot 3 uses
        // 15 and 1, slot 4 uses 16 and 7.
        EXPECT_EQ(form.Label1[15].caption(), answer == 1 ? kNone : QStringLiteral("WristOx2"))
            << answer;
        EXPECT_EQ(form.Label1[1].caption(), answer == 1 ? kNone : kOximeterAddress) << answer;
        // The option buttons act as push buttons and spring back after each use, even after a
        // refusal, so the same slot can be pressed again.
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(form.Option1[i].value()) << answer << i;
        }
    }
}

TEST_F(Form20Multi, TakingADeviceIntoItsOwnOrAnEmptySlotAsksNothing) {
    // Would answer no, so an unexpected question would also keep the entry from changing.
    testsupport::QuestionAnswerer question(0);
    choose(kOtherAddress + QStringLiteral(",Pod,1F00"));
    form.Option1[3].setValue(true);
    choose(kOtherAddress + QStringLiteral(",Pod 2,1F00"));
    form.Option1[3].setValue(true);
    EXPECT_TRUE(question.asked.isEmpty());
    EXPECT_EQ(form.Label1[16].caption(), QStringLiteral("Pod 2"));
    EXPECT_EQ(form.Label1[7].caption(), kOtherAddress);

    // With the no-device text in the name field there is nothing to take, and slot 1 stays empty.
    form.Text4->setText(kNone);
    form.Option1[0].setValue(true);
    EXPECT_EQ(form.Label1[13].caption(), kNone);
}

// The switch shows only for a stored M2 link.
TEST_F(Form20Multi, ChannelCycleSwitchesEvery125MsAndRestartsWhereItStopped) {
    store::Param_Record stored;
    stored.BT_Link_Mode = 2;
    livetest::writeParams(stored);
    Module1::Settings_File_Get();
    showPage(1);
    // The link has to be opened first; the channel switch then sends over the open port.
    ASSERT_TRUE(click(form.Command5[4]));
    ASSERT_TRUE(click(*form.Command2));
    EXPECT_EQ(form.Command2->caption(), QStringLiteral("M2_ON"));
    // Nine ticks of 125 ms: the eighth sends +++ at 1000 and the ninth ATO1 at 1125, where the
    // cycle is stopped.
    runFinely(1125);
    ASSERT_TRUE(click(*form.Command2));
    EXPECT_EQ(form.Command2->caption(), QStringLiteral("M2_OFF"));
    runFinely(1000);
    ASSERT_TRUE(click(*form.Command2));
    // Restarted at 2125, the cycle sends +++ at 2250 and ATO2 at 2375. A fresh start would wait
    // eight ticks again and return to ATO1.
    runFinely(250);

    EXPECT_EQ(heard(), (Heard{{"+++", 1000}, {"ATO1", 1125}, {"+++", 2250}, {"ATO2", 2375}}));
}

TEST_F(Form20Multi, MultiSearchTimesOut25SecondsAfterItsButton) {
    adapter.setDevices({});
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(click(form.Command5[7]));
    EXPECT_FALSE(form.Command1[1].isEnabled());
    // Together with the 100 ms below this brackets the limit: nothing at 24.95 s, the message by
    // 25.05 s. The limit counts from the press, not from the AT+BTINQ? sent at 7 s.
    runFor(24950);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(heard().last(), (QPair<QString, qint64>{"AT+BTINQ?", 7000}));
    runFor(100);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].line0, QStringLiteral("接続可能な機器が見つかりません。"));
    EXPECT_FALSE(form.UNI_Timer2->enabled());
    EXPECT_EQ(
        form.Label1[29].caption(),
        QStringLiteral("接続する機器の検索　......................................................"
                       ".................."));
    EXPECT_TRUE(form.Command5[7].isEnabled());
}

TEST_F(Form20Multi, AFoundDeviceGoesToTheMultiListAndStopsTheTimeOut) {
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(click(form.Command5[7]));
    // Runs 5 s past the time-out, so a timer left running after the find would have shown its box.
    runFor(30000);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(form.UNI_Timer2->enabled());
    ASSERT_GE(form.List2[1].listCount(), 1);
    EXPECT_TRUE(form.List2[1].list(0).startsWith(kOximeterAddress));
    // The window has two device lists; a search started by this button must leave the other one
    // empty.
    EXPECT_EQ(form.List2[0].listCount(), 0);
}

}  // namespace
