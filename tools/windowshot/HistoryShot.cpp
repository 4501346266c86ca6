#include "HistoryShot.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "LauncherItems.h"
#include "ProgramStart.h"
#include "WalkHistory.h"
#include "WalkHistoryOpen.h"

#include "common/MS_Form2.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "shell/Form11.h"

namespace {

constexpr int kHistoryPageItem = 3;
constexpr int kFileOperations = 5;
constexpr int kLapPage = 1;
constexpr int kDeleteFile = 1;
constexpr int kPollMs = 50;
constexpr int kSortSwitch = 2;
constexpr int kReceptionDateColumn = 5;

// Once the program's question box is shown by the window system, pictures the screen with it and
// answers it "いいえ", so nothing is deleted.
void whenQuestionShown(bool& saved, const QString& pngPath) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &saved, pngPath] {
        if (!Forms::MS_Form2_Loaded()) {
            return;
        }
        MS_Form2& box = Forms::MS_Form2();
        if (!box.isVisible() || !box.windowHandle() || !box.windowHandle()->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        saved = windowshot::saveScreen(pngPath);
        box.キャンセル_Click();
    });
    poll->start(kPollMs);
}

}  // namespace

bool shootHistoryPage(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    testsupport::writeWalkHistory();
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(windowshot::kPageOneToPageTwo);
    Form2& main = Forms::Form2();
    const bool evaluation = page.startsWith(QStringLiteral("eval"));
    const bool lapAlone = page == QStringLiteral("lap");
    const bool compare = page == QStringLiteral("comparelist") || evaluation;
    const bool deleteBox = page == QStringLiteral("deletebox");
    const bool sorted = page == QStringLiteral("historysort");
    bool saved = false;
    windowshot::whenShown(main, [&] {
        testsupport::walkHistorySettings(main);
        windowshot::openNewestWalk(main);
        if (lapAlone) {
            main.SSPanel10_Click(0);
            main.evaluation().SSTab2->setTab(kLapPage);
        } else if (compare) {
            windowshot::compareEarlierWalks(main, 3);
            if (evaluation) {
                main.evaluation().SSTab2->setTab(page.mid(4).toInt());
            }
        } else if (sorted) {
            // The opened test's row pressed, then the list sorted by its reception date, oldest
            // first, so that the chosen row moves to the foot of the list.
            main.SSPanel10_Click(kHistoryPageItem);
            main.Grid_Mouse_Y = main.history().vsFlexGrid2->rowHeight(0) + 1;
            main.history().vsFlexGrid2->setRow(1);
            main.history().vsFlexGrid2_Row_Press(1, 0, 0, 0);
            main.history().Label59_Click(kSortSwitch);
            main.history().vsFlexGrid2->setCol(kReceptionDateColumn);
            main.history().Kensa_Rireki_Sort();
        } else {
            main.SSPanel10_Click(kHistoryPageItem);
            main.history().SSPanel17_Click(0);
            // The search for the opened test's name, so that its count shows.
            main.history().SSCommand17_Click(0);
            main.history().SSCommand1_Click(kFileOperations);
        }
        if (deleteBox) {
            // The delete acts on the row pressed last: the clinician presses the opened test's.
            main.Grid_Mouse_Y = main.history().vsFlexGrid2->rowHeight(0) + 1;
            main.history().vsFlexGrid2->setRow(1);
            main.history().vsFlexGrid2_Row_Press(1, 0, 0, 0);
            whenQuestionShown(saved, pngPath);
            main.history().SSCommand1_Click(kDeleteFile);
            return;
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(compare || lapAlone ? windowshot::kEvaluationPageItem
                                                : kHistoryPageItem);
    return saved;
}
