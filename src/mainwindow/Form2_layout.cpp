#include <algorithm>
#include <array>

#include "common/EvaluationCaptions.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/RtImportPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "platform/Twips.h"

namespace {
constexpr int kClientWidth = 15360;
constexpr int kClientHeight = 11400;
}  // namespace

// The frame of the main window at its design size; the screen modes scale it from here.
void Form2::layoutFrame() {
    setClientSize(kClientWidth, kClientHeight);
    setCaption("ペディオン");

    const char* tabButtons[] = {"データ評価", "歩行テストグラフ", "検査データ", "検査履歴リスト"};
    for (int i = 0; i <= 3; ++i) {
        SSPanel10[i].setGeometryTwips(60 + i * 1860, 600, 1800, 420);
        SSPanel10[i].setCaption(tabButtons[i]);
        SSPanel10[i].setForeColor(0);
        SSPanel10[i].setHighlight(false);
    }

    testData().Text2[1].setGeometryTwips(1200, 60, 3600, 300);

    Frame27->setGeometryTwips(60, 1050, 7440, 480);
    Frame27->setCaption("Bluetooth ﾘｱﾙﾀｲﾑ 測定 ");
    // The frame is one caption high: the button and the run mode stand beside its caption.
    live().SSCommand2->setGeometryTwips(2400, 165, 1200, 300);
    live().SSCommand2->setCaption("開 始");
    Label17[48].setGeometryTwips(3720, 195, 3600, 240);
    Label17[48].setVisible(false);

    Frame4->setGeometryTwips(7560, 1050, 7585, 480);
    // The chosen patient's name (twelve full-width characters at most) and ID share the room
    // before the panel's buttons, in a type small enough for both to show whole.
    Label4[0].setGeometryTwips(120, 210, 2400, 240);
    Label4[1].setGeometryTwips(2550, 210, 1635, 240);
    for (int i : {0, 1}) {
        Label4[i].setFontAll("ＭＳ Ｐゴシック", 8);
    }
    const char* livePanels[] = {"コメント", "患者名 選択", "☆ 検査前に"};
    for (int i = 0; i <= 2; ++i) {
        live().SSPanel16[i].setGeometryTwips(4200 + i * 1140, 150, 1080, 300);
        live().SSPanel16[i].setCaption(livePanels[i]);
    }

    SSTab1->setGeometryTwips(60, 1560, 15240, 9450);
    // The page headers stay unused: the main tab buttons above choose the page.
    SSTab1->setTabHeight(0);
    SSTab1->setTabCaption(0, "   ");
    SSTab1->setTabCaption(1, "    ");
    SSTab1->setTabCaption(2, "Tab 2");

    // The graph-creation frame reaches to the page's edge, so its caption shows whole.
    Frame23[0].setGeometryTwips(11050, 0, 4170, 3900);
    // The view button beside the scale button under the step row; the walk start and stop
    // times under them, below the band the monitoring panel of a live test leaves open.
    SSCommand6[4].setGeometryTwips(13080, 6270, 1900, 420);
    SSCommand6[4].setCaption("歩行テスト グラフ");
    Label50[45].setGeometryTwips(11100, 6750, 3880, 270);
    Label42[0].setGeometryTwips(11100, 7050, 1900, 270);
    Label42[1].setGeometryTwips(13080, 7050, 1900, 270);

    Label23[5].setGeometryTwips(60, 11070, 4200, 270);
    Label65[0].setGeometryTwips(6180, 11070, 3000, 270);
    Label65[0].setCaption("過去検査データリスト");
    Label65[0].setVisible(false);
    // The chosen file's name stays in sight beside the kind of the file shown, as far as the
    // past-test selection count that shares the bottom line: a downloaded recording's line
    // (number, date, span, length and interval) needs the room in the standard window size.
    Label59[8].setGeometryTwips(4320, 11070, 6780, 270);
    Label59[8].setVisible(true);
    Label33[18].setCaption("[  検査履歴 リスト  ]");
    // The lap times of the second fifteen laps show a zero time until a test fills them.
    for (int i = 15; i <= 29; ++i) {
        testData().Combo13[i].setText("００分００秒");
    }
    layoutPages();
    live().layoutLiveIndicators();
    layoutHeader();
}

// Every page has its frame under its controls; page 0 stacks the evaluation tabs over the
// test-data panel that holds the test-data tabs, so the main tabs show one or the other.
void Form2::layoutPages() {
    // The pages take their size from the tab control at once, not at the first showing.
    SSTab1->setTabHeight(SSTab1->tabHeight());
    const QSize page = SSTab1->page(0)->size();
    for (platform::SSFrame* frame : {SSFrame4, SSFrame1, SSFrame2}) {
        frame->setGeometry(0, 0, page.width(), page.height());
        frame->lower();
    }
    const int width = platform::pixelsToTwips(page.width());
    const int height = platform::pixelsToTwips(page.height());
    evaluation().SSTab2->setGeometryTwips(0, 0, width, height);
    evaluation().SSTab2->setTabsPerRow(7);
    for (int p = 0; p <= 6; ++p) {
        evaluation().SSTab2->setTabCaption(p, mainwindow::evaluationCaption(p, false));
    }
    SSPanel7->setGeometryTwips(0, 0, width, height);
    SSTab4->setParent(SSPanel7);
    SSTab4->setTabs(1);
    SSTab4->setTabCaption(0, "");
    // The patient panel heads the test-data sheet, above the frames of the sheet's first row.
    moveInto(*testData().SSPanel4, SSTab4->page(0));
    testData().SSPanel4->setGeometryTwips(240, 0, 14640, 1500);
    SSTab4->setGeometryTwips(0, 0, width, height);
    rtImport().layoutRtSummaryPage();
    SSTab4->setVisible(true);
    m_TestData->layoutDateFrame();
    layoutUnbuiltPages();
    evaluation().SSTab2->raise();
    layoutGraphPage();
    layoutHistoryPage();
    live().layoutBorgScaleRow();
}

// The two trend graphs with their axis strips left and their Borg strips right, the alarm strip
// under them and the result pages below; the right-hand column belongs to the graph buttons.
void Form2::layoutGraphPage() {
    constexpr int kStrip = 600;
    constexpr int kGraphWidth = 9840;
    // Two graphs share the height the time-axis row and the result pages leave; the Borg
    // tables need 2100 twips.
    constexpr int kGraphHeight = 2880;
    constexpr int kTimeAxisRow = 270;
    const int tops[2] = {420, 420 + kGraphHeight + 60};
    platform::VSDraw* graphs[2] = {graph().VSDraw1, graph().VSDraw2};
    platform::Label* axisTop[2] = {graph().Label2, graph().Label9};
    platform::Label* axisBottom[2] = {graph().Label1, graph().Label10};
    for (int g = 0; g <= 1; ++g) {
        VSDraw7[g].setGeometryTwips(0, tops[g], kStrip, kGraphHeight);
        graphs[g]->setGeometryTwips(kStrip, tops[g], kGraphWidth, kGraphHeight);
        VSDraw7[g + 3].setGeometryTwips(kStrip + kGraphWidth, tops[g], kStrip, kGraphHeight);
        axisTop[g]->setGeometryTwips(0, tops[g], kStrip - 60, 240);
        axisBottom[g]->setGeometryTwips(0, tops[g] + kGraphHeight - 240, kStrip - 60, 240);
        for (platform::Label* label : {axisTop[g], axisBottom[g]}) {
            label->setAlignment(platform::Label::AlignRight);
            label->raise();
        }
    }
    // The Borg captions head the SpO2 graph's Borg strip and close the pulse-rate graph's, beside
    // the alarm strip: between the graphs the strips' end values would cover them.
    graph().Label35[0].setGeometryTwips(kStrip + kGraphWidth, 120, kStrip + 120, 270);
    // The graph-source choice sits in the graph-creation frame, above its buttons.
    const char* sources[] = {"グラフデータ", "リストデータ", "自動", "RTデータ"};
    for (int i = 0; i <= 3; ++i) {
        moveInto(graph().Option1[i], &Frame23[0]);
        graph().Option1[i].setGeometryTwips(240 + i % 2 * 1860, 540 + i / 2 * 360, 1740, 300);
        graph().Option1[i].setCaption(QString::fromUtf8(sources[i]));
    }
    // How the walk start is found stands over the sources it goes with.
    moveInto(Label46[7], &Frame23[0]);
    Label46[7].setGeometryTwips(240, 270, 3690, 240);
    Label46[7].setVisible(true);
    moveInto(*graph().SSCommand11, &Frame23[0]);
    graph().SSCommand11->setGeometryTwips(120, 3120, 3760, 420);
    graph().SSCommand11->setCaption(QStringLiteral("開 始"));
    const int under = tops[1] + kGraphHeight + 60;
    graph().VSDraw3->setGeometryTwips(kStrip, under, kGraphWidth, 300);
    // Clear of the scale button that starts where the caption would end.
    graph().Label35[1].setGeometryTwips(kStrip + kGraphWidth, under, kStrip + 60, 270);
    SSTab3->setTabHeight(360);
    const int height = platform::pixelsToTwips(SSTab1->page(1)->height());
    const int results = under + 300 + kTimeAxisRow;
    SSTab3->setGeometryTwips(0, results, kGraphWidth + 2 * kStrip, height - results - 60);
    // The pages take their size at once, for the result table and the recovery panel on them.
    SSTab3->setTabHeight(SSTab3->tabHeight());
    layoutResultTable();
    m_TestData->layoutRecoveryPanel();
}

// The history page: its captions in one row, the grid under them, and the search and list
// buttons under the grid; the file-operation panel takes the grid's lower part when it opens.
// The count caption has room for a search's longer "該当ファイル数" and a count of four digits.
void Form2::layoutHistoryPage() {
    QWidget* page = SSTab1->page(2);
    const int height = platform::pixelsToTwips(page->height());
    const std::pair<platform::Label*, std::array<int, 2>> captions[] = {
        {&Label33[18], {120, 2200}}, {&Label59[0], {2380, 2700}}, {&Label59[1], {5140, 3220}},
        {&Label59[2], {8420, 860}},  {&Label59[3], {9320, 1500}}, {&Label59[7], {10820, 4300}}};
    for (const auto& [label, place] : captions) {
        label->setParent(page);
        label->setGeometryTwips(place[0], 60, place[1], 300);
        label->setVisible(true);
    }
    Label59[2].setCaption("Sort off");
    Label59[3].setCaption("選択ﾌｧｲﾙ名 ：");

    constexpr int kGridTop = 420;
    history().vsFlexGrid2->setGeometryTwips(120, kGridTop, 15000, 0);
    History_Grid_Fit(false);
    const int below = kGridTop + qRound(SSFrame2->heightTwips() * 0.823) + 60;
    const int rowHeight = std::max(600, height - below - 60);
    Frame9[0].setGeometryTwips(120, below, 7200, rowHeight);
    // The list buttons stand in their frame, which would otherwise cover them.
    Frame9[1].setParent(page);
    Frame9[1].setGeometryTwips(7440, below, 7680, rowHeight);
    Frame9[1].setVisible(true);
    moveInto(history().SSCommand1[5], &Frame9[1]);
    history().SSCommand1[5].setCaption("ファイル操作");
    for (const auto& [index, left] :
         {std::pair{1, 120}, std::pair{3, 1920}, std::pair{4, 3720}, std::pair{5, 5520}}) {
        history().SSCommand1[index].setGeometryTwips(left, 120, 1680, 420);
    }
    // The list number of the pressed or opened row, under the list beneath its buttons, and
    // beside it the sort caption, white on dark as in the long-recording window's list: the
    // captions' row above the grid has no room for it, and on the grid it hid a header cell.
    moveInto(Label46[19], &Frame9[1]);
    Label46[19].setGeometryTwips(120, 600, 3000, 300);
    Label46[19].setVisible(true);
    moveInto(Label22[3], &Frame9[1]);
    Label22[3].setGeometryTwips(3240, 600, 4320, 300);
    Label22[3].setForeColor(platform::colour::kWhite);
    Label22[3].setBackColor(platform::colour::kBlack);
    const int panelTop = kGridTop + qRound(SSFrame2->heightTwips() * 0.565) + 60;
    Frame9[3].setGeometryTwips(120, panelTop, 15000, below - panelTop - 60);
    // The search panels' frame takes the search frame's place while the search is closed.
    Frame1[14].setGeometryTwips(120, below, 7200, rowHeight);
    moveInto(history().SSPanel17[0], &Frame1[14]);
    history().SSPanel17[0].setGeometryTwips(120, 120, 1800, 420);
}

// Scratch captions the loaders pass texts through, and the hidden name of the chosen file.
void Form2::layoutUnbuiltPages() {
    for (QWidget* control : std::initializer_list<QWidget*>{&Label46[14], &Label59[4], Label27}) {
        control->setVisible(false);
    }
}

void Form2::moveInto(QWidget& control, QWidget* container) {
    const bool hidden = control.isHidden();
    control.setParent(container);
    control.setVisible(!hidden);
}
