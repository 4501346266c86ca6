/*
 * Runs the settings window for the wrist oximeter: it lays out the controls, connects to the
 * device on load and keeps the device's clock ticking on screen. Form_Load frees the serial ports
 * of the other windows, has the adapter reset, then calls Conect_Chk, whose outcome it reads from
 * Comm_Error. The clock is one reading plus the PC time elapsed since, held in m_clockTaken and
 * m_clockTakenAt and redrawn by Timer2. Button presses pass through Command1_Click, which stops
 * that timer before any command runs.
 */
#include "device/Form4.h"

#include "common/ShellPictures.h"
#include "common/StoreMessages.h"
#include "device/Form12.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/MainWindowRequests.h"
#include "device/WristOxLink.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/Twips.h"

PEDION_DEFINE_FORM(Form4)

namespace {

using namespace platform::syscolor;

// Sets positions in twips and captions for every control placed by code. Control arrays are filled
// by index, and the handlers rely on the same indexes: Command1[0] sends, [1] closes, [2] clears
// the memory and [3] sends the format.
void layoutForm4(Form4& f) {
    f.setCaption(QStringLiteral("リストックス 設定"));
    f.setClientSize(9600, 6560);

    f.Frame6[1].setCaption(QStringLiteral("機器の日付/時刻 "));
    f.Frame6[1].setGeometryTwips(120, 120, 4320, 1000);
    f.Label4[0].setGeometryTwips(240, 500, 1440, 320);
    f.Label5[0].setGeometryTwips(1800, 500, 1140, 320);
    f.Command2->setGeometryTwips(3060, 460, 1260, 400);
    f.Command2->setCaption(QStringLiteral("PC同期 ON"));

    f.Frame6[2].setCaption(QStringLiteral("測定間隔"));
    f.Frame6[2].setGeometryTwips(4560, 120, 2400, 1000);
    const QStringList intervals{QStringLiteral("1 秒"), QStringLiteral("2 秒"),
                                QStringLiteral("4 秒")};
    for (int i = 0; i < 3; ++i) {
        // The three interval buttons start at 120, 880 and 1640, which leaves a gap of 40 twips
        // between them.
        f.Option2[i].setGeometryTwips(120 + 760 * i, 420, 720, 320);
        f.Option2[i].setCaption(intervals[i]);
    }

    f.Frame1->setCaption(QStringLiteral("パルスオキシメータ 表示"));
    f.Frame1->setGeometryTwips(7080, 120, 2400, 1000);
    f.Option1[0].setGeometryTwips(120, 420, 1080, 320);
    f.Option1[0].setCaption(QStringLiteral("全  表示"));
    f.Option1[1].setGeometryTwips(1200, 420, 1140, 320);
    f.Option1[1].setCaption(QStringLiteral("部分表示"));

    f.Frame6[3].setCaption(QStringLiteral("オプション"));
    f.Frame6[3].setGeometryTwips(120, 1240, 9360, 3780);
    f.Check1->setGeometryTwips(360, 1580, 1800, 320);
    f.Check1->setCaption(QStringLiteral("Bluetooth ON"));
    f.Option3[0].setGeometryTwips(2280, 300, 6900, 320);
    f.Option3[0].setCaption(
        QStringLiteral("センサー起動　（センサーを本体に接続した時に　電源ON）"));
    f.Option3[1].setGeometryTwips(2280, 640, 6900, 320);
    f.Option3[1].setCaption(
        QStringLiteral("スポット 測定　（指をセンサーに装着した時に　電源ON）"));
    // As wide as its caption: a press beside a short caption would select nothing.
    f.Option3[2].setGeometryTwips(2280, 980, 1800, 320);
    f.Option3[2].setCaption(QStringLiteral(" プログラム"));

    // One column per program: start caption, date, time, stop caption, date, time.
    for (int n = 0; n < 3; ++n) {
        // The columns start at 2520, 4800 and 7080. Index n is the start side of a program and n +
        // 3 its stop side, so program 2 uses Label3[1] and Label3[4].
        const int left = 2520 + 2280 * n;
        f.Label7[n].setGeometryTwips(left, 2600, 1800, 300);
        // 0xFF11 is the full-width digit 1, so n from 0 to 2 gives the full-width digits 1 to 3.
        f.Label7[n].setCaption(QStringLiteral("開始時間＿%1").arg(QChar(0xFF11 + n)));
        f.Label3[n].setGeometryTwips(left, 2900, 1440, 300);
        f.Label6[n].setGeometryTwips(left, 3200, 1440, 300);
        f.Label7[n + 3].setGeometryTwips(left, 3560, 1800, 300);
        f.Label7[n + 3].setCaption(QStringLiteral("停止時間＿%1").arg(QChar(0xFF11 + n)));
        f.Label3[n + 3].setGeometryTwips(left, 3860, 1440, 300);
        f.Label6[n + 3].setGeometryTwips(left, 4160, 1440, 300);
        f.Label2[n].setGeometryTwips(left, 4500, 1440, 240);
        f.Label2[n + 3].setGeometryTwips(left, 4740, 1440, 240);
    }
    for (int i = 0; i < 6; ++i) {
        f.Label3[i].setBorderStyle(platform::Label::FixedSingle);
        f.Label6[i].setBorderStyle(platform::Label::FixedSingle);
        f.Label2[i].setCaption(QStringLiteral("00:00"));
    }
    f.Label1[0].setGeometryTwips(240, 4500, 2200, 240);
    f.Label1[0].setCaption(QStringLiteral("開始待時間（HH:MM）："));
    f.Label1[1].setGeometryTwips(240, 4740, 2200, 240);
    f.Label1[1].setCaption(QStringLiteral("全測定時間（HH:MM）："));

    f.Frame6[4].setGeometryTwips(120, 5160, 4680, 1245);
    f.Label7[8].setGeometryTwips(240, 5340, 1800, 300);
    f.Label7[8].setCaption(QStringLiteral("ソフトウェア 番号"));
    f.Label7[10].setGeometryTwips(2100, 5340, 900, 300);
    f.Label7[9].setGeometryTwips(240, 5760, 1800, 300);
    f.Label7[9].setCaption(QStringLiteral("ソフトウェア 改訂"));
    f.Label7[11].setGeometryTwips(2100, 5760, 900, 300);
    f.Command1[3].setGeometryTwips(2940, 5400, 1620, 720);
    f.Command1[3].setCaption(QStringLiteral("送信ﾌｫｰﾏｯﾄ"));
    // The patient ID field only carries the ID read from the device back to it: the operator
    // neither sees it nor types into it, so it is hidden with its caption.
    f.Label7[7].setCaption(QStringLiteral("患者 ID"));
    f.Label7[7].hide();
    f.Text1->setGeometryTwips(120, 1560, 4000, 300);
    f.Text1->setMaxLength(50);
    f.Text1->hide();

    f.Frame6[0].setGeometryTwips(4920, 5160, 4560, 1245);
    const QStringList commands{QStringLiteral("確定 送信"), QStringLiteral("閉じる"),
                               QStringLiteral("メモリ クリア")};
    for (int i = 0; i < 3; ++i) {
        // The buttons start at 4980, 6300 and 7620. The last one ends at 8880, just short of the
        // help icon at 8940.
        f.Command1[i].setGeometryTwips(4980 + 1320 * i, 5400, 1260, 720);
        f.Command1[i].setCaption(commands[i]);
    }
    f.Image1->setGeometryTwips(8940, 5520, 480, 480);
    f.Image1->setStretch(true);
    f.Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(480)));
    f.Image1->setBorderStyle(platform::Image::FixedSingle);
    for (int i : {12, 13, 14}) {
        f.Label7[i].hide();
    }
    f.Check1->hide();
}

}  // namespace

// The link works on this form's own port and two of its timers, so it must not outlive the form;
// m_link owns it. The layout is done before the handlers are connected, so setting up the controls
// triggers none of them.
Form4::Form4() : m_link(std::make_unique<device::wristox::Link>(*PDQComm2, *Timer3, *Timer33)) {
    layoutForm4(*this);
    connectControls();
    connectLooks();
}

// Defined here because std::unique_ptr needs the complete Link type where the destructor is
// compiled, and this file includes its header.
Form4::~Form4() = default;

void Form4::connectControls() {
    connect(Timer2, &platform::Timer::Tick, this, &Form4::Timer2_Timer);
    connect(Timer4, &platform::Timer::Tick, this, &Form4::Timer4_Timer);
    for (int i = 0; i < 4; ++i) {
        connect(&Command1[i], &platform::CommandButton::Click, this,
                [this, i] { Command1_Click(i); });
    }
    connect(Command2, &platform::CommandButton::Click, this, &Form4::Command2_Click);
    connect(Check1, &platform::CheckBox::Click, this, &Form4::Check1_Click);
    for (int i = 0; i < 2; ++i) {
        connect(&Option1[i], &platform::OptionButton::Click, this, [this, i] { Option1_Click(i); });
    }
    for (int i = 0; i < 3; ++i) {
        connect(&Option2[i], &platform::OptionButton::Click, this, [this, i] { Option2_Click(i); });
        connect(&Option3[i], &platform::OptionButton::Click, this, [this, i] { Option3_Click(i); });
    }
}

// Blocks in two event-driven waits, so other handlers can run before it finishes. The hourglass
// stays up until the end, on both the failed and the successful path.
void Form4::Form_Load() {
    centre();
    setMousePointer(Hourglass);
    // Cleared before connecting, so that a non-zero value after Conect_Chk comes from this
    // attempt.
    Comm_Error = 0;
    Timer2->setEnabled(false);
    greyAll();

    // Both other windows have a PDQComm1 of their own that may hold the port. The loaded check
    // comes first, so that a window that is not loaded is left alone.
    const auto freeOtherPorts = [] {
        if (Forms::Form12_Loaded()) {
            platform::closeIfOpen(*Forms::Form12().PDQComm1);
        }
        if (Forms::Form20_Loaded()) {
            platform::closeIfOpen(*Forms::Form20().PDQComm1);
        }
    };
    freeOtherPorts();
    platform::DoEvents();
    // The adapter is reset ("ATZ") before the device is asked anything.
    Forms::Form20().Timer20->restart(100);
    // Gives the adapter about two seconds for its reset. g_BT_Wait is raised before the wait and
    // lowered after it, and the wait ends when Timer3 is no longer enabled.
    Timer3->restart(2000);
    g_BT_Wait = 1;
    platform::forms::waitWhile([this] { return Timer3->enabled(); });
    g_BT_Wait = 0;
    // Form20's timer has been at work during the wait, so the other ports are closed once more
    // before this form connects.
    freeOtherPorts();

    Conect_Chk();

    if (Comm_Error != 0) {
        Dis_3();
        storemessages::notifyTwoLines(
            QStringLiteral(" 通信"),
            rowAndPort(QStringLiteral(" Com_Port番号 ")) + QStringLiteral(" の通信ができません。"),
            QStringLiteral("USBﾄﾞﾝｸﾞﾙ の装着および機器の状態を確認して下さい。  "));
        // With no connection there is nothing valid to show, so the clock and all six program
        // dates and times are blanked.
        Label4[0].setCaption(QString());
        Label5[0].setCaption(QString());
        for (int i = 0; i < 6; ++i) {
            Label3[i].setCaption(QString());
            Label6[i].setCaption(QString());
        }
    } else {
        // A selected interval shows that settings are present. Only then is the date checked,
        // through Timer4, whose tick switches itself off and so ends the wait.
        if (Option2[0].value() || Option2[1].value() || Option2[2].value()) {
            Timer4->restart(100);
            platform::forms::waitWhile([this] { return Timer4->enabled(); });
            Dis_chk2();
        } else {
            Dis_3();
        }
        Timer2->setEnabled(false);
        if (device::MainWindowRequests* main = device::loadedMainWindow()) {
            platform::closeIfOpen(*main->reception().PDQComm2);
        }
    }
    setMousePointer(DefaultPointer);
}

void Form4::Form_Activate() {
    // A failed quiet format suppresses one activation. Without this, returning to the window after
    // a failure would start the same request again.
    if (m_quietFormatFailed) {
        m_quietFormatFailed = false;
        return;
    }
    // Set before the call so that the format command runs in its quiet form, unlike a press of
    // Command1[3], which calls the same method.
    Quiet_Format = 1;
    commandDataFormat();
}

QString Form4::rowAndPort(const QString& portWord) const {
    // g_Dev_Slot counts from 0 but is shown from 1: slot 0 on port 5 reads No_ 1, then the port
    // wording, then 5.
    return QStringLiteral("No_ ") + QString::number(g_Dev_Slot + 1) + portWord + ' ' +
           QString::number(g_Com_Port);
}

// Takes the device's date and time from Clock_Date and Clock_Sec, and takenAt as the PC time that
// belongs to them. Clock_Sec counts seconds from midnight, so 3661 becomes 01:01:01, and a
// negative value counts as midnight. An unreadable date makes m_clockTaken invalid, and
// Timer2_Timer then leaves the display alone.
void Form4::startDeviceClock(const QDateTime& takenAt) {
    m_clockTaken = QDateTime(QDate::fromString(Clock_Date, QStringLiteral("yyyy/MM/dd")),
                             QTime(0, 0).addSecs(std::max(Clock_Sec, 0)));
    m_clockTakenAt = takenAt;
}

QDateTime Form4::deviceClockNow() const {
    // Adding the elapsed time to the fixed reading keeps late ticks from building up an error. A
    // reading of 10:00:00 taken at PC time 09:58:30 gives 10:00:30 at 09:59:00.
    return m_clockTaken.addSecs(m_clockTakenAt.secsTo(platform::Clock::current().now()));
}

void Form4::Timer2_Timer() {
    if (m_clockTaken.isValid()) {
        const QDateTime shown = deviceClockNow();
        Clock_Date = shown.date().toString(QStringLiteral("yyyy/MM/dd"));
        Clock_Sec = shown.time().msecsSinceStartOfDay() / 1000;
        Label5[0].setCaption(platform::dora::Num2Time(Clock_Sec));
        Label4[0].setCaption(Clock_Date);
    }
    // The timer is often started with a short first interval, such as 100 ms; from the first tick
    // on it runs once a second.
    Timer2->setInterval(1000);
    kaishi_Time_keisan();
    // The label's background doubles as a state: button face means the clock is greyed out, so the
    // timer stops and both labels are cleared, even though they may just have been filled.
    if (Label4[0].backColor() == kButtonFace) {
        Timer2->setEnabled(false);
        Label5[0].setCaption(QString());
        Label4[0].setCaption(QString());
    }
}

void Form4::Command2_Click() {
    const QDateTime now = platform::Clock::current().now();
    Label4[0].setCaption(now.toString(QStringLiteral("yyyy/MM/dd")));
    Label5[0].setCaption(now.toString(QStringLiteral("hh:mm:ss")));
    Clock_Date = Label4[0].caption().trimmed();
    Clock_Sec = platform::dora::Time2Num(Label5[0].caption());
    // The shown second began when the PC's did.
    startDeviceClock(now.addMSecs(-now.time().msec()));
    Timer2->restart(100);
}

// A device date missing or before 2016 is no clock the device can have been set to; the PC's
// clock is offered, and nothing is written unless the operator agrees.
void Form4::Timer4_Timer() {
    // Switched off first, so the check runs once and does not repeat while the question is open.
    Timer4->setEnabled(false);
    Auto_Send = 0;
    const QString date = Label4[0].caption().trimmed();
    // The first day of 2016 itself is accepted; 2015/12/31 brings up the question, as does an
    // empty date.
    if (date.isEmpty() ||
        platform::dora::JDate2Num(date) < platform::dora::JDate2Num(QStringLiteral("2016/01/01"))) {
        if (storemessages::ask(QStringLiteral(" 時計"),
                               QStringLiteral("機器の日付が正しくありません。 "),
                               QStringLiteral("PCの日付/時刻を機器に送信しますか？ ")) == 1) {
            // The order matters: the PC time goes into the clock fields first, then Auto_Send
            // marks the write as started by the program, then the write itself runs.
            Command2_Click();
            Auto_Send = 1;
            Command1_Click(0);
        }
    }
}

void Form4::Command1_Click(int Index) {
    // The clock display stops for every button, so its tick does not change the clock fields while
    // a command is using them.
    Timer2->setEnabled(false);
    setMousePointer(Hourglass);
    switch (Index) {
        case 0:
            commandWrite();
            break;
        case 1:
            closeWindow();
            break;
        case 2:
            commandMemoryClear();
            break;
        default:
            commandDataFormat();
            break;
    }
}

void Form4::closeWindow() {
    // The port is closed while the form still exists, which frees it for the other windows.
    platform::closeIfOpen(*PDQComm2);
    setMousePointer(DefaultPointer);
    Timer2->setEnabled(false);
    unload();
}
