#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"

namespace {

platform::Frame* captionFrame(QWidget* parent, const char* caption, int left, int top, int width,
                              int height) {
    auto* frame = new platform::Frame(parent);
    frame->setCaption(QString::fromUtf8(caption));
    frame->setGeometryTwips(left, top, width, height);
    return frame;
}

template <class T>
void placeIn(T& control, QWidget* frame, int left, int top, int width, int height) {
    control.setParent(frame);
    control.setGeometryTwips(left, top, width, height);
    control.setVisible(true);
}

// Smoking, MRC grade, GOLD stage and diagnosis share the free row under the sheet's frames.
constexpr int kClinicalRowTop = 7860;

void columnCaption(QWidget* frame, const char* caption, int left) {
    auto* label = new platform::Label(frame);
    label->setGeometryTwips(left, 240, 1000, 210);
    label->setAlignment(platform::Label::AlignCenter);
    label->setCaption(QString::fromUtf8(caption));
}

}  // namespace

namespace mainwindow {

// The pick fields in their frames: on the patient panel the sex beside the name, the calendar
// between the birthday's caption and its year, the staff to the right of the first rows; along
// the foot of the test-data sheet smoking, MRC grade, GOLD stage and diagnosis with its reset
// button; the oxygen options in the oxygen frame beside the flow box.
void TestDataPage::layoutPickFields() {
    // The option groups are plain containers, drawn without a border.
    SexFrame->setGeometryTwips(4860, 0, 1410, 390);
    SexFrame->setBorderStyle(platform::Frame::NoBorder);
    const char* sexes[] = {"男性", "女性"};
    for (int i = 0; i <= 1; ++i) {
        placeIn(SSOption2[i], SexFrame, 30 + i * 690, 75, 680, 270);
        SSOption2[i].setCaption(QString::fromUtf8(sexes[i]));
    }
    EraFrame->setGeometryTwips(1200, 375, 3480, 390);
    EraFrame->setBorderStyle(platform::Frame::NoBorder);
    const char* eras[] = {"西暦", "平成", "昭和", "大正", "明治"};
    for (int i = 0; i <= 4; ++i) {
        placeIn(SSOption1[i], EraFrame, 30 + i * 690, 75, 660, 270);
        SSOption1[i].setCaption(QString::fromUtf8(eras[i]));
    }
    const std::pair<platform::ComboBox*, const char*> staff[] = {
        {Combo1, "診療科名"}, {Combo4, "担当 医師"}, {Combo10, "理学療法士"}};
    int left = 7860;
    for (const auto& [combo, caption] : staff) {
        placeIn(*combo, captionFrame(SSPanel4, caption, left, 60, 2220, 600), 60, 240, 2100, 300);
        left += 2260;
    }

    QWidget* sheet = f.SSTab4()->page(0);
    Frame51[0].setCaption(QStringLiteral(" 喫煙"));
    Frame51[0].setGeometryTwips(240, kClinicalRowTop, 3360, 1000);
    columnCaption(&Frame51[0], "本数/日", 120);
    columnCaption(&Frame51[0], "継続年数", 1180);
    columnCaption(&Frame51[0], "指数", 2240);
    placeIn(Combo11[0], &Frame51[0], 120, 480, 1000, 300);
    placeIn(Combo11[1], &Frame51[0], 1180, 480, 1000, 300);
    placeIn(Label40[0], &Frame51[0], 2240, 480, 1000, 300);
    Label40[0].setBorderStyle(platform::Label::FixedSingle);
    Label40[0].setAlignment(platform::Label::AlignCenter);
    placeIn(Combo12[0], captionFrame(sheet, "MRC息切れｽｹｰﾙ", 3720, kClinicalRowTop, 1900, 1000),
            120, 480, 1660, 300);
    placeIn(Combo12[1], captionFrame(sheet, "GOLD (病期分類)", 5740, kClinicalRowTop, 1900, 1000),
            120, 480, 1660, 300);
    placeIn(*Combo15, captionFrame(sheet, "  診断名", 7760, kClinicalRowTop, 6540, 1000), 120, 480,
            6300, 300);
    Command4[0].setGeometryTwips(14340, kClinicalRowTop + 480, 860, 360);
    Command4[0].setCaption(QStringLiteral("リセット"));

    const std::pair<int, const char*> oxygen[] = {{1, "使用"}, {0, "なし"}};
    left = 120;
    for (const auto& [index, caption] : oxygen) {
        placeIn(Option7[index], &f.Frame19()[1], left, 300, 760, 270);
        Option7[index].setCaption(QString::fromUtf8(caption));
        left += 780;
    }
}

}  // namespace mainwindow
