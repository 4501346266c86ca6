#pragma once

#include <QString>

namespace common {

// What the parameter loader shows in the Bluetooth pairing window and what its saver takes
// from it, so that neither includes the window. The pairing window implements it.
class PairingWindowSettings {
public:
    // The off button of the link, hidden before the link mode is known.
    virtual void hideLinkOffButton() = 0;
    // The link-mode box, its caption and whether the off button shows.
    virtual void showLinkMode(const QString& boxText, const QString& caption, bool offButton) = 0;
    // The name and address labels of a slot: 0 the single connection, 1 to 4 the multi slots.
    virtual void showSlot(int slot, const QString& name, const QString& address) = 0;
    virtual QString slotName(int slot) const = 0;
    virtual QString slotAddress(int slot) const = 0;
    // The PIN line of slot 0, which never shows the PIN itself.
    virtual void maskPin() = 0;
    // The device-name and PIN boxes of the single connection.
    virtual QString deviceNameBox() const = 0;
    virtual QString pinBox() const = 0;
    virtual bool onScreen() const = 0;

protected:
    ~PairingWindowSettings() = default;
};

// The pairing window, made and loaded on the first touch (device/Form20_settings.cpp).
PairingWindowSettings& pairingWindow();
bool pairingWindowLoaded();
// A fresh pairing window shown modally: the caller waits until it closes.
void showFreshPairingWindow();

}  // namespace common
