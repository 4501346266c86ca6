/*
 * Places the list page's controls, in twips, in two steps. The first sets the captions, the grid
 * and the groups below it from the height of SSFrame2, so the page follows the window's size in
 * height while widths stay fixed. The second fills the search group and the file-operations panel
 * at fixed positions inside them and adds three folder labels to Label59. The other controls must
 * already exist, since both steps go straight through their pointers and arrays. Captions and
 * indexes set here are relied on by the click handlers and the row highlight.
 */
#include <algorithm>
#include <array>

#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "platform/Colors.h"
#include "platform/Twips.h"

using longrec::ListPage;

namespace {
// Caption rows are 300 high, so each of these tops leaves a gap of 30: 60 to 360, 390 to 690, then
// the grid at 720.
constexpr int kForm22CaptionTop = 60;
constexpr int kForm22SecondRowTop = 390;
constexpr int kForm22GridTop = 720;
}  // namespace

// The list page: its captions in one row, the kind of the opened file and the sort order in a
// second row, the grid under them, and the search and file buttons under the grid; the
// file-operations panel takes the grid's lower part when it opens. The frames of the Frame9
// array that belong to the list move onto it.
void ListPage::layoutListPage() {
    const int height = SSFrame2->heightTwips();
    Frame10->setGeometryTwips(0, 0, SSFrame2->widthTwips(), height);
    Frame10->setBorderStyle(platform::Frame::NoBorder);
    Frame10->lower();
    // Each pair holds left and width; top and height are common to the row.
    const std::pair<platform::Label*, std::array<int, 2>> captions[] = {
        {&f.Label33[18], {120, 2700}},
        {&Label59[0], {2880, 3000}},
        {&Label59[2], {6000, 1000}},
        {&Label59[3], {7120, 1500}},
        {&Label59[7], {8700, 6420}}};
    for (const auto& [label, place] : captions) {
        label->setGeometryTwips(place[0], kForm22CaptionTop, place[1], 300);
    }
    // fileOpsRowSelect compares this caption, trimmed, to pick the colour of unmarked rows, so the
    // text must stay identical there and in fileOpsClosePanel.
    f.Label33[18].setCaption(QStringLiteral("[  検査履歴 リスト  ]"));
    Label59[0].setCaption(QStringLiteral("総データ数"));
    Label59[2].setCaption(QStringLiteral("Sort off"));
    Label59[2].setForeColor(platform::syscolor::kWindowText);
    Label59[2].setBorderStyle(platform::Label::FixedSingle);
    Label59[2].setAlignment(platform::Label::AlignCenter);
    Label59[3].setCaption(QStringLiteral("選択ﾌｧｲﾙ名 ："));
    Label23[5].setGeometryTwips(120, kForm22SecondRowTop, 6000, 300);
    Label22[3].setGeometryTwips(10820, kForm22SecondRowTop, 4300, 300);
    Label22[3].setForeColor(0xFFFFFF);
    Label22[3].setBackColor(0);
    Label22[3].setVisible(false);
    // The labels that record texts pass through are never seen.
    Label46[14].setCaption(QStringLiteral("L46"));
    Label46[14].setVisible(false);
    Label99[1].setCaption(QStringLiteral("Label1"));
    Label99[1].setVisible(false);

    // The share 0.823 is also panelFit's height for the closed panel, and 0.565 below its height
    // for the open one; change them together.
    vsFlexGrid2->setGeometryTwips(120, kForm22GridTop, 15000, qRound(height * 0.823));
    const int below = kForm22GridTop + qRound(height * 0.823) + 60;
    // At a height of 10000, below is 9010 and 930 remain; at 8000 only 576 would, so 600 is used,
    // enough for buttons ending at 540.
    const int rowHeight = std::max(600, height - below - 60);
    // Frame9[2] is left out because it goes inside the panel, Frame9[3], in layoutListPanels.
    for (const int i : {0, 1, 3}) {
        Frame9[i].setParent(SSFrame2);
    }
    Frame9[0].setGeometryTwips(120, below, 7200, rowHeight);
    Frame9[0].setCaption(QStringLiteral("各項目検索"));
    Frame9[0].setVisible(false);
    Frame1[14].setGeometryTwips(120, below, 7200, rowHeight);
    Frame1[14].setBorderStyle(platform::Frame::NoBorder);
    SSPanel17[0].setGeometryTwips(120, 120, 1800, 420);
    SSPanel17[0].setCaption(QStringLiteral("各項目検索"));

    Frame9[1].setGeometryTwips(7440, below, 7680, rowHeight);
    Frame9[1].setBorderStyle(platform::Frame::NoBorder);
    const std::pair<int, const char*> buttons[] = {
        {1, "ファイル削除"}, {3, "リスト印刷"}, {4, "患者情報変更"}, {5, "ファイル操作"}};
    int left = 120;
    for (const auto& [index, caption] : buttons) {
        SSCommand1[index].setGeometryTwips(left, 120, 1740, 420);
        SSCommand1[index].setCaption(QString::fromUtf8(caption));
        // The step is the button width of 1740 plus a gap of 120.
        left += 1860;
    }
    const int panelTop = kForm22GridTop + qRound(height * 0.565) + 60;
    // The panel ends where the full-height grid ends: at a height of 10000 it runs from 6430 to
    // 8950.
    Frame9[3].setGeometryTwips(120, panelTop, 15000, below - panelTop - 60);
    Frame9[3].setVisible(false);
    Frame9[3].raise();
}

// The search frame's item list, value fields and buttons, and the file-operations panel's
// folder frame, direction options, folder labels and buttons.
void ListPage::layoutListPanels() {
    Combo6->setGeometryTwips(120, 300, 2000, 300);
    Text5->setGeometryTwips(2240, 300, 2400, 300);
    Text5->setMaxLength(16);
    Text6->setGeometryTwips(2240, 300, 2400, 300);
    Text6->setMaxLength(24);
    Combo8->setGeometryTwips(2240, 300, 2400, 300);
    Combo8->setText(QStringLiteral("Combo8"));
    Combo7[0].setGeometryTwips(2240, 300, 1000, 300);
    Combo7[0].setText(QStringLiteral("1999"));
    Combo7[1].setGeometryTwips(3360, 300, 700, 300);
    Combo7[1].setText(QStringLiteral("12"));
    // These fields share one place beside the item list, so they all start hidden. The casts give
    // the braced list a single element type.
    for (QWidget* value :
         {static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text6), static_cast<QWidget*>(Combo8),
          static_cast<QWidget*>(&Combo7[0]), static_cast<QWidget*>(&Combo7[1])}) {
        value->setVisible(false);
    }
    const char* commands[] = {"開 始", "閉じる"};
    for (int i = 0; i <= 1; ++i) {
        SSCommand17[i].setGeometryTwips(4800 + i * 1200, 240, 1080, 420);
        SSCommand17[i].setCaption(QString::fromUtf8(commands[i]));
    }

    platform::Frame& panel = Frame9[3];
    platform::Frame& folders = Frame9[2];
    folders.setParent(&panel);
    folders.setGeometryTwips(1080, 120, 11760, 1200);
    const std::pair<int, const char*> folderCaptions[] = {{9, "選択 フォルダ"},
                                                          {10, "既存 フォルダ"}};
    int top = 330;
    for (const auto& [index, caption] : folderCaptions) {
        auto* label = new platform::Label(&folders);
        label->setGeometryTwips(120, top, 1560, 300);
        label->setCaption(QString::fromUtf8(caption));
        Label59.add(index, label);
        top += 420;
    }
    Label55->setGeometryTwips(1800, 300, 9840, 300);
    Label55->setBorderStyle(platform::Label::FixedSingle);
    auto* existing = new platform::Label(&folders);
    existing->setGeometryTwips(1800, 720, 9840, 300);
    existing->setBorderStyle(platform::Label::FixedSingle);
    // SSOption3_Click recolours this label by index 5 to show which folder is listed.
    Label59.add(5, existing);

    // The order follows SSOption3_Click: 0 lists the data folder, 1 the selected one.
    const char* options[] = {
        " 既存 フォルダﾞ の ファイルを  選択(外部) フォルダﾞ にコピーする",
        " 選択(外部) フォルダﾞ の ファイル を グラフ表示 または 既存 フォルダ　にコピーする"};
    for (int i = 0; i <= 1; ++i) {
        SSOption3[i].setGeometryTwips(1080, 1440 + i * 420, 8000, 360);
        SSOption3[i].setCaption(QString::fromUtf8(options[i]));
    }
    // Buttons 2, 1 and 0 from top to bottom at the right edge; the second close button at the
    // top left corner.
    const char* commands25[] = {"閉じる", "コ ピー実行", "ダイアログ"};
    for (int i = 0; i <= 2; ++i) {
        SSCommand25[i].setGeometryTwips(13080, 120 + (2 - i) * 540, 1680, 420);
        SSCommand25[i].setCaption(QString::fromUtf8(commands25[i]));
    }
    // Index 3 takes the same branch as 0 in SSCommand25_Click. It ends at 960, just left of the
    // folder frame at 1080.
    SSCommand25[3].setGeometryTwips(60, 120, 900, 420);
    SSCommand25[3].setCaption(QStringLiteral("閉じる"));
}
