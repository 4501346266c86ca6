#include "device/Form1.h"
#include "device/ClockCorrection.h"
#include "device/DeviceTableRules.h"
#include "device/Form1Placing.h"

#include "common/ProgramFolders.h"
#include "common/SkipOnFailure.h"
#include "common/WindowRequests.h"
#include "device/LinkGlobals.h"
#include "device/MainWindowRequests.h"
#include "device/RegistryGlobals.h"
#include "platform/Clock.h"
#include "store/DeviceRecord.h"

PEDION_DEFINE_FORM(Form1)

namespace {

constexpr int kListRows = 10;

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
    device::mainWindow().pointerDefault();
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
    Combo12[1].addItems(device::manualOffsetItems());
    Combo12[1].setText(QStringLiteral("±00:00:00"));
    Combo12[0].clear();
    QStringList days;
    for (int d = 1; d <= 30; ++d) {
        days << QLatin1Char(' ') + QString::number(d);
    }
    Combo12[0].addItems(days);
    for (int r = 0; r < kListRows; ++r) {
        Combo1[r].addItems(device::tables::intervalItems());
        Combo11[r].addItems(device::tables::intervalItems());
        Combo3[r].addItems(device::tables::portItems());
    }
    const QStringList settings[] = {device::tables::dataBitsItems(),
                                    device::tables::stopBitsItems(), device::tables::parityItems(),
                                    device::tables::baudItems()};
    for (int k = 0; k < 4; ++k) {
        Combo6[k].addItems(settings[k]);
        Combo16[k].addItems(settings[k]);
    }
}

// Every activation, the return from a box or window opened here included, shows the registry as
// stored: what was not saved is dropped.
void Form1::Form_Activate() {
    Frame4->setEnabled(false);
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
    if (g_Clock_Adjust_Mode != 1 && g_Clock_Offset_Changed != 1 && !Entries_Unsaved) {
        shell::skipOnFailure([this] { Para_get2(); });
    }
    Frame4->setEnabled(true);
}

void Form1::Form_Unload(int&) {
    hideComPortList();
}
