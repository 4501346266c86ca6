#include <gtest/gtest.h>

#include "AdapterLinkSupport.h"
#include "LiveTestSupport.h"
#include "store/PairingPinStore.h"

namespace {

using adaptertest::kOximeterAddress;
using Heard = QList<QPair<QString, qint64>>;

// The shown window with a parameter file to save into.
class Form20Pairing : public adaptertest::AdapterLink {
protected:
    void SetUp() override {
        AdapterLink::SetUp();
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        livetest::writeParams(store::Param_Record{});
        form.show();
    }

    // The operator picks the found oximeter, types the PIN and chooses who is master.
    void chooseOximeter(const QString& pin, int masterChoice) {
        form.List2[0].addItem(kOximeterAddress + QStringLiteral(",WristOx2,1F00"));
        form.List2[0].setListIndex(0);
        form.List2_Click(0);
        form.Text1->setText(pin);
        form.Option2[masterChoice].setValue(true);
        form.Option2[masterChoice].Click();
    }

    QStringList shownTexts() const {
        QStringList texts{form.Label2->caption()};
        for (int i = 0; i < form.List1->listCount(); ++i) {
            texts << form.List1->list(i);
        }
        return texts;
    }
};

TEST_F(Form20Pairing, SearchSendsItsStepsEverySecondAndTimesOutAfter24AndAHalfSeconds) {
    adapter.setDevices({});
    serialtest::BoxAnswerer boxes;
    form.Command5_Click(0);
    runFor(24450);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(heard(), (Heard{{"+++", 1000},
                              {"ATH", 2000},
                              {"AT+BTCANCEL", 3000},
                              {"AT+BTMODE,0", 4000},
                              {"ATZ", 5000},
                              {"AT+MULTI,0", 6000},
                              {"AT+BTINQ?", 7000}}));
    EXPECT_EQ(g_BT_Step, device::kAdapterInquiryStep);
    runFor(100);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" 検索"));
    EXPECT_EQ(boxes.shown[0].line0, QStringLiteral("接続可能な機器が見つかりません。"));
    EXPECT_TRUE(form.Command5[0].isEnabled());
}

TEST_F(Form20Pairing, AFoundDeviceFillsTheListAndStopsTheTimeOut) {
    serialtest::BoxAnswerer boxes;
    form.Command5_Click(0);
    runFor(30000);
    EXPECT_TRUE(boxes.shown.isEmpty());
    ASSERT_GE(form.List2[0].listCount(), 1);
    EXPECT_EQ(form.List2[0].list(0), kOximeterAddress + QStringLiteral(",WristOx2,1F00"));
    form.List2[0].setListIndex(0);
    form.List2_Click(0);
    EXPECT_EQ(g_BT_Device_Address, kOximeterAddress);
    EXPECT_EQ(form.Text3->text(), QStringLiteral("WristOx2"));
    EXPECT_EQ(form.Text1->text(), QStringLiteral("istOx2"));
    EXPECT_TRUE(form.Command1[0].isEnabled());
}

TEST_F(Form20Pairing, PairingSendsThreePassesAndStoresTheConnectedDevice) {
    serialtest::BoxAnswerer boxes;
    chooseOximeter(QStringLiteral("  1234 "), 1);
    EXPECT_EQ(g_BT_Master_Choice, 1);
    form.Command1_Click(0);
    runFor(30500);

    Heard expected;
    qint64 at = 2000;
    for (int pass = 0; pass < 3; ++pass) {
        for (const char* command : {"ATD 00A096112233", "+++", "ATH", "AT+BTKEY=1234",
                                    "AT+BTMODE,2", "AT+MULTI,0", "ATS1=0 "}) {
            expected.append({QString::fromLatin1(command), at});
            at += 1000;
        }
        at += 1000;
    }
    expected.append({"ATZ", 25000});
    expected.append({"ATZ", 30000});
    EXPECT_EQ(heard(), expected);

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" ペアリング"));
    EXPECT_EQ(boxes.shown[0].line0, QStringLiteral("接続機器 を マスター として 設定しました。"));
    EXPECT_EQ(store::readPairingPin(), QStringLiteral("1234"));
    EXPECT_EQ(form.Label1[31].caption(), kOximeterAddress);
    EXPECT_EQ(form.Label1[27].caption(), QStringLiteral("WristOx2"));
    EXPECT_EQ(form.Label1[17].caption(), QStringLiteral("******"));
    EXPECT_EQ(g_BT_Link_Mode, 0);
    for (const QString& text : shownTexts()) {
        EXPECT_FALSE(text.contains(QStringLiteral("1234"))) << text.toStdString();
    }
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("AT+BTKEY=******\r\n")));
}

TEST_F(Form20Pairing, APairingTheAdapterNeverReportedIsNotStored) {
    serialtest::BoxAnswerer boxes;
    chooseOximeter(QStringLiteral("9999"), 0);
    form.Command1_Click(0);
    runFor(29950);
    clock.setAdvanceOnDoEvents(true);
    runFor(600);
    clock.setAdvanceOnDoEvents(false);

    EXPECT_TRUE(heard().contains(QPair<QString, qint64>{"AT+BTMODE,1", 6000}));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].line0,
              QStringLiteral("機器情報の登録をやり直して下さい。　　　　　　　　　"));
    EXPECT_EQ(store::readPairingPin().value_or(QString()), QString());
    EXPECT_EQ(form.Label1[31].caption(), QStringLiteral("*******************"));
}

}  // namespace
