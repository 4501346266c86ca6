// The modified Borg scale page of the parameter window.
#include <cstdint>

#include "platform/Twips.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"
#include "settings/ParamPageFlow.h"

using platform::twipsToPixels;
using settings::pageflow::Flow;
using settings::pageflow::kCaptionTop;
using settings::pageflow::kGap;
using settings::pageflow::kPageWidth;
using settings::pageflow::options;
using settings::pageflow::Pages;

// Tab 12: modified Borg scale. What acts during a live test has its caption in orange.
void Form10::layoutBorgPage() {
    const Pages pages(*this);
    constexpr std::uint32_t kBorgMinuteColour = 0x00000080;
    // The pitch is 30 twips wider than a cell, which leaves a narrow gap between neighbouring
    // boxes.
    constexpr int kBorgPitch = 330;
    constexpr int kBorgCell = 300;
    // The index is not the scale value, because 0.5 takes a place: index 1 is 0.5, index 2 is 1
    // and index 11 is 10. Label14 and Text1 use the same index.
    const QStringList borgValues = {
        QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("2"),
        QStringLiteral("3"), QStringLiteral("4"),   QStringLiteral("5"), QStringLiteral("6"),
        QStringLiteral("7"), QStringLiteral("8"),   QStringLiteral("9"), QStringLiteral("10")};
    platform::Frame* wording = pages.frame();
    wording->setCaption(QStringLiteral("ボルグスケール値 文字列表一覧"));
    {
        // A value and its text take 2600 twips, so three columns of 2800 leave room for the gaps.
        Flow flow(wording, kGap, kCaptionTop, 3 * 2800);
        for (int k = 0; k <= 11; ++k) {
            // Wraps before entries 3, 6 and 9, giving four rows of three; the test for 0 avoids a
            // wrap before anything has been placed.
            if (k > 0 && k % 3 == 0) {
                flow.wrap();
            }
            Label14[k].setCaption(borgValues.at(k));
            Label14[k].setAlignment(platform::Label::AlignRight);
            Text1[k].setMaxLength(20);
            flow.add(Label14.at(k), {500, 315});
            flow.add(Text1.at(k), {2100, 315});
        }
        flow.wrap();
        SSPanel16->setCaption(QStringLiteral("ﾃﾞﾌｫﾙﾄ文字列"));
        flow.add(SSPanel16, {1800, 360});
        // The flow counts in twips while resize takes pixels. The size is read after the last
        // control is added, or the button row would be cut off.
        wording->resize(twipsToPixels(flow.right()), twipsToPixels(flow.bottom() + kGap));
    }
    // Cell k of the rest before the walk stands under minute k, the walk's and the recovery's
    // first cells under minute 1; the cells past minute 20 are packed at the row's end.
    platform::Frame* gridFrame = Frame115.at(3);
    gridFrame->setCaption(QStringLiteral("ボルグ値 入力位置 指定"));
    // The 1100 twips are the column for the phase captions, which are 1060 wide.
    const int cellsLeft = kGap + 1100;
    const int rowsTop = kCaptionTop + kBorgCell + 60;
    // Cells 0 to 24 keep their number as column; later rows start at column 1. Cell 25 gives 25 %
    // 25 + 1 = 1, and cells 49 and 74 both give 25.
    const auto cellColumn = [](int cell) { return cell < 25 ? cell : cell % 25 + 1; };
    // Minute 21 is no minute but the unit, left-aligned and four columns wide. The labels belong
    // to gridFrame, which deletes them.
    for (int minute = 0; minute <= 21; ++minute) {
        auto* caption = new platform::Label(gridFrame);
        caption->setCaption(minute <= 20 ? QString::number(minute) : QStringLiteral("(分)"));
        caption->setAlignment(minute <= 20 ? platform::Label::AlignCenter
                                           : platform::Label::AlignLeft);
        caption->setForeColor(kBorgMinuteColour);
        caption->setGeometryTwips(cellsLeft + minute * kBorgPitch, kCaptionTop,
                                  minute <= 20 ? kBorgPitch : 4 * kBorgPitch, kBorgCell);
    }
    const QStringList phases = {QStringLiteral("歩行前安静"), QStringLiteral("歩行テスト"),
                                QStringLiteral("歩行後安静")};
    for (int row = 0; row < 3; ++row) {
        auto* caption = new platform::Label(gridFrame);
        caption->setCaption(phases.at(row));
        caption->setForeColor(settings::marks::kRealTime);
        caption->setGeometryTwips(kGap, rowsTop + row * (kBorgCell + 60), 1060, kBorgCell);
    }
    // Three rows of 25 cells share one array, and i / 25 is the row. Cell 60 lands in row 2,
    // column 11, under minute 11.
    for (int i = 0; i <= 74; ++i) {
        Text10[i].setParent(gridFrame);
        Text10[i].setAlignment(platform::TextBox::AlignCenter);
        Text10[i].setGeometryTwips(cellsLeft + cellColumn(i) * kBorgPitch,
                                   rowsTop + (i / 25) * (kBorgCell + 60), kBorgCell, kBorgCell);
        // Qt hides a widget when its parent changes, so each box must be shown again.
        Text10[i].show();
    }
    // Columns run from 0 to 25 across the three rows, hence 26 pitches.
    gridFrame->resize(twipsToPixels(cellsLeft + 26 * kBorgPitch + kGap),
                      twipsToPixels(rowsTop + 3 * (kBorgCell + 60) + kGap));
    SSPanel12->setCaption(QStringLiteral("ALL_OFF"));
    const auto borgInput = [&](const QString& caption,
                               const platform::ControlArray<platform::OptionButton>& modes,
                               platform::ComboBox* chimes, platform::Frame* chimeFrame) {
        platform::Frame* f = pages.group(
            caption,
            {modes.at(0), modes.at(1), nullptr,
             pages.group(QStringLiteral("入力時を知らせるチャイム音 "), {chimes}, chimeFrame)});
        // The third mode is never offered; it stays in its group, out of sight.
        modes[2].setParent(f);
        // Geometry is relative to the parent, so the position fits only because both buttons now
        // share the frame f.
        modes[2].move(modes[1].geometry().topRight());
        return f;
    };
    platform::Frame* chest =
        borgInput(QStringLiteral("胸部 修正ボルグ値 入力"), Option111, Combo107, Frame120.at(0));
    platform::Frame* legs =
        borgInput(QStringLiteral("下肢部 修正ボルグ値 入力"), Option116, Combo108, Frame120.at(1));
    platform::Frame* borgPage =
        pages.group(QStringLiteral("修正ボルグスケール"),
                    {wording, pages.group(QString(), {chest, nullptr, legs}), nullptr, gridFrame,
                     SSPanel12, pages.group(QStringLiteral("スケールMax 値"), options(Option1))},
                    Frame13.at(7), kPageWidth - 2 * kGap);
    // Gets a parent but no place in the rows; layoutStartStates keeps it hidden.
    Check2->setParent(borgPage);
    pages.page(12, {borgPage});
}
