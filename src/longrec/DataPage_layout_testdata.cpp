/*
 * Places and labels the controls of the test-data sheet in twips and sets their length limits and
 * starting state. Small helpers move a control into its frame, size it and show it. The sizes
 * given here are read again later: the fold handlers compare a frame's height with that of
 * Frame19(1), and the opened comment frame takes its place and size from Frame46(0), Frame23(1)
 * and Frame23(3). Fold_Contents_Show comes last, once the contents and heights it looks at are in
 * place.
 */
#include <tuple>

#include "common/FieldColours.h"
#include "longrec/DataPage.h"
#include "platform/Colors.h"

using longrec::DataPage;

namespace {

template <class T>
void form22SheetPlace(T& control, QWidget* container, int left, int top, int width, int height) {
    // Qt hides a widget and moves it to the corner of its new parent on setParent, so place and
    // visibility have to be set after it.
    control.setParent(container);
    control.setGeometryTwips(left, top, width, height);
    control.setVisible(true);
}

void form22SheetFrame(platform::Frame& frame, const char* caption, int left, int top, int width,
                      int height) {
    frame.setGeometryTwips(left, top, width, height);
    frame.setCaption(QString::fromUtf8(caption));
}

void form22FoldButton(platform::CommandButton& button, int left) {
    button.setGeometryTwips(left, 240, 480, 360);
    button.setCaption(QStringLiteral("▼"));
}

}  // namespace

// The test-data sheet in the main window's places, its fold frames folded: the walking distance
// at the left under the patient panel, oxygen, comment, rest starts and blood pressure in the
// right columns, the lung function under them and the save button beside it. The contents of a
// fold frame start below its folded height, so a folded frame shows its caption and button only.
void DataPage::layoutTestSheet() {
    QWidget* sheet = SSTab4->page(0);

    platform::Frame& walk = Frame46[0];
    walk.setGeometryTwips(240, 1598, 4095, 1453);
    walk.setCaption(QStringLiteral("歩行距離(m) "));
    Text9[3].setMaxLength(5);
    form22SheetPlace(Text9[3], &walk, 120, 300, 1000, 300);
    const std::tuple<const char*, int, int> headers[] = {{"基準歩行距離(m)     ", 1200, 1740},
                                                         {"達成率( % )", 3000, 1020}};
    for (const auto& [text, left, width] : headers) {
        auto* panel = new platform::SSPanel(&walk);
        panel->setGeometryTwips(left, 240, width, 270);
        panel->setFontSize(8);
        panel->setCaption(QString::fromUtf8(text));
    }
    form22SheetPlace(Label40[2], &walk, 1200, 540, 1740, 300);
    form22SheetPlace(Label40[3], &walk, 3000, 540, 1020, 300);
    form22SheetPlace(Label40[8], &walk, 120, 990, 500, 270);
    Label40[8].setCaption(QStringLiteral("分速"));
    form22SheetPlace(Label40[6], &walk, 620, 960, 1200, 300);
    form22SheetPlace(Label40[9], &walk, 1980, 990, 500, 270);
    Label40[9].setCaption(QStringLiteral("時速"));
    form22SheetPlace(Label40[7], &walk, 2480, 960, 1200, 300);
    for (const int i : {2, 3, 6, 7}) {
        Label40[i].setBorderStyle(platform::Label::FixedSingle);
        Label40[i].setBackColor(mainwindow::kNoValueGrey);
    }

    // The height 727 is the measure of folding: a frame of this height counts as folded, so
    // Frame48(2), Frame48(0) and Frame24(5) get the same 727 below. With another height, the first
    // press of such a frame's button would fold it instead of opening it.
    Frame19[1].setGeometryTwips(7800, 1598, 2415, 727);
    Frame19[1].setCaption(QStringLiteral(" 酸素流量（ L/min ）"));
    const std::pair<int, const char*> oxygen[] = {{1, "使用"}, {0, "なし"}};
    int left = 120;
    for (const auto& [index, caption] : oxygen) {
        Option7[index].setGeometryTwips(left, 300, 760, 270);
        Option7[index].setCaption(QString::fromUtf8(caption));
        left += 780;
    }
    // As designed no oxygen is used, and the flow box waits greyed out.
    Option7[0].setValue(true);
    Text11[1].setGeometryTwips(1680, 300, 640, 300);
    Text11[1].setMaxLength(5);
    Text11[1].setEnabled(false);
    Text11[1].setBackColor(platform::syscolor::kButtonFace);

    Frame48[2].setGeometryTwips(10320, 1598, 3975, 727);
    Frame48[2].setCaption(QStringLiteral("コメント"));
    form22FoldButton(*Command5, 3280);
    // The top at 780 lies below the folded height of 727, and the end at 780 + 4400 = 5180 stays
    // inside the 5273 twips of the opened frame. The width 3816 is 0.96 of 3975, the share
    // Command5_Click applies to the opened width.
    Text3[0].setGeometryTwips(120, 780, 3816, 4400);
    Text3[0].setMultiLine(true);
    Text3[0].setScrollBars(platform::TextBox::Vertical);
    Text3[0].setMaxLength(500);

    Frame48[0].setGeometryTwips(10320, 2636, 3975, 727);
    Frame48[0].setCaption(QStringLiteral("　休憩開始時刻"));
    form22FoldButton(*Command11, 3280);

    platform::Frame& pressures = Frame24[5];
    pressures.setParent(sheet);
    pressures.setGeometryTwips(10320, 3595, 3975, 727);
    pressures.setCaption(QStringLiteral(" 血圧値　"));
    pressures.setVisible(true);
    form22FoldButton(*Command14, 3280);
    const char* columns[] = {"収縮期 (mmHg)", "拡張期 (mmHg)"};
    for (int column = 0; column <= 1; ++column) {
        auto* caption = new platform::Label(&pressures);
        // Caption and boxes share a centre: 780 + 1440 / 2 and 840 + 1320 / 2 both give 1500 in
        // the first column.
        caption->setGeometryTwips(780 + column * 1500, 780, 1440, 240);
        caption->setFontSize(7);
        caption->setAlignment(platform::Label::AlignCenter);
        caption->setCaption(QString::fromUtf8(columns[column]));
    }
    const char* rows[] = {"歩行前", "歩行中", "歩行後"};
    for (int row = 0; row <= 2; ++row) {
        // The rows start at 1050, 1380 and 1710. The last box ends at 2010, within the opened
        // height of 727 * 2.8, rounded to 2036; a fourth row would need a larger factor in
        // Command14_Click.
        const int top = 1050 + row * 330;
        auto* caption = new platform::Label(&pressures);
        caption->setGeometryTwips(120, top + 30, 660, 240);
        caption->setCaption(QString::fromUtf8(rows[row]));
        for (int column = 0; column <= 1; ++column) {
            // Row and column give boxes 0 to 5, systolic before diastolic: the walking diastolic
            // is 2 * 1 + 1 = 3. showTest fills them in the same order.
            form22SheetPlace(Text12[2 * row + column], &pressures, 840 + column * 1500, top, 1320,
                             300);
        }
    }

    // The rule under the top row; the tall frame only lends its height to the opened comment.
    Frame23[1].setGeometryTwips(4440, 2397, 9855, 105);
    Frame23[3].setGeometryTwips(240, 3150, 4095, 5273);
    Frame23[3].setVisible(false);

    // The opened blood-pressure frame reaches down to 3595 + 2036 = 5631, over this frame's top at
    // 4440, so it shows whole only because Fold_Frame_Toggle raises it.
    form22SheetFrame(*LungFrame, "FVC ( ml )      FEV1 ( ml )       FEV1% ( % )", 10320, 4440, 4680,
                     800);
    for (const int i : Text9.indices()) {
        Text9[i].setMaxLength(5);
    }
    form22SheetPlace(Text9[0], LungFrame, 120, 380, 1200, 300);
    form22SheetPlace(Text9[1], LungFrame, 1560, 380, 1200, 300);
    form22SheetPlace(Label40[1], LungFrame, 3180, 380, 1200, 300);
    Label40[1].setBorderStyle(platform::Label::FixedSingle);
    form22SheetFrame(*PercentFrame, "%FEV1 ( % )", 10320, 5340, 1560, 800);
    form22SheetPlace(Text9[2], PercentFrame, 120, 380, 1200, 300);

    Command4[1].setGeometryTwips(12480, 5400, 1800, 600);
    Command4[1].setCaption(QStringLiteral("保 存"));
    for (platform::Frame* fold : {&Frame48[2], &Frame48[0], &pressures}) {
        Fold_Contents_Show(*fold);
    }
}
