// The top of the parameter window (colour legend, save and close buttons, help icon, the frame
// around the tabs), the colour marks of the real-time settings and the frames' hover resets.
#include <QSet>
#include <cstdint>
#include <initializer_list>

#include "common/ShellPictures.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"

namespace {

using platform::colour::kWhite;
using platform::syscolor::kButtonFace;

constexpr std::uint32_t kHoverGrey = platform::colour::kLightGrey;

// The frames whose captions, options, check boxes and inner frames all show the orange.
void markRealTime(platform::Frame& frame) {
    frame.setForeColor(settings::marks::kRealTime);
    // findChildren searches all levels below the frame, so controls in nested frames are reached
    // too. Labels are not among the kinds recoloured here; markRealTimeCaptions handles those of
    // Frame107 itself.
    for (auto* inner : frame.findChildren<platform::Frame*>()) {
        inner->setForeColor(settings::marks::kRealTime);
    }
    for (auto* option : frame.findChildren<platform::OptionButton*>()) {
        option->setForeColor(settings::marks::kRealTime);
    }
    for (auto* box : frame.findChildren<platform::CheckBox*>()) {
        box->setForeColor(settings::marks::kRealTime);
    }
}

}  // namespace

// The two upper frames share one row: the legend ends at 120 + 8295 = 8415 and the buttons start
// at 8520. That row ends at 8520 + 6255 = 14775, the same right edge as the tab frame below, 120 +
// 14655.
void Form10::layoutTop() {
    Frame1[2].setGeometryTwips(120, 0, 8295, 900);
    Frame1[1].setGeometryTwips(8520, 0, 6255, 900);
    Frame1[0].setGeometryTwips(120, 930, 14655, 7125);
    Frame1[2].setCaption(QString());
    Frame1[1].setCaption(QString());
    Frame1[0].setCaption(QString());

    Label1[1].setParent(&Frame1[2]);
    Label1[1].setCaption(QStringLiteral("※　黒色 = 　基本　パラメータ"));
    Label1[1].setForeColor(0);
    Label1[1].setGeometryTwips(240, 330, 3600, 300);
    Label1[0].setParent(&Frame1[2]);
    Label1[0].setCaption(QStringLiteral("※　橙色 = 　リアルタイム　パラメータ"));
    // Takes the same constant as the marks on the pages, so the legend follows when the colour is
    // changed. The value reads blue, green, red from the high byte down: 0x000040C0 has red C0 and
    // green 40, which gives the orange.
    Label1[0].setForeColor(settings::marks::kRealTime);
    Label1[0].setGeometryTwips(3960, 330, 4200, 300);

    Image1->setParent(&Frame1[1]);
    Image1->setGeometryTwips(480, 240, 480, 480);
    Image1->setStretch(true);
    // The picture is requested in pixels for the same 480 twips as the control's sides.
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(480)));
    Image1->setBorderStyle(platform::Image::FixedSingle);
    // Index 2 saves and index 0 closes; Command1_Click tells them apart by these numbers.
    Command1[2].setParent(&Frame1[1]);
    Command1[2].setCaption(QStringLiteral("保 存"));
    Command1[2].setGeometryTwips(2160, 240, 1800, 540);
    Command1[0].setParent(&Frame1[1]);
    Command1[0].setCaption(QStringLiteral("閉じる"));
    Command1[0].setGeometryTwips(4200, 240, 1800, 540);

    SSTab1->setParent(&Frame1[0]);
    SSTab1->setGeometryTwips(120, 120, 14415, 6915);
    // A proportional face keeps the longest tab captions inside their tabs.
    SSTab1->setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 8);
    // These controls were given a new parent above, which hides a Qt widget until it is shown
    // again.
    for (QWidget* w : std::initializer_list<QWidget*>{&Label1[0], &Label1[1], Image1, &Command1[0],
                                                      &Command1[2], SSTab1}) {
        w->show();
    }
}

// The captions of the settings that act during a live measurement, found on their pages by
// their text, so that each page's layout keeps its own frames.
void Form10::markRealTimeCaptions() {
    // The list repeats the tabs that realTimeFrames has captions for; a tab added there has no
    // effect until it is added here too.
    for (int tab : {6, 7, 12, 15}) {
        const QSet<QString> captions = settings::marks::realTimeFrames(tab);
        // Sees the frames that are on the page at this moment with the captions they have now, so
        // the pages must be laid out before this runs.
        for (auto* frame : SSTab1->page(tab)->findChildren<platform::Frame*>()) {
            if (captions.contains(frame->caption().trimmed())) {
                markRealTime(*frame);
            }
        }
    }
    for (auto* label : SSTab1->page(3)->findChildren<platform::Label*>()) {
        // Compares the opening alone, because layoutFormulaPage appends a further remark to it.
        if (label->caption().startsWith(settings::marks::kFormulaGuideStart)) {
            label->setForeColor(settings::marks::kExplanation);
        }
    }
    // The protocol and lap pages' live settings, named by their controls.
    std::initializer_list<platform::Frame*> frames = {&Frame42[0], Frame107, Frame104, Frame110,
                                                      Frame117,    Frame118, Frame108};
    // Colours the frames' own captions and not their contents; the options, notes and check box
    // that belong with them follow one by one.
    for (platform::Frame* frame : frames) {
        frame->setForeColor(settings::marks::kRealTime);
    }
    for (const auto* options :
         {&Option200, &Option105, &Option104, &Option107, &Option108, &Option110}) {
        for (const auto& button : *options) {
            button.second->setForeColor(settings::marks::kRealTime);
        }
    }
    for (platform::Label* note : Frame107->findChildren<platform::Label*>()) {
        note->setForeColor(settings::marks::kRealTime);
    }
    Check102->setForeColor(settings::marks::kRealTime);
    // These frames are reached through an option inside them. The options must already sit
    // directly in a Frame, as the cast yields null for another kind of parent.
    for (QWidget* lapFrame : {Option112[0].parentWidget(), Option4[0].parentWidget()}) {
        markRealTime(*qobject_cast<platform::Frame*>(lapFrame));
    }
    Frame3->setForeColor(settings::marks::kExplanation);
}

// Most hover effects here are undone by the surrounding frame: when the pointer moves off a
// control, the frame under it reports a mouse move and the reset restores the whole group.
void Form10::connectFrameHandlers() {
    using platform::Frame;
    // Ties one reset to a whole array of frames. The frame's index and the mouse arguments are
    // dropped because the reset does not depend on them.
    const auto each = [this](const platform::ControlArray<Frame>& frames, void (Form10::*reset)()) {
        frames.connectEach(&Frame::MouseMove, [this, reset](int, auto&&...) { (this->*reset)(); });
    };
    const auto one = [this](Frame* frame, void (Form10::*reset)()) {
        connect(frame, &Frame::MouseMove, this, reset);
    };
    each(Frame1, &Form10::Frame1_MouseMove);
    Frame1.connectEach(&Frame::MouseUp, [this](int, auto&&...) { Frame1_MouseUp(); });
    each(Frame10, &Form10::Frame10_MouseMove);
    // Frame18 shares the reset of Frame10, so moving over either array clears the same labels.
    each(Frame18, &Form10::Frame10_MouseMove);
    each(Frame13, &Form10::Frame13_MouseMove);
    // An up/down pair sinks under the pointer and rises again when the pointer reaches the
    // frame around it.
    const auto raisesPair = [this](Frame* frame, platform::ControlArray<platform::SSPanel>& pair) {
        // The lambda holds the pair by reference, so the array must live as long as the
        // connection; with the form as context, Qt drops the connection when the form is
        // destroyed.
        connect(frame, &Frame::MouseMove, this, [&pair] {
            for (int i : {1, 0}) {
                pair[i].setBevelOuter(platform::SSPanel::Raised);
            }
        });
    };
    raisesPair(Frame19, SSPanel14);
    raisesPair(Frame9, SSPanel15);
    raisesPair(Frame4, SSPanel10);
    raisesPair(Frame6, SSPanel11);
    each(Frame2, &Form10::Frame2_MouseMove);
    one(Frame5, &Form10::Frame5_MouseMove);
    each(Frame7, &Form10::Frame7_MouseMove);
    each(Frame17, &Form10::Frame17_MouseMove);

    using platform::CommandButton;
    Command1.connectEach(&CommandButton::Click, [this](int i) { Command1_Click(i); });
    Command1.connectEach(&CommandButton::MouseMove,
                         [this](int i, auto&&...) { Command1_MouseMove(i); });
    Command1.connectEach(&CommandButton::MouseUp, [this](int, auto&&...) { Command1_MouseUp(); });
    connect(Image1, &platform::Image::Click, this, &Form10::Image1_Click);
    connect(Image1, &platform::Image::MouseMove, this, &Form10::Image1_MouseMove);
}

void Form10::Frame1_MouseMove() {
    // Command1_MouseUp doubles as the hover reset of the save and close buttons.
    Command1_MouseUp();
    Image1->setBorderStyle(platform::Image::FixedSingle);
}

void Form10::Frame1_MouseUp() {
    Command1_MouseUp();
}

void Form10::Frame10_MouseMove() {
    // While Spin_Target_Locked is 1, the label colours stay as they are, so a label that stands
    // out keeps its colour when the pointer moves across the frame.
    if (Spin_Target_Locked == 1) {
        return;
    }
    for (auto& [index, label] : Label4) {
        label->setBackColor(kWhite);
    }
    // Label21 is shared out between frames: element 0 is reset here, elements 12 to 15 in
    // Frame7_MouseMove.
    Label21[0].setBackColor(kWhite);
}

void Form10::Frame13_MouseMove() {
    // For these panels the light grey is the resting colour, although the buttons above use the
    // same constant as their highlight. Element 0 of each array is the one reset.
    for (auto* track : {&SSPanel3, &SSPanel4, &SSPanel5, &SSPanel6, &SSPanel7, &SSPanel8, &SSPanel9,
                        &SSPanel20, &SSPanel21, &SSPanel22}) {
        (*track)[0].setBackColor(kHoverGrey);
    }
    SSPanel13->setBevelOuter(platform::SSPanel::Raised);
}

void Form10::Frame2_MouseMove() {
    // The same lock as in Frame10_MouseMove, here for the Label101 group.
    if (Spin_Target_Locked == 1) {
        return;
    }
    for (auto& [index, label] : Label101) {
        label->setBackColor(kWhite);
    }
}

void Form10::Frame5_MouseMove() {
    for (auto& [index, button] : SSCommand7) {
        button->setBackColor(kButtonFace);
    }
}

// Serves both inner frames of the formula page, so moving over either one clears the buttons and
// the keypad together. It leaves the bevels alone: a key just clicked stays sunken until
// Timer1_Timer raises it.
void Form10::Frame17_MouseMove() {
    for (auto& [index, button] : Command3) {
        button->setBackColor(kButtonFace);
    }
    for (auto& [index, key] : SSPanel1) {
        key->setBackColor(kButtonFace);
    }
}

void Form10::Frame7_MouseMove() {
    if (Spin_Target_Locked == 1) {
        return;
    }
    // Stays within 12 to 15 so that Label21[0], which Frame10_MouseMove looks after, is not
    // touched.
    for (int i = 12; i <= 15; ++i) {
        Label21[i].setBackColor(kWhite);
    }
}

void Form10::Command1_MouseMove(int Index) {
    Command1[Index].setBackColor(kHoverGrey);
}

// Resets both buttons whichever one was used, which lets the frame handlers call it without an
// index.
void Form10::Command1_MouseUp() {
    Command1[0].setBackColor(kButtonFace);
    Command1[2].setBackColor(kButtonFace);
}

// The icon loses its border under the pointer; Frame1_MouseMove and Image1_Click put it back.
void Form10::Image1_MouseMove() {
    Image1->setBorderStyle(platform::Image::NoBorder);
}
