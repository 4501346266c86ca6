/*
 * Builds the three-line box with up to three buttons and shows it with texts and buttons chosen by
 * the caller. Each button passes a fixed number to answer(), whatever its caption says, and
 * showThreeLines returns that number from g_Ms_Result.
 */
#include "common/MS_Form5.h"

#include <utility>

#include "common/EventFlags.h"
#include "common/MessageBoxes.h"
#include "platform/Beep.h"

PEDION_DEFINE_FORM(MS_Form5)

MS_Form5::MS_Form5() {
    setDesignSize(3060, 2400);
    placeText(Ms_bun[0], 840, 360, 495, false);
    placeText(Ms_bun[1], 840, 900, 495, false);
    placeText(Ms_bun[2], 840, 1440, 495, false);
    placeButton(*いいえ, "いいえ", 2280, 2400, 555);
    placeButton(*キャンセル, "キャンセル", 3960, 2400, 555);
    placeButton(*はい, "は　い", 5640, 2400, 555);
    setButtonOrder({キャンセル, はい, いいえ});
    connect(はい, &platform::SSCommand::Click, this, &MS_Form5::はい_Click);
    connect(いいえ, &platform::SSCommand::Click, this, &MS_Form5::いいえ_Click);
    connect(キャンセル, &platform::SSCommand::Click, this, &MS_Form5::キャンセル_Click);
}

void MS_Form5::はい_Click() {
    answer(1);
}

void MS_Form5::いいえ_Click() {
    // "No" is 2 because 0 already stands for cancelling; callers have to tell the two apart.
    answer(2);
}

void MS_Form5::キャンセル_Click() {
    answer(0);
}

int messageboxes::showThreeLines(const QString& title, const std::array<QString, 3>& lines,
                                 const Button& yes, const Button& cancel, const Button& no) {
    MS_Form5& box = Forms::MS_Form5();
    box.setCaption(title);
    for (int i = 0; i <= 2; ++i) {
        box.Ms_bun[i].setCaption(lines[std::size_t(i)]);
    }
    // The pairs hold references to the caller's buttons, which outlive this call. A button that is
    // not shown still gets its caption.
    const std::pair<platform::SSCommand*, const Button&> buttons[] = {
        {box.はい, yes}, {box.キャンセル, cancel}, {box.いいえ, no}};
    for (const auto& [command, button] : buttons) {
        command->setCaption(button.caption);
        command->setVisible(button.shown);
    }
    // Without this, a box closed with no answer set would return the answer of an earlier one.
    g_Ms_Result = 0;
    platform::Beep();
    box.showForm(true);
    return g_Ms_Result;
}
