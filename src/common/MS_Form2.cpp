/*
 * Builds the two-line answer box and offers it as a question and as a notice. Both functions fill
 * the box that Forms hands out, beep and show it modally. A button click passes its number to
 * answer(), and the question reads the result from g_Ms_Result afterwards.
 */
#include "common/MS_Form2.h"

#include "common/EventFlags.h"
#include "common/MessageBoxes.h"
#include "platform/Beep.h"

PEDION_DEFINE_FORM(MS_Form2)

MS_Form2::MS_Form2() {
    setDesignSize(2475, 1800);
    // The title and the button captions set here are starting values; the functions that show the
    // box replace them each time.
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

int messageboxes::showTwoLines(const QString& title, const std::array<QString, 2>& lines,
                               const QString& yes, const QString& cancel) {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(title);
    box.Ms_bun[0].setCaption(lines[0]);
    box.Ms_bun[1].setCaption(lines[1]);
    box.はい->setCaption(yes);
    box.はい->show();
    box.キャンセル->setCaption(cancel);
    // noticeTwoLines hides this button, so a question has to show it again in case the same box is
    // reused.
    box.キャンセル->show();
    // Cleared before the modal show, so that an earlier answer of 1 cannot be taken for this one;
    // a box closed without any answer being set counts as cancelled.
    g_Ms_Result = 0;
    platform::Beep();
    box.showForm(true);
    return g_Ms_Result;
}

void messageboxes::noticeTwoLines(const QString& title, const std::array<QString, 2>& lines,
                                  const QString& ok) {
    MS_Form2& box = Forms::MS_Form2();
    box.setCaption(title);
    box.Ms_bun[0].setCaption(lines[0]);
    box.Ms_bun[1].setCaption(lines[1]);
    box.はい->setCaption(ok);
    box.はい->show();
    // With はい as the one button left there is nothing to choose, so the result is not read.
    box.キャンセル->hide();
    platform::Beep();
    box.showForm(true);
}
