/*
 * Arranges the lung-function and walking-distance fields on page 0 of the test-data tabs. The
 * Text9 boxes and the FEV1% label are moved into the frames they belong to, two of which are
 * created here. The distance frame already exists and gets its caption, panels and label
 * positions. Value labels start out grey, the colour that Walk_Speeds_Show also uses for a missing
 * value.
 */
#include "common/FieldColours.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"

#include <tuple>

namespace {

using mainwindow::kNoValueGrey;

// The page becomes the Qt parent and deletes the frame with itself. All these frames are 800 twips
// high.
platform::Frame* frame(QWidget* page, const char* caption, int left, int top, int width) {
    auto* f = new platform::Frame(page);
    f->setGeometryTwips(left, top, width, 800);
    f->setCaption(QString::fromUtf8(caption));
    return f;
}

// A box or label of an array whose elements lie in different frames moves into its own.
template <class Control>
void place(Control& control, QWidget* container, int left, int top, int width) {
    control.setParent(container);
    // Positions count from the container, so they are set after the new parent.
    control.setGeometryTwips(left, top, width, 300);
    // setParent hides a widget, so it has to be shown again.
    control.setVisible(true);
}

}  // namespace

namespace mainwindow {

// The lung-function frames sit in the right column of the test-data page, under the blood
// pressures; the walking distance, its reference and speed labels inside the distance frame.
void TestDataPage::layoutDistanceFields() {
    // Five characters still admit 99999, so the limit of 32767 m is left to Distance_Taken.
    for (const int i : Text9.indices()) {
        Text9[i].setMaxLength(5);
    }
    QWidget* page = f.SSTab4()->page(0);
    platform::Frame* lung =
        frame(page, "FVC ( ml )      FEV1 ( ml )       FEV1% ( % )", 10320, 4440, 4800);
    place(Text9[0], lung, 120, 380, 1200);
    place(Text9[1], lung, 1560, 380, 1200);
    place(Label40[1], lung, 3180, 380, 1200);
    Text9[0].setToolTip(QStringLiteral("努力肺活量"));
    Text9[1].setToolTip(QStringLiteral("1秒量"));
    Label40[1].setToolTip(QStringLiteral("1秒率"));
    Label40[1].setBorderStyle(platform::Label::FixedSingle);
    // The frame above ends at 4440 + 800 = 5240, which leaves a gap of 100 twips.
    platform::Frame* percent = frame(page, "%FEV1 ( % )", 10320, 5340, 1560);
    place(Text9[2], percent, 120, 380, 1200);

    platform::Frame& walk = f.Frame46()[0];
    walk.setCaption(QStringLiteral("歩行距離(m) "));
    place(Text9[3], &walk, 120, 300, 1000);
    const std::tuple<const char*, int, int> panels[] = {{"基準歩行距離(m)     ", 1200, 1740},
                                                        {"達成率( % )", 3000, 1020}};
    for (const auto& [text, left, width] : panels) {
        auto* panel = new platform::SSPanel(&walk);
        panel->setGeometryTwips(left, 240, width, 270);
        panel->setFontSize(8);
        panel->setCaption(QString::fromUtf8(text));
    }
    Label40[2].setGeometryTwips(1200, 540, 1740, 300);
    Label40[3].setGeometryTwips(3000, 540, 1020, 300);
    // Each speed caption ends where its value begins: 120 + 500 = 620 and 1980 + 500 = 2480.
    Label40[8].setGeometryTwips(120, 990, 500, 270);
    Label40[8].setCaption(QStringLiteral("分速"));
    Label40[6].setGeometryTwips(620, 960, 1200, 300);
    Label40[9].setGeometryTwips(1980, 990, 500, 270);
    Label40[9].setCaption(QStringLiteral("時速"));
    Label40[7].setGeometryTwips(2480, 960, 1200, 300);
    for (const int i : {2, 3, 6, 7, 8, 9}) {
        Label40[i].setToolTip(
            QStringLiteral("身長、体重、年齢 の入力で達成率および予測距離が表示されます。"));
    }
    // Labels 8 and 9 are plain captions and get neither border nor grey.
    for (const int i : {2, 3, 6, 7}) {
        Label40[i].setBorderStyle(platform::Label::FixedSingle);
        Label40[i].setBackColor(kNoValueGrey);
    }
}

}  // namespace mainwindow
