/*
 * Lets code outside the device window read and fill the pairing form's labels and text boxes by
 * slot number, without knowing its control indexes. The free functions in common hand out the form
 * behind its settings interface, tell whether it is loaded, and open it anew.
 */
#include "common/PairingMaskTexts.h"
#include "common/PairingWindowSettings.h"
#include "device/Form20.h"

namespace {

// The name and address labels of slot 0 and of the multi slots 1 to 4.
constexpr int kSlotLabels[5][2] = {{27, 31}, {13, 12}, {14, 10}, {15, 1}, {16, 7}};

}  // namespace

void Form20::hideLinkOffButton() {
    Command2->hide();
}

void Form20::showLinkMode(const QString& boxText, const QString& caption, bool offButton) {
    Combo1->setText(boxText);
    Label6->setCaption(caption);
    Command2->setVisible(offButton);
}

void Form20::showSlot(int slot, const QString& name, const QString& address) {
    // Callers must pass 0 to 4, as the index is not checked. Slot 2, for example, writes its name
    // to Label1[14] and its address to Label1[10].
    Label1[kSlotLabels[slot][0]].setCaption(name);
    Label1[kSlotLabels[slot][1]].setCaption(address);
}

QString Form20::slotName(int slot) const {
    return Label1[kSlotLabels[slot][0]].caption();
}

QString Form20::slotAddress(int slot) const {
    return Label1[kSlotLabels[slot][1]].caption();
}

void Form20::maskPin() {
    Label1[17].setCaption(device::kPinMask);
}

QString Form20::deviceNameBox() const {
    return Text3->text();
}

QString Form20::pinBox() const {
    return Text1->text();
}

bool Form20::onScreen() const {
    return isVisible();
}

namespace common {

PairingWindowSettings& pairingWindow() {
    return Forms::Form20();
}

bool pairingWindowLoaded() {
    return Forms::Form20_Loaded();
}

void showFreshPairingWindow() {
    // A loaded window is unloaded first, so it is not simply shown again as it was left.
    if (Forms::Form20_Loaded()) {
        Forms::Form20().unload();
    }
    Forms::Form20().showForm(true);
}

}  // namespace common
