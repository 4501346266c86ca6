#include "longrec/DataPage.h"
#include "platform/Colors.h"
#include "platform/Twips.h"

using longrec::DataPage;

namespace {

void form22PatientCaption(QWidget* parent, const char* text, int left, int top, int width) {
    auto* label = new platform::Label(parent);
    label->setGeometryTwips(left, top + 30, width, 240);
    label->setCaption(QString::fromUtf8(text));
}

template <class T>
void form22PlaceIn(T& control, QWidget* frame, int left, int top, int width, int height) {
    control.setParent(frame);
    control.setGeometryTwips(left, top, width, height);
    control.setVisible(true);
}

}  // namespace

// The patient panel where the main window has it, in four rows: name, sex and age; birthday
// with its era and the year, month and day; ID, serial and order number; height, weight and
// BMI; the staff fields to the right of the first rows. The test-data panel under it fills the
// page; the patient panel stays in front of it.
void DataPage::layoutPatientPanel() {
    const int width = platform::pixelsToTwips(SSFrame4->width());
    const int height = platform::pixelsToTwips(SSFrame4->height());
    SSPanel7->setGeometryTwips(0, 0, width, height);
    SSTab4->setTabs(1);
    SSTab4->setTabHeight(0);
    SSTab4->setTabCaption(0, QString());
    SSTab4->setGeometryTwips(0, 0, width, height);
    SSTab4->setTabHeight(SSTab4->tabHeight());
    SSPanel4->setGeometryTwips(240, 0, 14640, 1500);
    SSPanel4->raise();

    const int lengths[] = {16, 48, 4, 2, 2, 12, 12, 6, 6};
    for (const int i : Text2.indices()) {
        Text2[i].setMaxLength(lengths[i]);
    }
    form22PatientCaption(SSPanel4, "名前", 60, 60, 1080);
    Text2[1].setGeometryTwips(1200, 60, 3600, 300);
    form22PatientCaption(SSPanel4, "年齢", 6330, 60, 480);
    Text8->setGeometryTwips(6780, 60, 660, 300);
    form22PatientCaption(SSPanel4, "歳", 7470, 60, 240);

    form22PatientCaption(SSPanel4, "誕生日", 60, 420, 1080);
    Text2[2].setGeometryTwips(4740, 420, 600, 300);
    form22PatientCaption(SSPanel4, "年", 5360, 420, 240);
    Text2[3].setGeometryTwips(5640, 420, 420, 300);
    form22PatientCaption(SSPanel4, "月", 6080, 420, 240);
    Text2[4].setGeometryTwips(6360, 420, 420, 300);
    form22PatientCaption(SSPanel4, "日", 6800, 420, 240);

    form22PatientCaption(SSPanel4, "識別番号", 60, 780, 1080);
    Text2[0].setGeometryTwips(1200, 780, 2400, 300);
    form22PatientCaption(SSPanel4, "S/N", 3720, 780, 360);
    Text2[5].setGeometryTwips(4080, 780, 1380, 300);
    form22PatientCaption(SSPanel4, "ｵｰﾀﾞNo", 5520, 780, 780);
    Text2[6].setGeometryTwips(6300, 780, 1380, 300);
    // The order number is shown as loaded, never typed.
    Text2[6].setEnabled(false);
    Text2[6].setBackColor(platform::syscolor::kButtonFace);

    form22PatientCaption(SSPanel4, "身長 ( 0.00cm)", 60, 1140, 1440);
    Text2[7].setGeometryTwips(1560, 1140, 780, 300);
    form22PatientCaption(SSPanel4, "体重 (0.00Kg)", 2580, 1140, 1440);
    Text2[8].setGeometryTwips(4080, 1140, 780, 300);
    form22PatientCaption(SSPanel4, "BMI", 5100, 1140, 420);
    Label58->setGeometryTwips(5580, 1140, 780, 300);
    Label58->setBorderStyle(platform::Label::FixedSingle);
    Label58->setBackColor(platform::syscolor::kWindowBackground);

    // The option groups are plain containers, drawn without a border.
    SexFrame->setGeometryTwips(4860, 0, 1410, 390);
    SexFrame->setBorderStyle(platform::Frame::NoBorder);
    const char* sexes[] = {"男性", "女性"};
    for (int i = 0; i <= 1; ++i) {
        SSOption2[i].setGeometryTwips(30 + i * 690, 75, 680, 270);
        SSOption2[i].setCaption(QString::fromUtf8(sexes[i]));
    }
    EraFrame->setGeometryTwips(1200, 375, 3480, 390);
    EraFrame->setBorderStyle(platform::Frame::NoBorder);
    const char* eras[] = {"西暦", "平成", "昭和", "大正", "明治"};
    for (int i = 0; i <= 4; ++i) {
        SSOption1[i].setGeometryTwips(30 + i * 690, 75, 660, 270);
        SSOption1[i].setCaption(QString::fromUtf8(eras[i]));
    }

    const std::pair<platform::ComboBox*, const char*> staff[] = {
        {Combo1, "診療科名"}, {Combo4, "担当 医師"}, {Combo10, "理学療法士"}};
    int left = 7860;
    for (const auto& [combo, caption] : staff) {
        auto* frame = new platform::Frame(SSPanel4);
        frame->setCaption(QString::fromUtf8(caption));
        frame->setGeometryTwips(left, 60, 2220, 600);
        form22PlaceIn(*combo, frame, 60, 240, 2100, 300);
        left += 2260;
    }
}

// The opened file over the patient header and the recording's time lines, in the free column
// under the walking distance; the header captions are set by the header reset.
void DataPage::layoutHeader() {
    HeaderFrame->setGeometryTwips(240, 3150, 4095, 4560);
    HeaderFrame->setCaption(QStringLiteral("測定データ"));
    Label270->setGeometryTwips(120, 270, 3855, 300);
    Label270->setBorderStyle(platform::Label::FixedSingle);
    // One line each, close together: the dates, times and names need the frame's whole width.
    const int rows[] = {1, 2, 0, 10, 9, 7, 8, 13, 12, 3, 15, 4, 5, 6};
    for (int row = 0; row < 14; ++row) {
        Label11[rows[row]].setGeometryTwips(120, 600 + row * 225, 3855, 225);
    }
    const int lines[] = {6, 23, 24};
    for (int row = 0; row < 3; ++row) {
        Label17[lines[row]].setGeometryTwips(120, 3780 + row * 240, 3855, 240);
        Label17[lines[row]].setBorderStyle(platform::Label::FixedSingle);
    }
}
