#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "common/ParamWindowSettings.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

namespace settings {
enum class SpinGroup;
}

PEDION_DECLARE_FORM(Form10)

// The measurement parameter window. Its controls are the live settings that the parameter
// loader fills and the saver reads; other windows read some of them directly.
class Form10 : public platform::Form, public common::ParamWindowSettings {
    Q_OBJECT
public:
    Form10();

    // What the parameter loader shows here and the saver reads back.
    void showPickListRows(const QStringList& rows) override;
    void showPickListChoice(int list) override;
    QString showSoundFile(SoundFile sound, const QString& name) override;
    void selectModeGroup(ModeGroup group, int value) override;
    QString modeOptionCaption(ModeGroup group, int option) const override;
    bool modeOptionChosen(ModeGroup group, int option) const override;
    void showTestKind(TestKind kind) override;
    void disableWalkStartChoices(bool keepIfUnseen) override;
    void enableWalkStartChoices() override;
    void showModeBox(ModeBox box, const QString& text) override;
    void enableModeBox(ModeBox box, bool enabled) override;
    QString modeBoxText(ModeBox box) const override;
    void showBoxRow(BoxRow row, int box, const QString& text) override;
    QString boxRowText(BoxRow row, int box) const override;
    void enableBoxRow(BoxRow row, int box, bool enabled) override;
    void showFreeItemButton(int button, bool on) override;
    void showLapCheck(LapCheck box, int state) override;
    void enableLapCheck(LapCheck box, bool enabled) override;
    void showReportText(int box, const QString& text) override;
    QString reportText(int box) const override;
    QString showFormula(Formula formula, const QString& text) override;
    QString formulaText(Formula formula) const override;
    void showAlarmLineCaption(int line, const QString& caption) override;
    void showScaleCaption(int label, const QString& caption) override;
    void showScratchCaption(const QString& caption) override;
    void showDisplayCheck(int box, int state) override;
    int displayCheck(int box) const override;
    void showBorgPromptMark(int cell, const QString& mark) override;
    void showBorgWord(int word, const QString& text) override;
    QString borgPromptMarkText(int cell) const override;
    QString borgWordText(int word) const override;
    void showBorgAutoPopup(int state) override;
    int soundSliderHeight(int sound) override;
    void placeSoundKnob(int sound, int top) override;
    void selectSoundSwitch(int sound, int value) override;
    void showReceptionValue(int label, const QString& text) override;
    void enableStopAfterRecovery(bool enabled) override;
    void showStopAfterRecovery(int state) override;

    // 1 while the loading pushes the stored values, so the tab switch skips its tab work.
    int Skip_Tab_Click = 0;

    // Handlers the parameter loader raises while it pushes the stored values.
    void Check1_Click();
    void Check3_Click();
    void Check5_Click(int Index);
    void Combo1_Change(int Index);
    void Combo3_Change(int Index);
    void Combo7_Click(int Index);
    void Option1_Click(int Index);
    void Option3_Click(int Index);
    void Option4_Click(int Index);
    void Option7_Click(int Index);
    void Option8_Click(int Index);
    void Option9_Click(int Index);
    void Option11_Click(int Index);
    void Option12_Click(int Index);
    void Option13_Click(int Index);
    void Option14_Click(int Index);
    void Option15_Click(int Index);
    void Option16_Click(int Index);
    void Option18_Click(int Index);
    void Option19_Click(int Index);
    void Option20_Click(int Index);
    void showDesaturationWidth() override;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void layoutPages();
    void captionControls();
    void layoutTimesPage();
    void layoutRestReferencePage();
    void layoutLapPage();
    void layoutStopMarkerPage();
    void layoutPrintPage();
    // The received data format's frame, which stays hidden on the page.
    platform::Frame* layoutSoundPage();
    void layoutLimitsPage();
    void layoutPickListPage();
    void layoutReportHeaderPage();
    void layoutFreeItemsPage();
    void layoutScreenSizePage();
    void layoutBorgPage();
    // The third drop and rise counts' frames, which stay hidden on the page.
    std::pair<platform::Frame*, platform::Frame*> layoutStatisticsPage();
    // The area-graph ranges' frame, which stays hidden on the page.
    platform::Frame* layoutTakeOverPage();
    void layoutBluetoothPage();
    void layoutStartStates(QWidget* rxFormat, QWidget* drop3, QWidget* rise3, QWidget* areaRanges);
    void fillLists();
    void connectHandlers();
    void takeStoredSounds();

public:
    // The tabbed pages; the constructor places every control on its page.
    platform::SSTab* SSTab1 = new platform::SSTab(this);
    platform::ControlArray<platform::CommandButton> Command1 =
        platform::makeControls<platform::CommandButton>(this, {0, 2});

    // Controls of the stored parameters.
    platform::CheckBox* Check1 = new platform::CheckBox(this);
    platform::CheckBox* Check2 = new platform::CheckBox(this);
    platform::CheckBox* Check3 = new platform::CheckBox(this);
    platform::CheckBox* Check102 = new platform::CheckBox(this);
    platform::ControlArray<platform::CheckBox> Check5 =
        platform::makeControls<platform::CheckBox>(this, 0, 13);

    platform::ControlArray<platform::ComboBox> Combo1 =
        platform::makeControls<platform::ComboBox>(this, 0, 0);
    // The lap length "歩行一周距離" as the window shows it; none while the window is not loaded,
    // which this never loads: loading it would reload the pick lists in the middle of a save.
    static std::optional<QString> Lap_Length_Shown();
    platform::ControlArray<platform::ComboBox> Combo2 =
        platform::makeControls<platform::ComboBox>(this, 0, 1);
    platform::ControlArray<platform::ComboBox> Combo3 =
        platform::makeControls<platform::ComboBox>(this, 0, 3);
    platform::ComboBox* Combo4 = new platform::ComboBox(this);
    platform::ComboBox* Combo5 = new platform::ComboBox(this);
    platform::ComboBox* Combo6 = new platform::ComboBox(this);
    platform::ControlArray<platform::ComboBox> Combo7 =
        platform::makeControls<platform::ComboBox>(this, 0, 1);
    platform::ControlArray<platform::ComboBox> Combo8 =
        platform::makeControls<platform::ComboBox>(this, 0, 14);
    platform::ControlArray<platform::ComboBox> Combo9 =
        platform::makeControls<platform::ComboBox>(this, 1, 4);
    platform::ControlArray<platform::ComboBox> Combo10 =
        platform::makeControls<platform::ComboBox>(this, 0, 3);
    platform::ComboBox* Combo13 = new platform::ComboBox(this);
    platform::ComboBox* Combo14 = new platform::ComboBox(this);
    platform::ComboBox* Combo18 = new platform::ComboBox(this);
    platform::ComboBox* Combo22 = new platform::ComboBox(this);
    platform::ComboBox* Combo23 = new platform::ComboBox(this);
    platform::ComboBox* Combo24 = new platform::ComboBox(this);
    platform::ComboBox* Combo101 = new platform::ComboBox(this);
    platform::ComboBox* Combo102 = new platform::ComboBox(this);
    platform::ComboBox* Combo103 = new platform::ComboBox(this);
    platform::ComboBox* Combo104 = new platform::ComboBox(this);
    platform::ComboBox* Combo105 = new platform::ComboBox(this);
    platform::ComboBox* Combo106 = new platform::ComboBox(this);
    platform::ComboBox* Combo107 = new platform::ComboBox(this);
    platform::ComboBox* Combo108 = new platform::ComboBox(this);

    platform::Frame* Frame14 = new platform::Frame(this);
    platform::ControlArray<platform::Frame> Frame42 =
        platform::makeControls<platform::Frame>(this, {0, 2, 4, 5, 6, 7, 8, 9});
    // The named frames of the pages: the pointer over one takes back the highlights of the
    // controls around it, and the captions of the real-time settings are drawn in orange.
    platform::ControlArray<platform::Frame> Frame1 =
        platform::makeControls<platform::Frame>(this, 0, 3);
    platform::ControlArray<platform::Frame> Frame2 =
        platform::makeControls<platform::Frame>(this, 0, 8);
    platform::Frame* Frame3 = new platform::Frame(this);
    platform::Frame* Frame4 = new platform::Frame(this);
    platform::Frame* Frame5 = new platform::Frame(this);
    platform::Frame* Frame6 = new platform::Frame(this);
    platform::ControlArray<platform::Frame> Frame7 =
        platform::makeControls<platform::Frame>(this, 0, 3);
    platform::Frame* Frame8 = new platform::Frame(this);
    platform::Frame* Frame9 = new platform::Frame(this);
    platform::ControlArray<platform::Frame> Frame10 =
        platform::makeControls<platform::Frame>(this, {0, 1, 2, 3, 4, 8, 10});
    platform::ControlArray<platform::Frame> Frame13 =
        platform::makeControls<platform::Frame>(this, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 22});
    platform::ControlArray<platform::Frame> Frame15 =
        platform::makeControls<platform::Frame>(this, {0});
    platform::ControlArray<platform::Frame> Frame17 =
        platform::makeControls<platform::Frame>(this, 0, 1);
    platform::ControlArray<platform::Frame> Frame18 =
        platform::makeControls<platform::Frame>(this, {1, 4, 7, 8, 9, 10, 11, 12, 13});
    platform::Frame* Frame19 = new platform::Frame(this);
    platform::ControlArray<platform::Frame> Frame20 = platform::makeControls<platform::Frame>(
        this, {0, 1, 2, 3, 4, 5, 6, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26});
    platform::Frame* Frame21 = new platform::Frame(this);
    platform::ControlArray<platform::Frame> Frame23 =
        platform::makeControls<platform::Frame>(this, {3});
    platform::ControlArray<platform::Frame> Frame52 =
        platform::makeControls<platform::Frame>(this, {4, 10, 13});
    platform::Frame* Frame104 = new platform::Frame(this);
    platform::Frame* Frame108 = new platform::Frame(this);
    platform::Frame* Frame110 = new platform::Frame(this);
    platform::ControlArray<platform::Frame> Frame115 =
        platform::makeControls<platform::Frame>(this, {3});
    platform::Frame* Frame117 = new platform::Frame(this);
    platform::Frame* Frame118 = new platform::Frame(this);
    platform::ControlArray<platform::Frame> Frame120 =
        platform::makeControls<platform::Frame>(this, 0, 1);

    platform::ControlArray<platform::Label> Label4 =
        platform::makeControls<platform::Label>(this, 1, 4);
    platform::Label* Label8 = new platform::Label(this);
    platform::Label* Label11 = new platform::Label(this);
    platform::ControlArray<platform::Label> Label13 =
        platform::makeControls<platform::Label>(this, 0, 1);
    platform::ControlArray<platform::Label> Label21 =
        platform::makeControls<platform::Label>(this, {0, 12, 13, 14, 15});
    platform::ControlArray<platform::Label> Label101 =
        platform::makeControls<platform::Label>(this, {0, 5, 6, 7, 8, 9, 10, 12});

    platform::ListBox* List3 = new platform::ListBox(this);

    platform::ControlArray<platform::OptionButton> Option1 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option2 =
        platform::makeControls<platform::OptionButton>(this, 0, 6);
    platform::ControlArray<platform::OptionButton> Option3 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option4 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option6 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option7 =
        platform::makeControls<platform::OptionButton>(this, 0, 2);
    platform::ControlArray<platform::OptionButton> Option8 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option9 =
        platform::makeControls<platform::OptionButton>(this, 0, 2);
    platform::ControlArray<platform::OptionButton> Option11 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option12 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option13 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option14 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option15 =
        platform::makeControls<platform::OptionButton>(this, 0, 39);
    platform::ControlArray<platform::OptionButton> Option16 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option18 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option19 =
        platform::makeControls<platform::OptionButton>(this, 0, 2);
    platform::ControlArray<platform::OptionButton> Option20 =
        platform::makeControls<platform::OptionButton>(this, 0, 2);
    platform::ControlArray<platform::OptionButton> Option101 =
        platform::makeControls<platform::OptionButton>(this, 0, 8);
    platform::ControlArray<platform::OptionButton> Option102 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option103 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option104 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option105 =
        platform::makeControls<platform::OptionButton>(this, 0, 3);
    platform::ControlArray<platform::OptionButton> Option106 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option107 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option108 =
        platform::makeControls<platform::OptionButton>(this, 0, 2);
    platform::ControlArray<platform::OptionButton> Option110 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option111 =
        platform::makeControls<platform::OptionButton>(this, 0, 2);
    platform::ControlArray<platform::OptionButton> Option112 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option113 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option114 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option116 =
        platform::makeControls<platform::OptionButton>(this, 0, 2);
    platform::ControlArray<platform::OptionButton> Option120 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option121 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option122 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option123 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option124 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option125 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option126 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    platform::ControlArray<platform::OptionButton> Option127 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    // The kind of live measurement: button 0 "歩行テスト", button 1 "連続測定".
    platform::ControlArray<platform::OptionButton> Option200 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    static constexpr int kWalkTestOption = 0;
    static constexpr int kContinuousOption = 1;
    // Whether "歩行テスト" is chosen; every window outside this one reads the choice here.
    bool walkTestChosen() const { return Option200[kWalkTestOption].value(); }

    platform::ControlArray<platform::SSCommand> SSCommand7 =
        platform::makeControls<platform::SSCommand>(this, 0, 5);
    // Volume sliders of the ten sounds: element 0 the track, element 1 the knob.
    platform::ControlArray<platform::SSPanel> SSPanel3 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel4 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel5 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel6 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel7 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel8 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel9 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel20 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel21 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel22 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    // Up/down panels of the adapter timings and of the start mat.
    platform::ControlArray<platform::SSPanel> SSPanel14 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel15 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);

    platform::ControlArray<platform::TextBox> Text1 =
        platform::makeControls<platform::TextBox>(this, 0, 11);
    platform::TextBox* Text2 = new platform::TextBox(this);
    platform::TextBox* Text3 = new platform::TextBox(this);
    platform::TextBox* Text4 = new platform::TextBox(this);
    platform::ControlArray<platform::TextBox> Text10 =
        platform::makeControls<platform::TextBox>(this, 0, 74);
    platform::ControlArray<platform::TextBox> Text14 =
        platform::makeControls<platform::TextBox>(this, 0, 29);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // Handlers the last stretches of the parameter loader raise as they select the stored
    // walk-start, run-mode, reception, start-mat, adapter, Borg, pick-list and sound choices.
    void Option2_Click(int Index);
    void Option6_Click(int Index);
    void Option101_Click(int Index);
    void Option103_Click(int Index);
    void Option104_Click(int Index);
    void Option105_Click(int Index);
    void Option106_Click(int Index);
    void Option107_Click(int Index);
    void Option108_Click(int Index);
    void Option110_Click(int Index);
    void Option111_Click(int Index);
    void Option112_Click(int Index);
    void Option113_Click(int Index);
    void Option114_Click(int Index);
    void Option116_Click(int Index);
    void Option200_Click(int Index);
    // The on/off groups of sounds 1 to 9 (Option102, Option120 to Option127).
    void Sound_Option_Click(int Sound, int Index);
    void Check2_Click();
    void Check102_Click();
    void Combo101_Change();
    // The pick-list editor's guidance line and the Borg prompt grid's all-on/all-off panel.
    platform::Label* Label7 = new platform::Label(this);
    platform::SSPanel* SSPanel12 = new platform::SSPanel(this);
    // Connects the handlers above as this member is initialised, after the controls they serve.
    void connectLoaderHandlers_III_IV();
    // The shared work of the two Borg input groups and of the ten sound switches.
    void borgModeChosen(int Index, bool Chest);
    void soundSwitched(int Sound, int Index);

    // The measurement and print intervals of the data list, written by the print job.
    platform::ControlArray<platform::Label> Label42 =
        platform::makeControls<platform::Label>(this, 0, 1);

    // The modified Borg scale page: prompt grid, chimes, the wording of the scale values.
    platform::ControlArray<platform::Label> Label14 =
        platform::makeControls<platform::Label>(this, 0, 11);
    platform::SSPanel* SSPanel16 = new platform::SSPanel(this);
    // The trimmed text of the wording or report box being edited, "*" once Enter confirmed it.
    QString Saved_Edit_Text;
    void Borg_Input_Ichi_Corror();
    void Combo107_Click();
    void Combo108_Click();
    void Text10_Click(int Index);
    void Text10_KeyPress(int Index, int& KeyAscii);
    void SSPanel12_Click();
    void SSPanel16_Click();
    void Text1_GotFocus(int Index);
    void Text1_KeyPress(int Index, int& KeyAscii);
    void Text1_KeyDown(int Index, int& KeyCode, int Shift);
    void Text1_LostFocus(int Index);
    void connectBorgHandlers();

public:
    // The stepped value labels, their up/down panel pairs, the pairing panel and the
    // reference-distance switch's six-minute rule.
    platform::ControlArray<platform::SSPanel> SSPanel10 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel11 =
        platform::makeControls<platform::SSPanel>(this, 0, 1);
    platform::SSPanel* SSPanel13 = new platform::SSPanel(this);
    // The index of the value label last clicked, one index for all four panel pairs, and 1 from
    // that click until the pointer enters a panel of a pair.
    int Spin_Target = 0;
    int Spin_Target_Locked = 0;
    void Label4_Click(int Index);
    void Label21_Click(int Index);
    void Label101_Click(int Index);
    void Label4_MouseMove(int Index);
    void Label21_MouseMove(int Index);
    void Label101_MouseMove(int Index);
    void SSPanel10_Click(int Index);
    void SSPanel11_Click(int Index);
    void SSPanel14_Click(int Index);
    void SSPanel15_Click(int Index);
    void SSPanel13_Click();
    void stepValueLabel(settings::SpinGroup group, int Index);
    platform::Label& valueLabel(settings::SpinGroup group, int index);
    // The box's own click, or with WalkTimeChanged the choice of the walk time, applies the rule
    // that the reference distance is shown for a six-minute walk only.
    void checkReferenceDistance(bool WalkTimeChanged = false);
    void connectValueHandlers();

public:
    // The window's top (legend, buttons, help icon), the frames' hover resets, activation and
    // the save and close buttons.
    platform::ControlArray<platform::Label> Label1 =
        platform::makeControls<platform::Label>(this, 0, 1);
    platform::Image* Image1 = new platform::Image(this);
    void Command1_Click(int Index);
    void Command1_MouseMove(int Index);
    void Command1_MouseUp();
    void Image1_Click();
    void Image1_MouseMove();
    void Frame1_MouseMove();
    void Frame1_MouseUp();
    void Frame10_MouseMove();
    void Frame13_MouseMove();
    void Frame2_MouseMove();
    void Frame5_MouseMove();
    void Frame7_MouseMove();
    void layoutTop();
    void markRealTimeCaptions();
    void connectFrameHandlers();
    void saveSettings();
    bool screenSizeChangeConfirmed();
    void refreshMainWindowPhases();
    void closeSettings();
    void focusEachList();
    // Entries a failed save left unsaved: the activation does not read the stored sounds over
    // them.
    bool Entries_Unsaved = false;

public:
    // The test protocol of the first tab and the groups it keeps without showing them.
    void Combo22_Click();
    void Combo23_Click();
    void Combo24_Click();
    void Combo102_Click();
    void Combo4_Click();
    void Combo5_Click();
    void connectProtocolHandlers();
    // The frames of the first tab that hold the controls the window never shows.
    platform::Frame* Frame107 = new platform::Frame(this);
    platform::Label* Label5 = new platform::Label(this);
    platform::Label* Label2 = new platform::Label(this);
    platform::ControlArray<platform::OptionButton> Option5 =
        platform::makeControls<platform::OptionButton>(this, 0, 3);
    platform::ControlArray<platform::OptionButton> Option10 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    // Which formula box of the reference distance the keypad types into: 0 men's, 1 women's.
    platform::ControlArray<platform::OptionButton> Option21 =
        platform::makeControls<platform::OptionButton>(this, 0, 1);
    void Option21_Click(int Index);
    void connectFormulaChoice();

public:
    // Laps, print, statistics, the tab switch and the report texts.
    // The note panel above the free test items.
    platform::SSPanel* SSPanel2 = new platform::SSPanel(this);
    void SSTab1_Click(int PreviousTab);
    void Combo2_Click(int Index);
    void Combo2_KeyDown(int Index, int& KeyCode, int Shift);
    void Combo10_Click(int Index);
    void Combo18_Click();
    void Combo9_Click(int Index);
    void Combo8_Click(int Index);
    void Text14_Click(int Index);
    void Text14_KeyPress(int Index, int& KeyAscii);
    void Text14_GotFocus(int Index);
    void Text14_KeyDown(int Index, int& KeyCode, int Shift);
    void Text14_LostFocus(int Index);
    // Whether the main window's live screen keeps this window on its sound tab.
    bool liveScreenLocksTabs() const;
    static constexpr int kSoundTab = 6;
    void lapTabChosen();
    void printTabChosen();
    // The print interval read-out from the shown recording's interval and the thinning count.
    void showPrintedInterval();
    void statisticsTabChosen();
    void showPrintInterval();
    void connectLapPrintHandlers();

public:
    // The pick-list editor of tab 8 and the start times of the walking prompts.
    // "[ " + the chosen list's caption + " ]", the first line of every question of the editor.
    QString Pick_List_Title;
    // The entry picked by the first click of a reorder or by a start-time choice, and its row.
    QString Pick_Entry_Text;
    int Pick_Entry_Row = 0;
    void SSCommand7_Click(int Index);
    void SSCommand7_GotFocus(int Index);
    void SSCommand7_MouseMove(int Index);
    void SSCommand7_MouseLeave();
    void Text4_GotFocus();
    void Text4_KeyDown(int& KeyCode, int Shift);
    void Text4_LostFocus();
    void List3_Click();
    void Combo6_Click();
    void Combo6_KeyPress(int& KeyAscii);
    void Combo6_Scroll();
    // The active mode is the editor button whose caption is red.
    bool pickModeIs(int Button) const;
    void refillPickList();
    void endPickMode();
    void enforcePickEntryLimit();
    void refreshPickLists();
    void reorderPickEntry();
    void deletePickEntry();
    void connectPickListHandlers();

public:
    // The sound tab (sliders, test playback, sound files, maker) and the start mat's port.
    platform::ControlArray<platform::Frame> Frame22 =
        platform::makeControls<platform::Frame>(this, 0, 8);
    platform::Frame* Frame24 = new platform::Frame(this);
    // The check buttons of the three chosen sound files.
    platform::ControlArray<platform::CommandButton> Command4 =
        platform::makeControls<platform::CommandButton>(this, 0, 2);
    // The file the check buttons have open, as it was played; empty when none.
    QString MMControl1_File;
    // The file the last slider press played, as it was played; empty when none.
    QString Slider_Test_File;
    platform::ControlArray<platform::SSPanel>& soundSlider(int Sound);
    void Sound_Slider_MouseDown(int Sound, int Index, double Y);
    void Sound_Slider_MouseMove(int Sound);
    void Sound_Slider_MouseLeave(int Sound);
    void Command4_Click(int Index);
    void Combo104_Click();
    void Combo105_Click();
    void Combo106_Click();
    void Combo103_Click();
    void Bluetooth_set();
    void connectSoundHandlers();
    // The check buttons' sound ends with the window.
    void Form_Unload(int& Cancel) override;

public:
    // The reference-distance formula page: check and example buttons, the symbol keypad.
    platform::ControlArray<platform::CommandButton> Command3 =
        platform::makeControls<platform::CommandButton>(this, 0, 1);
    platform::ControlArray<platform::SSPanel> SSPanel1 =
        platform::makeControls<platform::SSPanel>(this, 0, 8);
    platform::Label* Label17 = new platform::Label(this);
    // Gives the keypad its resting look 200 ms after a key, once.
    platform::Timer* Timer1 = new platform::Timer(this, 200, false);
    void Command3_Click(int Index);
    void Command3_MouseMove(int Index);
    void Command3_MouseUp(int Index);
    void SSPanel1_Click(int Index);
    void SSPanel1_MouseDown(int Index);
    void SSPanel1_MouseEnter(int Index);
    void SSPanel1_MouseLeave(int Index);
    void Timer1_Timer();
    void Formula_KeyPress(int& KeyAscii);
    void Frame17_MouseMove();
    void checkFormulas();
    void layoutFormulaPage();
    void connectFormulaHandlers();
};
