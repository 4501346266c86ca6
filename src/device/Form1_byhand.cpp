/*
 * Connects the by-hand device table to its handlers and keeps the per-row settings in step with
 * what the controls show. Choosing a row with Option2 makes it the current slot, copies its port,
 * maker and model to the globals used for the link, and leaves only that row open for editing.
 * Picking a maker or model may bring default line settings, which are stored for the row and shown
 * in Combo6. Edits in Combo6 and Option1 go the other way, into the row named by g_Dev_Slot.
 */
#include "common/SettingsGlobals.h"
#include "device/CatalogueRules.h"
#include "device/DeviceTableFocus.h"
#include "device/DeviceTableRules.h"
#include "device/Form1.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Colors.h"
#include "store/DeviceRecord.h"
#include "store/TimeText.h"

namespace {

using device::tables::kCurrentColour;
using device::tables::kSelectedRowColour;

}  // namespace

// Must run only once per window, because a second run would connect every handler again;
// tablesSetUp guards this.
void Form1::byHandTableEvents() {
    using device::tables::markCurrent;
    using device::tables::markLeft;
    using device::tables::refuseKey;
    Option2.connectEach(&platform::OptionButton::Click, [this](int i) { Option2_Click(i); });
    Option2.connectEach(&platform::OptionButton::KeyDown,
                        [this](int i, int& key, int) { Option2_KeyDown(i, key); });
    Combo3.connectEach(&platform::ComboBox::Click, [this](int i) { Combo3_Click(i); });
    Combo4.connectEach(&platform::ComboBox::Click, [this](int i) { Combo4_Click(i); });
    Combo5.connectEach(&platform::ComboBox::Click, [this](int i) { Combo5_Click(i); });
    Combo1.connectEach(&platform::ComboBox::Click, [this](int i) { Combo1_Click(i); });
    Combo3.connectEach(&platform::ComboBox::KeyDown,
                       [this](int i, int& key, int) { Combo3_KeyDown(i, key); });
    Combo4.connectEach(&platform::ComboBox::KeyDown,
                       [this](int i, int& key, int) { Combo4_KeyDown(i, key); });
    Combo5.connectEach(&platform::ComboBox::KeyDown,
                       [this](int i, int& key, int) { Combo5_KeyDown(i, key); });
    Combo1.connectEach(&platform::ComboBox::KeyDown,
                       [this](int i, int& key, int) { Combo1_KeyDown(i, key); });
    Combo5.connectEach(&platform::ComboBox::GotFocus, [this](int i) { Combo5_GotFocus(i); });
    // The lambdas copy the pointer to the member array, not the list built for this loop, so it
    // stays valid after the loop ends.
    for (const platform::ControlArray<platform::ComboBox>* column :
         {&Combo3, &Combo4, &Combo5, &Combo1}) {
        column->connectEach(&platform::ComboBox::KeyPress,
                            [](int, int& ascii) { refuseKey(ascii); });
        column->connectEach(&platform::ComboBox::DropDown,
                            [column](int i) { (*column)[i].setBackColor(kCurrentColour); });
        column->connectEach(&platform::ComboBox::LostFocus,
                            [this, column](int i) { markLeft((*column)[i], Option2[i]); });
        // Combo5 is left out because its own GotFocus handler, connected above, first clears a
        // blank model and then calls markCurrent itself.
        if (column != &Combo5) {
            column->connectEach(&platform::ComboBox::GotFocus,
                                [column](int i) { markCurrent(*column, i); });
        }
    }
    Text4.connectEach(&platform::TextBox::GotFocus, [this](int i) { Text4_GotFocus(i); });
    Text4.connectEach(&platform::TextBox::Click, [this](int) {
        for (const auto& [k, memo] : Text4) {
            memo->setMaxLength(device::tables::kMemoBytes);
        }
    });
    Text4.connectEach(&platform::TextBox::KeyDown,
                      [this](int i, int& key, int) { Text4_KeyDown(i, key); });
    Text4.connectEach(&platform::TextBox::LostFocus, [this](int i) { Text4_LostFocus(i); });

    Combo6.connectEach(&platform::ComboBox::Click, [this](int k) { Combo6_Click(k); });
    Combo6.connectEach(&platform::ComboBox::KeyDown,
                       [this](int k, int& key, int) { Combo6_KeyDown(k, key); });
    Combo6.connectEach(&platform::ComboBox::KeyPress, [](int, int& ascii) { refuseKey(ascii); });
    Combo6.connectEach(&platform::ComboBox::GotFocus, [this](int k) { markCurrent(Combo6, k); });
    Combo6.connectEach(&platform::ComboBox::DropDown,
                       [this](int k) { Combo6[k].setBackColor(kCurrentColour); });
    // These four boxes belong to no table row, so they return straight to the window colour,
    // whereas row cells go through markLeft together with their row's button.
    Combo6.connectEach(&platform::ComboBox::LostFocus, [this](int k) {
        Combo6[k].setBackColor(platform::syscolor::kWindowBackground);
    });
    Option1.connectEach(&platform::OptionButton::Click, [this](int k) { Option1_Click(k); });

    connect(Command2, &platform::CommandButton::Click, this, &Form1::Command2_Click);
    connect(Command8, &platform::CommandButton::Click, this, &Form1::Command8_Click);
    for (platform::CommandButton* button : {Command2, Command8}) {
        // The button itself is the context object, so the connection ends with it. MouseMove sets
        // the hover colour and MouseUp takes it away again.
        connect(button, &platform::CommandButton::MouseMove, button,
                [button] { button->setBackColor(device::tables::kHoverColour); });
        connect(button, &platform::CommandButton::MouseUp, button,
                [button] { button->setBackColor(platform::syscolor::kButtonFace); });
    }
}

// Choosing a row makes it the program's device at once; the live link's maker kind and receive
// threshold stay as they are.
void Form1::Option2_Click(int i) {
    // Set before any control is filled, because Combo6_Click and Option1_Click store into the row
    // named here; a Click raised while filling would otherwise write to the row chosen before.
    g_Dev_Slot = i;
    Option2[i].setValue(true);
    showByHandSettings(i);
    g_Dev_Maker = store::trimBlanks(Combo4[i].text());
    g_Dev_Model = store::trimBlanks(Combo5[i].text());
    // Option1 has buttons for modes 0 and 1 only. For any other stored value the buttons keep
    // their previous state.
    if (g_Dev_Rx_Mode[i] == 0 || g_Dev_Rx_Mode[i] == 1) {
        Option1[g_Dev_Rx_Mode[i]].setValue(true);
    }
    // All rows are closed and uncoloured first and the chosen one is opened afterwards, so no
    // earlier row has to be remembered. The reverse order would close the chosen row too.
    for (int r = 0; r < device::tables::kRows; ++r) {
        for (QWidget* cell : std::initializer_list<QWidget*>{&Combo3[r], &Combo4[r], &Combo5[r],
                                                             &Combo1[r], &Text4[r]}) {
            cell->setEnabled(false);
        }
        for (platform::ComboBox* combo : {&Combo3[r], &Combo4[r], &Combo5[r], &Combo1[r]}) {
            combo->setBackColor(platform::syscolor::kWindowBackground);
        }
        Text4[r].setBackColor(platform::syscolor::kWindowBackground);
        Option2[r].setBackColor(platform::syscolor::kButtonFace);
    }
    for (platform::ComboBox* combo : {&Combo3[i], &Combo4[i], &Combo5[i], &Combo1[i]}) {
        combo->setEnabled(true);
        combo->setBackColor(kCurrentColour);
    }
    Text4[i].setEnabled(true);
    Text4[i].setBackColor(kCurrentColour);
    g_Com_Port = g_Row_Com_Port[i];
    Option2[i].setBackColor(kSelectedRowColour);
}

// Combo6 holds data bits, stop bits, parity and baud rate at 0 to 3, the same order as its labels
// and as the reads in Combo6_Click.
void Form1::showByHandSettings(int i) {
    Combo6[0].setText(QString::number(Row_Data_Bits[i]));
    Combo6[1].setText(QString::number(Row_Stop_Bits[i]));
    Combo6[3].setText(QString::number(Row_Baud[i]));
    Combo6[2].setText(Row_Parity[i]);
}

// Stores the settings before showing them, since showByHandSettings reads the row's arrays and not
// its argument. The row's interval and port are not touched.
void Form1::takeByHandSettings(int i, const device::tables::CommSettings& settings) {
    Row_Data_Bits[i] = settings.dataBits;
    Row_Stop_Bits[i] = settings.stopBits;
    Row_Parity[i] = settings.parity;
    Row_Baud[i] = settings.baud;
    showByHandSettings(i);
}

// Also called directly by Combo3_KeyDown, so Enter confirms a port like a click does. Text that is
// not a number gives 0, which Command2_Click answers with a notice instead of opening the port.
void Form1::Combo3_Click(int i) {
    g_Row_Com_Port[i] = Combo3[i].text().toInt();
    g_Com_Port = g_Row_Com_Port[i];
}

// Offers the 15 stored models of maker k and shows the first. The caller must keep k within 0 to
// 14; Combo4_Click checks this.
void Form1::fillStoredModels(platform::ComboBox& models, int k) {
    models.clear();
    QStringList names;
    for (int m = 0; m < 15; ++m) {
        names << store::deviceText(device::catalogueModel(Device_Record, k, m));
    }
    models.addItems(names);
    models.setText(store::deviceText(device::catalogueModel(Device_Record, k, 0)));
}

void Form1::Combo4_Click(int i) {
    const int k = Combo4[i].listIndex();
    // An entry outside the 15 stored makers, such as index -1 for no selection, leaves the row
    // unchanged.
    if (k < 0 || k >= 15) {
        return;
    }
    fillStoredModels(Combo5[i], k);
    Row_Maker_Index[i] = static_cast<qint16>(k);
    if (const auto settings = device::tables::makerDefaults(Combo4[i].text())) {
        takeByHandSettings(i, *settings);
        // Only a click changes these two link values. Combo4_KeyDown takes the same maker defaults
        // but leaves the link and the model list alone.
        if (device::tables::isNonin(Combo4[i].text())) {
            g_Rx_Maker_Kind = 1;
            g_Rx_Threshold = 18;
        }
    }
}

// A model without defaults changes nothing here, so the row keeps the line settings and interval
// it had. Confirming with Enter in Combo5_KeyDown takes the line settings but not the interval.
void Form1::Combo5_Click(int i) {
    if (const auto settings = device::tables::modelDefaults(Combo5[i].text())) {
        takeByHandSettings(i, *settings);
        Combo1[i].setText(QStringLiteral(" 2"));
        g_Dev_Interval[i] = device::tables::kLuklaInterval;
    }
}

void Form1::Combo1_Click(int i) {
    // The blank in front of an entry is trimmed first, so " 2" is stored as 2; text that is not a
    // number is stored as 0.
    g_Dev_Interval[i] = store::trimBlanks(Combo1[i].text()).toInt();
}

// Whichever of the four boxes was clicked, all four are read again, so the selected row always
// receives a complete set. Parity stays text, and the other three become 0 if they hold no number.
void Form1::Combo6_Click(int) {
    const int slot = g_Dev_Slot;
    Row_Data_Bits[slot] = static_cast<qint16>(Combo6[0].text().toInt());
    Row_Stop_Bits[slot] = static_cast<qint16>(Combo6[1].text().toInt());
    Row_Parity[slot] = store::trimBlanks(Combo6[2].text());
    Row_Baud[slot] = Combo6[3].text().toInt();
}

void Form1::Option1_Click(int k) {
    g_Dev_Rx_Mode[g_Dev_Slot] = k;
}
