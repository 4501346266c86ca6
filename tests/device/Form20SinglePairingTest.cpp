#include <gtest/gtest.h>

#include "AdapterLinkSupport.h"
#include "ComboPress.h"
#include "ListPress.h"
#include "LiveTestSupport.h"
#include "common/ProgramFolders.h"
#include "device/AdapterGlobals.h"
#include "store/PairingPinStore.h"
#include "store/ParamFile.h"
#include "store/TimeText.h"

namespace {

using adaptertest::kOximeterAddress;
using Heard = QList<QPair<QString, qint64>>;

const QString kOldName = QStringLiteral("OldOx");
const QString kOldAddress = QStringLiteral("00A0960000FF");
const QString kSlaveResult = QStringLiteral("接続機器 を スレーブ として 設定しました。");
const QString kMasterResult = QStringLiteral("接続機器 を マスター として 設定しました。");
const QString kRetryResult = QStringLiteral("機器情報の登録をやり直して下さい。　　　　　　　　　");

// The shown window over a parameter file that already holds an earlier registration; the
// oximeter takes only the key "1234".
class Form20SinglePairing : public adaptertest::AdapterLink {
protected:
    void SetUp() override {
        AdapterLink::SetUp();
        adapter.setDevices(
            {{kOximeterAddress, QStringLiteral("WristOx2"), QStringLiteral("1234")}});
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        g_BT_Master_Choice = 0;
        store::Param_Record p;
        p.BT_Device_Name[0] = kOldName;
        p.BT_Device_Address[0] = kOldAddress;
        livetest::writeParams(p);
        form.show();
        settle();
    }

    // Chooses a found line as the operator does and types the PIN.
    void choose(const QString& line, const QString& pin) {
        if (form.List2[0].listCount() == 0) {
            form.List2[0].addItem(line);
        }
        ASSERT_TRUE(testsupport::pressListRow(form.List2[0], 0));
        form.Text1->setText(pin);
    }

    // Presses "登 録" and runs the sequence to its check, 28 s after its first step; the check
    // waits on the window's own 20 ms timer while it lets events run, so from there on those
    // waits move the clock.
    void registerAndWait(qint64 firstStep) {
        clock.setAdvanceOnDoEvents(false);
        ASSERT_TRUE(testsupport::click(form.Command1[0]));
        runFor(firstStep + 28000 - 100);
        clock.setAdvanceOnDoEvents(true);
        runFor(1000);
    }

    store::Param_Record stored() const {
        store::Param_Record r;
        EXPECT_TRUE(store::readParamFile(g_Program_Folder + QStringLiteral("System_data.FIL"), r));
        return r;
    }

    // The single link chosen again on the communication check, which reopens the port, then
    // back to the single page.
    void chooseSingleLink() {
        showPage(1);
        testsupport::chooseInCombo(*form.Combo1, QStringLiteral("シングル"));
        showPage(0, 0);
    }

    Heard heardSince(qsizetype from) const { return heard().mid(from); }

    serialtest::BoxAnswerer boxes;
};

// Three passes of the seven steps one a second with a silent tick between them, "ATZ", and the
// check 28 s after the first step, which the adapter's CONNECT in the second pass passes.
TEST_F(Form20SinglePairing, SearchChooseAndRegisterStoresWhatTheAdapterConnected) {
    ASSERT_TRUE(testsupport::click(form.Command5[0]));
    runFor(8000);
    ASSERT_EQ(form.List2[0].listCount(), 1);
    choose(QString(), QStringLiteral(" 1234 "));
    const qsizetype before = heard().size();
    const qint64 pressed = start.msecsTo(clock.now());
    form.Option3[1].setValue(true);
    registerAndWait(2000);

    Heard expected;
    for (int pass = 0; pass < 3; ++pass) {
        const qint64 base = pressed + 2000 + 8000 * pass;
        const QStringList steps = {QStringLiteral("ATD ") + kOximeterAddress,
                                   "+++",
                                   "ATH",
                                   "AT+BTKEY=1234",
                                   "AT+BTMODE,1",
                                   "AT+MULTI,0",
                                   "ATS1=0 "};
        for (int s = 0; s < steps.size(); ++s) {
            expected.append({steps[s], base + 1000 * s});
        }
    }
    expected.append({QStringLiteral("ATZ"), pressed + 2000 + 23000});
    const Heard got = heardSince(before);
    ASSERT_EQ(got.size(), expected.size() + 1);
    EXPECT_EQ(got.mid(0, expected.size()), expected);
    EXPECT_EQ(got.last().first, QStringLiteral("ATZ"));
    EXPECT_GE(got.last().second, pressed + 2000 + 28000);

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" ペアリング"));
    EXPECT_EQ(boxes.shown[0].line0, kSlaveResult);

    const store::Param_Record r = stored();
    EXPECT_EQ(store::trimBlanks(r.BT_Device_Name[0]), QStringLiteral("WristOx2"));
    EXPECT_EQ(store::trimBlanks(r.BT_Device_Address[0]), kOximeterAddress);
    EXPECT_EQ(r.BT_Link_Mode, 0);
    // The PIN went to the credential store; the file and the window never show it in clear.
    EXPECT_TRUE(store::trimBlanks(r.BT_Pin[0]).isEmpty());
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("1234"));
    EXPECT_EQ(form.Label1[27].caption(), QStringLiteral("WristOx2"));
    EXPECT_EQ(form.Label1[31].caption(), kOximeterAddress);
    EXPECT_EQ(form.Label1[17].caption(), QStringLiteral("******"));
    EXPECT_FALSE(form.Text1->passwordChar().isEmpty());
    EXPECT_FALSE(form.Label2->caption().contains(QStringLiteral("1234")));
    for (int i = 0; i < form.List1->listCount(); ++i) {
        EXPECT_FALSE(form.List1->list(i).contains(QStringLiteral("1234")))
            << form.List1->list(i).toStdString();
    }
    int maskedKeys = 0;
    for (int i = 0; i < form.List1->listCount(); ++i) {
        maskedKeys += form.List1->list(i).startsWith(QStringLiteral("AT+BTKEY=******")) ? 1 : 0;
    }
    EXPECT_EQ(maskedKeys, 3);
}

TEST_F(Form20SinglePairing, MasterChoiceSetsTheAdapterMasterAndSaysSo) {
    chooseSingleLink();
    choose(kOximeterAddress + QStringLiteral(",WristOx2,1F00"), QStringLiteral("1234"));
    form.Option2[1].setValue(true);
    EXPECT_EQ(g_BT_Master_Choice, 1);
    const qsizetype before = heard().size();
    registerAndWait(2000);
    int masterModes = 0;
    for (const auto& [text, at] : heardSince(before)) {
        EXPECT_NE(text, QStringLiteral("AT+BTMODE,1"));
        masterModes += text == QStringLiteral("AT+BTMODE,2") ? 1 : 0;
    }
    EXPECT_EQ(masterModes, 3);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].line0, kMasterResult);
    EXPECT_EQ(store::trimBlanks(stored().BT_Device_Address[0]), kOximeterAddress);
}

// A pairing the adapter never reported keeps the registration that was stored before.
TEST_F(Form20SinglePairing, FailedPairingKeepsTheEarlierRegistration) {
    struct Case {
        const char* what;
        bool silent;
        QString pin;
        qint64 firstStep;
    };
    // A window's first run starts 2 s after its press, a later one 5 s after.
    const Case cases[] = {{"wrong key", false, QStringLiteral("9999"), 2000},
                          {"silent adapter", true, QStringLiteral("1234"), 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        adapter.setSilent(c.silent);
        chooseSingleLink();
        choose(kOximeterAddress + QStringLiteral(",WristOx2,1F00"), c.pin);
        registerAndWait(c.firstStep);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].line0, kRetryResult);
        const store::Param_Record r = stored();
        EXPECT_EQ(store::trimBlanks(r.BT_Device_Name[0]), kOldName);
        EXPECT_EQ(store::trimBlanks(r.BT_Device_Address[0]), kOldAddress);
        EXPECT_EQ(store::readPairingPin(), std::nullopt);
        EXPECT_EQ(form.Label1[27].caption(), kOldName);
        EXPECT_EQ(form.Label1[31].caption(), kOldAddress);
    }
}

}  // namespace
