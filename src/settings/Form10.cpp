/*
 * Wires the controls of the measurement parameter window, fills its choice lists and brings the
 * stored settings into them. The constructor connects the handlers and sets up the pages; loading
 * fills the lists and then has Module1 read the settings; activation renews the sounds, the focus
 * and the enabled states. Globals such as g_Run_Mode, g_Start_Mat_On and the g_Sound arrays decide
 * what is chosen or enabled. The order counts: lists come before stored values, and the sound
 * globals before the sliders and switches set from them.
 */
#include "settings/Form10.h"

#include <QtMath>
#include <initializer_list>

#include "analysis/Module1_BorgInput.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModeWindow.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/SoundTable.h"
#include "platform/Twips.h"
#include "settings/ParamLoad.h"
#include "settings/ParamLoadControls.h"
#include "settings/ParamWindowLists.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"

PEDION_DEFINE_FORM(Form10)

namespace {

const QString kTitle = QStringLiteral("測定パラメータ設定");
constexpr int kDesignWidth = 14895;
constexpr int kDesignHeight = 8070;

}  // namespace

// The member initialisers in the class have created the controls before this body runs, so
// handlers can be connected before layoutPages places anything.
Form10::Form10() {
    connectLoaderHandlers_III_IV();
    connectBorgHandlers();
    connectValueHandlers();
    connectProtocolHandlers();
    connectFormulaChoice();
    connectLapPrintHandlers();
    connectPickListHandlers();
    connectSoundHandlers();
    connectFormulaHandlers();
    setCaption(kTitle);
    setClientSize(kDesignWidth, kDesignHeight);
    layoutPages();
    markRealTimeCaptions();
    connectHandlers();
    connectFrameHandlers();
}

void Form10::connectHandlers() {
    using platform::CheckBox;
    using platform::ComboBox;
    using platform::OptionButton;
    connect(Check1, &CheckBox::Click, this, &Form10::Check1_Click);
    connect(Check3, &CheckBox::Click, this, &Form10::Check3_Click);
    Check5.connectEach(&CheckBox::Click, [this](int i) { Check5_Click(i); });
    Combo1.connectEach(&ComboBox::Change, [this](int i) { Combo1_Change(i); });
    Combo3.connectEach(&ComboBox::Change, [this](int i) { Combo3_Change(i); });
    Combo7.connectEach(&ComboBox::Click, [this](int i) { Combo7_Click(i); });
    // Pairs each indexed option group with its handler, so that one loop connects them all. The
    // groups are held by reference and stay members of the form.
    const struct {
        const platform::ControlArray<OptionButton>& group;
        void (Form10::*handler)(int);
    } options[] = {
        {Option1, &Form10::Option1_Click},   {Option3, &Form10::Option3_Click},
        {Option4, &Form10::Option4_Click},   {Option7, &Form10::Option7_Click},
        {Option8, &Form10::Option8_Click},   {Option9, &Form10::Option9_Click},
        {Option11, &Form10::Option11_Click}, {Option12, &Form10::Option12_Click},
        {Option13, &Form10::Option13_Click}, {Option14, &Form10::Option14_Click},
        {Option15, &Form10::Option15_Click}, {Option16, &Form10::Option16_Click},
        {Option18, &Form10::Option18_Click}, {Option19, &Form10::Option19_Click},
        {Option20, &Form10::Option20_Click},
    };
    for (const auto& option : options) {
        // The member pointer is copied into the lambda because the connection outlives this local
        // table; a captured reference to option would dangle after the return.
        const auto handler = option.handler;
        option.group.connectEach(&OptionButton::Click,
                                 [this, handler](int i) { (this->*handler)(i); });
    }
}

void Form10::fillLists() {
    namespace lists = settings::lists;
    const QStringList speedKmh = lists::stdSpeedKmh();
    const QStringList speedMmin = lists::stdSpeedMmin();
    // Boxes 0 and 2 take speeds in km/h, boxes 1 and 3 speeds in m/min.
    Combo10[0].addItems(speedKmh);
    Combo10[2].addItems(speedKmh);
    Combo10[1].addItems(speedMmin);
    Combo10[3].addItems(speedMmin);
    Combo6->addItems(lists::promptStartTimes());
    Combo4->addItems(lists::clockCorrection());
    const QStringList areaDrops = lists::areaDropRange();
    Combo7[0].addItems(areaDrops);
    Combo7[1].addItems(areaDrops);
    Combo5->addItems(lists::captureInterval());
    Combo13->addItems(lists::walkStartOffset());
    const QStringList phases = lists::phaseMinutes();
    for (platform::ComboBox* box : {Combo22, Combo23, Combo24}) {
        box->addItems(phases);
    }
    Combo14->addItems(lists::sensorSetting());
    // A starting text, set after the items are in. Form_Load reads the stored settings after this
    // method, so a stored value shown there replaces it.
    Combo14->setText(QStringLiteral("10"));
    Combo1[0].addItems(lists::lapLength());
    Combo1[0].setText(QStringLiteral("100"));
    // Combo9 has no element 0: box 1 takes the print line widths, boxes 2 to 4 the graph line
    // widths.
    Combo9[1].addItems(lists::printLineWidth());
    const QStringList graphWidths = lists::graphLineWidth();
    for (int i = 2; i <= 4; ++i) {
        Combo9[i].addItems(graphWidths);
    }
    const QStringList lapTimes = lists::stdLapTime();
    Combo2[0].addItems(lapTimes);
    Combo2[1].addItems(lapTimes);
    const QStringList distances = lists::stdDistance();
    for (int i = 0; i <= 3; ++i) {
        Combo3[i].addItems(distances);
    }
    // Every index from 0 to 14 occurs once, and the same number picks both the box and its
    // statistic list.
    for (int i : {12, 1, 2, 3, 0, 5, 6, 4, 7, 8, 9, 10, 13, 11, 14}) {
        Combo8[i].addItems(lists::longRecordingStatistic(i));
    }
    Combo18->addItems(lists::listThinning());
    Combo18->setText(QStringLiteral("4"));
    const QStringList alarms = lists::alarmSoundFiles();
    Combo104->addItems(alarms);
    Combo105->addItems(alarms);
    Combo106->addItems(lists::pulseSoundFiles());
    Combo101->addItems(lists::matBaudRates());
    Combo102->addItems(lists::retryWindow());
    const QStringList chimes = lists::borgChimes();
    Combo107->addItems(chimes);
    Combo108->addItems(chimes);
}

// Every loading reads System_data.FIL again, so the window always shows the stored values.
void Form10::Form_Load() {
    setMousePointer(Hourglass);
    shell::screen::applyScreenMode(*this, *vsElasticLight1, QStringLiteral("Form10"),
                                   g_Screen_Mode);
    centre();
    // The men's formula is typed in Latin letters; the women's entry leaves the input method be.
    if (QWidget* editor = Text3->focusProxy()) {
        // Set on the focus proxy, the widget that receives the typing in place of Text3.
        editor->setAttribute(Qt::WA_InputMethodEnabled, false);
        editor->setInputMethodHints(Qt::ImhLatinOnly);
    }
    SSTab1->setTab(0);
    // Has to come before Settings_File_Get, or the starting texts set in fillLists would overwrite
    // the stored ones.
    fillLists();
    settings::selectOption(Option105, g_Continuous_Hours);
    Skip_Tab_Click = 1;
    Module1::Settings_File_Get();

    settings::selectOption(Option113, g_Start_Mat_On);
    // Any value other than 0 or 1 leaves the start mat controls as they are.
    if (g_Start_Mat_On == 0 || g_Start_Mat_On == 1) {
        const bool on = g_Start_Mat_On == 1;
        for (int i : {6, 7, 9, 10}) {
            Label101[i].setEnabled(on);
        }
        Combo101->setEnabled(on);
        SSPanel15[0].setEnabled(on);
        SSPanel15[1].setEnabled(on);
    }
    settings::selectOption(Option114, g_BT_Adapter_Off);
    if (g_BT_Adapter_Off == 0 || g_BT_Adapter_Off == 1) {
        for (int i : {8, 0, 5, 12}) {
            // The sense is reversed here: 0 enables these labels and 1 disables them. They share
            // no index with the start mat labels above.
            Label101[i].setEnabled(g_BT_Adapter_Off == 0);
        }
    }
    // Cleared before the setTab below, so tab work raised by that call is no longer skipped.
    Skip_Tab_Click = 0;
    SSTab1->setTab(0);
    setMousePointer(DefaultPointer);
}

// Each showing starts from the stored sound block and applies the walk-test enabling again;
// nothing is written, so showing the sound tab here keeps every unsaved change droppable.
void Form10::Form_Activate() {
    Frame42[0].setVisible(false);
    Frame42[0].setVisible(true);
    if (!Entries_Unsaved) {
        takeStoredSounds();
    }
    // Runs before the enabling steps below because it enables and disables some of the same
    // controls itself.
    focusEachList();
    Module1::Borg_Input_Enable();
    Borg_Input_Ichi_Corror();
    Image1->setBorderStyle(platform::Image::FixedSingle);
    // The keypad of the formula page types into the men's formula first.
    Option21[0].setValue(true);
    // Only 2 means continuous measurement; every other value falls back to the walk test.
    const int runMode = g_Run_Mode == 2 ? kContinuousOption : kWalkTestOption;
    // Choosing a button that is already chosen would change nothing, so its handler is called
    // directly to apply the enabling again. With g_Run_Mode 2 and button 1 already on, this is
    // Option200_Click(1).
    if (Option200[runMode].value()) {
        Option200_Click(runMode);
    } else {
        Option200[runMode].setValue(true);
    }
    if (Option108[1].value()) {
        for (QWidget* w : std::initializer_list<QWidget*>{&Option110[0], &Option110[1], Frame118,
                                                          Frame108, Combo102}) {
            w->setEnabled(false);
        }
    } else if (Option200[kContinuousOption].value()) {
        // Qt gives the focus to a widget only while it and its parents are enabled, so the group
        // is opened for the setFocus and shut again right after it.
        for (QWidget* w : std::initializer_list<QWidget*>{Frame117, Frame118, Frame108, Combo102}) {
            w->setEnabled(true);
        }
        Combo102->setFocus();
        for (QWidget* w : std::initializer_list<QWidget*>{Combo102, Frame108, Frame118, Frame117}) {
            w->setEnabled(false);
        }
    }
    // Needs the run mode settled above, since it reads the walk-test button; all three conditions
    // must hold.
    Check102->setEnabled(Option200[kWalkTestOption].value() && Option107[0].value() &&
                         g_Auto_Stop_Off == 0);
    if (liveScreenLocksTabs()) {
        SSTab1->setTab(kSoundTab);
    }
}

// Each list takes the focus once, so that each shows its focus colour and gives it back.
void Form10::focusEachList() {
    // Read before anything is opened, because a disabled Combo102 could not take the focus below.
    const bool retryClosed = !Frame118->isEnabled();
    if (retryClosed) {
        Frame118->setEnabled(true);
        Frame108->setEnabled(true);
        Combo102->setEnabled(true);
    }
    Combo102->setFocus();
    if (retryClosed) {
        Combo102->setEnabled(false);
        Frame118->setEnabled(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Combo22, Combo23, Combo24, Combo18, Combo104,
                                                      Combo105, Combo106}) {
        w->setFocus();
    }
    // Combo6 and Frame14 end up disabled here, whatever their state on entry.
    Combo6->setEnabled(true);
    Frame14->setEnabled(true);
    Combo6->setFocus();
    Combo6->setEnabled(false);
    Frame14->setEnabled(false);
    Combo107->setFocus();
    Combo108->setFocus();
}

// Unsaved changes of the sound tab give way to the stored ones; nothing is written.
void Form10::takeStoredSounds() {
    settings::readParamRecord(store::kParamFileName);
    // The loops below read the globals rather than Param_Record, so the copy has to come first.
    for (int k = 0; k <= 9; ++k) {
        g_Sound_Volume[k] = Param_Record.Sound_Volume[k];
        g_Sound_Slider_Pct[k] = Param_Record.Sound_Slider_Pct[k];
        g_Sound_Off[k] = Param_Record.Sound_Off[k];
    }
    // The pulse sound's own flag mirrors entry 2 and must follow it.
    g_Pulse_Sound_Off = g_Sound_Off[2];
    // The position in this table is the sound number: 0 is Option106, 1 is Option102, and 2 to 9
    // are Option120 to Option127.
    const platform::ControlArray<platform::OptionButton>* switches[10] = {
        &Option106, &Option102, &Option120, &Option121, &Option122,
        &Option123, &Option124, &Option125, &Option126, &Option127};
    for (int k = 0; k <= 9; ++k) {
        // The knob's top is the stored percentage of the track height: a track of 1234 twips at 25
        // gives 308.5, rounded to 309. 0 puts it at the top.
        const float track = static_cast<float>(soundSlider(k)[0].heightTwips());
        soundSlider(k)[1].setTopTwips(
            qRound(track * (static_cast<float>(g_Sound_Slider_Pct[k]) / 100.0f)));
    }
    for (int k = 0; k <= 9; ++k) {
        settings::selectOption(*switches[k], g_Sound_Off[k]);
    }
    // Pending events are handled here, so other handlers can run before Form_Activate goes on.
    platform::DoEvents();
}
