/*
 * Fills the main window with an analysed recording, starts the data list print job by its flags
 * and lets a timer answer the windows the job opens, while a separately armed helper saves the
 * preview.
 */
#include "DataListShot.h"

#include <QTimer>

#include "ProgramStart.h"
#include "ReportShot.h"
#include "ResultPages.h"
#include "common/MS_Form5.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "reports/Form14.h"
#include "reports/ReportGlobals.h"
#include "settings/Form10.h"
#include "shell/Form11.h"

namespace {
constexpr int kDataListPageOneToPageTwo = 4;
constexpr int kDataListGraphPageItem = 1;
constexpr int kDataListThinning = 4;
}  // namespace

bool shootDataListPreview(const QString& pngPath, int screenMode) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(kDataListPageOneToPageTwo);
    Form2& main = Forms::Form2();
    bool saved = false;
    windowshot::whenShown(main, [&] {
        showResultTable(main);
        main.Label11[1].setCaption(QStringLiteral("名前 ：  山田 太郎"));
        main.Label11[2].setCaption(QStringLiteral("ID    ：  A-001"));
        main.Label17[24].setCaption(QStringLiteral(" 1 秒"));
        // The interval goes into both the parameter window's box and g_List_Thinning, so that the
        // two agree.
        Forms::Form10().Combo18->setText(QString::number(kDataListThinning));
        // A reference the walk's dip goes below, so that its rows carry their stars.
        Forms::Form10().Label21[0].setCaption(QStringLiteral("90"));
        g_List_Thinning = kDataListThinning;
        // Armed before the job starts, because the picture is taken while Timer4_Timer is still
        // running; saved is filled through the reference.
        reportShotWhenPreviewShows(pngPath, saved);
        // The job asks for the print interval first and opens the selection window at its end.
        auto* answerer = new QTimer;
        // Looks every 50 ms for a modal window. The loaded test comes first, so MS_Form5 is not
        // asked for before it exists.
        QObject::connect(answerer, &QTimer::timeout, [answerer] {
            if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
                Forms::MS_Form5().はい_Click();
            } else if (Forms::Form14().isModalShown()) {
                // The selection window is the last one to answer, so polling ends here;
                // deleteLater because the timer is still inside its own callback.
                answerer->stop();
                answerer->deleteLater();
                Forms::Form14().hideForm();
            }
        });
        answerer->start(50);
        g_Report_Action = 1;
        g_Report_Flag_Data_List = 1;
        main.Timer4_Timer();
    });
    launcher.SSPanel1_Click(kDataListGraphPageItem);
    return saved;
}
