/*
 * Lets other code read and fill the parameter window through common::ParamWindowSettings, without
 * handling its controls. paramWindow() hands out the form as that interface; a call then names a
 * control by an enumerator or an index, and small tables turn that into the control itself. The
 * state lives in the controls: no program-wide setting is assigned here directly. Label8 is
 * shared, as both the sound file names and the scratch caption pass through it.
 */
#include <QApplication>

#include "common/ParamWindowSettings.h"
#include "settings/Form10.h"
#include "settings/ParamLoadControls.h"
#include "settings/ParamLoadRules.h"

using Settings = common::ParamWindowSettings;

namespace {

// The enumerator's integer value is the position in the table, so the entries must keep the order
// of Settings::ModeGroup: value 9, for example, gives Option3. A new enumerator needs its entry at
// the same position.
const platform::ControlArray<platform::OptionButton>& modeGroup(const Form10& f,
                                                                Settings::ModeGroup group) {
    const platform::ControlArray<platform::OptionButton>* const groups[] = {
        &f.Option108, &f.Option110, &f.Option101, &f.Option106, &f.Option104, &f.Option111,
        &f.Option116, &f.Option112, &f.Option107, &f.Option3,   &f.Option6,   &f.Option113,
        &f.Option105, &f.Option103, &f.Option114, &f.Option9,   &f.Option12,  &f.Option20,
        &f.Option1,   &f.Option19,  &f.Option13,  &f.Option16,  &f.Option18,  &f.Option14,
        &f.Option7,   &f.Option8,   &f.Option4,   &f.Option11,
    };
    return *groups[int(group)];
}

// Position again follows the enumerator's value: 4 gives Combo18. Showing, enabling and reading a
// mode box all go through this table, so a misplaced entry would shift all three together.
platform::ComboBox* modeBox(const Form10& f, Settings::ModeBox box) {
    platform::ComboBox* const boxes[] = {
        f.Combo103, f.Combo101, f.Combo102, f.Combo107, f.Combo18, f.Combo22, f.Combo23,
        f.Combo24,  f.Combo13,  f.Combo14,  f.Combo108, f.Combo4,  f.Combo5,
    };
    return boxes[int(box)];
}

// Picks the row only; the caller then indexes the control array with its own box number.
const platform::ControlArray<platform::ComboBox>& boxRow(const Form10& f, Settings::BoxRow row) {
    const platform::ControlArray<platform::ComboBox>* const rows[] = {
        &f.Combo9, &f.Combo8, &f.Combo1, &f.Combo2, &f.Combo3, &f.Combo7, &f.Combo10,
    };
    return *rows[int(row)];
}

// The run mode that waits for the walk start enables the frame again at once. Disabling it only
// for that while shows nothing unless it takes the focus from a control in it or closes an open
// list, so an enabled frame is then left as it is.
bool disablingShows(const QWidget& frame) {
    // A frame that is already disabled would not change, so there is nothing to see.
    if (!frame.isEnabled()) {
        return false;
    }
    // Asks the frame's own window for its focus widget, which Qt remembers even while another
    // window is active.
    const QWidget* focus = frame.window()->focusWidget();
    // An open popup counts wherever it belongs in the application; it is not traced back to this
    // frame.
    return (focus != nullptr && (focus == &frame || frame.isAncestorOf(focus))) ||
           QApplication::activePopupWidget() != nullptr;
}

}  // namespace

void Form10::showPickListRows(const QStringList& rows) {
    // Matching rows are left alone; otherwise the list is emptied first, so that old rows do not
    // stay among the new ones.
    if (!List3->holdsOnly(rows)) {
        List3->clear();
        List3->addItems(rows);
    }
}

void Form10::showPickListChoice(int list) {
    settings::selectOption(Option2, list);
}

// The name goes through Label8 and is read back trimmed; the combo and the caller both get that
// text, while Label8 keeps the untrimmed name.
QString Form10::showSoundFile(Settings::SoundFile sound, const QString& name) {
    platform::ComboBox* const boxes[] = {Combo104, Combo105, Combo106};
    Label8->setCaption(name);
    const QString shown = settings::trimmed(Label8->caption());
    boxes[int(sound)]->setText(shown);
    return shown;
}

void Form10::selectModeGroup(Settings::ModeGroup group, int value) {
    settings::selectOption(modeGroup(*this, group), value);
}

QString Form10::modeOptionCaption(Settings::ModeGroup group, int option) const {
    return modeGroup(*this, group)[option].caption();
}

bool Form10::modeOptionChosen(Settings::ModeGroup group, int option) const {
    return modeGroup(*this, group)[option].value();
}

// Every kind other than Walk selects the continuous option.
void Form10::showTestKind(Settings::TestKind kind) {
    Option200[kind == Settings::TestKind::Walk ? kWalkTestOption : kContinuousOption].setValue(
        true);
}

// With keepIfUnseen false the frame is always disabled. With true it is disabled only when
// disablingShows says that the operator would notice; enableWalkStartChoices is the counterpart
// and has no condition.
void Form10::disableWalkStartChoices(bool keepIfUnseen) {
    if (!keepIfUnseen || disablingShows(*Frame108)) {
        Frame108->setEnabled(false);
    }
}

void Form10::enableWalkStartChoices() {
    Frame108->setEnabled(true);
}

void Form10::showModeBox(Settings::ModeBox box, const QString& text) {
    modeBox(*this, box)->setText(text);
}

void Form10::enableModeBox(Settings::ModeBox box, bool enabled) {
    modeBox(*this, box)->setEnabled(enabled);
}

QString Form10::modeBoxText(Settings::ModeBox box) const {
    return modeBox(*this, box)->text();
}

void Form10::showBoxRow(Settings::BoxRow row, int box, const QString& text) {
    boxRow(*this, row)[box].setText(text);
}

QString Form10::boxRowText(Settings::BoxRow row, int box) const {
    return boxRow(*this, row)[box].text();
}

void Form10::enableBoxRow(Settings::BoxRow row, int box, bool enabled) {
    boxRow(*this, row)[box].setEnabled(enabled);
}

void Form10::showFreeItemButton(int button, bool on) {
    Option15[button].setValue(on);
}

void Form10::showLapCheck(Settings::LapCheck box, int state) {
    settings::setCheck(box == Settings::LapCheck::DualDisplay ? *Check1 : *Check3, state);
}

void Form10::enableLapCheck(Settings::LapCheck box, bool enabled) {
    (box == Settings::LapCheck::DualDisplay ? Check1 : Check3)->setEnabled(enabled);
}

void Form10::showReportText(int box, const QString& text) {
    Text14[box].setText(text);
}

QString Form10::reportText(int box) const {
    return Text14[box].text();
}

// Returns what the box holds after the change, not the argument, so the caller works with the text
// the operator sees.
QString Form10::showFormula(Settings::Formula formula, const QString& text) {
    platform::TextBox* const boxes[] = {Text3, Text2};
    boxes[int(formula)]->setText(text);
    return boxes[int(formula)]->text();
}

// Chooses by name where showFormula chooses by position; both reach the same box only while Male
// has the value 0.
QString Form10::formulaText(Settings::Formula formula) const {
    return (formula == Settings::Formula::Male ? Text3 : Text2)->text();
}

void Form10::showAlarmLineCaption(int line, const QString& caption) {
    Label4[line + 1].setCaption(caption);
}

void Form10::showScaleCaption(int label, const QString& caption) {
    Label21[label].setCaption(caption);
}

int Form10::displayCheck(int box) const {
    return Check5[box].value();
}

void Form10::showBorgPromptMark(int cell, const QString& mark) {
    Text10[cell].setText(mark);
}

void Form10::showBorgWord(int word, const QString& text) {
    Text1[word].setText(text);
}

QString Form10::borgPromptMarkText(int cell) const {
    return Text10[cell].text();
}

QString Form10::borgWordText(int word) const {
    return Text1[word].text();
}

void Form10::showBorgAutoPopup(int state) {
    settings::setCheck(*Check2, state);
}

// In each slider array element 0 is the track and element 1 the knob. The track height is in
// twips, the unit placeSoundKnob expects for the knob's top.
int Form10::soundSliderHeight(int sound) {
    return soundSlider(sound)[0].heightTwips();
}

void Form10::placeSoundKnob(int sound, int top) {
    soundSlider(sound)[1].setTopTwips(top);
}

// Sound 0 uses Option106, which modeGroup also holds at position 3, and sound 1 uses Option102;
// from sound 2 on the numbers run on from Option120, so sound 9 is Option127.
void Form10::selectSoundSwitch(int sound, int value) {
    const platform::ControlArray<platform::OptionButton>* const switches[10] = {
        &Option106, &Option102, &Option120, &Option121, &Option122,
        &Option123, &Option124, &Option125, &Option126, &Option127};
    settings::selectOption(*switches[sound], value);
}

void Form10::showScratchCaption(const QString& caption) {
    Label8->setCaption(caption);
}

void Form10::showDisplayCheck(int box, int state) {
    settings::setCheck(Check5[box], state);
}

// Changes the caption alone. The program-wide copy that stepValueLabel works on has to be set
// separately.
void Form10::showReceptionValue(int label, const QString& text) {
    Label101[label].setCaption(text);
}

void Form10::enableStopAfterRecovery(bool enabled) {
    Check102->setEnabled(enabled);
}

void Form10::showStopAfterRecovery(int state) {
    settings::setCheck(*Check102, state);
}

namespace common {

ParamWindowSettings& paramWindow() {
    return Forms::Form10();
}

// Answers without calling Forms::Form10(), so a caller can test for the window before using
// paramWindow().
bool paramWindowLoaded() {
    return Forms::Form10_Loaded();
}

}  // namespace common
