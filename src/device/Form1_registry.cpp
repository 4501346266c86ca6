/*
 * Moves the device registry between its file and the window. Para_get2 reads the record and fills
 * both tables of ten rows, by-hand and automatic, along with the working variables behind them,
 * the port settings and the captions of the download window. Para_put2 goes the other way and
 * reports a refusal in Save_Refused. Both pass through the global Device_Record. Timer3 uses the
 * pair to store a new clock correction, and Timer9 reads the file again on request.
 */
#include <optional>

#include "common/ProgramFolders.h"
#include "common/ReceiveRule.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "device/CatalogueRules.h"
#include "device/ClockCorrection.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "store/DeviceRecord.h"

namespace {

constexpr int kRegistryRows = 10;
constexpr int kCatalogueEntries = 15;

QString registryPath() {
    // Nothing is put between the two parts, so the folder must already end with its separator.
    return g_Program_Folder + QStringLiteral("Pulse_Model.FIL");
}

// A selected row outside the table would index rows that do not exist; it reads as the first.
int registryRow(int row) {
    // Both -1 and 10 give 0; 9 is the last row kept as it is.
    return row >= 0 && row < kRegistryRows ? row : 0;
}

// The receive threshold of the live link follows the selected device's reception form. The maker
// is compared as written, as the live decoder does: a maker it would not decode as Nonin gets no
// Nonin threshold either.
void registryReceiveThreshold(int rxMode, const QString& maker) {
    const std::optional<int> kind = common::receiveMakerKind(maker);
    if (!kind) {
        return;
    }
    // Kind and threshold change as a pair. If either is unknown, both globals keep their earlier
    // values.
    if (const std::optional<int> threshold = common::receiveThreshold(rxMode, *kind)) {
        g_Rx_Maker_Kind = *kind;
        g_Rx_Threshold = *threshold;
    }
}

// Baud rate, parity, data bits and stop bits in the order the port control takes them: 9600, "N",
// 8 and 1 give "9600,N,8,1". The rows keep the parity as stored, so it is trimmed here.
QString registrySettings(qint32 baud, const QString& parity, qint16 dataBits, qint16 stopBits) {
    return QString::number(baud) + QLatin1Char(',') + parity.trimmed() + QLatin1Char(',') +
           QString::number(dataBits) + QLatin1Char(',') + QString::number(stopBits);
}

// The stored interval is the first character of the chosen text: " 4" is 4, "10" is 1.
qint16 registryInterval(const QString& text) {
    const QString trimmed = text.trimmed();
    // Empty text, or text that starts with anything but a digit, such as "-5", gives 0.
    return trimmed.isEmpty() || !trimmed[0].isDigit() ? 0 : qint16(trimmed[0].digitValue());
}

void registryFillMakers(platform::ControlArray<platform::ComboBox>& combos,
                        const DeviceRegistryRecord& record) {
    QStringList makers;
    // Empty names are added too, so position k in the list stays slot k of the catalogue.
    for (int k = 0; k < kCatalogueEntries; ++k) {
        makers << store::deviceText(record.Maker_Names[k]);
    }
    for (int r = 0; r < kRegistryRows; ++r) {
        // The clearing takes the row's old list away, so Para_get2 sets the chosen maker after
        // this call, not before.
        combos[r].clear();
        combos[r].addItems(makers);
    }
}

// A stored maker slot outside the catalogue offers no models.
void registryFillModels(platform::ComboBox& combo, const DeviceRegistryRecord& record, int maker) {
    if (maker < 0 || maker >= kCatalogueEntries) {
        return;
    }
    QStringList models;
    for (int k = 0; k < kCatalogueEntries; ++k) {
        models << store::deviceText(device::catalogueModel(record, maker, k));
    }
    // Appends without clearing: the caller empties the combo first, or a second reading would list
    // the models twice.
    combo.addItems(models);
}

}  // namespace

// Connects Timer3, Timer4 and Timer9 only. The clock's timers are connected in clockPanelSetUp;
// connecting one in both places would run its handler twice a tick.
void Form1::registryControlsSetUp() {
    SSTab2->setVisible(false);
    connect(Timer3, &platform::Timer::Tick, this, &Form1::Timer3_Timer);
    connect(Timer4, &platform::Timer::Tick, this, &Form1::Timer4_Timer);
    connect(Timer9, &platform::Timer::Tick, this, &Form1::Timer9_Timer);
}

// Fills everything from one reading, in an order that matters: maker lists before the chosen
// texts, texts before the variables read back from them, and the handler of the selected row after
// its table is filled. Entries not yet saved are overwritten, which is how Command1_Click drops
// them.
void Form1::Para_get2() {
    store::readDeviceRecord(registryPath());
    // A copy of its own: DoEvents and the handlers called below may reach code that changes the
    // global record, and the whole filling must stay on one reading.
    const DeviceRegistryRecord record = Device_Record;
    g_Com_Port_By_Hand = record.Com_Port_By_Hand;
    SSTab1->setTab(record.Com_Port_By_Hand);

    registryFillMakers(Combo4, record);
    device::catalogueToWorkingCopy(record, Maker_List, Model_List);
    for (int r = 0; r < kRegistryRows; ++r) {
        Combo3[r].setText(QString::number(record.Device_Com_Port[r]));
    }
    for (int r = 0; r < kRegistryRows; ++r) {
        Combo5[r].clear();
        Combo4[r].setText(store::deviceText(record.Maker[r]));
        Combo5[r].setText(store::deviceText(record.Model[r]));
        g_Dev_Rx_Mode[r] = record.Rx_Mode[r];
        Row_Maker_Index[r] = record.Maker_Index[r];
        g_Dev_Interval[r] = record.Interval_Sec[r];
        Combo1[r].setText(QString::number(record.Interval_Sec[r]));
        Text4[r].setText(store::deviceText(record.Memo[r]));
        // The line settings are kept in variables for all ten rows, while Combo6 shows those of
        // the selected row alone.
        Row_Data_Bits[r] = record.Data_Bits[r];
        Row_Stop_Bits[r] = record.Stop_Bits[r];
        Row_Parity[r] = store::deviceRawText(record.Parity[r]);
        Row_Baud[r] = record.Baud[r];
        registryFillModels(Combo5[r], record, Row_Maker_Index[r]);
    }

    g_Dev_Slot = registryRow(record.Slot);
    const int slot = g_Dev_Slot;
    // Read back from the combos, so the rows must be filled by now.
    g_Dev_Maker = Combo4[slot].text().trimmed();
    g_Dev_Model = Combo5[slot].text().trimmed();
    Combo6[0].setText(QString::number(Row_Data_Bits[slot]));
    Combo6[1].setText(QString::number(Row_Stop_Bits[slot]));
    Combo6[2].setText(Row_Parity[slot]);
    Combo6[3].setText(QString::number(Row_Baud[slot]));
    // The download window is touched anew at each use: the handlers called in between may unload
    // it, and a touch loads it again as it was.
    Forms::Form12().PDQComm1->setSettings(registrySettings(
        Row_Baud[slot], Row_Parity[slot], Row_Data_Bits[slot], Row_Stop_Bits[slot]));
    Option2_Click(slot);

    // All rows are locked first and the selected one is opened afterwards, so that one row alone
    // can be edited.
    for (int r = 0; r < kRegistryRows; ++r) {
        Combo3[r].setEnabled(false);
        Combo4[r].setEnabled(false);
        Combo5[r].setEnabled(false);
        Text4[r].setEnabled(false);
        g_Row_Com_Port[r] = record.Device_Com_Port[r];
    }
    g_Com_Port = record.Com_Port;
    Combo3[slot].setEnabled(true);
    Combo4[slot].setEnabled(true);
    Combo5[slot].setEnabled(true);
    Text4[slot].setEnabled(true);
    // The port in force is the selected row's own, so the loop above must have filled
    // g_Row_Com_Port first.
    g_Com_Port = g_Row_Com_Port[slot];
    // With the by-hand tab shown, its selected row decides the receive threshold; on another tab
    // the threshold is left alone here.
    if (SSTab1->tab() == 1) {
        registryReceiveThreshold(g_Dev_Rx_Mode[slot], g_Dev_Maker);
        Forms::Form12().Label5[11].setCaption(QStringLiteral("受信形態   ： ") +
                                              (Option1[0].value()
                                                   ? QStringLiteral("コンティニュア ")
                                                   : QStringLiteral("機種別対応")));
    }

    registryFillMakers(Combo14, record);
    g_Clock_Valid_Days = record.Clock_Valid_Days;
    // Must come before the loop over the automatic rows: clockValidityCheck reads the period from
    // this combo's text.
    Combo12[0].setText(QString::number(g_Clock_Valid_Days));

    // SSTab1_Click writes the shown tab into this global, so a tab change during the filling would
    // replace the stored choice. The record's value is therefore set again, and the tab once more
    // after waiting events have run.
    g_Com_Port_By_Hand = record.Com_Port_By_Hand;
    SSTab1->setTab(record.Com_Port_By_Hand);
    if (g_Port_Error == 0) {
        platform::DoEvents();
        SSTab1->setTab(record.Com_Port_By_Hand);
        platform::DoEvents();
    }
    // Any choice other than 0 reads as by hand.
    Port_Choice_Text =
        g_Com_Port_By_Hand == 0 ? QStringLiteral("(自動選択)") : QStringLiteral("(任意選択)");

    // The automatic table is filled like the by-hand one, with the clock correction added to each
    // row.
    for (int r = 0; r < kRegistryRows; ++r) {
        Combo15[r].clear();
        Combo14[r].setText(store::deviceText(record.Maker_Auto[r]));
        Combo15[r].setText(store::deviceText(record.Model_Auto[r]));
        g_Dev_Rx_Mode_Auto[r] = record.Rx_Mode_Auto[r];
        Auto_Maker_Index[r] = record.Maker_Index_Auto[r];
        g_Dev_Interval_Auto[r] = record.Interval_Sec_Auto[r];
        Combo11[r].setText(QString::number(record.Interval_Sec_Auto[r]));
        Text14[r].setText(store::deviceText(record.Memo_Auto[r]));
        Auto_Data_Bits[r] = record.Data_Bits_Auto[r];
        Auto_Stop_Bits[r] = record.Stop_Bits_Auto[r];
        Auto_Parity[r] = store::deviceRawText(record.Parity_Auto[r]);
        Auto_Baud[r] = record.Baud_Auto[r];
        g_Clock_Ref_Date[r] = store::deviceRawText(record.Clock_Ref_Date[r]);
        g_Clock_Offset_Sec[r] = record.Clock_Offset_Sec[r];
        g_Clock_Offset_Sign[r] = store::deviceRawText(record.Clock_Offset_Sign[r]);
        const QString date = g_Clock_Ref_Date[r].trimmed();
        // A reset row shows its mark alone, in black, and its age is not checked. Any other row
        // shows date, sign and size, and clockValidityCheck then picks the colour from the date
        // stored just above.
        if (date.contains(QLatin1String("Reset"))) {
            Label6[r].setCaption(date);
            Label6[r].setForeColor(platform::colour::kBlack);
        } else {
            Label6[r].setCaption(date + QStringLiteral("  ") + g_Clock_Offset_Sign[r] +
                                 platform::dora::Num2Time(g_Clock_Offset_Sec[r]));
            clockValidityCheck(r);
        }
        registryFillModels(Combo15[r], record, Auto_Maker_Index[r]);
    }

    g_Dev_Slot_Auto = registryRow(record.Slot_Auto);
    const int autoSlot = g_Dev_Slot_Auto;
    g_Dev_Maker_Auto = Combo14[autoSlot].text().trimmed();
    g_Dev_Model_Auto = Combo15[autoSlot].text().trimmed();
    Combo16[0].setText(QString::number(Auto_Data_Bits[autoSlot]));
    Combo16[1].setText(QString::number(Auto_Stop_Bits[autoSlot]));
    Combo16[2].setText(Auto_Parity[autoSlot]);
    Combo16[3].setText(QString::number(Auto_Baud[autoSlot]));
    // Called once the row variables and Combo16 hold the selected row, as Option2_Click is for the
    // by-hand table.
    Option12_Click(autoSlot);
    for (int r = 0; r < kRegistryRows; ++r) {
        Combo14[r].setEnabled(r == autoSlot);
        Combo15[r].setEnabled(r == autoSlot);
        Text14[r].setEnabled(r == autoSlot);
    }
    g_Com_Port_Auto = record.Com_Port_Auto;

    // The interval follows the table in use: 1 takes the by-hand row, 0 the automatic row, and
    // another value leaves the last interval in force.
    if (g_Com_Port_By_Hand == 1) {
        g_Device_Interval_Sec = g_Dev_Interval[slot];
    } else if (g_Com_Port_By_Hand == 0) {
        g_Device_Interval_Sec = g_Dev_Interval_Auto[autoSlot];
    }

    const QString separator = QStringLiteral("： ");
    // One reference is enough for these captions, since no row handler or DoEvents runs between
    // them.
    Form12& download = Forms::Form12();
    download.Label5[1].setCaption(QStringLiteral("ComPort番号") + separator +
                                  Combo3[slot].text().trimmed() + QStringLiteral("  ") +
                                  Port_Choice_Text.trimmed());
    // Rows count from 0 and device numbers from 1, so slot 0 is shown as 1.
    download.Label5[6].setCaption(QStringLiteral("機器 No    ") + separator +
                                  QString::number(slot + 1));
    download.Label5[8].setCaption(QStringLiteral("Maker名    ") + separator +
                                  Combo4[slot].text().trimmed());
    download.Label5[9].setCaption(QStringLiteral("機種名　   ") + separator +
                                  Combo5[slot].text().trimmed());
    download.Label5[10].setCaption(QStringLiteral("メモ　　   ") + separator +
                                   Text4[slot].text().trimmed());
}

// Only the selected by-hand row is checked; a refused or failed save leaves the file and every
// variable as they were.
void Form1::Para_put2() {
    // The file is read first because the window does not set the whole record: fields not assigned
    // below, such as the catalogue's maker names, keep the values from the file.
    store::readDeviceRecord(registryPath());
    // One copy to go back to and one reference to work on. Changes through the reference land in
    // the global at once, so every refusal below must put the copy back.
    const DeviceRegistryRecord stored = Device_Record;
    DeviceRegistryRecord& record = Device_Record;
    record.Com_Port = qint16(g_Com_Port);
    for (int r = 0; r < kRegistryRows; ++r) {
        record.Device_Com_Port[r] = qint16(g_Row_Com_Port[r]);
    }
    record.Slot = qint16(g_Dev_Slot);
    for (int r = 0; r < kRegistryRows; ++r) {
        record.Maker[r] = store::deviceFixed(Combo4[r].text().trimmed(), store::kDeviceNameBytes);
        record.Model[r] = store::deviceFixed(Combo5[r].text().trimmed(), store::kDeviceNameBytes);
        record.Rx_Mode[r] = qint16(g_Dev_Rx_Mode[r]);
        record.Maker_Index[r] = Row_Maker_Index[r];
        record.Interval_Sec[r] = registryInterval(Combo1[r].text());
        record.Memo[r] = store::deviceFixed(Text4[r].text().trimmed(), store::kDeviceMemoBytes);
        record.Data_Bits[r] = Row_Data_Bits[r];
        record.Stop_Bits[r] = Row_Stop_Bits[r];
        record.Parity[r] = store::deviceVariable(Row_Parity[r]);
        record.Baud[r] = Row_Baud[r];
    }
    record.Com_Port_Auto = qint16(g_Com_Port_Auto);
    record.Slot_Auto = qint16(g_Dev_Slot_Auto);
    for (int r = 0; r < kRegistryRows; ++r) {
        record.Maker_Auto[r] =
            store::deviceFixed(Combo14[r].text().trimmed(), store::kDeviceNameBytes);
        record.Model_Auto[r] =
            store::deviceFixed(Combo15[r].text().trimmed(), store::kDeviceNameBytes);
        record.Memo_Auto[r] =
            store::deviceFixed(Text14[r].text().trimmed(), store::kDeviceMemoBytes);
        record.Rx_Mode_Auto[r] = qint16(g_Dev_Rx_Mode_Auto[r]);
        record.Maker_Index_Auto[r] = Auto_Maker_Index[r];
        record.Interval_Sec_Auto[r] = registryInterval(Combo11[r].text());
        record.Data_Bits_Auto[r] = Auto_Data_Bits[r];
        record.Stop_Bits_Auto[r] = Auto_Stop_Bits[r];
        record.Parity_Auto[r] = store::deviceVariable(Auto_Parity[r]);
        record.Baud_Auto[r] = Auto_Baud[r];
        record.Clock_Ref_Date[r] = store::deviceFixed(g_Clock_Ref_Date[r], store::kDeviceDateBytes);
        record.Clock_Offset_Sec[r] = g_Clock_Offset_Sec[r];
        record.Clock_Offset_Sign[r] = store::deviceVariable(g_Clock_Offset_Sign[r]);
    }
    // The catalogue tab holds the live choice at 2, which would make the next live test search
    // its port; the file keeps the choice of the device table shown last.
    record.Com_Port_By_Hand =
        qint16(g_Com_Port_By_Hand == 2 ? Table_Port_Choice : g_Com_Port_By_Hand);
    record.Clock_Valid_Days = qint16(g_Clock_Valid_Days);

    // Cleared for each save, so that a 1 afterwards belongs to this one.
    Save_Refused = 0;
    const int slot = registryRow(g_Dev_Slot);
    // One missing value is enough: 9600, "N" and 8 data bits with 0 stop bits is refused before
    // the file is touched. A parity of blanks counts as missing.
    if (Row_Baud[slot] == 0 || Row_Parity[slot].trimmed().isEmpty() || Row_Stop_Bits[slot] == 0 ||
        Row_Data_Bits[slot] == 0) {
        Device_Record = stored;
        storemessages::notify(QStringLiteral("通信設定"),
                              QStringLiteral("通信設定：データビット、ストップビット、ボーレート等 "
                                             "が未設定です。"));
        Save_Refused = 1;
        return;
    }
    // The port's settings are applied apart from the write, so that a failure there does not stop
    // the save.
    shell::skipOnFailure([&] {
        Forms::Form12().PDQComm1->setSettings(registrySettings(
            Row_Baud[slot], Row_Parity[slot], Row_Data_Bits[slot], Row_Stop_Bits[slot]));
    });
    // A registry not written is said so and refused like an incomplete one: the window stays
    // open on what was entered, for the next save to write.
    Entries_Unsaved = !store::writeDeviceRecord(registryPath());
    // A failed write sets two flags: Save_Refused keeps the window open in Command1_Click, and
    // Entries_Unsaved stops Timer3_Timer from reading the file over the entries.
    if (Entries_Unsaved) {
        Device_Record = stored;
        storemessages::notify(QStringLiteral(" 機器登録"),
                              QStringLiteral("機器の登録を保存できませんでした。　保存先 ") +
                                  g_Program_Folder +
                                  QStringLiteral(" を確認し、保存し直して下さい。"));
        Save_Refused = 1;
    }
}

// A new clock correction from the download is stored with the window's registry, which is then
// read again once stored.
void Form1::Timer3_Timer() {
    if (g_Clock_Offset_Changed == 1) {
        // Cleared before the work, because DoEvents runs further on, and a tick served there must
        // not save the same correction again.
        g_Clock_Offset_Changed = 0;
        shell::skipOnFailure([this] { Para_put2(); });
        // A correction the file did not take stays in force for the next save to write.
        if (!Entries_Unsaved) {
            shell::skipOnFailure([this] { Para_get2(); });
        }
        SSTab2->setVisible(false);
        platform::DoEvents();
    }
    // One start gives one pass, whether or not there was a correction to store.
    Timer3->setEnabled(false);
}

// Ends Timer2 and then itself, so one start of this timer acts once.
void Form1::Timer4_Timer() {
    Timer2->setEnabled(false);
    Timer4->setEnabled(false);
}

void Form1::Timer9_Timer() {
    // Stopped first, because Para_get2 can run DoEvents, and another tick served there would start
    // the reading again inside itself.
    Timer9->setEnabled(false);
    shell::skipOnFailure([this] { Para_get2(); });
}
