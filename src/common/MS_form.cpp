/*
 * Builds the one-text box with yes, no and stop-marker buttons and decides which clicks count.
 * While g_Start_Mat_On is 1, はい and キャンセル answer only under certain titles and 中止 not at all; a
 * refused click just resets the mouse pointer and gives no answer. Otherwise the clicks answer 1,
 * 0 and 2. On activation, two known texts also decide which button gets the focus.
 */
#include "common/MS_form.h"

#include "store/ParamGlobals.h"

PEDION_DEFINE_FORM(MS_form)

MS_form::MS_form() {
    setDesignSize(2325, 1680);
    placeText(*Ms_bun, 860, 360, 495, true);
    placeButton(*はい, "は　い", 1560, 1680, 555);
    placeButton(*キャンセル, "いいえ", 3240, 1680, 555);
    placeButton(*中止, "中止マーカー", 5520, 1680, 555);
    中止->setFontSize(11.25);
    中止->setToolTip("中止マーカーを表示、測定は継続する");
    setButtonOrder({はい, 中止, キャンセル});
    connect(Ms_bun, &platform::Label::MouseMove, this, [this] { resetButtonFaces(); });
    connect(はい, &platform::SSCommand::Click, this, &MS_form::はい_Click);
    connect(キャンセル, &platform::SSCommand::Click, this, &MS_form::キャンセル_Click);
    connect(中止, &platform::SSCommand::Click, this, &MS_form::中止_Click);
}

bool MS_form::isStateTitle() const {
    // Outer blanks are trimmed, but the blank inside a title counts: "保存" would not match "保 存". A
    // caller that changes one of these titles changes which clicks are accepted.
    const QString title = caption().trimmed();
    return title == "選 択" || title == "保 存" || title == "破 棄" || title == "歩行開始待機";
}

void MS_form::はい_Click() {
    if (g_Start_Mat_On != 1) {
        platform::DoEvents();
        answer(1);
        return;
    }
    if (!isStateTitle()) {
        setMousePointer(DefaultPointer);
        return;
    }
    // The title is read before answer(), which may close the box; the event rounds below then need
    // no access to it.
    const bool saving = caption().trimmed() == "保 存";
    answer(1);
    if (saving) {
        for (int i = 0; i < 3; ++i) {
            platform::DoEvents();
        }
    }
}

void MS_form::キャンセル_Click() {
    if (g_Start_Mat_On == 1 && !isStateTitle()) {
        setMousePointer(DefaultPointer);
        return;
    }
    answer(0);
}

void MS_form::中止_Click() {
    if (g_Start_Mat_On == 1) {
        setMousePointer(DefaultPointer);
        return;
    }
    answer(2);
}

void MS_form::afterActivate() {
    const QString text = Ms_bun->caption();
    platform::SSCommand* target = nullptr;
    // The text must match exactly, blanks included. For ending the walk test the focus goes to
    // キャンセル, so a key press on the focused button does not end it; for saving it goes to はい. Other
    // texts leave the focus where it is.
    if (text == "歩行テストを [ 終 了 ] します。") {
        target = キャンセル;
    } else if (text == "データを [ 保存 ] します。") {
        target = はい;
    }
    if (target && target->visible() && target->enabled()) {
        target->setFocus();
    }
}
