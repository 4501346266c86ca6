/*
 * Opens the oximeter's port, either on a searched converter or on the number chosen by hand, and
 * turns failures on the way into a number. Both ways close the other ports, take the device's
 * sampling interval into g_Device_Interval_Sec and then open the target. The caller passes the
 * result to portOpeningFailed and shows a notice itself.
 */
#include "device/PortOpening.h"

#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "device/ComPortSearch.h"
#include "device/LinkGlobals.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/PDQComm.h"

namespace device {

namespace {

// The sampling interval of the device row; an unknown row fails like a missing table element.
int takeDeviceInterval(const std::array<int, 11>& intervals, int row) {
    if (row < 0 || row >= int(intervals.size())) {
        return kFailureBadSlot;
    }
    g_Device_Interval_Sec = intervals[row];
    return 0;
}

// Opens without receive events, and tells a slow opening apart.
int openTimed(platform::PDQComm& port, int number) {
    // Set before the opening, so no receive event can arrive during it; whoever wants events must
    // raise the threshold afterwards.
    port.setRThreshold(0);
    port.setCommPort(number);
    const int before = platform::clock().secondsOfDay();
    if (!port.portOpen()) {
        port.setPortOpen(true);
    }
    return slowOpeningFailure(before, platform::clock().secondsOfDay());
}

}  // namespace

int searchAndOpenPort(platform::PDQComm& target, platform::Label* found,
                      const std::function<void()>& closeOthers) {
    try {
        // Inside the try, so a CommError thrown while closing is also returned as a number.
        closeOthers();
        const PortSearch search =
            searchUsbSerialPort(automaticChoiceNames(platform::ComPorts::list()));
        if (search.failure != 0) {
            return search.failure;
        }
        if (found != nullptr) {
            found->setCaption(foundPortCaption(search.number));
        }
        // The interval is taken before the opening, so a bad row returns with the target still
        // unopened.
        if (const int failure = takeDeviceInterval(g_Dev_Interval_Auto, g_Dev_Slot_Auto)) {
            return failure;
        }
        return openTimed(target, search.number);
    } catch (const platform::CommError& error) {
        return error.number();
    }
}

int openPortByHand(platform::PDQComm& target, const std::function<void()>& closeOthers) {
    // Checked before closeOthers, so a missing choice leaves the other ports as they are.
    if (g_Com_Port == 0) {
        return platform::PDQComm::errInvalidPort;
    }
    try {
        closeOthers();
        if (const int failure = takeDeviceInterval(g_Dev_Interval, g_Dev_Slot)) {
            return failure;
        }
        return openTimed(target, g_Com_Port);
    } catch (const platform::CommError& error) {
        return error.number();
    }
}

bool portOpeningFailed(int failure) {
    // Stored on success too, so 0 replaces an earlier failure.
    g_Port_Error = failure;
    if (failure == 0) {
        return false;
    }
    platform::Beep();
    return true;
}

void showPortNotice(const FailureBox& text) {
    storemessages::notify(text.caption, text.line0);
}

void showPortNoticeTwoLines(const FailureBox& text) {
    storemessages::notifyTwoLines(text.caption, text.line0, text.line1);
}

}  // namespace device
