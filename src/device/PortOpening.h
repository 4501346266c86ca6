#pragma once

#include <functional>

namespace platform {
class Label;
class PDQComm;
}  // namespace platform

// The steps of opening the oximeter's port that the live reception and the download window
// share. Only one port of the program is open at a time: `closeOthers` closes the other windows'
// ports before the opening.
namespace device {

struct FailureBox;

// The first USB serial converter of the port list; `found` shows its number before the opening.
// 0 when open, else the failure.
int searchAndOpenPort(platform::PDQComm& target, platform::Label* found,
                      const std::function<void()>& closeOthers);
// The port g_Com_Port; 0 when open, else the failure.
int openPortByHand(platform::PDQComm& target, const std::function<void()>& closeOthers);
// Keeps the outcome in g_Port_Error; true, after a beep, when it is a failure the operator is to
// be told of.
bool portOpeningFailed(int failure);
// The failure told in a notice of one line or of two.
void showPortNotice(const FailureBox& text);
void showPortNoticeTwoLines(const FailureBox& text);

}  // namespace device
