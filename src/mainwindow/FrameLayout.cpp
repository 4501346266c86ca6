#include <algorithm>
#include <array>

#include "common/EvaluationCaptions.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/RtImportPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "platform/Twips.h"

namespace {
constexpr int kClientWidth = 15360;
constexpr int kClientHeight = 11400;
}  // namespace

namespace mainwindow {

FrameLayout::FrameLayout(Form2& form) : f(form) {}

// The frame of the main window at its design size; the screen modes scale it from here.
void FrameLayout::layoutFrame() {
    f.setClientSize(kClientWidth, kClientHeight);
    f.setCaption("ペディオン");

    const char* tabButtons[] = {"データ評価", "歩行テストグラフ", "検査データ", "検査履歴リスト"};
    for (int i = 0; i <= 3; ++i) {
        f.SSPanel10[i].setGeometryTwips(60 + i * 1860, 600, 1800, 420);
        f.SSPanel10[i].setCaption(tabButtons[i]);
        f.SSPanel10[i].setForeColor(0);
        f.SSPanel10[i].setHighlight(false);
    }

    f.testData().Text2[1].setGeometryTwips(1200, 60, 3600, 300);

    f.Frame27->setGeometryTwips(60, 1050, 7440, 480);
    f.Frame27->setCaption("Bluetooth ﾘｱﾙﾀｲﾑ 測定 ");
    // The frame is one caption high: the button and the run mode stand beside its caption.
    f.live().SSCommand2->setGeometryTwips(2400, 165, 1200, 300);
    f.live().SSCommand2->setCaption("開 始");
    f.Label17[48].setGeometryTwips(3720, 195, 3600, 240);
    f.Label17[48].setVisible(false);

    f.Frame4->setGeometryTwips(7560, 1050, 7585, 480);
    // The chosen patient's name (twelve full-width characters at most) and ID share the room
    // before the panel's buttons, in a type small enough for both to show whole.
    f.Label4[0].setGeometryTwips(120, 210, 2400, 240);
    f.Label4[1].setGeometryTwips(2550, 210, 1635, 240);
    for (int i : {0, 1}) {
        f.Label4[i].setFontAll("ＭＳ Ｐゴシック", 8);
    }
    const char* livePanels[] = {"コメント", "患者名 選択", "☆ 検査前に"};
    for (int i = 0; i <= 2; ++i) {
        f.live().SSPanel16[i].setGeometryTwips(4200 + i * 1140, 150, 1080, 300);
        f.live().SSPanel16[i].setCaption(livePanels[i]);
    }

    f.SSTab1->setGeometryTwips(60, 1560, 15240, 9450);
    // The page headers stay unused: the main tab buttons above choose the page.
    f.SSTab1->setTabHeight(0);
    f.SSTab1->setTabCaption(0, "   ");
    f.SSTab1->setTabCaption(1, "    ");
    f.SSTab1->setTabCaption(2, "Tab 2");

    // The graph-creation frame reaches to the page's edge, so its caption shows whole.
    f.Frame23[0].setGeometryTwips(11050, 0, 4170, 3900);
    // The view button beside the scale button under the step row; the walk start and stop
    // times under them, below the band the monitoring panel of a live test leaves open.
    f.SSCommand6[4].setGeometryTwips(13080, 6270, 1900, 420);
    f.SSCommand6[4].setCaption("歩行テスト グラフ");
    f.Label50[45].setGeometryTwips(11100, 6750, 3880, 270);
    f.Label42[0].setGeometryTwips(11100, 7050, 1900, 270);
    f.Label42[1].setGeometryTwips(13080, 7050, 1900, 270);

    f.Label23[5].setGeometryTwips(60, 11070, 4200, 270);
    f.Label65[0].setGeometryTwips(6180, 11070, 3000, 270);
    f.Label65[0].setCaption("過去検査データリスト");
    f.Label65[0].setVisible(false);
    // The chosen file's name stays in sight beside the kind of the file shown, as far as the
    // past-test selection count that shares the bottom line: a downloaded recording's line
    // (number, date, span, length and interval) needs the room in the standard window size.
    f.Label59[8].setGeometryTwips(4320, 11070, 6780, 270);
    f.Label59[8].setVisible(true);
    f.Label33[18].setCaption("[  検査履歴 リスト  ]");
    // The lap times of the second fifteen laps show a zero time until a test fills them.
    for (int i = 15; i <= 29; ++i) {
        f.testData().Combo13[i].setText("００分００秒");
    }
    layoutPages();
    f.live().layoutLiveIndicators();
    layoutHeader();
}

// Every page has its frame under its controls; page 0 stacks the evaluation tabs over the
// test-data panel that holds the test-data tabs, so the main tabs show one or the other.
void FrameLayout::layoutPages() {
    // The pages take their size from the tab control at once, not at the first showing.
    f.SSTab1->setTabHeight(f.SSTab1->tabHeight());
    const QSize page = f.SSTab1->page(0)->size();
    for (platform::SSFrame* frame : {f.SSFrame4, f.SSFrame1, f.SSFrame2}) {
        frame->setGeometry(0, 0, page.width(), page.height());
        frame->lower();
    }
    const int width = platform::pixelsToTwips(page.width());
    const int height = platform::pixelsToTwips(page.height());
    f.evaluation().SSTab2->setGeometryTwips(0, 0, width, height);
    f.evaluation().SSTab2->setTabsPerRow(7);
    for (int p = 0; p <= 6; ++p) {
        f.evaluation().SSTab2->setTabCaption(p, mainwindow::evaluationCaption(p, false));
    }
    f.SSPanel7->setGeometryTwips(0, 0, width, height);
    f.SSTab4->setParent(f.SSPanel7);
    f.SSTab4->setTabs(1);
    f.SSTab4->setTabCaption(0, "");
    // The patient panel heads the test-data sheet, above the frames of the sheet's first row.
    moveInto(*f.testData().SSPanel4, f.SSTab4->page(0));
    f.testData().SSPanel4->setGeometryTwips(240, 0, 14640, 1500);
    f.SSTab4->setGeometryTwips(0, 0, width, height);
    f.rtImport().layoutRtSummaryPage();
    f.SSTab4->setVisible(true);
    f.testData().layoutDateFrame();
    layoutUnbuiltPages();
    f.evaluation().SSTab2->raise();
    layoutGraphPage();
    layoutHistoryPage();
    f.live().layoutBorgScaleRow();
}

// The two trend graphs with their axis strips left and their Borg strips right, the alarm strip
// under them and the result pages below; the right-hand column belongs to the graph buttons.
void FrameLayout::layoutGraphPage() {
    constexpr int kStrip = 600;
    constexpr int kGraphWidth = 9840;
    // Two graphs share the height the time-axis row and the result pages leave; the Borg
    // tables need 2100 twips.
    constexpr int kGraphHeight = 2880;
    constexpr int kTimeAxisRow = 270;
    const int tops[2] = {420, 420 + kGraphHeight + 60};
    platform::VSDraw* graphs[2] = {f.graph().VSDraw1, f.graph().VSDraw2};
    platform::Label* axisTop[2] = {f.graph().Label2, f.graph().Label9};
    platform::Label* axisBottom[2] = {f.graph().Label1, f.graph().Label10};
    for (int g = 0; g <= 1; ++g) {
        f.VSDraw7[g].setGeometryTwips(0, tops[g], kStrip, kGraphHeight);
        graphs[g]->setGeometryTwips(kStrip, tops[g], kGraphWidth, kGraphHeight);
        f.VSDraw7[g + 3].setGeometryTwips(kStrip + kGraphWidth, tops[g], kStrip, kGraphHeight);
        axisTop[g]->setGeometryTwips(0, tops[g], kStrip - 60, 240);
        axisBottom[g]->setGeometryTwips(0, tops[g] + kGraphHeight - 240, kStrip - 60, 240);
        for (platform::Label* label : {axisTop[g], axisBottom[g]}) {
            label->setAlignment(platform::Label::AlignRight);
            label->raise();
        }
    }
    // The Borg captions head the SpO2 graph's Borg strip and close the pulse-rate graph's, beside
    // the alarm strip: between the graphs the strips' end values would cover them.
    f.graph().Label35[0].setGeometryTwips(kStrip + kGraphWidth, 120, kStrip + 120, 270);
    // The graph-source choice sits in the graph-creation frame, above its buttons.
    const char* sources[] = {"グラフデータ", "リストデータ", "自動", "RTデータ"};
    for (int i = 0; i <= 3; ++i) {
        moveInto(f.graph().Option1[i], &f.Frame23[0]);
        f.graph().Option1[i].setGeometryTwips(240 + i % 2 * 1860, 540 + i / 2 * 360, 1740, 300);
        f.graph().Option1[i].setCaption(QString::fromUtf8(sources[i]));
    }
    // How the walk start is found stands over the sources it goes with.
    moveInto(f.Label46[7], &f.Frame23[0]);
    f.Label46[7].setGeometryTwips(240, 270, 3690, 240);
    f.Label46[7].setVisible(true);
    moveInto(*f.graph().SSCommand11, &f.Frame23[0]);
    f.graph().SSCommand11->setGeometryTwips(120, 3120, 3760, 420);
    f.graph().SSCommand11->setCaption(QStringLiteral("開 始"));
    const int under = tops[1] + kGraphHeight + 60;
    f.graph().VSDraw3->setGeometryTwips(kStrip, under, kGraphWidth, 300);
    // Clear of the scale button that starts where the caption would end.
    f.graph().Label35[1].setGeometryTwips(kStrip + kGraphWidth, under, kStrip + 60, 270);
    f.SSTab3->setTabHeight(360);
    const int height = platform::pixelsToTwips(f.SSTab1->page(1)->height());
    const int results = under + 300 + kTimeAxisRow;
    f.SSTab3->setGeometryTwips(0, results, kGraphWidth + 2 * kStrip, height - results - 60);
    // The pages take their size at once, for the result table and the recovery panel on them.
    f.SSTab3->setTabHeight(f.SSTab3->tabHeight());
    layoutResultTable();
    f.testData().layoutRecoveryPanel();
}

// The history page: its captions in one row, the grid under them, and the search and list
// buttons under the grid; the file-operation panel takes the grid's lower part when it opens.
// The count caption has room for a search's longer "該当ファイル数" and a count of four digits.
void FrameLayout::layoutHistoryPage() {
    QWidget* page = f.SSTab1->page(2);
    const int height = platform::pixelsToTwips(page->height());
    const std::pair<platform::Label*, std::array<int, 2>> captions[] = {
        {&f.Label33[18], {120, 2200}}, {&f.Label59[0], {2380, 2700}},
        {&f.Label59[1], {5140, 3220}}, {&f.Label59[2], {8420, 860}},
        {&f.Label59[3], {9320, 1500}}, {&f.Label59[7], {10820, 4300}}};
    for (const auto& [label, place] : captions) {
        label->setParent(page);
        label->setGeometryTwips(place[0], 60, place[1], 300);
        label->setVisible(true);
    }
    f.Label59[2].setCaption("Sort off");
    f.Label59[3].setCaption("選択ﾌｧｲﾙ名 ：");

    constexpr int kGridTop = 420;
    f.history().vsFlexGrid2->setGeometryTwips(120, kGridTop, 15000, 0);
    History_Grid_Fit(false);
    const int below = kGridTop + qRound(f.SSFrame2->heightTwips() * 0.823) + 60;
    const int rowHeight = std::max(600, height - below - 60);
    f.Frame9[0].setGeometryTwips(120, below, 7200, rowHeight);
    // The list buttons stand in their frame, which would otherwise cover them.
    f.Frame9[1].setParent(page);
    f.Frame9[1].setGeometryTwips(7440, below, 7680, rowHeight);
    f.Frame9[1].setVisible(true);
    moveInto(f.history().SSCommand1[5], &f.Frame9[1]);
    f.history().SSCommand1[5].setCaption("ファイル操作");
    for (const auto& [index, left] :
         {std::pair{1, 120}, std::pair{3, 1920}, std::pair{4, 3720}, std::pair{5, 5520}}) {
        f.history().SSCommand1[index].setGeometryTwips(left, 120, 1680, 420);
    }
    // The list number of the pressed or opened row, under the list beneath its buttons, and
    // beside it the sort caption, white on dark as in the long-recording window's list: the
    // captions' row above the grid has no room for it, and on the grid it hid a header cell.
    moveInto(f.Label46[19], &f.Frame9[1]);
    f.Label46[19].setGeometryTwips(120, 600, 3000, 300);
    f.Label46[19].setVisible(true);
    moveInto(f.Label22[3], &f.Frame9[1]);
    f.Label22[3].setGeometryTwips(3240, 600, 4320, 300);
    f.Label22[3].setForeColor(platform::colour::kWhite);
    f.Label22[3].setBackColor(platform::colour::kBlack);
    const int panelTop = kGridTop + qRound(f.SSFrame2->heightTwips() * 0.565) + 60;
    f.Frame9[3].setGeometryTwips(120, panelTop, 15000, below - panelTop - 60);
    // The search panels' frame takes the search frame's place while the search is closed.
    f.Frame1[14].setGeometryTwips(120, below, 7200, rowHeight);
    moveInto(f.history().SSPanel17[0], &f.Frame1[14]);
    f.history().SSPanel17[0].setGeometryTwips(120, 120, 1800, 420);
}

// Scratch captions the loaders pass texts through, and the hidden name of the chosen file.
void FrameLayout::layoutUnbuiltPages() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{&f.Label46[14], &f.Label59[4], f.Label27}) {
        control->setVisible(false);
    }
}

void FrameLayout::moveInto(QWidget& control, QWidget* container) {
    const bool hidden = control.isHidden();
    control.setParent(container);
    control.setVisible(!hidden);
}

}  // namespace mainwindow
