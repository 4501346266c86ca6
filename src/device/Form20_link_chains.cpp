#include "device/AdapterCommands.h"
#include "device/AdapterGlobals.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"

void Form20::connectLinkChains() {
    const std::pair<platform::Timer*, void (Form20::*)()> ticks[] = {
        {Timer10, &Form20::Timer10_Timer}, {Timer4, &Form20::Timer4_Timer},
        {Timer9, &Form20::Timer9_Timer},   {Timer11, &Form20::Timer11_Timer},
        {Timer5, &Form20::Timer5_Timer},   {Timer6, &Form20::Timer6_Timer},
        {Timer7, &Form20::Timer7_Timer},   {Timer8, &Form20::Timer8_Timer}};
    for (const auto& [timer, tick] : ticks) {
        connect(timer, &platform::Timer::Tick, this, [this, timer, tick] {
            timer->setEnabled(false);
            (this->*tick)();
        });
    }
}

// A step of a chain goes on whatever became of the port; a write that fails is skipped.
void Form20::sendStep(const QString& command, bool inLabel) {
    try {
        PDQComm1->output(device::adapterFrame(command));
    } catch (const platform::CommError&) {
    }
    if (inLabel) {
        Label2->setCaption(command);
    }
    List1->addItem(command + QStringLiteral("\r\n"));
}

void Form20::openPortQuietly() {
    try {
        if (!PDQComm1->portOpen()) {
            PDQComm1->setCommPort(g_Com_Port);
            PDQComm1->setPortOpen(true);
        }
    } catch (const platform::CommError&) {
    }
}

void Form20::Timer10_Timer() {
    g_BT_Pending_Query = device::kAdapterInfoQuery;
    sendStep(device::kAdapterInfoQuery, false);
    Timer4->restart(2000);
}

void Form20::Timer4_Timer() {
    openPortQuietly();
    sendStep(QStringLiteral("ATS1=0"), true);
    Timer9->restart(2000);
}

void Form20::Timer9_Timer() {
    sendStep(QStringLiteral("ATZ"), true);
}

void Form20::Timer11_Timer() {
    openPortQuietly();
    g_BT_Pending_Query = device::kAdapterInfoQuery;
    sendStep(device::kAdapterInfoQuery, false);
    Timer5->restart(2000);
}

// After a search the adapter's mode decides: a slave link (1) only hangs up, a master link (2)
// also cancels; after a pairing both go out whatever the mode.
void Form20::Timer5_Timer() {
    openPortQuietly();
    const QString hangUp = QStringLiteral("ATH");
    if (g_BT_Inquiry_Flag == 1 && g_BT_Info_Mode == 1) {
        sendStep(hangUp, true);
        Timer4->setEnabled(false);
    } else if (g_BT_Inquiry_Flag == 0 || g_BT_Info_Mode == 2) {
        sendStep(hangUp, true);
        Timer6->restart(2000);
    }
}

void Form20::Timer6_Timer() {
    openPortQuietly();
    sendStep(QStringLiteral("AT+BTCANCEL"), true);
    Timer4->setEnabled(false);
}

void Form20::Timer7_Timer() {
    sendStep(QStringLiteral("AT+BTCANCEL"), true);
    Timer4->setEnabled(false);
}

void Form20::Timer8_Timer() {
    sendStep(QStringLiteral("ATZ"), true);
}
