#include "common/MS_Form2.h"

PEDION_DEFINE_FORM(MS_Form2)

MS_Form2::MS_Form2() {
    setDesignSize(2475, 1800);
    setCaption("歩行テスト中止");
    placeText(Ms_bun[0], 855, 360, 495, false);
    placeText(Ms_bun[1], 855, 900, 495, false);
    placeButton(*キャンセル, "キャンセル", 3840, 1800, 550);
    placeButton(*はい, "は　い", 5520, 1800, 550);
    setButtonOrder({キャンセル, はい});
    Ms_bun.connectEach(&platform::Label::MouseMove, [this](int, auto&&...) { resetButtonFaces(); });
    connect(はい, &platform::SSCommand::Click, this, &MS_Form2::はい_Click);
    connect(キャンセル, &platform::SSCommand::Click, this, &MS_Form2::キャンセル_Click);
}

void MS_Form2::はい_Click() {
    answer(1);
}

void MS_Form2::キャンセル_Click() {
    answer(0);
}
