/*
 * Creates the controls of the test-data page in separate steps and connects the Borg support
 * window, the grade and smoking fields and the option buttons to their handlers. Each make step
 * stores its controls in members of the page, and several later steps use those members as
 * parents, so the steps have a fixed order: SSPanel4 comes before everything placed on it, and
 * Frame16 and Frame49 come before the table switches and the support window's buttons. Other
 * parents are fetched from the frame object f and must exist there by then. connectSubTabFields
 * belongs after the steps whose controls it touches.
 */
#include "mainwindow/TestDataPage.h"

#include "common/MainWindowGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/TestDataFrame.h"
#include "live/LivePanel.h"
#include "platform/Colors.h"

namespace {

// The three bytes are equal, so this is the same grey whether the platform reads the value as
// red-green-blue or blue-green-red.
constexpr std::uint32_t kHandleHover = 0xE0E0E0;

}  // namespace

namespace mainwindow {

// Keeps a reference only, so the frame must outlive the page. No control is made here: the plain
// control pointers stay null until their make step has run.
TestDataPage::TestDataPage(TestDataFrame& frame) : f(frame) {}

// Has to run before the sheet controls, the options, Label58 and the option frames, which are all
// placed on SSPanel4.
void TestDataPage::makePatientBoxControls() {
    SSPanel4 = new platform::SSPanel(&f.window());
    // The two numbers are the first and the last index, both included: 0 and 8 give nine boxes. A
    // braced list, as for Command4, names the indexes one by one instead.
    Text2 = platform::makeControls<platform::TextBox>(SSPanel4, 0, 8);
}

void TestDataPage::makeDeviceModelLabel() {
    Label14 = new platform::Label(&f.window());
}

void TestDataPage::makeDistanceCaptions() {
    Label40 = platform::makeControls<platform::Label>(&f.Frame46()[0], 0, 9);
}

void TestDataPage::makeEarlierRecoveryLabel() {
    // Adds index 10 to the array that makeDistanceCaptions fills with 0 to 9. That step assigns
    // the whole array, so it has to come first or this label would drop out of Label40. The label
    // sits on another frame than the other ten and shares only the array with them.
    Label40.add(10, new platform::Label(&f.Frame23()[8]));
}

void TestDataPage::makePickFieldControls() {
    Combo1 = new platform::ComboBox(&f.window());
    Combo4 = new platform::ComboBox(&f.window());
    Combo10 = new platform::ComboBox(&f.window());
    Combo15 = new platform::ComboBox(&f.window());
}

void TestDataPage::makeSheetButtons() {
    Command4 = platform::makeControls<platform::CommandButton>(f.SSTab4()->page(0), {0, 1});
}

void TestDataPage::makeSheetControls() {
    QWidget* sheet = f.SSTab4()->page(0);
    Label38 = platform::makeControls<platform::Label>(sheet, 0, 9);
    // The one box of this step that goes on the patient panel and not on the sheet, so SSPanel4
    // must already be there.
    Text8 = new platform::TextBox(SSPanel4);
    Text9 = platform::makeControls<platform::TextBox>(sheet, 0, 3);
    Text11 = platform::makeControls<platform::TextBox>(sheet, 0, 1);
    Text12 = platform::makeControls<platform::TextBox>(sheet, 0, 28);
    Text3 = platform::makeControls<platform::TextBox>(sheet, 0, 7);
    Combo11 = platform::makeControls<platform::ComboBox>(sheet, 0, 1);
    Combo12 = platform::makeControls<platform::ComboBox>(sheet, 0, 1);
    Combo13 = platform::makeControls<platform::ComboBox>(sheet, 0, 29);
}

void TestDataPage::makeOptionControls() {
    SSOption2 = platform::makeControls<platform::SSOption>(SSPanel4, 0, 1);
    SSOption1 = platform::makeControls<platform::SSOption>(SSPanel4, 0, 4);
    Option7 = platform::makeControls<platform::OptionButton>(f.SSTab4()->page(0), 0, 1);
}

void TestDataPage::makePatientFieldsControls() {
    Label58 = new platform::Label(SSPanel4);
}

void TestDataPage::makeBorgTableControls() {
    Frame16 = platform::makeControls<platform::Frame>(f.SSTab3()->page(2), 0, 1);
    // Index 75 is included, which makes 76 boxes per table, one more than kBorgBoxes.
    // layoutBorgTables hides and disables that extra box. The frames are made first because each
    // table's boxes are children of its own frame, so hiding a frame hides its whole table.
    Text10 = platform::makeControls<platform::TextBox>(&Frame16[0], 0, 75);
    Text14 = platform::makeControls<platform::TextBox>(&Frame16[1], 0, 75);
    Frame49 = platform::makeControls<platform::Frame>(f.SSTab1()->page(1), {0, 1});
}

void TestDataPage::makeRecoverySwitchButton() {
    SSCommand3 = platform::makeControls<platform::SSCommand>(&f.Frame23()[8], {0});
}

// Made on the comparison page; the recovery-edit panel's layout takes them in.
void TestDataPage::makeRecoveryEditButtons() {
    Command10 =
        platform::makeControls<platform::CommandButton>(f.evaluation().SSTab2->page(2), {0, 1, 2});
}

void TestDataPage::makeTableSwitchControls() {
    // Each switch is a child of the table frame it belongs to, so it shows and hides together with
    // that table.
    SSPanel12 = new platform::SSPanel(&Frame16[0]);
    SSPanel18 = new platform::SSPanel(&Frame16[1]);
}

void TestDataPage::makeSmokingFrameControls() {
    Frame51 = platform::makeControls<platform::Frame>(f.SSTab4()->page(0), {0});
}

// The two narrow elements are made first so that the recovery-time box, made after them, lies
// over them.
void TestDataPage::makeRecoveryTimeControls() {
    Combo19 = platform::makeControls<platform::ComboBox>(&f.Frame23()[8], {1, 2, 0});
}

void TestDataPage::makeEntryFieldsControls() {
    // Made with a 100 ms interval and switched off; Borg_KeyPress starts it. layoutEntryFields
    // connects its Tick, so the timer must exist before that runs.
    Timer21 = new platform::Timer(&f.window(), 100, false);
}

void TestDataPage::makeItemFieldsControls() {
    BloodGasFrame = new platform::Frame(f.SSTab4()->page(0));
    BloodGasCaptions = platform::makeControls<platform::Label>(BloodGasFrame, 0, 2);
    BloodPressureCaptions = platform::makeControls<platform::Label>(&f.Frame24()[5], 0, 4);
}

void TestDataPage::makeBorgWindowControls() {
    SSPanel19 = platform::makeControls<platform::SSPanel>(&Frame49[0], 0, 21);
    Line29 = platform::makeControls<platform::Line>(&Frame49[0], 0, 4);
}

void TestDataPage::makeOptionFrames() {
    EraFrame = new platform::Frame(SSPanel4);
    SexFrame = new platform::Frame(SSPanel4);
}

void TestDataPage::makeRecoveryPanelControls() {
    RecoveryCaption = platform::makeControls<platform::Label>(&f.Frame23()[8], 0, 5);
    CSSpin1 = new platform::CSSpin(&f.Frame23()[8]);
}

// The Borg support window's buttons, handle and table switches, the pick fields' keys and
// clicks, and the oxygen, sex and era options.
void TestDataPage::connectSubTabFields() {
    // Both layouts run before any signal is connected, so whatever they change on the controls
    // cannot reach the handlers connected below.
    layoutBorgWindow();
    layoutPickFields();
    SSPanel19.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel19_Click(i); });
    SSPanel19.connectEach(&platform::SSPanel::MouseMove,
                          [this](int i, int, int, double, double) { Borg_Hover(i); });
    // Press and release both put the button back to the plain window background, which removes the
    // colour of a hover.
    for (auto signal : {&platform::SSPanel::MouseDown, &platform::SSPanel::MouseUp}) {
        SSPanel19.connectEach(signal, [this](int i, int, int, double, double) {
            SSPanel19[i].setBackColor(platform::syscolor::kWindowBackground);
        });
    }
    connect(SSPanel12, &platform::SSPanel::Click, this, &TestDataPage::SSPanel12_Click);
    connect(SSPanel18, &platform::SSPanel::Click, this, &TestDataPage::SSPanel18_Click);
    // The switch looks pressed in while the pointer is over it and raised otherwise. The lambdas
    // copy the pointer, because the loop variable is gone by the time the signals arrive.
    for (platform::SSPanel* panel : {SSPanel12, SSPanel18}) {
        connect(panel, &platform::SSPanel::MouseEnter, this,
                [panel] { panel->setBevelOuter(platform::SSPanel::Inset); });
        connect(panel, &platform::SSPanel::MouseLeave, this,
                [panel] { panel->setBevelOuter(platform::SSPanel::Raised); });
    }
    f.Label22().connectEach(&platform::Label::Click, [this](int i) { Label22_Click(i); });
    connect(&f.Label22()[4], &platform::Label::MouseMove, this,
            [this] { f.Label22()[4].setBackColor(kHandleHover); });
    // A move over the bare frame means the pointer has left the buttons and the handle, so their
    // hover colours are taken back here. This runs only while Label70 23 has another back colour
    // than the button face.
    connect(&Frame49[0], &platform::Frame::MouseMove, this, [this] {
        if (f.Label70()[23].backColor() == platform::syscolor::kButtonFace) {
            return;
        }
        // Just one of the 22 buttons is restored, the one g_Borg_Hover_Index names. The index must
        // therefore stay within 0 to 21 and follow the button that was last coloured.
        SSPanel19[g_Borg_Hover_Index].setBackColor(platform::syscolor::kWindowBackground);
        f.Label22()[4].setBackColor(platform::syscolor::kButtonFace);
    });
    connect(&f.SSCommand6()[1], &platform::SSCommand::Click, this,
            &TestDataPage::Borg_Window_Close);
    connect(&f.SSCommand6()[2], &platform::SSCommand::Click, this, &TestDataPage::Borg_Skip);

    // Combo11_KeyDown receives the key code by value, so it can react to a key but not swallow it.
    // The KeyPress handlers receive the character by reference and can change it or set it to 0.
    Combo11.connectEach(&platform::ComboBox::KeyDown,
                        [this](int i, int& code, int) { Combo11_KeyDown(i, code); });
    Combo11.connectEach(&platform::ComboBox::KeyPress,
                        [this](int i, int& ascii) { Combo11_KeyPress(i, ascii); });
    Combo11.connectEach(&platform::ComboBox::Click, [this](int i) { Combo11_Click(i); });
    Combo12.connectEach(&platform::ComboBox::KeyPress,
                        [this](int i, int& ascii) { Combo12_KeyPress(i, ascii); });
    Combo12.connectEach(&platform::ComboBox::KeyUp, [this](int i, int&, int) { Combo12_KeyUp(i); });
    connect(Combo15, &platform::ComboBox::Click, this, &TestDataPage::Combo15_Click);

    // The order of these connections does not matter, as each signal has its own handler. Option7
    // and SSOption2 also react to a click, while SSOption1 gets just focus and key handlers here.
    Option7.connectEach(&platform::OptionButton::Click, [this](int i) { Option7_Click(i); });
    Option7.connectEach(&platform::OptionButton::GotFocus, [this](int i) { Option7_GotFocus(i); });
    Option7.connectEach(&platform::OptionButton::KeyDown,
                        [this](int i, int& code, int) { Option7_KeyDown(i, code); });
    Option7.connectEach(&platform::OptionButton::LostFocus, [this](int) { Option7_LostFocus(); });
    SSOption1.connectEach(&platform::SSOption::GotFocus, [this](int i) { SSOption1_GotFocus(i); });
    SSOption1.connectEach(&platform::SSOption::KeyDown,
                          [this](int, int& code, int) { SSOption1_KeyDown(code); });
    // The index is dropped: the handler is not told which option lost the focus and has to work
    // for the group as a whole.
    SSOption1.connectEach(&platform::SSOption::LostFocus, [this](int) { SSOption1_LostFocus(); });
    SSOption2.connectEach(&platform::SSOption::Click, [this](int i) { SSOption2_Click(i); });
    SSOption2.connectEach(&platform::SSOption::GotFocus, [this](int i) { SSOption2_GotFocus(i); });
    SSOption2.connectEach(&platform::SSOption::KeyDown,
                          [this](int, int& code, int) { SSOption2_KeyDown(code); });
    SSOption2.connectEach(&platform::SSOption::LostFocus, [this](int) { SSOption2_LostFocus(); });
}

}  // namespace mainwindow
