#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>

#include "LinkRead.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "SerialTestSupport.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_Form5.h"
#include "common/WindowRequests.h"
#include "device/DownloadGlobals.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"

namespace {

using testsupport::sentThenQuiet;

const QString kIdle = QStringLiteral("ダウンロード");
const QString kArmed = QStringLiteral("ダウンロード待機中");
const QString kAgain = QStringLiteral("再ダウンロード");

struct StartBox {
    QString window;
    QString caption;
    QStringList lines;
    QStringList visibleButtons;
    QDateTime at;
};

// Answers the boxes of a download as they come (the list question with `questionAnswer`, the
// others with their one visible button) and keeps what each showed and when.
class StartBoxes {
public:
    StartBoxes() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(2);
    }

    int questionAnswer = 1;
    // Runs while a box is shown, before it is answered.
    std::function<void()> whileShown;
    QList<StartBox> shown;

private:
    static void press(QWidget& button) { EXPECT_TRUE(testsupport::click(button)); }

    static void note(QStringList& names, platform::SSCommand* button) {
        if (button->visible()) {
            names.append(button->caption());
        }
    }

    void answer() {
        StartBox box;
        box.at = platform::clock().now();
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            MS_Form2& f = Forms::MS_Form2();
            box = {"MS_Form2", f.caption(), {f.Ms_bun[0].caption(), f.Ms_bun[1].caption()}};
            note(box.visibleButtons, f.はい);
            note(box.visibleButtons, f.キャンセル);
            finish(box, [&f, this] { press(questionAnswer == 1 ? *f.はい : *f.キャンセル); });
        } else if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
            MS_Form3& f = Forms::MS_Form3();
            box = {"MS_Form3", f.caption(), {f.Ms_bun->caption()}};
            note(box.visibleButtons, f.はい);
            finish(box, [&f] { press(*f.はい); });
        } else if (Forms::MS_Form4_Loaded() && Forms::MS_Form4().isModalShown()) {
            MS_Form4& f = Forms::MS_Form4();
            box = {"MS_Form4", f.caption()};
            for (int i = 0; i <= 3; ++i) {
                box.lines.append(f.Label1[i].caption());
            }
            note(box.visibleButtons, f.はい);
            note(box.visibleButtons, f.キャンセル);
            finish(box, [&f] { press(*f.はい); });
        } else if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
            MS_Form5& f = Forms::MS_Form5();
            box = {"MS_Form5", f.caption()};
            for (int i = 0; i <= 2; ++i) {
                box.lines.append(f.Ms_bun[i].caption());
            }
            note(box.visibleButtons, f.はい);
            note(box.visibleButtons, f.いいえ);
            note(box.visibleButtons, f.キャンセル);
            finish(box, [&f] { press(*f.はい); });
        }
    }

    template <class Press>
    void finish(StartBox& box, Press press) {
        box.at = platform::clock().now();
        shown.append(box);
        if (whileShown) {
            whileShown();
        }
        press();
    }

    QTimer m_timer;
};

// The download window with its port on COM3, a pseudo-terminal behind a USB serial converter's
// name, chosen by number, on the virtual clock.
class DownloadStart : public testing::Test {
protected:
    void SetUp() override {
        const QString converter = testsupport::pathInProgramFolder("ttyUSB0");
        ASSERT_TRUE(QFile::link(device.devicePath(), converter));
        serialtest::mapPorts({{3, converter}});
        g_Com_Port = 3;
        g_Com_Port_By_Hand = 1;
        g_Dev_Slot = 0;
        g_Dev_Interval = {};
        g_Dev_Maker = QStringLiteral("Nellcor");
        g_Dev_Model = QStringLiteral("N-65");
        g_Port_Error = 0;
        g_Clock_Adjust_Mode = 0;
        g_Show_Download_Pending = 0;
        g_DL_Stop_Request = 0;
        g_DL_List_Clear_Pending = 0;
        g_DL_Rx_Done = 0;
        form.No_Maker_Flag = 0;
    }

    // The operator's press on "ダウンロード" (or what its caption reads now) on the shown window.
    void pressDownload() {
        showWindow();
        ASSERT_TRUE(testsupport::click(*form.SSCommand10));
    }

    // A press from idle that gets the download armed.
    void arm() {
        pressDownload();
        ASSERT_EQ(form.SSCommand10->caption(), kArmed);
    }

    void pressClose() { ASSERT_TRUE(testsupport::click(form.Command1[1])); }

    void showWindow() {
        if (!form.isVisible()) {
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        }
    }

    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    oxisim::PtyPair device;
    Form2& main = serialtest::mainWindow();
    Form12& form = Forms::Form12();
    StartBoxes boxes;
};

}  // namespace

TEST_F(DownloadStart, EachMakerGetsItsTriggerAndTheWindowWaitsForTheDump) {
    const struct {
        const char* maker;
        const char* model;
        QByteArray sent;
        int threshold;
        int inBuffer;
    } cases[] = {
        {"Nonin", "3150", "ATZ\r\nMPB?\r\n", 55, 10000},
        {"Nonin", "2", "", 55, 10000},
        {"Nellcor", "N-65", "", 55, 10000},
        {"Masimo", "3150", "", 55, 10000},
        {"Konikax", "", "", 55, 10000},
        {"Ubix", "UB-1", "\x01", 30, 30000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.maker) + " " + c.model);
        g_Dev_Maker = QString::fromLatin1(c.maker);
        g_Dev_Model = QString::fromLatin1(c.model);
        arm();
        EXPECT_TRUE(form.PDQComm1->portOpen());
        EXPECT_EQ(form.PDQComm1->rThreshold(), c.threshold);
        EXPECT_EQ(form.PDQComm1->inBufferSize(), c.inBuffer);
        EXPECT_TRUE(form.Timer1->enabled());
        EXPECT_FALSE(form.List1->enabled());
        EXPECT_FALSE(form.Command1[0].enabled());
        EXPECT_EQ(sentThenQuiet(device, c.sent.size(), 300), c.sent);
        EXPECT_TRUE(boxes.shown.isEmpty());
        pressClose();
        EXPECT_EQ(form.SSCommand10->caption(), kIdle);
    }
}

TEST_F(DownloadStart, TheNoninTriggerWaitsThreeSecondsBetweenItsCommands) {
    g_Dev_Maker = QStringLiteral(" Nonin ");
    g_Dev_Model = QStringLiteral("3150");
    const QDateTime pressed = clock.now();
    QByteArray atTheWaitsEnd;
    QDateTime waitEnded;
    const QByteArray reset("ATZ\r\n");
    const QByteArray request("MPB?\r\n");
    QObject::connect(form.Timer3, &platform::Timer::Tick, [&] {
        waitEnded = clock.now();
        atTheWaitsEnd = sentThenQuiet(device, reset.size(), 200);
    });
    arm();
    EXPECT_EQ(atTheWaitsEnd, reset);
    // 3 s of line check, a second to settle the armed line, then the 3 s between the commands.
    EXPECT_EQ(pressed.secsTo(waitEnded), 3 + 1 + 3);
    EXPECT_EQ(sentThenQuiet(device, request.size(), 300), request);
}

TEST_F(DownloadStart, WithoutAMakerChosenTheWindowTellsAndReturnsToIdle) {
    g_Dev_Maker = QStringLiteral("***");
    pressDownload();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, " 機種選択");
    EXPECT_EQ(boxes.shown[0].lines,
              QStringList{"機種選択ウインドウの メーカー名 を選択して下さい。 "});
    EXPECT_EQ(boxes.shown[0].visibleButtons, QStringList{"OK"});
    EXPECT_EQ(form.SSCommand10->caption(), kIdle);
    EXPECT_EQ(form.No_Maker_Flag, 0);
    EXPECT_FALSE(form.Timer1->enabled());
    EXPECT_FALSE(form.PDQComm1->portOpen());
    EXPECT_EQ(device.read(1, 200), QByteArray());
}

TEST_F(DownloadStart, ASilentDeviceIsGivenUpAfterTwentySecondsOnce) {
    const QDateTime pressed = clock.now();
    // Ticks that come while the box is open neither count nor press.
    boxes.whileShown = [this] { clock.advance(30000); };
    arm();
    const std::uint32_t firstLook = form.SSCommand10->foreColor();
    clock.advance(1000);
    EXPECT_NE(form.SSCommand10->foreColor(), firstLook);
    clock.advance(1000);
    EXPECT_EQ(form.SSCommand10->foreColor(), firstLook);
    clock.advance(40000);

    ASSERT_EQ(boxes.shown.size(), 1);
    const StartBox& box = boxes.shown[0];
    EXPECT_EQ(box.window, "MS_Form4");
    EXPECT_EQ(box.caption, "ダウンロード");
    EXPECT_EQ(box.lines, (QStringList{"接続できません。", "",
                                      "USBドングル、通信ケーブル接続 及び「機種選択」ﾎﾞﾀﾝで",
                                      "Com_Port番号、通信設定、受信形態 を確認して下さい。"}));
    EXPECT_EQ(box.visibleButtons, QStringList{"OK"});
    EXPECT_EQ(pressed.secsTo(box.at), 3 + 20);
    EXPECT_EQ(form.SSCommand10->caption(), kIdle);
    EXPECT_EQ(form.SSCommand10->foreColor(), platform::syscolor::kButtonText);
    EXPECT_FALSE(form.PDQComm1->portOpen());
    EXPECT_FALSE(form.Timer1->enabled());
    EXPECT_TRUE(form.Command1[0].enabled());
    EXPECT_TRUE(main.testData().SSPanel4->enabled());
}

TEST_F(DownloadStart, BytesDuringTheLineCheckAskForAnotherPressThatReArms) {
    // A device already sending: bytes keep coming while virtual time runs on.
    clock.setAdvanceOnDoEvents(false);
    QTimer chatter;
    QObject::connect(&chatter, &QTimer::timeout, [this] {
        // Readable by the program before the clock moves on.
        device.deliver("\x55\x7f");
        clock.advance(500);
    });
    chatter.start(1);
    platform::BeepRecorder beeps;
    pressDownload();
    chatter.stop();
    clock.setAdvanceOnDoEvents(true);

    EXPECT_EQ(form.SSCommand10->caption(), kAgain);
    EXPECT_FALSE(form.PDQComm1->portOpen());
    EXPECT_FALSE(form.Timer1->enabled());
    EXPECT_EQ(beeps.count(), 1);

    pressDownload();
    EXPECT_EQ(form.SSCommand10->caption(), kIdle);
    EXPECT_FALSE(form.SSCommand10->enabled());
    EXPECT_EQ(form.PDQComm1->rThreshold(), 0);
    clock.advance(2900);
    EXPECT_FALSE(form.SSCommand10->enabled());
    clock.advance(100);
    EXPECT_TRUE(form.SSCommand10->enabled());

    arm();
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(DownloadStart, AStopWhileReceivingDropsTheListAndTheNextPressAsksForAnother) {
    arm();
    form.List1->addItem(QStringLiteral("   1  2016/05/10  10:20:30 ～ 10:50:30  00:30:00  2 Sec"));
    // As the receive side sets it when the dump begins.
    form.SSCommand10->setCaption(QStringLiteral("ダウンロード 中"));
    form.SSCommand10->setHighlight(true);
    pressDownload();

    EXPECT_EQ(form.SSCommand10->caption(), kIdle);
    EXPECT_FALSE(form.SSCommand10->highlight());
    EXPECT_EQ(g_DL_Stop_Request, 1);
    EXPECT_EQ(g_DL_List_Clear_Pending, 1);
    EXPECT_EQ(form.List1->listCount(), 0);
    EXPECT_FALSE(form.List1->enabled());
    EXPECT_EQ(form.List1->backColor(), platform::colour::kGrey);
    EXPECT_EQ(form.PDQComm1->rThreshold(), 0);
    // Closing the port is left to the receive side.
    EXPECT_TRUE(form.PDQComm1->portOpen());
    EXPECT_TRUE(boxes.shown.isEmpty());

    form.Timer1->setEnabled(false);
    pressDownload();
    EXPECT_EQ(form.SSCommand10->caption(), kAgain);
    EXPECT_EQ(g_DL_Stop_Request, 0);
}

TEST_F(DownloadStart, AListedDownloadIsReplacedOnlyWhenTheOperatorAgrees) {
    const QString row = QStringLiteral("*  1  2016/05/10  10:20:30 ～ 10:50:30  00:30:00  2 Sec");
    const struct {
        int answer;
        int rowsAfter;
        QString caption;
        int samplesAfter;
    } cases[] = {{0, 1, kIdle, 900}, {1, 0, kArmed, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        form.List1->clear();
        form.List1->addItem(row);
        form.Check3->setValue(1);
        g_DL_Session_Samples[1] = 900;
        boxes.questionAnswer = c.answer;
        boxes.shown.clear();
        pressDownload();

        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].caption, " ダウンロード");
        EXPECT_EQ(boxes.shown[0].lines, (QStringList{"再度 ダウンロードを開始します。　", ""}));
        EXPECT_EQ(boxes.shown[0].visibleButtons, (QStringList{"はい", "キャンセル"}));
        EXPECT_EQ(form.List1->listCount(), c.rowsAfter);
        EXPECT_EQ(form.Check3->value(), c.answer == 0 ? 1 : 0);
        EXPECT_EQ(g_DL_Session_Samples[1], c.samplesAfter);
        EXPECT_EQ(form.SSCommand10->caption(), c.caption);
        pressClose();
    }
}

TEST_F(DownloadStart, APortTheMapFileNamesIsTakenWhateverItsDevicesName) {
    // The simulated oximeter's pseudo-terminal as it is, not behind a converter's name.
    serialtest::mapPorts({{3, device.devicePath()}});
    arm();
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_TRUE(form.PDQComm1->portOpen());
    EXPECT_TRUE(form.Timer1->enabled());
    pressClose();
}

TEST_F(DownloadStart, CloseHidesTheWindowAndEndsOnlyARunningDownload) {
    enum class How { Button, Escape, Frame };
    const struct {
        bool running;
        How how;
    } cases[] = {{false, How::Escape}, {true, How::Button}, {true, How::Frame}};
    for (const auto [running, how] : cases) {
        SCOPED_TRACE(int(how));
        form.show();
        main.SSTab3->setTab(0);
        g_Clock_Adjust_Mode = 1;
        g_Show_Download_Pending = 1;
        if (running) {
            arm();
        }
        if (how == How::Escape) {
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            QTest::keyClick(&form, Qt::Key_Escape);
        } else if (how == How::Frame) {
            form.close();
        } else {
            pressClose();
        }

        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(Forms::Form12_Loaded());
        EXPECT_EQ(g_Show_Download_Pending, 0);
        EXPECT_EQ(g_Clock_Adjust_Mode, running ? 0 : 1);
        EXPECT_FALSE(form.Timer1->enabled());
        EXPECT_FALSE(form.PDQComm1->portOpen());
        EXPECT_EQ(form.SSCommand10->caption(), kIdle);
        EXPECT_EQ(main.SSTab3->tab(), 1);
    }
}

TEST_F(DownloadStart, OtherPortEventsWithBytesWaitForTheGuardThenTheWatchdogCancels) {
    arm();
    // Raised by hand: a serial port on Linux reports no received break, and no user makes one.
    emit form.PDQComm1->OnComm(platform::PDQComm::comEvBreak);
    EXPECT_EQ(form.SSCommand10->caption(), kArmed);

    ASSERT_TRUE(device.write("\x01\x02\x03"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.PDQComm1->inBufferCount() == 3; }, 2000));
    form.SSCommand10->setHighlight(true);
    // The same break by hand, now with bytes waiting.
    emit form.PDQComm1->OnComm(platform::PDQComm::comEvBreak);
    EXPECT_EQ(form.SSCommand10->caption(), QStringLiteral("待　機　中"));
    EXPECT_FALSE(form.SSCommand10->highlight());
    EXPECT_TRUE(form.Timer5->enabled());
    EXPECT_FALSE(form.VSDraw1->visible());

    clock.advance(14000);
    EXPECT_EQ(form.SSCommand10->caption(), QStringLiteral("待　機　中"));
    EXPECT_TRUE(form.PDQComm1->portOpen());
    clock.advance(2000);
    EXPECT_EQ(form.SSCommand10->caption(), kIdle);
    EXPECT_FALSE(form.PDQComm1->portOpen());
    EXPECT_FALSE(form.Timer1->enabled());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(DownloadStart, ActivationShowsWhatTheMainWindowHolds) {
    const struct {
        QString kind;
        QString shown;
    } cases[] = {
        {QStringLiteral("〔  選択　File 　〕"), QStringLiteral(" File属性：")},
        {QStringLiteral("〔 ダウンロード ・ データ File 〕"),
         QStringLiteral("〔 ダウンロード ・ データ File 〕")},
    };
    main.Label59[7].setCaption(QStringLiteral("歩行太郎-20260501100000.KPF"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        main.Label23[5].setCaption(c.kind);
        main.Label23[5].setForeColor(platform::colour::kRed);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(form.Label1->caption(), c.shown);
        EXPECT_EQ(form.Label1->foreColor(), platform::colour::kRed);
        EXPECT_EQ(form.Label3->caption(),
                  QStringLiteral("選択ﾌｧｲﾙ名：歩行太郎-20260501100000.KPF"));
    }
}

TEST_F(DownloadStart, ForAMakerWithoutAMemoryFormatTheFirstBytesEndTheDownload) {
    main.testData().Label24[0].setCaption(QStringLiteral("2026/04/30"));
    main.graph().Command6->setEnabled(false);
    form.Label14->setCaption(QStringLiteral("N-65"));
    arm();
    g_DL_Rx_Text = "254253251";
    g_DL_Stop_Request = 1;
    ASSERT_TRUE(device.write(QByteArray(60, '\x20')));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.PDQComm1->portOpen(); }, 3000));

    EXPECT_EQ(form.SSCommand10->caption(), kIdle);
    EXPECT_FALSE(form.Timer1->enabled());
    EXPECT_FALSE(form.VSDraw1->visible());
    EXPECT_TRUE(form.List1->enabled());
    EXPECT_EQ(form.PDQComm1->rThreshold(), 0);
    EXPECT_EQ(g_DL_Dump_Text, "254253251");
    // The model of the download before is none of this dump's, which names none.
    EXPECT_TRUE(g_DL_Model_Saved.isEmpty());
    EXPECT_TRUE(form.Label14->caption().isEmpty());
    EXPECT_EQ(g_DL_Stop_Request, 0);
    EXPECT_EQ(g_DL_Rx_Done, 1);
    EXPECT_EQ(g_Port_Error, 0);
    EXPECT_TRUE(main.graph().Command6->enabled());
    EXPECT_TRUE(main.testData().SSPanel4->enabled());
    EXPECT_TRUE(form.Command1[0].enabled());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(DownloadStart, TheClockCorrectionPressComesLaterAndReplacesTheListUnasked) {
    g_Clock_Adjust_Mode = 1;
    form.List1->addItem(QStringLiteral("   1  2016/05/10  10:20:30 ～ 10:50:30  00:30:00  2 Sec"));
    form.Timer2->setEnabled(true);
    clock.advance(99);
    EXPECT_EQ(form.SSCommand10->caption(), kIdle);
    clock.advance(1);
    EXPECT_EQ(form.SSCommand10->caption(), kArmed);
    EXPECT_FALSE(form.Timer2->enabled());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.List1->listCount(), 0);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(DownloadStart, ClearingDataLinkingTakesTheMarksAwayInTheirColumn) {
    const QString tail = QStringLiteral("  2016/05/10  10:20:30 ～ 10:50:30  00:30:00  2 Sec");
    const struct {
        QString row;
        QString unmarked;
        QString beforeDownload;
    } cases[] = {
        {"*  5" + tail, "   5" + tail, "   5" + tail},
        {"* 12" + tail, "  12" + tail, "   12" + tail},
        {"*123" + tail, " 123" + tail, "   123" + tail},
        {"   7" + tail, "   7" + tail, "   7" + tail},
    };
    for (const auto& c : cases) {
        form.List1->addItem(c.row);
    }
    form.Check3->setValue(1);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(form.List1->list(r), cases[r].row);
    }
    form.Files_Connection_Select_Reset();
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(form.List1->list(r), cases[r].beforeDownload);
        form.List1->setList(r, cases[r].row);
    }
    form.Check3->setValue(0);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(form.List1->list(r), cases[r].unmarked);
    }
}
