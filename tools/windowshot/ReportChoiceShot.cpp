/*
 * Opens the main window from the launcher and the report selection over it, both modal, and saves
 * the screen while both are shown. The patient and the ticks are set beforehand.
 */
#include "ReportChoiceShot.h"

#include "ProgramStart.h"

#include "mainwindow/Form2.h"
#include "reports/Form14.h"
#include "shell/Form11.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kChoicePageOneToPageTwo = 4;
constexpr int kChoiceGraphPageItem = 1;

}  // namespace

bool shootReportChoice(const QString& pngPath, int screenMode) {
    windowshot::startProgram(screenMode);
    Form11& launcher = Forms::Form11();
    launcher.SSPanel1_Click(kChoicePageOneToPageTwo);
    Form2& main = Forms::Form2();
    main.Label59[7].setCaption(QStringLiteral(" 3   山田 花子"));
    g_File_Patient_Name = QStringLiteral("山田 花子");
    g_Window_Samples = 360;
    Form14& choice = Forms::Form14();
    for (const int kind : {6, 2, 9}) {
        choice.Check2[kind].setValue(1);
    }
    choice.Check3[7].setValue(1);
    choice.CSSpin1_SpinUp();
    bool saved = false;
    // The inner callback is registered before showForm(true) blocks. Once it has run, choice is
    // hidden, then main, and the launcher click below returns.
    windowshot::whenShown(main, [&] {
        windowshot::whenShown(choice, [&] { saved = windowshot::saveScreen(pngPath); });
        choice.showForm(true);
    });
    launcher.SSPanel1_Click(kChoiceGraphPageItem);
    return saved;
}
