/*
 * Builds the controls of the long-recording window's data page and empties the few that an opening
 * does not fill. The constructor makes the patient panel first, then the test-data sheet on the
 * first tab page; it only creates controls, while wiring and layout are separate steps. Label14 is
 * the exception, as it exists only after makeModelCaption.
 */
#include "longrec/DataPage.h"
#include "graphs/PatientHeaderLabels.h"

using longrec::DataPage;

DataPage::DataPage(Form22& form, QWidget& page) : f(form) {
    SSFrame4 = new platform::SSFrame(&page);
    SSPanel7 = new platform::SSPanel(SSFrame4);
    SSTab4 = new platform::SSTab(SSPanel7);
    SSPanel4 = new platform::SSPanel(SSFrame4);
    // The two numbers are the first and last index, both included: 0, 8 makes nine boxes. A list
    // in braces names the exact indexes instead.
    Text2 = platform::makeControls<platform::TextBox>(SSPanel4, 0, 8);
    Text8 = new platform::TextBox(SSPanel4);
    Label58 = new platform::Label(SSPanel4);
    SexFrame = new platform::Frame(SSPanel4);
    SSOption2 = platform::makeControls<platform::SSOption>(SexFrame, 0, 1);
    EraFrame = new platform::Frame(SSPanel4);
    SSOption1 = platform::makeControls<platform::SSOption>(EraFrame, 0, 4);
    Combo1 = new platform::ComboBox(SSPanel4);
    Combo4 = new platform::ComboBox(SSPanel4);
    Combo10 = new platform::ComboBox(SSPanel4);

    QWidget* sheet = SSTab4->page(0);
    HeaderFrame = new platform::Frame(sheet);
    Label270 = new platform::Label(HeaderFrame);
    // The indexes have gaps, here 11 and 14, so code that walks such an array must not assume that
    // each number up to the last exists.
    Label11 = platform::makeControls<platform::Label>(
        HeaderFrame, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15});
    Label17 = platform::makeControls<platform::Label>(HeaderFrame, {6, 23, 24});

    Frame46 = platform::makeControls<platform::Frame>(sheet, {0});
    Frame19 = platform::makeControls<platform::Frame>(sheet, {1});
    Frame48 = platform::makeControls<platform::Frame>(sheet, 0, 2);
    Frame23 = platform::makeControls<platform::Frame>(sheet, {1, 3});
    // These frames sit inside Frame48[1], so Frame48 has to be made before them, just as
    // Frame24[5] has to exist before Command14 at the end.
    Frame24 = platform::makeControls<platform::Frame>(
        &Frame48[1], {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    Frame51 = platform::makeControls<platform::Frame>(sheet, {0});
    BloodGasFrame = new platform::Frame(sheet);
    LungFrame = new platform::Frame(sheet);
    PercentFrame = new platform::Frame(sheet);
    Text9 = platform::makeControls<platform::TextBox>(sheet, 0, 3);
    Text11 = platform::makeControls<platform::TextBox>(&Frame19[1], 0, 1);
    Text12 = platform::makeControls<platform::TextBox>(sheet, 0, 28);
    Text3 = platform::makeControls<platform::TextBox>(&Frame48[2], {0});
    Option7 = platform::makeControls<platform::OptionButton>(&Frame19[1], 0, 1);
    Label40 = platform::makeControls<platform::Label>(sheet, {0, 1, 2, 3, 6, 7, 8, 9});
    Combo11 = platform::makeControls<platform::ComboBox>(&Frame51[0], 0, 1);
    Combo12 = platform::makeControls<platform::ComboBox>(sheet, 0, 1);
    Combo15 = new platform::ComboBox(sheet);
    Command4 = platform::makeControls<platform::CommandButton>(sheet, 0, 1);
    Command11 = new platform::CommandButton(&Frame48[0]);
    Command1 = new platform::CommandButton(&Frame48[1]);
    Command5 = new platform::CommandButton(&Frame48[2]);
    Command14 = new platform::CommandButton(&Frame24[5]);
}

DataPage::~DataPage() = default;

// Must run before Test_Data_Put_Back, which writes to Label14 without a null test. Call it once,
// since a second call would lay another pair of labels over the first. The word ends at 7860 + 660
// = 8520 twips, 60 short of the model's left edge.
void DataPage::makeModelCaption() {
    Label14 = new platform::Label(SSPanel4);
    Label14->setGeometryTwips(8580, 810, 1380, 270);
    auto* model = new platform::Label(SSPanel4);
    model->setGeometryTwips(7860, 810, 660, 270);
    model->setCaption(QStringLiteral("MODEL"));
}

// What an opening does not fill itself: the other fields are all written by the opening.
void DataPage::reset() {
    Text9[3].setText(QString());
    Text3[0].setText(QString());
}

void DataPage::Header_Reset() {
    graphs::patientHeaderCaptionsReset(Label11);
    graphs::patientHeaderValuesEmpty(Label17);
}
