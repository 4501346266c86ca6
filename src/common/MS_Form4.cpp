/*
 * Builds the box with four text lines and two buttons, whose clicks pass 1 or 0 to answer(). The
 * lines are placed one by one because their left edges, spacing and heights differ slightly.
 */
#include "common/MS_Form4.h"

PEDION_DEFINE_FORM(MS_Form4)

MS_Form4::MS_Form4() {
    setDesignSize(3330, 2640);
    placeText(Label1[0], 860, 360, 400, false);
    placeText(Label1[1], 855, 800, 375, false);
    placeText(Label1[2], 840, 1200, 400, false);
    placeText(Label1[3], 840, 1650, 400, false);
    placeButton(*キャンセル, "キャンセル", 3960, 2640, 561);
    placeButton(*はい, "は　い", 5640, 2640, 561);
    setButtonOrder({はい, キャンセル});
    connect(はい, &platform::SSCommand::Click, this, &MS_Form4::はい_Click);
    connect(キャンセル, &platform::SSCommand::Click, this, &MS_Form4::キャンセル_Click);
}

void MS_Form4::はい_Click() {
    answer(1);
}

void MS_Form4::キャンセル_Click() {
    answer(0);
}
