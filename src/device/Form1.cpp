#include "device/Form1.h"

#include "device/RegistryGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Clock.h"
#include "platform/Dora.h"
#include "shell/Globals.h"
#include "shell/SkipOnFailure.h"
#include "store/DeviceRecord.h"

PEDION_DEFINE_FORM(Form1)

namespace {

constexpr int kListRows = 10;
// The clock-offset list reaches half an hour either way.
constexpr int kOffsetListSeconds = 1800;

}  // namespace

Form1::Form1() {
    layoutControls();
    tablesSetUp();
    layoutCatalogue();
    clockPanelSetUp();
    registryControlsSetUp();
    frameHandlersSetUp();
}

// Only the port comes from the registry here; the rest arrives with the first activation.
void Form1::Form_Load() {
    for (platform::Timer* timer : {Timer2, Timer3, Timer4, Timer9}) {
        timer->setEnabled(false);
    }
    Forms::Form2().setMousePointer(DefaultPointer);
    setMousePointer(Hourglass);
    centre();
    store::readDeviceRecord(g_Program_Folder + QStringLiteral("Pulse_Model.FIL"));
    g_Com_Port = Device_Record.Com_Port;
    fillLists();
    SSTab1->setTab(1);
    Last_Tab = 1;
    g_Help_Sub_Page = 0;
    setMousePointer(DefaultPointer);
}

void Form1::fillLists() {
    Combo12[1].clear();
    for (int s = kOffsetListSeconds; s >= 1; --s) {
        Combo12[1].addItem(QStringLiteral("－") + platform::dora::Num2Time(s));
    }
    Combo12[1].addItem(QStringLiteral("±00:00:00"));
    for (int s = 1; s <= kOffsetListSeconds; ++s) {
        Combo12[1].addItem(QStringLiteral("＋") + platform::dora::Num2Time(s));
    }
    Combo12[1].setText(QStringLiteral("±00:00:00"));
    Combo12[0].clear();
    for (int d = 1; d <= 30; ++d) {
        Combo12[0].addItem(QLatin1Char(' ') + QString::number(d));
    }
    for (int r = 0; r < kListRows; ++r) {
        for (const char* interval : {" 1", " 2", " 4"}) {
            Combo1[r].addItem(QString::fromLatin1(interval));
            Combo11[r].addItem(QString::fromLatin1(interval));
        }
        for (int port = 0; port <= 255; ++port) {
            Combo3[r].addItem(QString::number(port));
        }
    }
    const QStringList settings[] = {
        {QStringLiteral("7"), QStringLiteral("8")},
        {QStringLiteral("1"), QStringLiteral("2")},
        {QStringLiteral("N"), QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("O"),
         QStringLiteral("S")},
        {QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("19200"),
         QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200"),
         QStringLiteral("230400"), QStringLiteral("460800"), QStringLiteral("921600")},
    };
    for (int k = 0; k < 4; ++k) {
        for (const QString& item : settings[k]) {
            Combo6[k].addItem(item);
            Combo16[k].addItem(item);
        }
    }
}

// Every activation, the return from a box or window opened here included, shows the registry as
// stored: what was not saved is dropped.
void Form1::Form_Activate() {
    for (int r = 0; r < kListRows; ++r) {
        for (auto* rowControls : {&Combo3, &Combo4, &Combo5, &Combo1}) {
            shell::skipOnFailure([&] { (*rowControls)[r].setEnabled(true); });
        }
    }
    shell::skipOnFailure([this] { Command1[2].setFocus(); });
    SSTab1->setTab(0);
    centre();
    platform::DoEvents();
    // While a clock correction is measured or waits to be saved, the registry on disk is older
    // than the correction: reading it now would undo the correction before its save.
    if (g_Clock_Adjust_Mode == 1 || g_Clock_Offset_Changed == 1) {
        return;
    }
    shell::skipOnFailure([this] { Para_get2(); });
}

void Form1::Form_Unload(int&) {
    hideComPortList();
}
