#include "common/EvaluationCaptions.h"
#include "common/EventFlags.h"
#include "common/MS_Form3.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "graphs/ComparePanelView.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_AreaPage.h"
#include "graphs/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {
constexpr int kDistancePage = 0;
constexpr int kComparisonPage = 2;
constexpr int kTargetPage = 5;
constexpr int kApnoeaPage = 6;
}  // namespace

// The evaluation pages: the apnoea page is never shown, and the comparison page needs a
// walk-test graph and the past-test list, and no walk stopped early while such tests are left
// out of the comparison.
void graphs::EvaluationPages::SSTab2_Click(int /*PreviousTab*/) {
    if (g_Tab_Click_Skip == 1) {
        g_Tab_Click_Skip = 0;
        return;
    }
    const int page = SSTab2->tab();
    if (page == kApnoeaPage) {
        SSTab2->setTab(Eval_Last_Tab);
        platform::Beep();
        return;
    }
    if (page == kDistancePage) {
        SSTab5->setTab(0);
    }
    f.testData().Frame49()[0].setVisible(false);
    Eval_Last_Tab = page;

    if (page == kComparisonPage) {
        if (g_Walk_Graph_Made == 0 || !f.Label65()[0].enabled()) {
            platform::Beep();
            f.window().setMousePointer(platform::Form::DefaultPointer);
            return;
        }
        if (g_Walk_Stop_Mode == 1 && g_Walk_Stop_Sample != 0) {
            platform::Beep();
            MS_Form3& box = Forms::MS_Form3();
            box.setCaption(QStringLiteral(" 過去検査履歴"));
            box.Ms_bun->setCaption(
                QStringLiteral("歩行中止マーカーを含み、以降のデータを歩行後安静時間に"
                               "表示する測定ファイルは比較対象外です。  "));
            box.はい->setCaption(QStringLiteral("OK"));
            box.はい->setVisible(true);
            platform::Beep();
            box.showForm(true);
            platform::DoEvents();
            SSTab2->setTab(kDistancePage);
            f.window().setMousePointer(platform::Form::DefaultPointer);
            return;
        }
        emit f.Label65()[0].Click();
        platform::DoEvents();
        // Hidden and shown again so the grid repaints after the list was filled.
        f.compare().vsFlexGrid1()->setVisible(false);
        f.compare().vsFlexGrid1()->setVisible(true);
        platform::DoEvents();
        f.compare().vsFlexGrid1()->setVisible(false);
        f.compare().vsFlexGrid1()->setVisible(true);
    }

    if (g_Window_Samples != 0) {
        platform::DoEvents();
        for (int i = 1; i <= 5; ++i) {
            Frame8[i].setVisible(false);
        }
        // The test-data page's opened frames fold back to the height their "▼" takes as folded.
        f.Frame48()[0].setHeightTwips(f.Frame19()[1].heightTwips());
        f.Frame24()[5].setHeightTwips(f.Frame19()[1].heightTwips());
    }
    if (page == kTargetPage) {
        graphs::redrawAreaPage();
    }
}

// Each page is visited without its own handling to set its caption; with the normal captions the
// first page is then chosen with its handling.
void graphs::EvaluationPages::Evaluation_Captions_Set() {
    for (int page = 0; page <= 6; ++page) {
        g_Tab_Click_Skip = 1;
        SSTab2->setTab(page);
        SSTab2->setTabCaption(page, mainwindow::evaluationCaption(page, g_Long_Rec_Entry != 0));
    }
    if (g_Long_Rec_Entry == 0) {
        SSTab2->setTab(0);
    }
}
