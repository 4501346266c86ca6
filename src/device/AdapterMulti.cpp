#include "device/AdapterMulti.h"

#include <QRegularExpression>

#include "device/AdapterCommands.h"
#include "store/TimeText.h"

namespace device {

std::optional<MultiRegistrationStep> multiRegistrationStep(int step,
                                                           const QStringList& slotAddresses,
                                                           const QString& deviceAddress, bool m1) {
    static constexpr int kRegisters[4] = {46, 54, 55, 56};
    const QString dial = adapterConnectCommand(store::trimBlanks(deviceAddress));
    if (step >= 0 && step <= 3) {
        return MultiRegistrationStep{
            adapterRegisterCommand(kRegisters[step], slotAddresses.value(step)), step + 1,
            step == 3 ? 1000 : 2000, true};
    }
    switch (step) {
        case 4:
            return MultiRegistrationStep{dial, 5, 2000, false};
        case 5:
            return MultiRegistrationStep{QStringLiteral("+++"), 6, 2000, false};
        case 6:
            return MultiRegistrationStep{adapterMultiCommand(m1 ? 1 : 2), 7, 2000, true};
        case 7:
            return MultiRegistrationStep{adapterModeCommand(1), 8, 2000, true};
        case 8:
            return MultiRegistrationStep{QStringLiteral("ATS1=0 "), 9, 2000, true};
        case 9:
            return MultiRegistrationStep{dial, kMultiCompletionStep, 2000, false};
        default:
            return std::nullopt;
    }
}

QString channelCycleCommand(int position) {
    return position % 2 == 1 ? adapterChannelCommand(position / 2 + 1) : QStringLiteral("+++");
}

int nextChannelCyclePosition(int position) {
    return position >= 7 ? 0 : position + 1;
}

void MultiRegistrationReplies::begin() {
    *this = MultiRegistrationReplies{};
    m_running = true;
}

void MultiRegistrationReplies::sent(bool setting) {
    m_lastWasSetting = setting;
    m_settingSent = m_settingSent || setting;
}

void MultiRegistrationReplies::heard(const QString& reply) {
    if (!m_running || reply.isEmpty()) {
        return;
    }
    m_answered = true;
    // Several lines can come in one receive event.
    if (m_lastWasSetting && reply.split(QRegularExpression(QStringLiteral("[\r\n]+")))
                                .contains(QStringLiteral("ERROR"))) {
        m_refused = true;
    }
}

bool MultiRegistrationReplies::finish() {
    const bool taken = m_settingSent && m_answered && !m_refused;
    *this = MultiRegistrationReplies{};
    return taken;
}

}  // namespace device
