/*
 * Works the automatic device table. autoTableEvents connects the controls; selecting a row through
 * Option12_Click records it in g_Dev_Slot_Auto, opens that row alone for editing and shows its
 * stored settings. The maker, model, interval and mode handlers store changes in arrays indexed by
 * row, while the four Combo16 boxes are shared by the rows and stand for the selected one.
 * Command12_Click opens the WristOx window on the selected row's device and port.
 */
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "device/ClockCorrection.h"
#include "device/DeviceTableFocus.h"
#include "device/DeviceTableRules.h"
#include "device/Form1.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "store/TimeText.h"

namespace {

constexpr int kAutoEnter = 13;

}  // namespace

// The handlers get different kinds of index: r is a table row, Combo16's k is one of the four
// communication settings of the selected row, and Option11's i is the reception mode itself.
void Form1::autoTableEvents() {
    using device::tables::kCurrentColour;
    using device::tables::markCurrent;
    using device::tables::markLeft;
    using device::tables::refuseKey;
    Option12.connectEach(&platform::OptionButton::Click, [this](int r) { Option12_Click(r); });
    Option12.connectEach(&platform::OptionButton::KeyDown,
                         [this](int r, int& key, int) { Option12_KeyDown(r, key); });
    Option12.connectEach(&platform::OptionButton::LostFocus, [this](int) { Option12_LostFocus(); });
    Option11.connectEach(&platform::OptionButton::Click, [this](int i) { Option11_Click(i); });
    Combo14.connectEach(&platform::ComboBox::Click, [this](int r) { Combo14_Click(r); });
    Combo15.connectEach(&platform::ComboBox::Click, [this](int r) { Combo15_Click(r); });
    Combo11.connectEach(&platform::ComboBox::Click, [this](int r) { Combo11_Click(r); });
    Combo16.connectEach(&platform::ComboBox::Click, [this](int k) { Combo16_Click(k); });
    Combo14.connectEach(&platform::ComboBox::KeyDown,
                        [this](int r, int& key, int) { Combo14_KeyDown(r, key); });
    Combo15.connectEach(&platform::ComboBox::KeyDown,
                        [this](int r, int& key, int) { Combo15_KeyDown(r, key); });
    Combo11.connectEach(&platform::ComboBox::KeyDown,
                        [this](int r, int& key, int) { Combo11_KeyDown(r, key); });
    Combo16.connectEach(&platform::ComboBox::KeyDown,
                        [this](int k, int& key, int) { Combo16_KeyDown(k, key); });
    Text14.connectEach(&platform::TextBox::KeyDown,
                       [this](int r, int& key, int) { Text14_KeyDown(r, key); });
    Combo15.connectEach(&platform::ComboBox::GotFocus, [this](int r) { Combo15_GotFocus(r); });
    // The lambdas copy the pointer column, which points at a member of the form, so it stays valid
    // after the loop has ended.
    for (const platform::ControlArray<platform::ComboBox>* column :
         {&Combo14, &Combo15, &Combo11}) {
        column->connectEach(&platform::ComboBox::KeyPress,
                            [](int, int& ascii) { refuseKey(ascii); });
        column->connectEach(&platform::ComboBox::DropDown,
                            [column](int r) { (*column)[r].setBackColor(kCurrentColour); });
        column->connectEach(&platform::ComboBox::LostFocus,
                            [this, column](int r) { markLeft((*column)[r], Option12[r]); });
        // Combo15 has its own handler, Combo15_GotFocus, connected above; connecting it here too
        // would run both.
        if (column != &Combo15) {
            column->connectEach(&platform::ComboBox::GotFocus,
                                [column](int r) { markCurrent(*column, r); });
        }
    }
    Text14.connectEach(&platform::TextBox::GotFocus, [this](int r) { markCurrent(Text14, r); });
    Text14.connectEach(&platform::TextBox::LostFocus,
                       [this](int r) { markLeft(Text14[r], Option12[r]); });
    Combo16.connectEach(&platform::ComboBox::KeyPress, [](int, int& ascii) { refuseKey(ascii); });
    Combo16.connectEach(&platform::ComboBox::GotFocus, [this](int k) { markCurrent(Combo16, k); });
    Combo16.connectEach(&platform::ComboBox::DropDown,
                        [this](int k) { Combo16[k].setBackColor(kCurrentColour); });
    // A Combo16 box belongs to no table row, so there is no row button to pass to markLeft and the
    // plain background is restored instead.
    Combo16.connectEach(&platform::ComboBox::LostFocus, [this](int k) {
        Combo16[k].setBackColor(platform::syscolor::kWindowBackground);
    });

    connect(Command12, &platform::CommandButton::Click, this, &Form1::Command12_Click);
    connect(Command12, &platform::CommandButton::MouseMove, this,
            [this] { Command12->setBackColor(device::tables::kHoverColour); });
    connect(Command12, &platform::CommandButton::MouseUp, this,
            [this] { Command12->setBackColor(platform::syscolor::kButtonFace); });
}

// Choosing a row makes it the device the automatic port search and the clock correction work
// with; nothing of the by-hand table or the live link changes.
void Form1::Option12_Click(int r) {
    // Comes first because Option11_Click and Combo16_Click store into the row named here; should
    // filling the controls below reach them, they must find the new row and not the one just left.
    g_Dev_Slot_Auto = r;
    Option12[r].setValue(true);
    const QString n = QString::number(r + 1);
    Label7[0].setCaption(QStringLiteral("機器 No_ ") + n + QStringLiteral(" を補正します。"));
    Frame23[27].setCaption(QStringLiteral("機器 No_ ") + n + QStringLiteral(" の補正値を設定"));
    showAutoSettings(r);
    g_Dev_Maker_Auto = store::trimBlanks(Combo14[r].text());
    g_Dev_Model_Auto = store::trimBlanks(Combo15[r].text());
    // Only 0 and 1 are used as an index into Option11; another stored value leaves the buttons as
    // they were.
    if (g_Dev_Rx_Mode_Auto[r] == 0 || g_Dev_Rx_Mode_Auto[r] == 1) {
        Option11[g_Dev_Rx_Mode_Auto[r]].setValue(true);
    }
    Timer5->setEnabled(false);
    // The whole table is closed first and row r opened afterwards, so the row selected before need
    // not be remembered and only one stays editable.
    for (int k = 0; k < device::tables::kRows; ++k) {
        for (QWidget* cell : std::initializer_list<QWidget*>{&Combo14[k], &Combo15[k], &Combo11[k],
                                                             &Text14[k], &Label6[k]}) {
            cell->setEnabled(false);
        }
        for (platform::ComboBox* combo : {&Combo14[k], &Combo15[k], &Combo11[k]}) {
            combo->setBackColor(platform::syscolor::kWindowBackground);
        }
        Text14[k].setBackColor(platform::syscolor::kWindowBackground);
        Label6[k].setBackColor(platform::colour::kLightGrey);
        Option12[k].setBackColor(platform::syscolor::kButtonFace);
    }
    for (platform::ComboBox* combo : {&Combo14[r], &Combo15[r], &Combo11[r]}) {
        combo->setEnabled(true);
        combo->setBackColor(device::tables::kCurrentColour);
    }
    Text14[r].setEnabled(true);
    Text14[r].setBackColor(device::tables::kCurrentColour);
    Label6[r].setEnabled(true);
    Label6[r].setBackColor(device::tables::kCurrentColour);
    // The timer runs only for a row whose Label6 is red. It was stopped above so that the row
    // selected before cannot keep it going.
    Timer5->setEnabled(Label6[r].foreColor() == platform::colour::kRed);
    Option12[r].setBackColor(device::tables::kSelectedRowColour);
}

// Leaving the row buttons re-checks whether the selected row's correction is still valid.
void Form1::Option12_LostFocus() {
    clockValidityCheck(g_Dev_Slot_Auto);
}

void Form1::showAutoSettings(int r) {
    // The positions are fixed: 0 data bits, 1 stop bits, 2 parity, 3 baud. Combo16_Click reads the
    // boxes back by the same positions, so the two must change together.
    Combo16[0].setText(QString::number(Auto_Data_Bits[r]));
    Combo16[1].setText(QString::number(Auto_Stop_Bits[r]));
    Combo16[2].setText(Auto_Parity[r]);
    Combo16[3].setText(QString::number(Auto_Baud[r]));
}

void Form1::takeAutoSettings(int r, const device::tables::CommSettings& settings) {
    // The arrays are filled before showAutoSettings is called, since that reads from them and not
    // from settings.
    Auto_Data_Bits[r] = settings.dataBits;
    Auto_Stop_Bits[r] = settings.stopBits;
    Auto_Parity[r] = settings.parity;
    Auto_Baud[r] = settings.baud;
    showAutoSettings(r);
}

void Form1::Option11_Click(int i) {
    g_Dev_Rx_Mode_Auto[g_Dev_Slot_Auto] = i;
}

// The automatic table's maker leaves the live link's format alone: that is the by-hand table's.
void Form1::Combo14_Click(int r) {
    const int k = Combo14[r].listIndex();
    // The index is negative when no list entry is chosen; the upper bound lets only 0 to 14
    // through to fillStoredModels and Auto_Maker_Index.
    if (k < 0 || k >= 15) {
        return;
    }
    fillStoredModels(Combo15[r], k);
    Auto_Maker_Index[r] = static_cast<qint16>(k);
    // A maker without defaults leaves the row's communication settings as they were.
    if (const auto settings = device::tables::makerDefaults(Combo14[r].text())) {
        takeAutoSettings(r, *settings);
    }
}

void Form1::Combo15_Click(int r) {
    if (const auto settings = device::tables::modelDefaults(Combo15[r].text())) {
        takeAutoSettings(r, *settings);
        Combo11[r].setText(QStringLiteral(" 2"));
        // Stored directly as well, so the interval does not depend on setText raising Combo11's
        // Click.
        g_Dev_Interval_Auto[r] = device::tables::kLuklaInterval;
    }
}

void Form1::Combo11_Click(int r) {
    // Text that is no number gives 0, so " 2" is stored as 2 and an empty cell as 0.
    g_Dev_Interval_Auto[r] = store::trimBlanks(Combo11[r].text()).toInt();
}

// Whichever box changed, the four are read again together: after a new baud rate, the other three
// are stored with the values they show. In the numeric boxes, text that is no number is stored as
// 0.
void Form1::Combo16_Click(int) {
    const int slot = g_Dev_Slot_Auto;
    Auto_Data_Bits[slot] = static_cast<qint16>(Combo16[0].text().toInt());
    Auto_Stop_Bits[slot] = static_cast<qint16>(Combo16[1].text().toInt());
    Auto_Parity[slot] = store::trimBlanks(Combo16[2].text());
    Auto_Baud[slot] = Combo16[3].text().toInt();
}

// The WristOx window works on the program's selected device; opened from this table it must
// work on this table's row and its stored port, never on the by-hand row's device, which a
// memory clear would then hit.
void Form1::Command12_Click() {
    Command12->setBackColor(device::tables::kHoverColour);
    setMousePointer(Hourglass);
    if (device::tables::hasWristOxWindow(g_Dev_Maker_Auto, g_Dev_Model_Auto)) {
        if (g_Com_Port_Auto == 0) {
            shell::skipOnFailure([this] {
                platform::Beep();
                setMousePointer(DefaultPointer);
                storemessages::notify(
                    QStringLiteral(" Com Port番号"),
                    device::tables::portInUseLine(g_Dev_Slot_Auto, g_Com_Port_Auto));
            });
        } else {
            // The object needs a name so that it lives until showWristOxWindow has returned; an
            // unnamed temporary would be gone before the call. It ends with this block, ahead of
            // the DoEvents below, so events handled there run outside its scope.
            const device::tables::SelectedDeviceScope automaticDevice(g_Dev_Slot_Auto,
                                                                      g_Com_Port_Auto);
            shell::skipOnFailure([this] { showWristOxWindow(); });
        }
    }
    platform::DoEvents();
    setMousePointer(DefaultPointer);
}
