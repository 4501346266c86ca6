#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/OpenedTestText.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"
#include "settings/ParamLoadRules.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace mainwindow {

// The rest table, the lap boxes and the opened test's row of the lap-time table, and the lap
// form with its captions.
void TestOpening::Open_Rests_Laps() {
    for (int i = 0; i <= 9; ++i) {
        f.testData().Label38[i].setCaption(QString());
    }
    const std::array<QString*, 10> rests = store::breakTexts(Test_Record);
    for (int i = 0; i < 10; ++i) {
        f.testData().Label38[i].setCaption(mainwindow::opening::restCellText(*rests[i]));
    }
    const std::array<QString*, 30> laps = store::lapTimeTexts(Test_Record);
    for (int j = 0; j < 30; ++j) {
        f.testData().Combo13[j].setText(*laps[j]);
        g_Saved_Test_Fields.Combo13[j] = *laps[j];
    }
    // The test's own course: the parameter load that follows keeps it for a stored test.
    const QString lapLength = store::trimBlanks(Test_Record.Lap_Length);
    if (!lapLength.isEmpty()) {
        const QString course = settings::lapLengthCaption(lapLength);
        for (int j = 0; j < 30; ++j) {
            f.evaluation().Label76[j].setCaption(course);
        }
    }
    g_Lap_Cmp_Index = 0;
    for (int j = 0; j < 30; ++j) {
        g_Lap_Time_Table[11][j + 1] = store::trimBlanks(f.testData().Combo13[j].text());
    }
    g_Test_Lap_Form = Test_Record.Lap_Form;
    const bool continuous = g_Test_Lap_Form == 0;
    const QString caption =
        continuous ? QStringLiteral("ラップタイム(連続)") : QStringLiteral("ラップタイム(単回)");
    f.SSPanel15[21].setCaption(caption);
    f.SSPanel15[49].setCaption(caption);
    g_Test_Lap_Form_Word = continuous ? QStringLiteral("連続") : QStringLiteral("単回");
}

}  // namespace mainwindow
