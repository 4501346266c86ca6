#include "device/ClockCorrection.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/RegistryGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "shell/Globals.h"
#include "shell/SkipOnFailure.h"
#include "store/DeviceRecord.h"
#include "store/ParamGlobals.h"

namespace {

constexpr int kRegistryRows = 10;

QString registryPath() {
    return g_Program_Folder + QStringLiteral("Pulse_Model.FIL");
}

// A selected row outside the table reads as the first row.
int registryRow(int row) {
    return row >= 0 && row < kRegistryRows ? row : 0;
}

// The receive threshold of the live link follows the selected device's reception form; the
// maker is compared as it is written.
void registryReceiveThreshold(int rxMode, const QString& maker) {
    const bool ubix = maker == QLatin1String("Ubix");
    if ((!ubix && maker != QLatin1String("Nonin")) || (rxMode != 0 && rxMode != 1)) {
        return;
    }
    g_Rx_Maker_Kind = ubix ? 0 : 1;
    if (rxMode == 0) {
        g_Rx_Threshold = 3;
    } else {
        g_Rx_Threshold = ubix ? 10 : 18;
    }
}

}  // namespace

void Form1::registryControlsSetUp() {
    SSTab2->setVisible(false);
    Combo12[0].setText(QStringLiteral("30"));
    connect(Timer3, &platform::Timer::Tick, this, &Form1::Timer3_Timer);
    connect(Timer4, &platform::Timer::Tick, this, &Form1::Timer4_Timer);
    connect(Timer9, &platform::Timer::Tick, this, &Form1::Timer9_Timer);
}

void Form1::Para_get2() {
    store::readDeviceRecord(registryPath());
    const DeviceRegistryRecord& record = Device_Record;
    g_Com_Port_By_Hand = record.Com_Port_By_Hand;
    for (int r = 0; r < kRegistryRows; ++r) {
        g_Dev_Rx_Mode[r] = record.Rx_Mode[r];
        g_Dev_Interval[r] = record.Interval_Sec[r];
        g_Dev_Interval_Auto[r] = record.Interval_Sec_Auto[r];
        g_Row_Com_Port[r] = record.Device_Com_Port[r];
    }
    g_Dev_Slot = registryRow(record.Slot);
    const int slot = g_Dev_Slot;
    g_Dev_Maker = store::deviceText(record.Maker[slot]);
    g_Dev_Model = store::deviceText(record.Model[slot]);
    g_Com_Port = g_Row_Com_Port[slot];

    Form12& download = Forms::Form12();
    download.PDQComm1->setSettings(QString::number(record.Baud[slot]) + QLatin1Char(',') +
                                   QString::fromLatin1(record.Parity[slot]).trimmed() +
                                   QLatin1Char(',') + QString::number(record.Data_Bits[slot]) +
                                   QLatin1Char(',') + QString::number(record.Stop_Bits[slot]));
    // The catalogue tab (2) is not the by-hand table; the automatic tab is never left shown.
    if (g_Com_Port_By_Hand != 2) {
        registryReceiveThreshold(g_Dev_Rx_Mode[slot], g_Dev_Maker);
        download.Label5[11].setCaption(QStringLiteral("受信形態   ： ") +
                                       (g_Dev_Rx_Mode[slot] == 0 ? QStringLiteral("コンティニュア ")
                                                                 : QStringLiteral("機種別対応")));
    }

    g_Clock_Valid_Days = record.Clock_Valid_Days;
    Combo12[0].setText(QString::number(g_Clock_Valid_Days));
    const QString today = platform::clock().today().toString(QStringLiteral("yyyy/MM/dd"));
    for (int r = 0; r < kRegistryRows; ++r) {
        g_Clock_Ref_Date[r] = store::deviceRawText(record.Clock_Ref_Date[r]);
        g_Clock_Offset_Sec[r] = record.Clock_Offset_Sec[r];
        g_Clock_Offset_Sign[r] = store::deviceRawText(record.Clock_Offset_Sign[r]);
        const QString date = g_Clock_Ref_Date[r].trimmed();
        if (date.contains(QLatin1String("Reset"))) {
            Label6[r].setCaption(date);
            Label6[r].setForeColor(platform::colour::kBlack);
            continue;
        }
        Label6[r].setCaption(date + QStringLiteral("  ") + g_Clock_Offset_Sign[r] +
                             platform::dora::Num2Time(g_Clock_Offset_Sec[r]));
        Label6[r].setForeColor(device::clockCorrectionExpired(today, date, Combo12[0].text())
                                   ? platform::colour::kRed
                                   : platform::colour::kBlack);
    }
    g_Dev_Slot_Auto = registryRow(record.Slot_Auto);
    if (g_Com_Port_By_Hand == 1) {
        g_Device_Interval_Sec = g_Dev_Interval[slot];
    } else if (g_Com_Port_By_Hand == 0) {
        g_Device_Interval_Sec = g_Dev_Interval_Auto[g_Dev_Slot_Auto];
    }

    const QString portChoice =
        g_Com_Port_By_Hand == 0 ? QStringLiteral("(自動選択)") : QStringLiteral("(任意選択)");
    const QString separator = QStringLiteral("： ");
    download.Label5[1].setCaption(QStringLiteral("ComPort番号") + separator +
                                  QString::number(record.Device_Com_Port[slot]) +
                                  QStringLiteral("  ") + portChoice);
    download.Label5[6].setCaption(QStringLiteral("機器 No    ") + separator +
                                  QString::number(slot + 1));
    download.Label5[8].setCaption(QStringLiteral("Maker名    ") + separator + g_Dev_Maker);
    download.Label5[9].setCaption(QStringLiteral("機種名　   ") + separator + g_Dev_Model);
    download.Label5[10].setCaption(QStringLiteral("メモ　　   ") + separator +
                                   store::deviceText(record.Memo[slot]));
}

// A new clock correction goes into the registry over what the file holds, then the registry is
// read again.
void Form1::Timer3_Timer() {
    if (g_Clock_Offset_Changed == 1) {
        g_Clock_Offset_Changed = 0;
        store::readDeviceRecord(registryPath());
        for (int r = 0; r < kRegistryRows; ++r) {
            Device_Record.Clock_Ref_Date[r] =
                store::deviceFixed(g_Clock_Ref_Date[r], store::kDeviceDateBytes);
            Device_Record.Clock_Offset_Sec[r] = g_Clock_Offset_Sec[r];
            Device_Record.Clock_Offset_Sign[r] = store::deviceVariable(g_Clock_Offset_Sign[r]);
        }
        store::writeDeviceRecord(registryPath());
        shell::skipOnFailure([this] { Para_get2(); });
        SSTab2->setVisible(false);
        platform::DoEvents();
    }
    Timer3->setEnabled(false);
}

void Form1::Timer4_Timer() {
    Timer2->setEnabled(false);
    Timer4->setEnabled(false);
}

void Form1::Timer9_Timer() {
    Timer9->setEnabled(false);
    shell::skipOnFailure([this] { Para_get2(); });
}

void Form1::Para_put2() {}
