#include "device/Form12.h"

#include "common/LongRecRequests.h"
#include "common/ReceiveRule.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModeWindow.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/WindowRequests.h"
#include "device/DownloadGlobals.h"
#include "device/DownloadRows.h"
#include "device/Form1.h"
#include "device/LinkGlobals.h"
#include "device/MainWindowRequests.h"
#include "device/RegistryGlobals.h"
#include "help/Form3.h"
#include "platform/Beep.h"
#include "store/ShownSeries.h"

PEDION_DEFINE_FORM(Form12)

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kForm12Hover = 0xE0E0E0;
const QString kForm12DefaultDataKind = QStringLiteral("〔  選択　File 　〕");

}  // namespace

Form12::Form12() {
    layoutControls();
    connectHandlers();
}

void Form12::connectHandlers() {
    using platform::CommandButton;
    Command1.connectEach(&CommandButton::Click, [this](int i) { Command1_Click(i); });
    Command1.connectEach(&CommandButton::MouseMove,
                         [this](int i, auto&&...) { Command1_MouseMove(i); });
    Command1.connectEach(&CommandButton::MouseUp,
                         [this](int i, auto&&...) { Command1_MouseUp(i); });
    connect(Frame1, &platform::Frame::MouseMove, this, &Form12::Frame1_MouseMove);
    connect(&Frame45[9], &platform::Frame::MouseMove, this, &Form12::Frame45_MouseMove);
    connect(Label3, &platform::Label::MouseMove, this, &Form12::Label3_MouseMove);
    connect(Image1, &platform::Image::MouseMove, this, &Form12::Image1_MouseMove);
    connect(Image1, &platform::Image::Click, this, &Form12::Image1_Click);

    connect(SSCommand10, &platform::SSCommand::Click, this, &Form12::SSCommand10_Click);
    connect(SSCommand10, &platform::SSCommand::MouseMove, this, &Form12::SSCommand10_MouseMove);
    connect(SSCommand10, &platform::SSCommand::MouseLeave, this, &Form12::SSCommand10_MouseLeave);
    connect(Check3, &platform::CheckBox::Click, this, &Form12::Check3_Click);
    connect(List1, &platform::ListBox::DblClick, this, &Form12::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &Form12::List1_KeyDown);
    connect(PDQComm1, &platform::PDQComm::OnComm, this,
            qOverload<int>(&Form12::PDQComm1_Comm_Event));

    connect(Timer1, &platform::Timer::Tick, this, &Form12::Timer1_Timer);
    connect(Timer2, &platform::Timer::Tick, this, &Form12::Timer2_Timer);
    connect(Timer3, &platform::Timer::Tick, this, &Form12::Timer3_Timer);
    connect(Timer4, &platform::Timer::Tick, this, &Form12::Timer4_Timer);
    connect(Timer5, &platform::Timer::Tick, this, &Form12::Timer5_Timer);
    connect(Timer6, &platform::Timer::Tick, this, &Form12::Timer6_Timer);
    connect(Timer27, &platform::Timer::Tick, this, &Form12::Timer27_Timer);
}

void Form12::Form_Load() {
    shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form12"),
                                   g_Screen_Mode);
    centre();
    Timer4->setEnabled(false);
    Timer5->setEnabled(false);
}

void Form12::Form_Activate() {
    centre();
    Image1->setBorderStyle(platform::Image::FixedSingle);
    Label1->setCaption(QString());
    // The file shown is the one of the window the download is for.
    const bool longRecording = Shown_For == Destination::LongRecording;
    skipOnFailure([this, longRecording] {
        const platform::Label& kind =
            longRecording ? longrec::Data_Kind_Label() : device::mainWindow().dataKindLabel();
        Label1->setCaption(kind.caption() != kForm12DefaultDataKind
                               ? kind.caption()
                               : QStringLiteral(" File属性："));
        Label1->setForeColor(kind.foreColor());
    });
    Label3->setCaption(QString());
    skipOnFailure([this, longRecording] {
        const platform::Label& file =
            longRecording ? longrec::Selected_File_Label() : device::mainWindow().chosenFileLabel();
        Label3->setCaption(QStringLiteral("選択ﾌｧｲﾙ名：") + file.caption());
        Label3->setForeColor(file.foreColor());
    });
    setMousePointer(DefaultPointer);
}

// The frame's close box closes the window as its own button does: the list stays for the next
// showing, and a download whose waits are still running is not pulled from under them.
void Form12::Form_QueryUnload(int& cancel, int mode) {
    if (mode == FromControlMenu) {
        cancel = 1;
        Command1_Click(1);
    }
}

void Form12::Command1_Click(int Index) {
    setMousePointer(Hourglass);
    skipOnFailure([] { device::mainWindow().otherItemsClose(); });
    if (Index == 0) {
        // A registry window already on screen stays as it is.
        skipOnFailure([] {
            Form1& registry = Forms::Form1();
            if (!registry.isVisible()) {
                registry.showForm(true);
            }
        });
        platform::DoEvents();
    } else if (Index == 1) {
        g_Show_Download_Pending = 0;
        skipOnFailure([this] { platform::closeIfOpen(*PDQComm1); });
        if (Timer1->enabled()) {
            skipOnFailure([this] { PS_time_adjust_Reset(); });
        }
        skipOnFailure([] { device::mainWindow().graphTabShow(); });
        hideForm();
        skipOnFailure([] { device::mainWindow().graphTabShow(); });
    }
    setMousePointer(DefaultPointer);
}

void Form12::Command1_MouseMove(int Index) {
    Command1[Index].setBackColor(kForm12Hover);
}

void Form12::Command1_MouseUp(int Index) {
    Command1[Index].setBackColor(platform::syscolor::kButtonFace);
}

void Form12::Frame1_MouseMove() {
    Command1[0].setBackColor(platform::syscolor::kButtonFace);
    Command1[1].setBackColor(platform::syscolor::kButtonFace);
    Image1->setBorderStyle(platform::Image::FixedSingle);
}

void Form12::Frame45_MouseMove() {
    SSCommand10->setBackColor(platform::syscolor::kButtonFace);
    Image1->setBorderStyle(platform::Image::FixedSingle);
}

void Form12::Label3_MouseMove() {
    Command1[0].setBackColor(platform::syscolor::kButtonFace);
    Command1[1].setBackColor(platform::syscolor::kButtonFace);
}

void Form12::Image1_MouseMove() {
    Image1->setBorderStyle(platform::Image::NoBorder);
}

void Form12::SSCommand10_MouseMove() {
    SSCommand10->setBackColor(kForm12Hover);
}

void Form12::SSCommand10_MouseLeave() {
    SSCommand10->setBackColor(platform::syscolor::kButtonFace);
}

void Form12::Image1_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    g_Help_Heading = QStringLiteral("データ ダウンロード");
    g_Help_Page = 12;
    Forms::Form3().Timer1->setEnabled(true);
}

void Form12::Files_Connection_Select_Reset() {
    for (int r = 0; r < List1->listCount(); ++r) {
        if (device::rowMarked(List1->list(r))) {
            List1->setList(r, device::unmarkRowBeforeDownload(List1->list(r)));
        }
    }
}

// Only switching the box off takes the marks away; the numbers keep their column.
void Form12::Check3_Click() {
    if (Check3->value() != 0) {
        return;
    }
    for (int r = 0; r < List1->listCount(); ++r) {
        if (device::rowMarked(List1->list(r))) {
            List1->setList(r, device::unmarkRow(List1->list(r)));
        }
    }
}

void Form12::setButtonAtRest(const QString& caption) {
    SSCommand10->setHighlight(false);
    SSCommand10->setCaption(caption);
    SSCommand10->setBackColor(platform::syscolor::kButtonFace);
    SSCommand10->setForeColor(platform::syscolor::kButtonText);
}

void Form12::enableMainPanels() {
    skipOnFailure([] { device::mainWindow().downloadPanelsEnable(); });
    Command1[0].setEnabled(true);
}

void Form12::PS_time_adjust_Reset() {
    if (Forms::Form1_Loaded()) {
        Forms::Form1().Timer4->setEnabled(false);
    }
    g_Clock_Adjust_Mode = 0;
    Label1->setForeColor(platform::syscolor::kButtonText);
    skipOnFailure(
        [this] { Label1->setCaption(device::mainWindow().dataKindLabel().caption().trimmed()); });
    Timer1->setEnabled(false);
    setButtonAtRest(QStringLiteral("ダウンロード"));
    skipOnFailure([this] { platform::closeIfOpen(*PDQComm1); });
    VSDraw1->setVisible(false);
    g_DL_Rx_Done = 1;
    skipOnFailure([] { device::mainWindow().savingAfterDownload(); });
    PDQComm1->setRThreshold(0);
    g_DL_Stop_Request = 0;
    g_Window_Samples = 0;
    enableMainPanels();
}

void Form12::Blu_Memory_Dump() {
    const QString maker = g_Dev_Maker.trimmed();
    const QString model = g_Dev_Model.trimmed();
    if (common::sameDeviceName(maker, QLatin1String("Nonin"))) {
        if (model == QStringLiteral("1") || model == QStringLiteral("2") ||
            model == QStringLiteral("3")) {
            return;
        }
        PDQComm1->output(QByteArrayLiteral("ATZ\r\n"));
        Timer3->setEnabled(true);
        platform::forms::waitWhile([this] { return Timer3->enabled(); });
        if (PDQComm1->portOpen()) {
            PDQComm1->output(QByteArrayLiteral("MPB?\r\n"));
        }
    } else if (common::sameDeviceName(maker, QLatin1String("Ubix"))) {
        // A port that does not open sends nothing; the watchdog reports the missing data.
        skipOnFailure([this] {
            platform::closeIfOpen(*PDQComm1);
            PDQComm1->setInBufferSize(30000);
            PDQComm1->setInBufferCount(0);
            PDQComm1->setRThreshold(30);
            PDQComm1->setPortOpen(true);
        });
        if (PDQComm1->portOpen()) {
            PDQComm1->output(QByteArray(1, '\x01'));
        }
    } else if (maker == QStringLiteral("***")) {
        No_Maker_Flag = 1;
        storemessages::notify(
            QStringLiteral(" 機種選択"),
            QStringLiteral("機種選択ウインドウの メーカー名 を選択して下さい。 "));
    }
}
