// Handlers of the parameter window that the last stretches of the parameter loader raise as
// they select the stored choices; an operator's click runs them the same way.
#include <initializer_list>
#include <optional>

#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MainWindowSettings.h"
#include "common/ReceiveRule.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/SoundTable.h"
#include "platform/Beep.h"
#include "settings/Form10.h"
#include "settings/ParamLoadRules.h"
#include "settings/ParamLoadRules_III_IV.h"
#include "settings/SoundSlider.h"
#include "store/ParamGlobals.h"

namespace {

// Each pointer is used without a null check, so the controls must already exist when a handler
// passes them in.
void enableAll(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* control : controls) {
        control->setEnabled(on);
    }
}

// The warning of a Borg pair the window does not allow; the load waits for the operator.
void warnBorgPair(const QString& first, const QString& second) {
    // The box is reached by reference and not built here, so both buttons are set in full: はい is
    // shown as OK and キャンセル is hidden, which leaves a single answer.
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(QStringLiteral(" 修正ボルグ値入力"));
    box.Ms_bun[0].setCaption(first);
    box.Ms_bun[1].setCaption(second);
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->show();
    box.キャンセル->setCaption(QStringLiteral("いいえ"));
    box.キャンセル->hide();
    platform::Beep();
    // Captions, buttons and the beep have to come before this call, because the caller is held
    // here until the operator answers.
    box.showForm(true);
    platform::DoEvents();
}

}  // namespace

void Form10::connectLoaderHandlers_III_IV() {
    using platform::OptionButton;
    // Each row pairs an option group with the member that takes the clicked button's index, so a
    // further group with such a handler needs one more row here.
    const struct {
        const platform::ControlArray<OptionButton>& group;
        void (Form10::*handler)(int);
    } options[] = {
        {Option2, &Form10::Option2_Click},     {Option6, &Form10::Option6_Click},
        {Option101, &Form10::Option101_Click}, {Option103, &Form10::Option103_Click},
        {Option104, &Form10::Option104_Click}, {Option105, &Form10::Option105_Click},
        {Option106, &Form10::Option106_Click}, {Option107, &Form10::Option107_Click},
        {Option108, &Form10::Option108_Click}, {Option110, &Form10::Option110_Click},
        {Option111, &Form10::Option111_Click}, {Option112, &Form10::Option112_Click},
        {Option113, &Form10::Option113_Click}, {Option114, &Form10::Option114_Click},
        {Option116, &Form10::Option116_Click}, {Option200, &Form10::Option200_Click},
    };
    for (const auto& option : options) {
        // The member pointer is copied because the lambda outlives this function, while option
        // refers to an entry of a local table that is gone once the function returns.
        const auto handler = option.handler;
        option.group.connectEach(&OptionButton::Click,
                                 [this, handler](int i) { (this->*handler)(i); });
    }
    // The position in this table fixes the sound number: entry 0, Option102, is sound 1 and entry
    // 8, Option127, is sound 9. Reordering the entries would switch the wrong sounds. Sound 0 is
    // missing because Option106_Click handles it.
    const platform::ControlArray<OptionButton>* sounds[] = {&Option102, &Option120, &Option121,
                                                            &Option122, &Option123, &Option124,
                                                            &Option125, &Option126, &Option127};
    for (int k = 1; k <= 9; ++k) {
        // k is captured by value, so each group keeps its own sound number after the loop has
        // moved on.
        sounds[k - 1]->connectEach(&OptionButton::Click,
                                   [this, k](int i) { Sound_Option_Click(k, i); });
    }
    connect(Check2, &platform::CheckBox::Click, this, &Form10::Check2_Click);
    connect(Check102, &platform::CheckBox::Click, this, &Form10::Check102_Click);
    connect(Combo101, &platform::ComboBox::Change, this, &Form10::Combo101_Change);
}

void Form10::Option6_Click(int Index) {
    g_Start_By_Time = Index;
    // One of the two boxes is open at a time: index 1 opens Combo13 and index 0 opens Combo14.
    // With no loading check, the load sets this state too.
    Combo13->setEnabled(Index == 1);
    Combo14->setEnabled(Index == 0);
}

void Form10::Option101_Click(int Index) {
    // While g_Loading_Settings is 1 the click changes nothing, so a selection made in that state
    // cannot overwrite the setting.
    if (g_Loading_Settings == 1) {
        return;
    }
    g_File_Join_Limit = Index;
}

// Continua frames need no maker; the other formats name theirs in the maker box. The receive
// threshold follows the registry's rule for the form and the maker kind in force.
void Form10::Option103_Click(int Index) {
    g_Rx_Data_Format = Index;
    // The format and the maker kind decide the threshold together. When the rule has no value for
    // the pair, the threshold in force stays.
    if (const std::optional<int> threshold = common::receiveThreshold(Index, g_Rx_Maker_Kind)) {
        g_Rx_Threshold = *threshold;
    }
    // Leaving here skips the refill below, so the hidden box keeps its former entries until
    // another format is chosen.
    if (Index == common::kRxFormContinua) {
        Combo103->hide();
        shell::skipOnFailure([] { common::mainWindow().showStatusLamps(); });
        return;
    }
    // The box is emptied first, or each change of format would add the four makers once more.
    Combo103->clear();
    for (int kind = 1; kind <= 4; ++kind) {
        // The result is dereferenced unchecked, so makerText must have a text for each kind from 1
        // to 4.
        Combo103->addItem(*settings::makerText(kind));
    }
    Combo103->show();
    // A maker kind without a text shows as an empty box here, instead of being dereferenced as in
    // the loop.
    Combo103->setText(settings::makerText(g_Rx_Maker_Kind).value_or(QString()));
    shell::skipOnFailure([] { common::mainWindow().greyStatusLamps(); });
}

void Form10::Option104_Click(int Index) {
    g_Rest_Timing_Off = Index;
}

void Form10::Option105_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Continuous_Hours = Index;
}

void Form10::Option106_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    // This handler passes sound 0 itself, after the loading check, so a selection during the load
    // does not reach the volume of that sound.
    soundSwitched(0, Index);
    g_Alarm1_Off = Index;
}

// Without the automatic stop there is nothing to stop after the recovery times; the box keeps
// its tick.
void Form10::Option107_Click(int Index) {
    g_Auto_Stop_Off = Index;
    if (Index == 0) {
        Check102->setEnabled(true);
    } else {
        Check102->setEnabled(false);
        // The flag is cleared directly, because the box keeps its tick and its own click handler
        // is not what resets it.
        g_Stop_After_Recovery = 0;
    }
}

void Form10::Option108_Click(int Index) {
    // The start mode and the run mode are numbered differently: 0 gives run mode 1, 1 gives run
    // mode 3 and 2 gives run mode 2. An index outside 0 to 2 is still stored but leaves the run
    // mode alone.
    g_Walk_Start_Mode = Index;
    switch (Index) {
        case 0:
            g_Run_Mode = 1;
            enableAll({Frame118, Frame108, Combo102, &Option110[0], &Option110[1]}, true);
            // Selecting the option raises Option110_Click, which sets g_Walk_Wait_At_Start to 0
            // unless the settings are being loaded.
            Option110[0].setValue(true);
            break;
        case 1:
            g_Run_Mode = 3;
            enableAll({&Option110[0], &Option110[1], Frame118, Frame108, Combo102}, false);
            break;
        case 2:
            g_Run_Mode = 2;
            // Mode 2 greys just the two wait options. Option200_Click, which selects this mode for
            // continuous measurement, greys Frame108 and Combo102 itself.
            enableAll({&Option110[0], &Option110[1]}, false);
            break;
        default:
            break;
    }
}

void Form10::Option110_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Walk_Wait_At_Start = Index;
}

void Form10::Option111_Click(int Index) {
    borgModeChosen(Index, true);
}

void Form10::Option116_Click(int Index) {
    borgModeChosen(Index, false);
}

// One body part may not be asked always while the other is asked in the rests only.
void Form10::borgModeChosen(int Index, bool Chest) {
    if (g_Loading_Settings == 1) {
        return;
    }
    // Chest and legs share one body: Chest picks the global, the chime controls and which group is
    // own and which is other. The reference makes the assignment below write the chosen part's
    // global.
    int& mode = Chest ? g_Borg_Chest_Mode : g_Borg_Legs_Mode;
    platform::Frame& chimeFrame = Frame120[Chest ? 0 : 1];
    platform::ComboBox* chimes = Chest ? Combo107 : Combo108;
    const platform::ControlArray<platform::OptionButton>& own = Chest ? Option111 : Option116;
    const platform::ControlArray<platform::OptionButton>& other = Chest ? Option116 : Option111;
    // The index is stored before the pair is checked. On a refused pair own[1].setValue raises the
    // click again with index 1, and that inner call must store last. With the legs at 2, a click
    // on chest 0 stores 0, then 1.
    mode = Index;
    // The chime controls are opened for every index first, and case 1 closes them again. This way
    // a change from 1 to 0 or 2 needs no step of its own.
    chimeFrame.setEnabled(true);
    chimes->setEnabled(true);
    switch (Index) {
        case 0:
            // Modes 0 and 2 exclude each other across the two parts. Here own is 0, so other at 2
            // is refused, while other at 0 or 1 is accepted. A refused choice falls back to 1.
            if (other[2].value()) {
                own[1].setValue(true);
                if (Chest) {
                    // The first line names the other part's present setting and the second the
                    // choice just refused, so the chest and legs texts mirror each other.
                    warnBorgPair(
                        QStringLiteral("下肢部 修正ボルグ値入力 = ON (歩行前後の安静時のみ入力)と"),
                        QStringLiteral("胸部 修正ボルグ値入力 = ON の組み合わせはできません。"));
                } else {
                    warnBorgPair(
                        QStringLiteral("胸部 修正ボルグ値入力 = ON( 歩行前後の安静時のみ入力 ）と"),
                        QStringLiteral("下肢部 修正ボルグ値入力 = ON の組み合わせはできません。 "));
                }
            } else {
                own[0].setValue(true);
            }
            // This undoes the greying that case 1 applies when both parts stand at 1.
            Frame115[3].setEnabled(true);
            SSPanel12->setCaption(QStringLiteral("ALL_ON"));
            SSPanel12->setEnabled(true);
            break;
        case 1:
            own[1].setValue(true);
            chimeFrame.setEnabled(false);
            chimes->setEnabled(false);
            // Own has just been set to 1, so this test is true when both parts stand at 1. Then
            // the cells of Text10 lose their values and the frame around the setting closes; with
            // one part still in use they stay.
            if (other[1].value()) {
                for (const auto& cell : Text10) {
                    cell.second->setText(QString());
                }
                Frame115[3].setEnabled(false);
                SSPanel12->setCaption(QStringLiteral("ALL_ON"));
                SSPanel12->setEnabled(false);
            }
            break;
        case 2:
            // The same exclusion seen from mode 2: other at 0 sends own back to 1 with a warning,
            // while other at 1 or 2 lets the choice stand.
            if (other[0].value()) {
                own[1].setValue(true);
                if (Chest) {
                    warnBorgPair(QStringLiteral("下肢部 修正ボルグ値入力 = ON と"),
                                 QStringLiteral("胸部 修正ボルグ値入力 = ON "
                                                "(歩行前後の安静時のみ入力)の組み合わせはできませ"
                                                "ん。"));
                } else {
                    warnBorgPair(QStringLiteral("胸部 修正ボルグ値入力 = ON と"),
                                 QStringLiteral("下肢部 修正ボルグ値入力 = ON "
                                                "(歩行前後の安静時のみ入力)の組み合わせはできませ"
                                                "ん。"));
                }
            } else {
                own[2].setValue(true);
            }
            break;
        default:
            break;
    }
}

// Without lap timing the lap settings have no use.
void Form10::Option112_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Lap_Timing_Off = Index;
    // The global holds the index itself, so 0 means that laps are timed and the controls open.
    const bool on = Index == 0;
    for (int i = 0; i <= 3; ++i) {
        Combo3[i].setEnabled(on);
        Combo10[i].setEnabled(on);
    }
    enableAll({&Combo2[0], &Combo2[1], &Option4[0], &Option4[1], &Combo1[0], Check3}, on);
}

void Form10::Option113_Click(int Index) {
    g_Start_Mat_On = Index;
    // The sense is the reverse of Option112 and Option114: here index 1 is the on position.
    const bool on = Index == 1;
    enableAll({&Label101[6], &Label101[7], &Label101[9], &Label101[10], Combo101, &SSPanel15[0],
               &SSPanel15[1]},
              on);
}

void Form10::Option114_Click(int Index) {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_BT_Adapter_Off = Index;
    const bool on = Index == 0;
    enableAll(
        {&Label101[8], &Label101[0], &Label101[5], &Label101[12], &SSPanel14[0], &SSPanel14[1]},
        on);
}

// Continuous measurement is walk-start mode 2; the walk-test settings have no use with it.
void Form10::Option200_Click(int Index) {
    const bool walkTest = Index == kWalkTestOption;
    shell::skipOnFailure([walkTest] { common::mainWindow().enablePretestGuide(walkTest); });
    if (walkTest) {
        // A stored start mode of 1 is kept, and any other value selects 0. Coming back from
        // continuous measurement the mode is 2, so Option108[0] is chosen.
        Option108[g_Walk_Start_Mode == 1 ? 1 : 0].setValue(true);
    } else {
        // Selecting the button raises Option108_Click, which sets g_Walk_Start_Mode and g_Run_Mode
        // to 2; this handler writes neither itself.
        Option108[2].setValue(true);
    }
    for (const auto& hours : Option105) {
        // The hour choices work against the rest of the window: they open for continuous
        // measurement and close for a walk test.
        hours.second->setEnabled(!walkTest);
    }
    enableAll({&Frame42[5],   &Frame42[6],   &Frame42[7], &Frame42[8],   Combo22,
               Combo23,       Combo24,       Frame117,    &Option108[0], &Option108[1],
               &Option110[0], &Option110[1], Frame108,    Combo102,      Frame104,
               &Option104[0], &Option104[1], Frame110,    &Option107[0], &Option107[1]},
              walkTest);
    // The box needs both a walk test and the automatic stop, the rule Option107_Click also keeps.
    // It is left out of the list above because that would open it on walkTest alone.
    Check102->setEnabled(walkTest && Option107[0].value());
}

void Form10::Sound_Option_Click(int Sound, int Index) {
    // No loading check stands here, so a sound selected during the load reads its knob at once.
    // The knob must be in its place before the option is selected.
    soundSwitched(Sound, Index);
}

// A sound switched on again takes the volume its knob shows.
void Form10::soundSwitched(int Sound, int Index) {
    g_Sound_Off[Sound] = Index;
    if (Index == 1) {
        // Index 1 is the off position, and a silent sound also gets volume 0.
        g_Sound_Volume[Sound] = 0;
        return;
    }
    const platform::ControlArray<platform::SSPanel>& slider = soundSlider(Sound);
    // The volume is worked out from the height of slider part 0 and the top of part 1, both in
    // twips. If that gives no value, the former volume stays.
    if (const std::optional<int> volume =
            settings::volumeFromKnob(static_cast<float>(slider[0].heightTwips()),
                                     static_cast<float>(slider[1].topTwips()))) {
        g_Sound_Volume[Sound] = *volume;
    }
}

void Form10::Check2_Click() {
    // Any check state other than 1 is stored as 0, so the global holds 0 or 1.
    g_Borg_Auto_Popup = Check2->value() == 1 ? 1 : 0;
}

void Form10::Check102_Click() {
    if (g_Loading_Settings == 1) {
        return;
    }
    g_Stop_After_Recovery = Check102->value();
}

// A text that is no whole number leaves the baud rate as it was.
void Form10::Combo101_Change() {
    bool ok = false;
    // The text " 9600 " gives 9600, while an empty text, "96a" or a number too large for an int
    // clears ok.
    const int baud = settings::trimmed(Combo101->text()).toInt(&ok);
    if (ok) {
        g_Mat_Baud = baud;
    }
}
