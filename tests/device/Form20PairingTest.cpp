/*
 * Presses the pairing window's search button against a simulated adapter and checks what is sent,
 * listed and told to the operator. The press starts a timed command sequence, runFor() carries the
 * clock through it, and the adapter's answers then reach the device list, the reply label or the
 * log. The BoxAnswerer is declared before the press so that it records a box shown at any point of
 * the search.
 */
#include <gtest/gtest.h>

#include "AdapterLinkSupport.h"
#include "DemoDevices.h"
#include "ListPress.h"
#include "LiveTestSupport.h"
#include "ScreenPress.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "device/AdapterGlobals.h"
#include "platform/Twips.h"

namespace {

using adaptertest::kOximeterAddress;
using Heard = QList<QPair<QString, qint64>>;

// The shown window with a parameter file to save into.
class Form20Pairing : public adaptertest::AdapterLink {
protected:
    void SetUp() override {
        AdapterLink::SetUp();
        // File names are appended directly to this folder, hence the slash. Folder and parameter
        // file must be ready before show(), because the window loads its parameters when it is
        // activated.
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        livetest::writeParams(store::Param_Record{});
        form.show();
    }
};

TEST_F(Form20Pairing, SearchSendsItsStepsEverySecondAndTimesOutAfter24AndAHalfSeconds) {
    adapter.setDevices({});
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(testsupport::click(form.Command5[0]));
    // This stops 50 ms short of the time-out at 24500 ms; the further 100 ms below cross it.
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
    ASSERT_TRUE(testsupport::click(form.Command5[0]));
    // Well past the 24.5 s time-out, so a search that was still counting would have shown its box
    // by now.
    runFor(30000);
    EXPECT_TRUE(boxes.shown.isEmpty());
    ASSERT_GE(form.List2[0].listCount(), 1);
    EXPECT_TRUE(
        form.List2[0].list(0).startsWith(kOximeterAddress + QStringLiteral(",WristOx2,1F00")));
    ASSERT_TRUE(testsupport::pressListRow(form.List2[0], 0));
    EXPECT_EQ(g_BT_Device_Address, kOximeterAddress);
    EXPECT_EQ(form.Text3->text(), QStringLiteral("WristOx2"));
    // The PIN box is filled from the name: the last six characters of "WristOx2" are "istOx2".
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

// During the inquiry, a late reply of another command ("ERROR") is no device found; an adapter
// that echoes the key command sends back "AT+BTKEY=" with the PIN, which neither the reply label
// nor the communication log shows.
TEST_F(Form20Pairing, LateRepliesAreNoDevicesAndTheKeyEchoIsNeverShown) {
    adapter.setDevices({});
    serialtest::BoxAnswerer boxes;
    ASSERT_TRUE(testsupport::click(form.Command5[0]));
    // The inquiry goes out at 7000 ms, so the window is now waiting for devices and the time-out
    // is still far off.
    runFor(7500);
    ASSERT_EQ(g_BT_Step, device::kAdapterInquiryStep);
    ASSERT_TRUE(adapter.sendNow("\r\nERROR\r\n"));
    runFor(300);
    EXPECT_EQ(form.List2[0].listCount(), 0);
    EXPECT_EQ(form.Label4->caption().trimmed(), QStringLiteral("ERROR"));

    // The communication log's tab, pressed at its middle.
    platform::SSTab& tabs = *form.SSTab1;
    // One and a half tab widths is the middle of the second tab, index 1.
    const int width = tabs.width() / tabs.tabsPerRow();
    ASSERT_TRUE(testsupport::clickAt(
        tabs, QPoint(width + width / 2, platform::twipsToPixels(tabs.tabHeight()) / 2)));
    ASSERT_EQ(tabs.tab(), 1);
    // Counted before the echo: without the growth checked below, the loop would also pass on a log
    // that received nothing.
    const int logged = form.List1->listCount();
    ASSERT_TRUE(adapter.sendNow("\r\nAT+BTKEY=4711\r\n\r\nOK\r\n"));
    runFor(300);
    EXPECT_FALSE(form.Label4->caption().contains(QStringLiteral("4711")))
        << form.Label4->caption().toStdString();
    ASSERT_GT(form.List1->listCount(), logged);
    for (int i = 0; i < form.List1->listCount(); ++i) {
        EXPECT_FALSE(form.List1->list(i).contains(QStringLiteral("4711"))) << i;
    }
    // The OK behind the key echo must still be logged.
    EXPECT_EQ(form.List1->list(form.List1->listCount() - 1).trimmed(), QStringLiteral("OK"));
}

}  // namespace
