#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The multi-connection registration and the M2 channel cycle of the pairing window, apart from
// the window: which command each step sends, and whether the adapter took the registration.
namespace device {

// The step of the multi registration that saves and reports instead of sending.
constexpr int kMultiCompletionStep = 10;

struct MultiRegistrationStep {
    QString command;
    int next = 0;
    int intervalMs = 0;
    // A register or mode command, whose "ERROR" means the adapter refused the registration.
    bool setting = false;
};

// Step 0 to 9 of the registration; none for the completion and for any other number.
// `slotAddresses` are the address captions of slots 1 to 4; `m1` chooses "AT+MULTI,1".
std::optional<MultiRegistrationStep> multiRegistrationStep(int step,
                                                           const QStringList& slotAddresses,
                                                           const QString& deviceAddress, bool m1);

// The M2 cycle: "+++" at the even positions, "ATO1" to "ATO4" at 1, 3, 5 and 7.
QString channelCycleCommand(int position);
int nextChannelCyclePosition(int position);

// Follows one registration run: the adapter must have answered, and must not have refused a
// register or mode command. A run that sent no such command registered nothing.
class MultiRegistrationReplies {
public:
    void begin();
    void sent(bool setting);
    // The reply of one receive event, without blanks at its ends; empty when it brought none.
    void heard(const QString& reply);
    bool running() const { return m_running; }
    // Ends the run and tells whether the adapter took it.
    bool finish();

private:
    bool m_running = false;
    bool m_lastWasSetting = false;
    bool m_settingSent = false;
    bool m_answered = false;
    bool m_refused = false;
};

}  // namespace device
