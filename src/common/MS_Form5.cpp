#include "common/MS_Form5.h"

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
    answer(2);
}

void MS_Form5::キャンセル_Click() {
    answer(0);
}
