/*
 * Builds the one-button notice box, whose button closes it through closeWithoutAnswer, so a notice
 * between a question and its evaluation leaves the answer alone.
 */
#include "common/MS_Form3.h"

PEDION_DEFINE_FORM(MS_Form3)

MS_Form3::MS_Form3() {
    setDesignSize(2325, 1680);
    placeText(*Ms_bun, 855, 360, 855, true);
    placeButton(*はい, "は　い", 5520, 1680, 555);
    setButtonOrder({はい});
    connect(Ms_bun, &platform::Label::Click, this, [this] { resetButtonFaces(); });
    connect(はい, &platform::SSCommand::Click, this, &MS_Form3::はい_Click);
}

void MS_Form3::はい_Click() {
    closeWithoutAnswer();
}
