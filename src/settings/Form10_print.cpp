// The print tab: the thinning count of the data list with its interval read-out, and the line
// widths of the report graphs.
#include "common/MS_Form3.h"
#include "common/MainWindowSettings.h"
#include "common/SettingsGlobals.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "settings/Form10.h"
#include "settings/ParamLoadControls.h"
#include "settings/ParamSaveRules.h"
#include "settings/PrintIntervalRules.h"
#include "settings/ThinningStore.h"
#include "store/ShownSeries.h"

namespace {

// The main window's interval of the shown recording; empty when that window is not open.
QString shownIntervalCaption() {
    return common::mainWindowLoaded() ? common::mainWindow().shownIntervalCaption() : QString();
}

void noGraphDataNotice() {
    MS_Form3& box = Forms::MS_Form3();
    box.setCaption(QStringLiteral(" 印刷間隔"));
    box.Ms_bun->setCaption(QStringLiteral("グラフ データがありません。 "));
    box.はい->setCaption(QStringLiteral("OK"));
    box.はい->show();
    platform::Beep();
    box.showForm(true);
    platform::DoEvents();
}

}  // namespace

// The chosen count is stored at once, and only the count: the other tabs' unsaved changes stay
// for "保 存" or "閉じる" to decide.
void Form10::Combo18_Click() {
    const QString interval = shownIntervalCaption();
    if (!settings::recordingShown(interval, g_Window_Samples, g_Sample_Count)) {
        noGraphDataNotice();
        return;
    }
    settings::storeListThinning(Combo18->text());
    showPrintedInterval();
}

void Form10::showPrintedInterval() {
    if (const std::optional<QString> caption =
            settings::printIntervalCaption(shownIntervalCaption(), Combo18->text())) {
        Label42[1].setCaption(*caption);
    }
}

void Form10::Combo9_Click(int Index) {
    int* const widths[5] = {nullptr, &g_Print_Line_Width, &g_Print_Line_Width_3,
                            &g_Print_Line_Width_2, &g_Print_Line_Width_4};
    if (const std::optional<qint16> width = settings::integerOf(Combo9[Index].text())) {
        *widths[Index] = *width;
    }
}

// Both read-outs, while a recording is shown; otherwise they keep what they show.
void Form10::showPrintInterval() {
    const QString interval = shownIntervalCaption();
    if (!settings::recordingShown(interval, g_Window_Samples, g_Sample_Count)) {
        return;
    }
    Label42[0].setCaption(settings::measuringIntervalCaption(interval));
    showPrintedInterval();
}

// The shown line width comes from the stored settings alone: its box ends disabled.
void Form10::printTabChosen() {
    Combo9[1].setEnabled(true);
    Combo9[1].setFocus();
    Combo9[1].setEnabled(false);
    settings::selectOption(Option3, g_Report_Monochrome);
    showPrintInterval();
}
