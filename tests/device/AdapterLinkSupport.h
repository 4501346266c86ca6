#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "AtAdapter.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "SerialTestSupport.h"
#include "TabPress.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "device/AdapterGlobals.h"
#include "device/AdapterReply.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "platform/Beep.h"

namespace adaptertest {

inline const QString kAdapterAddress = QStringLiteral("0001950A1B2C");
inline const QString kOximeterAddress = QStringLiteral("00A096112233");

// The pairing window with the adapter on COM3, on a virtual clock that the test moves on by
// hand, and the sequence state cleared.
class AdapterLink : public testing::Test {
protected:
    void SetUp() override {
        clock.setAdvanceOnDoEvents(false);
        serialtest::mapPorts({{3, pty.devicePath()}});
        g_Com_Port = 3;
        g_BT_Step = 0;
        g_BT_Inquiry_Flag = 0;
        g_BT_Operation = 0;
        g_BT_List_Lock = 0;
        g_BT_Pending_Query.clear();
        g_BT_Info_Mode = 0;
        g_BT_Wait = 0;
        g_BT_Port_Error = 0;
        g_BT_Device_Address.clear();
        adapter.setTimeSource([this] { return start.msecsTo(clock.now()); });
        adapter.setDevices(
            {{kOximeterAddress, QStringLiteral("WristOx2"), QStringLiteral("1234")}});
    }

    // Lets the link and the window's events run without moving the clock. Bytes written to a
    // pseudo-terminal are readable at the other end as soon as the write returns, so each turn
    // carries a command or an answer one hop on without any real wait.
    static void settle() {
        for (int i = 0; i < 12; ++i) {
            QCoreApplication::processEvents();
        }
    }

    // Moves the clock on in 50 ms steps, letting the link answer in between.
    void runFor(qint64 ms) {
        const QDateTime end = clock.now().addMSecs(ms);
        while (clock.now() < end) {
            settle();
            clock.advance(50);
        }
        settle();
    }

    // Shows the window as its opening does and presses the tabs of a page, as the clinician
    // comes to it: outer 0 is the pairing strip (inner 0 single, 1 multi), outer 1 the
    // communication check.
    void showPage(int outer, int inner = 0) { showPage(form, outer, inner); }
    static void showPage(Form20& window, int outer, int inner) {
        if (!window.isVisible()) {
            window.show();
            settle();
        }
        ASSERT_TRUE(testsupport::pressTab(*window.SSTab1, outer));
        if (outer == 0) {
            ASSERT_TRUE(testsupport::pressTab(*window.SSTab2, inner));
        }
        settle();
    }

    // The commands the adapter heard, each with the time it came since the test began.
    QList<QPair<QString, qint64>> heard() const {
        QList<QPair<QString, qint64>> out;
        for (const oxisim::AtAdapter::Command& c : adapter.commands()) {
            out.append({c.text, c.atMs});
        }
        return out;
    }

    const QDateTime start = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0));
    platform::VirtualClock& clock = testsupport::useVirtualClock(start);
    oxisim::PtyPair pty;
    oxisim::AtAdapter adapter{pty, kAdapterAddress};
    Form20& form = Forms::Form20();
    platform::BeepRecorder beeps;
};

}  // namespace adaptertest
