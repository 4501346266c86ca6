#pragma once

#include <memory>

#include "common/PairingWindowSettings.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

namespace device {
class MultiRegistrationReplies;
}

PEDION_DECLARE_FORM(Form20)

// The Bluetooth adapter pairing window.
class Form20 : public platform::Form, public common::PairingWindowSettings {
    Q_OBJECT
public:
    Form20();
    ~Form20() override;

    // What the parameter loader shows here and its saver takes from here.
    void hideLinkOffButton() override;
    void showLinkMode(const QString& boxText, const QString& caption, bool offButton) override;
    void showSlot(int slot, const QString& name, const QString& address) override;
    QString slotName(int slot) const override;
    QString slotAddress(int slot) const override;
    void maskPin() override;
    QString deviceNameBox() const override;
    QString pinBox() const override;
    bool onScreen() const override;

    // Tab 0 "ペアリング" (its sub-tabs single and multi connection), tab 1 "通信確認".
    platform::SSTab* SSTab1 = new platform::SSTab(this);
    platform::SSTab* SSTab2 = new platform::SSTab(this);

    // Pairing slots and link mode as the parameter loader shows them.
    platform::CommandButton* Command2 = new platform::CommandButton(this);
    platform::ComboBox* Combo1 = new platform::ComboBox(this);
    platform::Label* Label6 = new platform::Label(this);
    platform::ControlArray<platform::Label> Label1 = platform::makeControls<platform::Label>(
        this, {0, 1, 3, 7, 10, 12, 13, 14, 15, 16, 17, 21, 22, 24, 25, 27, 29, 31});

    // The elastic resizer the screen modes switch.
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // The device name taken for slot 0 (kNoDeviceName while none was taken) and the PIN box;
    // the parameter saver stores them.
    platform::TextBox* Text3 = new platform::TextBox(this);
    platform::TextBox* Text1 = new platform::TextBox(this);

    // The adapter's serial port, closed by the live port's opening.
    platform::PDQComm* PDQComm1 = new platform::PDQComm(this);

    // The command buttons: searches (0, 7), link start and stop (1, 2), the command list's and
    // the free text's send (3, 5), list clear (4), resend (6), adapter initialisation (8) and
    // the hidden escape-and-hang-up (9).
    platform::ControlArray<platform::CommandButton> Command5 =
        platform::makeControls<platform::CommandButton>(this, 0, 9);
    platform::ComboBox* Combo2 = new platform::ComboBox(this);
    platform::TextBox* Text2 = new platform::TextBox(this);

    // The communication tab: the data list, the view, list and line-end choices, the last raw
    // text and its length, the adapter's own address.
    platform::ListBox* List1 = new platform::ListBox(this);
    platform::ControlArray<platform::ListBox> List2 =
        platform::makeControls<platform::ListBox>(this, 0, 1);
    platform::Frame* Frame_View = new platform::Frame(this);
    platform::Frame* Frame_List = new platform::Frame(this);
    platform::Frame* Frame_LineEnd = new platform::Frame(this);
    platform::ControlArray<platform::OptionButton> Option4 =
        platform::makeControls<platform::OptionButton>(Frame_View, 0, 1);
    platform::ControlArray<platform::OptionButton> Option3 =
        platform::makeControls<platform::OptionButton>(Frame_List, 0, 1);
    platform::ControlArray<platform::OptionButton> Option5 =
        platform::makeControls<platform::OptionButton>(Frame_LineEnd, 0, 2);
    platform::Label* Label2 = new platform::Label(this);
    platform::Label* Label4 = new platform::Label(this);
    platform::Label* Label5 = new platform::Label(this);
    platform::Label* Label10 = new platform::Label(this);

    // Link start chain, link stop chain, the follow-ups of a reported disconnect.
    platform::Timer* Timer10 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer4 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer9 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer11 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer5 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer6 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer7 = new platform::Timer(this, 2000, false);
    platform::Timer* Timer8 = new platform::Timer(this, 3000, false);

    // The presses for other windows, the one-shot waits, the reception window and lamp.
    platform::Timer* Timer20 = new platform::Timer(this, 100, false);
    platform::Timer* Timer25 = new platform::Timer(this, 100, false);
    platform::Timer* Timer26 = new platform::Timer(this, 100, false);
    platform::Timer* Timer27 = new platform::Timer(this, 20000, false);
    platform::Timer* Timer31 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer1 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer14 = new platform::Timer(this, 500, false);
    // How long a reply may take to bring its closing line end.
    platform::Timer* Reply_Wait = new platform::Timer(this, 1000, false);

    // The single search and pairing: their sequences, the blinking prompts, the register
    // buttons (0 single, 1 multi, 2 back) and the master/slave choice.
    platform::Timer* Timer2 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer3 = new platform::Timer(this, 2000, false);
    platform::Timer* UNI_Timer1 = new platform::Timer(this, 500, false);
    platform::Timer* UNI_Timer21 = new platform::Timer(this, 500, false);
    platform::Timer* Timer12 = new platform::Timer(this, 1000, false);
    platform::ControlArray<platform::CommandButton> Command1 =
        platform::makeControls<platform::CommandButton>(this, 0, 2);
    platform::Frame* Frame_Master = new platform::Frame(this);
    platform::ControlArray<platform::OptionButton> Option2 =
        platform::makeControls<platform::OptionButton>(Frame_Master, 0, 1);

    // The multi page: the chosen device's name field, the slot buttons "ﾏﾙﾁ_1".."ﾏﾙﾁ_4" in the
    // frame that takes the device in, the multi search and registration, the M2 channel cycle.
    platform::TextBox* Text4 = new platform::TextBox(this);
    platform::Frame* Frame_Slots = new platform::Frame(this);
    platform::ControlArray<platform::OptionButton> Option1 =
        platform::makeControls<platform::OptionButton>(Frame_Slots, 0, 3);
    platform::Timer* Timer15 = new platform::Timer(this, 1000, false);
    platform::Timer* UNI_Timer2 = new platform::Timer(this, 1000, false);
    platform::Timer* Timer17 = new platform::Timer(this, 2000, false);
    platform::Timer* UNI_Timer22 = new platform::Timer(this, 500, false);
    platform::Timer* Timer30 = new platform::Timer(this, 1000, false);
    int Node_Cycle_Pos = 0;

    // The leave sequence of the back button, the help icon, the activation that a message box
    // of the multi registration skips, and loading's choice of the data-list option.
    platform::Timer* Timer28 = new platform::Timer(this, 1000, false);
    platform::Image* Image1 = new platform::Image(this);
    int Skip_Activate = 0;
    int Loading_Options = 0;

    int Pair_Pass = 0;
    int Pairing_Requested = 0;
    int Use_Typed_Pin = 0;
    int Search_Ticks = 0;

    // What the receive handler leaves for the sequences.
    QString Rx_Buffer;
    QString Last_Reply;
    int Connect_Count = 0;
    QString Adapter_Address;
    int Data_List_Continuous = 0;
    int Line_End_Mode = 2;

    void Command5_Click(int Index);
    void PDQComm1_OnComm();
    void Timer20_Timer();
    void Timer25_Timer();
    void Command1_Click(int Index);
    void List2_Click(int Index);
    void T_Reset();

private:
    bool Command5_Port_Open();
    void Command5_Action(int Index);
    void sendCommand(const QString& command, bool shown);
    void sendAndShow(const QString& command) { sendCommand(command, true); }
    void sendStep(const QString& command, bool inLabel);
    void openPortQuietly();
    void waitOn(platform::Timer* timer);
    void collectAscii();
    void collectContinua(int startSecond);
    QString dispatch(const QString& collected);
    void showInquiryEntry(const QString& reply);
    void portBroken();
    void Timer10_Timer();
    void Timer4_Timer();
    void Timer9_Timer();
    void Timer11_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void UNI_Timer1_Timer();
    void pairingStep();
    void pairingCheck();
    void searchCommand(int index);
    void connectSearch();
    void connectLinkReset();
    void connectReceive();
    void connectLinkChains();

public:
    void Command2_Click();
    void Option1_Click(int Index);

private:
    static void blinkPrompt(platform::Timer& timer, platform::Label& label);
    void searchTick(platform::Timer* timer);
    void searchBlink(platform::Timer* timer, int prompt);
    void clearSlotButtons();
    void multiListClick();
    void multiRegisterCommand();
    bool registrationPortOpen(int button);
    void startMultiRegistration();
    void resendRegistration();
    void noteRegistrationReply(const QString& reply);
    void Timer17_Timer();
    void multiCompletion();
    void Timer30_Timer();
    void connectMulti();
    std::unique_ptr<device::MultiRegistrationReplies> Multi_Replies;

public:
    // The window's frames: the lists, the registration, the adapter initialisation, the
    // communication tab and the back button's frame (Frame6); the chosen device's frames of
    // both sub-tabs (Frame1). Resting the mouse on one restores the buttons' colours.
    platform::ControlArray<platform::Frame> Frame6 =
        platform::makeControls<platform::Frame>(this, 0, 7);
    platform::ControlArray<platform::Frame> Frame1 =
        platform::makeControls<platform::Frame>(this, 0, 1);
    // The fixed texts beside the fields and labels.
    platform::ControlArray<platform::Label> Label3 =
        platform::makeControls<platform::Label>(this, 0, 17);

    void Combo1_Click();
    void Text_Name_GotFocus(platform::TextBox& field);
    void Text_Name_KeyPress(int& keyAscii);
    void Text_Name_Leave(platform::TextBox& field, bool enter);
    void Timer28_Timer();
    void Image1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void closeWindow();
    void connectHover();
    void restoreButtonFaces(bool command5, bool slotButtons);
    void portWarning(const QString& portWord);
    void connectWindow();
};
