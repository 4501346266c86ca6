#include <gtest/gtest.h>

#include "AdapterLinkSupport.h"
#include "DemoDevices.h"
#include "LiveTestSupport.h"
#include "ScreenPress.h"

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
    EXPECT_TRUE(
        form.List2[0].list(0).startsWith(kOximeterAddress + QStringLiteral(",WristOx2,1F00")));
    form.List2[0].setListIndex(0);
    form.List2_Click(0);
    EXPECT_EQ(g_BT_Device_Address, kOximeterAddress);
    EXPECT_EQ(form.Text3->text(), QStringLiteral("WristOx2"));
    EXPECT_EQ(form.Text1->text(), QStringLiteral("istOx2"));
    EXPECT_TRUE(form.Command1[0].isEnabled());
}

// The simulator's adapter mode: a press on "検索" finds its oximeter, as the README says.
TEST_F(Form20Pairing, TheSimulatedAdaptersOximeterIsFound) {
    adapter.setDevices(oxisim::demoAdapterDevices());
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(testsupport::click(form.Command5[0]));
    runFor(30000);
    EXPECT_TRUE(boxes.shown.isEmpty());
    ASSERT_EQ(form.List2[0].listCount(), 1);
    EXPECT_TRUE(form.List2[0].list(0).startsWith(QStringLiteral("00A096112233,WristOx2,")));
}

}  // namespace
