/*
 * Routes click, enter and leave of the two pad arrays to one handler per array and event, passing
 * the index of the panel concerned; both arrays already exist then, since the header's
 * initialisers run before the constructor's body.
 */
#include "live/form5.h"
#include "platform/SSPanel.h"

void form5::connectBorg() {
    SSPanel3.connectEach(&platform::SSPanel::Click, [this](int index) { SSPanel3_Click(index); });
    SSPanel3.connectEach(&platform::SSPanel::MouseEnter,
                         [this](int index) { SSPanel3_MouseEnter(index); });
    SSPanel3.connectEach(&platform::SSPanel::MouseLeave,
                         [this](int index) { SSPanel3_MouseLeave(index); });
    SSPanel13.connectEach(&platform::SSPanel::Click, [this](int index) { SSPanel13_Click(index); });
    SSPanel13.connectEach(&platform::SSPanel::MouseEnter,
                          [this](int index) { SSPanel13_MouseEnter(index); });
    SSPanel13.connectEach(&platform::SSPanel::MouseLeave,
                          [this](int index) { SSPanel13_MouseLeave(index); });
}
