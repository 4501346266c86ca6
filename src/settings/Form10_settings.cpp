#include "common/ParamWindowSettings.h"
#include "settings/Form10.h"
#include "settings/ParamLoadControls.h"
#include "settings/ParamLoadRules.h"

using Settings = common::ParamWindowSettings;

void Form10::showPickListRows(const QStringList& rows) {
    if (!List3->holdsOnly(rows)) {
        List3->clear();
        List3->addItems(rows);
    }
}

void Form10::showPickListChoice(int list) {
    settings::selectOption(Option2, list);
}

QString Form10::showSoundFile(Settings::SoundFile sound, const QString& name) {
    platform::ComboBox* const boxes[] = {Combo104, Combo105, Combo106};
    Label8->setCaption(name);
    const QString shown = settings::trimmed(Label8->caption());
    boxes[int(sound)]->setText(shown);
    return shown;
}

void Form10::selectModeGroup(Settings::ModeGroup group, int value) {
    const platform::ControlArray<platform::OptionButton>* const groups[] = {
        &Option108, &Option110, &Option101, &Option106, &Option104, &Option111,
        &Option116, &Option112, &Option107, &Option3,   &Option6,
    };
    settings::selectOption(*groups[int(group)], value);
}

void Form10::showModeBox(Settings::ModeBox box, const QString& text) {
    platform::ComboBox* const boxes[] = {Combo103, Combo101, Combo102, Combo107, Combo18,
                                         Combo22,  Combo23,  Combo24,  Combo13,  Combo14};
    boxes[int(box)]->setText(text);
}

void Form10::showBoxRow(Settings::BoxRow row, int box, const QString& text) {
    platform::ControlArray<platform::ComboBox>* const rows[] = {&Combo9};
    (*rows[int(row)])[box].setText(text);
}

void Form10::showReportText(int box, const QString& text) {
    Text14[box].setText(text);
}

QString Form10::reportText(int box) const {
    return Text14[box].text();
}

QString Form10::showFormula(Settings::Formula formula, const QString& text) {
    platform::TextBox* const boxes[] = {Text3, Text2};
    boxes[int(formula)]->setText(text);
    return boxes[int(formula)]->text();
}

void Form10::showAlarmLineCaption(int line, const QString& caption) {
    Label4[line + 1].setCaption(caption);
}

void Form10::showScaleCaption(int label, const QString& caption) {
    Label21[label].setCaption(caption);
}

void Form10::showScratchCaption(const QString& caption) {
    Label8->setCaption(caption);
}

void Form10::showDisplayCheck(int box, int state) {
    settings::setCheck(Check5[box], state);
}

void Form10::showReceptionValue(int label, const QString& text) {
    Label101[label].setCaption(text);
}

void Form10::enableStopAfterRecovery(bool enabled) {
    Check102->setEnabled(enabled);
}

namespace common {

ParamWindowSettings& paramWindow() {
    return Forms::Form10();
}

}  // namespace common
