#include "device/Form1.h"

#include "mainwindow/Form2.h"
#include "shell/Globals.h"
#include "shell/StandInWindow.h"
#include "store/AtomicFile.h"
#include "store/RecordIO.h"

PEDION_DEFINE_FORM(Form1)

namespace {
// Device_Record.Com_Port: the COM port of the selected by-hand oximeter.
constexpr int kComPortOffset = 2;
}  // namespace

// The registry's screens are still to be built; the window lets the operator back out of it.
Form1::Form1() {
    setClientSize(11400, 7500);
    setCaption(QStringLiteral("パルスオキシメータの選択"));
    shell::fitStandIn(*this);
    registryControlsSetUp();
}

// A missing or short registry reads as zeros: no port.
void Form1::Form_Load() {
    Forms::Form2().setMousePointer(DefaultPointer);
    setMousePointer(Hourglass);
    centre();
    const QByteArray record = store::readWholeFile(g_Program_Folder + "Pulse_Model.FIL");
    g_Com_Port = store::RecordReader(record).i16(kComPortOffset);
    g_Help_Sub_Page = 0;
    setMousePointer(DefaultPointer);
}
