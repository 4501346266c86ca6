/*
 * Creates the captions of the patient panel, places its boxes in twips, sets their length limits
 * and routes box events to the page's handlers. connectPatientFields is the entry: it lays out
 * both box groups first and connects afterwards, so the handlers connected here do not see the
 * layout work. Another run on the same page would add a second set of captions and double the
 * connections.
 */
#include "mainwindow/TestDataPage.h"
#include "patients/PatientFieldRules.h"
#include "platform/Colors.h"

namespace {

namespace patient = patients::fields;

// The parent owns the new label. Callers pass the top of the row, the same value the boxes get,
// and the 30 twips added here centre the caption on them: in the row at 780 a caption covers 810
// to 1050 beside a box covering 780 to 1080.
void captionLabel(QWidget* parent, const char* text, int left, int top, int width) {
    auto* label = new platform::Label(parent);
    label->setGeometryTwips(left, top + 30, width, 240);
    label->setCaption(QString::fromUtf8(text));
}

}  // namespace

namespace mainwindow {

void TestDataPage::connectPatientFields() {
    layoutPatientFields();
    layoutDistanceFields();

    Text2.connectEach(&platform::TextBox::Click, [this](int i) { Text2_Click(i); });
    Text2.connectEach(&platform::TextBox::GotFocus, [this](int i) { Text2_GotFocus(i); });
    Text2.connectEach(&platform::TextBox::KeyPress,
                      [this](int i, int& ascii) { Text2_KeyPress(i, ascii); });
    Text2.connectEach(&platform::TextBox::KeyDown,
                      [this](int i, int& code, int shift) { Text2_KeyDown(i, code, shift); });
    Text2.connectEach(&platform::TextBox::LostFocus, [this](int i) { Text2_LostFocus(i); });
    connect(&Text2[patient::Name], &platform::TextBox::Change, this,
            &TestDataPage::Name_Length_Keep);

    Text9.connectEach(&platform::TextBox::GotFocus, [this](int i) { Text9_GotFocus(i); });
    Text9.connectEach(&platform::TextBox::KeyPress,
                      [this](int i, int& ascii) { Text9_KeyPress(i, ascii); });
    Text9.connectEach(&platform::TextBox::KeyDown,
                      [this](int i, int& code, int shift) { Text9_KeyDown(i, code, shift); });
    Text9.connectEach(&platform::TextBox::LostFocus, [this](int i) { Text9_LostFocus(i); });
}

// The patient panel in four rows: name, (sex) and age; birthday with (the era buttons) and the
// year, month and day; ID, serial and order number; height, weight and BMI. The sex and era
// options keep the places left for them. The name box keeps the place the frame gives it.
void TestDataPage::layoutPatientFields() {
    // Indexed by box number: 0 is the ID, 1 the name, 2 to 4 the birth date, 7 and 8 height and
    // weight. A box with an index above 8 needs an entry here, or the loop reads past the table.
    const int lengths[] = {16, patient::kNameBytes, 4, 2, 2, 12, 12, 6, 6};
    for (const int i : Text2.indices()) {
        Text2[i].setMaxLength(lengths[i]);
    }

    captionLabel(SSPanel4, "名前", 60, 60, 1080);
    captionLabel(SSPanel4, "年齢", 6330, 60, 480);
    Text8->setGeometryTwips(6840, 60, 780, 300);

    // The era frame placed by layoutPickFields covers 1200 to 4680 in this row, so the year box
    // has to start to the right of that.
    captionLabel(SSPanel4, "誕生日", 60, 420, 1080);
    Text2[patient::Year].setGeometryTwips(4740, 420, 600, 300);
    captionLabel(SSPanel4, "年", 5360, 420, 240);
    Text2[patient::Month].setGeometryTwips(5640, 420, 420, 300);
    captionLabel(SSPanel4, "月", 6080, 420, 240);
    Text2[patient::Day].setGeometryTwips(6360, 420, 420, 300);
    captionLabel(SSPanel4, "日", 6800, 420, 240);

    captionLabel(SSPanel4, "識別番号", 60, 780, 1080);
    Text2[patient::Id].setGeometryTwips(1200, 780, 2400, 300);
    captionLabel(SSPanel4, "S/N", 3720, 780, 360);
    Text2[patient::Serial].setGeometryTwips(4080, 780, 1380, 300);
    captionLabel(SSPanel4, "ｵｰﾀﾞNo", 5520, 780, 780);
    Text2[patient::Order].setGeometryTwips(6300, 780, 1380, 300);
    // The order number is shown as loaded, never typed.
    Text2[patient::Order].setEnabled(false);
    // A disabled box takes no focus, so Text2_LostFocus does not replace this colour with the
    // window background.
    Text2[patient::Order].setBackColor(platform::syscolor::kButtonFace);

    captionLabel(SSPanel4, "身長 ( 0.00cm)", 60, 1140, 1440);
    Text2[patient::Height].setGeometryTwips(1560, 1140, 780, 300);
    captionLabel(SSPanel4, "体重 (0.00Kg)", 2580, 1140, 1440);
    Text2[patient::Weight].setGeometryTwips(4080, 1140, 780, 300);
    captionLabel(SSPanel4, "BMI", 5100, 1140, 420);
    Label58->setGeometryTwips(5580, 1140, 780, 300);
    Label58->setBorderStyle(platform::Label::FixedSingle);
    Label58->setBackColor(platform::syscolor::kWindowBackground);
}

}  // namespace mainwindow
