/*
 * Lays out tab page 0: a table in Frame9 with one line of controls per device row and, below it, a
 * strip of frames for line settings, receive form, the device's own window and clock correction.
 * Headings and cells take their positions from the same column constants, so a column moves as a
 * whole when its constant changes. Positions are in twips within the parent control. tablesSetUp
 * runs this once, ahead of autoTableEvents.
 */
#include <QStringList>

#include "device/DeviceTableRules.h"
#include "device/Form1.h"
#include "device/Form1Placing.h"
#include "platform/Colors.h"
#include "platform/Controls.h"

namespace {

// Column lefts and widths: row button, maker, model, interval, memo, correction. The interval
// column is as wide as its heading "測定間隔（秒）", which would otherwise run into "メモ".
constexpr int kAutoLeft[] = {150, 1140, 3030, 4920, 6270, 8100};
// Each left plus its width ends 60 twips before the next left, as in 150 + 930 = 1080 against
// 1140. The last column ends at 8100 + 2730 = 10830, just inside the 10860 of Frame9, so widening
// one column means shifting all those after it.
constexpr int kAutoWidth[] = {930, 1830, 1830, 1290, 1770, 2730};
constexpr int kAutoRowTop = 570;
// Cells are 330 high, so a step of 405 leaves 75 twips between rows.
constexpr int kAutoRowStep = 405;
constexpr int kAutoFrameTop = 4920;
// The date part of a correction line, ahead of its offset.
constexpr int kCorrectionDateWidth = 1110;

}  // namespace

void Form1::autoTableLayout() {
    QWidget* page = SSTab1->page(0);
    device::placeShown(*Frame9, page);
    Frame9->setGeometryTwips(120, 90, 10860, 4740);
    const QStringList titles = {QStringLiteral("機器 No"),     QStringLiteral("メーカー名"),
                                QStringLiteral("機種名"),      QStringLiteral("測定間隔（秒）"),
                                QStringLiteral("メモ"),        QStringLiteral("補正日"),
                                QStringLiteral("補正値（秒）")};
    // Seven headings stand over six columns: the correction column carries two of them, the date
    // at 8100 and the offset at 8100 + 1110 = 9210 with the remaining 1620 of width.
    const int titleLefts[] = {kAutoLeft[0],
                              kAutoLeft[1],
                              kAutoLeft[2],
                              kAutoLeft[3],
                              kAutoLeft[4],
                              kAutoLeft[5],
                              kAutoLeft[5] + kCorrectionDateWidth};
    const int titleWidths[] = {kAutoWidth[0],
                               kAutoWidth[1],
                               kAutoWidth[2],
                               kAutoWidth[3],
                               kAutoWidth[4],
                               kCorrectionDateWidth,
                               kAutoWidth[5] - kCorrectionDateWidth};
    for (int c = 0; c < titles.size(); ++c) {
        device::placeLabel(Frame9, titles[c], titleLefts[c], 240, titleWidths[c]);
    }
    for (int r = 0; r < device::tables::kRows; ++r) {
        const int top = kAutoRowTop + r * kAutoRowStep;
        device::placeShown(Option12[r], Frame9);
        Option12[r].setStyle(platform::OptionButton::Graphical);
        Option12[r].setCaption(QStringLiteral("No_") + QString::number(r + 1));
        Option12[r].setGeometryTwips(kAutoLeft[0], top, kAutoWidth[0], 330);
        // The order here must follow the columns maker, model and interval, since position c takes
        // column c + 1; column 0 belongs to the row button.
        platform::ComboBox* combos[] = {&Combo14[r], &Combo15[r], &Combo11[r]};
        for (int c = 0; c < 3; ++c) {
            device::placeShown(*combos[c], Frame9);
            combos[c]->setGeometryTwips(kAutoLeft[c + 1], top, kAutoWidth[c + 1], 330);
        }
        device::placeShown(Text14[r], Frame9);
        Text14[r].setGeometryTwips(kAutoLeft[4], top, kAutoWidth[4], 330);
        device::placeShown(Label6[r], Frame9);
        // One label spans both correction headings. It is 270 high and starts 30 lower, which
        // centres it on the 330 high cells.
        Label6[r].setGeometryTwips(kAutoLeft[5], top + 30, kAutoWidth[5], 270);
    }

    device::placeShown(*Frame10, page);
    Frame10->setCaption(QStringLiteral("通信設定"));
    Frame10->setGeometryTwips(120, kAutoFrameTop, 4400, 1335);
    const QStringList commLabels = {QStringLiteral("ﾃﾞｰﾀﾋﾞｯﾄ"), QStringLiteral("ｽﾄｯﾌﾟﾋﾞｯﾄ"),
                                    QStringLiteral("ﾊﾟﾘﾃｨ"), QStringLiteral("ﾎﾞｰﾚｰﾄ")};
    for (int k = 0; k < 4; ++k) {
        device::placeLabel(Frame10, commLabels[k], 180 + k * 1040, 360, 1000);
        device::placeShown(Combo16[k], Frame10);
        Combo16[k].setGeometryTwips(180 + k * 1040, 690, 1000, 330);
    }

    const QString frameCaptions[] = {QStringLiteral("リアルタイム時 受信形態"),
                                     QStringLiteral("機器の専用通信ウインドウ"),
                                     QStringLiteral("機器の時計補正")};
    const int frameLefts[] = {4620, 6960, 9480};
    const int frameWidths[] = {2240, 2420, 1500};
    // Frame5 is shared between two pages: 0, 1 and 4 go here, while byHandTableLayout places 2, 3
    // and 5. The last frame ends at 9480 + 1500 = 10980, level with the right edge of Frame9 at
    // 120 + 10860.
    const int frameIndices[] = {0, 1, 4};
    for (int f = 0; f < 3; ++f) {
        platform::Frame& frame = Frame5[frameIndices[f]];
        device::placeShown(frame, page);
        frame.setCaption(frameCaptions[f]);
        frame.setGeometryTwips(frameLefts[f], kAutoFrameTop, frameWidths[f], 1335);
    }
    const QStringList rxForms = {QStringLiteral("コンティニュア"), QStringLiteral("機種別対応")};
    for (int k = 0; k < 2; ++k) {
        device::placeShown(Option11[k], &Frame5[0]);
        Option11[k].setCaption(rxForms[k]);
        Option11[k].setGeometryTwips(240, 360 + k * 420, 1880, 330);
    }
    device::placeShown(*Command12, &Frame5[1]);
    Command12->setCaption(QStringLiteral("表示"));
    Command12->setGeometryTwips(540, 480, 1380, 540);
    Command12->setBackColor(platform::syscolor::kButtonFace);
}
