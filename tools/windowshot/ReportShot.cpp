#include "ReportShot.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QToolBar>

#include "ProgramStart.h"
#include "ResultPages.h"
#include "mainwindow/Form2.h"
#include "reports/ReportEntries.h"
#include "shell/Form11.h"
#include "store/Globals.h"

namespace {

constexpr int kReportPageOneToPageTwo = 4;
constexpr int kReportGraphPageItem = 1;

// Saves the screen once a preview with its close tool shows, then closes it.
void reportShotWhenPreviewShows(const QString& pngPath, bool& saved) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, pngPath, &saved] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* tools = w->isVisible() ? w->findChild<QToolBar*>() : nullptr;
            for (QAction* a : tools ? tools->actions() : QList<QAction*>{}) {
                if (a->text().startsWith(QStringLiteral("★ 閉じる"))) {
                    poll->deleteLater();
                    poll->stop();
                    saved = windowshot::saveScreen(pngPath);
                    a->trigger();
                    return;
                }
            }
        }
    });
    // Long enough for the preview to lay out its page before the picture.
    poll->start(500);
}

}  // namespace

bool shootReportPreview(const QString& pngPath, int screenMode, const QString& page) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(kReportPageOneToPageTwo);
    Form2& main = Forms::Form2();
    bool saved = false;
    windowshot::whenShown(main, [&] {
        showResultTable(main);
        g_Walk_Graph_Made = 1;
        main.Label11[1].setCaption(QStringLiteral("名前 ：  山田 太郎"));
        main.Label11[2].setCaption(QStringLiteral("ＩＤ    ：  A-001"));
        main.Label11[9].setCaption(QStringLiteral("性別 ：  男性"));
        main.Text12[0].setText(QStringLiteral("138"));
        main.Text12[1].setText(QStringLiteral("90"));
        reportShotWhenPreviewShows(pngPath, saved);
        reports::runReport(page == QStringLiteral("report16") ? reports::Report::ActiveReport16
                                                              : reports::Report::ActiveReport17,
                           {});
    });
    launcher.SSPanel1_Click(kReportGraphPageItem);
    return saved;
}
