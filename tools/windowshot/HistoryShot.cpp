#include "HistoryShot.h"

#include "ProgramStart.h"
#include "WalkHistory.h"

#include "mainwindow/Form2.h"
#include "shell/Form11.h"

namespace {

constexpr int kPageOneToPageTwo = 4;
constexpr int kHistoryPageItem = 3;
constexpr int kEvaluationPageItem = 2;
constexpr int kFileOperations = 5;
constexpr int kLapPage = 1;

}  // namespace

bool shootHistoryPage(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    testsupport::writeWalkHistory();
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(kPageOneToPageTwo);
    Form2& main = Forms::Form2();
    const bool evaluation = page.startsWith(QStringLiteral("eval"));
    const bool lapAlone = page == QStringLiteral("lap");
    const bool compare = page == QStringLiteral("comparelist") || evaluation;
    bool saved = false;
    windowshot::whenShown(main, [&] {
        testsupport::walkHistorySettings(main);
        testsupport::openNewestWalk(main);
        if (lapAlone) {
            main.SSPanel10_Click(0);
            main.SSTab2->setTab(kLapPage);
        } else if (compare) {
            testsupport::compareEarlierWalks(main, 3);
            if (evaluation) {
                main.SSTab2->setTab(page.mid(4).toInt());
            }
        } else {
            main.SSPanel10_Click(kHistoryPageItem);
            main.SSPanel17_Click(0);
            main.SSCommand1_Click(kFileOperations);
        }
        saved = windowshot::saveScreen(pngPath);
    });
    launcher.SSPanel1_Click(compare || lapAlone ? kEvaluationPageItem : kHistoryPageItem);
    return saved;
}
