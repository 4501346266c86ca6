/*
 * Builds the catalogue page on tab page 2: numbered maker boxes on the left, model boxes in a
 * frame beside them, and two framed buttons on the right. The boxes start with built-in names and
 * are disabled until catalogueEditing opens them. The handlers are connected last, after the boxes
 * have been filled, so the starting texts do not pass through the editing code.
 */
#include "device/CatalogueRules.h"
#include "device/Form1.h"
#include "platform/Controls.h"

namespace {

constexpr int kCatalogueFirstRow = 540;
// A step of 310 with boxes 300 high leaves 10 twips between rows.
constexpr int kCatalogueRowStep = 310;
constexpr int kCatalogueBoxHeight = 300;

// The loop in layoutCatalogue uses the literal counts 5 for makers and 3 for models, so a change
// in the length of either table needs the matching count changed as well.
const char* const kCatalogueMakerDefaults[] = {"NONIN", "Nellcor ", "Masimo", "Ubix", "Konica"};
const char* const kCatalogueModelDefaults[] = {"2500", "3100", "3150"};

void catalogueHeading(QWidget* parent, int left, int top, const char* caption) {
    // The heading is not kept in a member; its Qt parent owns and deletes it.
    auto* heading = new platform::Label(parent);
    heading->setGeometryTwips(left, top, 2400, 240);
    // The captions arrive as plain char literals with Japanese text, so they are converted as
    // UTF-8.
    heading->setCaption(QString::fromUtf8(caption));
}

// Puts one button in a frame of its own to the right of the model frame, which ends at 3720 + 3360
// = 7080 against 7320 here. The button starts disabled.
void catalogueButton(QWidget* parent, platform::Frame& frame, int top,
                     platform::CommandButton& button, const char* caption) {
    frame.setParent(parent);
    frame.setGeometryTwips(7320, top, 1800, 900);
    button.setParent(&frame);
    button.setGeometryTwips(240, 300, 1320, 450);
    button.setStyle(platform::CommandButton::Graphical);
    button.setCaption(QString::fromUtf8(caption));
    button.setEnabled(false);
}

}  // namespace

void Form1::layoutCatalogue() {
    Frame3->setParent(SSTab1->page(2));
    Frame3->setGeometryTwips(120, 120, 10560, 5400);
    catalogueHeading(Frame3, 660, 240, "メーカー名");
    Frame11->setParent(Frame3);
    Frame11->setGeometryTwips(3720, 120, 3360, 5160);
    catalogueHeading(Frame11, 240, 170, "機種名");
    for (int i = 0; i < device::kCatalogueSlots; ++i) {
        const int top = kCatalogueFirstRow + i * kCatalogueRowStep;
        Label1[i].setParent(Frame3);
        // The number is 240 high and starts 30 lower, which centres it on its 300 high box.
        Label1[i].setGeometryTwips(240, top + 30, 360, 240);
        Label1[i].setAlignment(platform::Label::AlignRight);
        Label1[i].setCaption(QString::number(i + 1));
        platform::TextBox& maker = Text3[i];
        maker.setParent(Frame3);
        maker.setGeometryTwips(660, top, 2760, kCatalogueBoxHeight);
        // Rows past the built-in names show "***" as their text.
        maker.setText(i < 5 ? QString::fromUtf8(kCatalogueMakerDefaults[i])
                            : QStringLiteral("***"));
        platform::TextBox& model = Text2[i];
        model.setParent(Frame11);
        // Frame11 itself starts 120 down in Frame3, so 120 is taken off to keep both columns
        // level: in row 0 the model box is at 420 in its frame, which is 540 in Frame3, like the
        // maker box.
        model.setGeometryTwips(240, top - 120, 2880, kCatalogueBoxHeight);
        model.setText(i < 3 ? QString::fromUtf8(kCatalogueModelDefaults[i])
                            : QStringLiteral("***"));
        for (platform::TextBox* box : {&maker, &model}) {
            box->setMaxLength(device::kCatalogueNameBytes);
            box->setEnabled(false);
        }
    }
    // The starting caption has to be "設定", because Command3_Click reads it as editing being
    // closed.
    catalogueButton(Frame3, *Frame8, 600, *Command3, "設定");
    catalogueButton(Frame3, *Frame7, 1700, *Command5, "登録");

    // Click, GotFocus, KeyDown and LostFocus are all needed for an edit: focus saves the old text,
    // Enter confirms the new one, and leaving the box keeps or undoes it.
    Text3.connectEach(&platform::TextBox::Click, [this](int i) { Text3_Click(i); });
    Text3.connectEach(&platform::TextBox::GotFocus, [this](int i) { Text3_GotFocus(i); });
    Text3.connectEach(&platform::TextBox::KeyDown,
                      [this](int i, int& code, int shift) { Text3_KeyDown(i, code, shift); });
    Text3.connectEach(&platform::TextBox::LostFocus, [this](int i) { Text3_LostFocus(i); });
    Text2.connectEach(&platform::TextBox::Click, [this](int i) { Text2_Click(i); });
    Text2.connectEach(&platform::TextBox::GotFocus, [this](int i) { Text2_GotFocus(i); });
    Text2.connectEach(&platform::TextBox::KeyDown,
                      [this](int i, int& code, int shift) { Text2_KeyDown(i, code, shift); });
    Text2.connectEach(&platform::TextBox::LostFocus, [this](int i) { Text2_LostFocus(i); });
    connect(Command3, &platform::CommandButton::Click, this, &Form1::Command3_Click);
    connect(Command5, &platform::CommandButton::Click, this, &Form1::Command5_Click);
    connect(Command3, &platform::CommandButton::MouseMove, this, &Form1::Command3_MouseMove);
    connect(Command5, &platform::CommandButton::MouseMove, this, &Form1::Command5_MouseMove);
}
