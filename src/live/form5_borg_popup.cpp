/*
 * Shows pads 0 to 11 a second time in a pop-up frame, together with the wording typed for them in
 * the settings form. It stores no ratings itself: a click goes on to SSPanel3_Click, and
 * borgPopupMirrorPads then copies the resulting look back. The main pads are the source and the
 * pop-up pads the copy, so a change of state belongs on SSPanel3.
 */
#include <QString>

#include "live/RtColours.h"
#include "live/form5.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "platform/SSPanel.h"
#include "settings/Form10.h"

namespace {

constexpr int kPopupBackPad = 26;
constexpr int kPopupLastValue = 11;

}  // namespace

void form5::borgPopupMirrorPads() {
    for (int i = 0; i <= kPopupLastValue; ++i) {
        platform::SSPanel& pad = SSPanel3[i];
        platform::SSPanel& mirror = SSPanel13[i];
        mirror.setBackColor(pad.backColor());
        mirror.setForeColor(pad.foreColor());
        mirror.setEnabled(pad.enabled());
        mirror.setBevelOuter(pad.bevelOuter());
    }
}

void form5::borgPopupToggle() {
    if (Frame13->visible()) {
        Frame13->setVisible(false);
        Timer22->setEnabled(false);
        return;
    }
    SSPanel13[kPopupBackPad].setEnabled(false);
    Timer20->setEnabled(true);
    // Panels 12 to 23 hold the wording for pads 0 to 11: the text for pad 3 goes to panel 15.
    for (int i = 0; i <= kPopupLastValue; ++i) {
        SSPanel13[12 + i].setCaption(Forms::Form10().Text1[i].text().trimmed());
    }
    borgPopupMirrorPads();
    Frame13->setTopTwips(static_cast<int>(Line5->y1()));
    Frame13->setHeightTwips(static_cast<int>(Line5->y2() - Line5->y1()));
    // The prompt frame is the narrow side column's: its width would cut the wording beside the
    // pads, so the pop-up keeps the width it is laid out with.
    Frame13->setVisible(true);
    Frame13->raise();
    Timer22->setEnabled(true);
}

void form5::SSPanel13_Click(int Index) {
    if (Index == kPopupBackPad) {
        Frame13->setVisible(false);
        Timer22->setEnabled(false);
    } else if (Index >= 0 && Index <= kPopupLastValue) {
        SSPanel3_Click(Index);
        // Queued events run before the copy, so the mirror shows the state the press led to.
        platform::DoEvents();
        borgPopupMirrorPads();
    } else {
        return;
    }
    // A locked row means the entry is complete and the pop-up can go. After the chest half of a
    // paired entry the pads are still open, so it stays up for the legs value.
    if (!SSPanel13[0].enabled()) {
        Frame13->setVisible(false);
    }
}

void form5::SSPanel13_MouseEnter(int Index) {
    if (Index >= 0 && Index <= kPopupLastValue) {
        for (int i = 0; i <= kPopupLastValue; ++i) {
            SSPanel13[i].setBackColor(platform::syscolor::kButtonFace);
        }
        SSPanel13[Index].setBevelOuter(platform::SSPanel::Inset);
        SSPanel13[Index].setBackColor(live::rtcolour::kLightOrange);
    } else if (Index == kPopupBackPad) {
        SSPanel13[Index].setBevelOuter(platform::SSPanel::Inset);
        SSPanel13[Index].setBackColor(platform::colour::kLightGrey);
    }
}

void form5::SSPanel13_MouseLeave(int Index) {
    const bool pad = (Index >= 0 && Index <= kPopupLastValue) || Index == kPopupBackPad;
    // Leaving a closed pad changes nothing, which keeps the mark copied from the chosen main pad.
    if (pad && SSPanel13[Index].enabled()) {
        SSPanel13[Index].setBevelOuter(platform::SSPanel::Raised);
        SSPanel13[Index].setBackColor(platform::syscolor::kButtonFace);
    }
}
