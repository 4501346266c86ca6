#pragma once

#include <QString>

#include "common/CompareGlobals.h"
#include "common/Module1_Palette.h"
#include "common/TrendGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "shell/Form11.h"
#include "store/ParamGlobals.h"

namespace testsupport {

// The shown test's walking distance, reference distance and achievement, as the launcher's
// result store holds them.
inline void shownDistances(const QString& walk, const QString& ref, const QString& achievement) {
    auto& results = Forms::Form11().Label17;
    results[40].setCaption(walk);
    results[85].setCaption(ref);
    results[86].setCaption(achievement);
}

// The walking-distance graph of the shown test alone in a 6-minute walk: no past test, drawn in
// colour, on the design axis of 900 m with no step picked yet.
inline void shownTestDistanceGraph(Form2& form, const QString& walk, const QString& ref,
                                   const QString& achievement) {
    g_Print_Mono = 0;
    g_Data_File_Invalid = 0;
    g_Walk_Minutes = QStringLiteral("6");
    g_Ref_Dist_Axis_M = 0;
    g_Ref_Dist_Axis_Step_No = 0;
    for (int k = 0; k <= 9; ++k) {
        form.evaluation().Label73[2 + k].setCaption(QString::number(100 * k));
    }
    for (std::size_t i = 1; i <= 10; ++i) {
        g_Hist_Walk_Dist[i].clear();
        g_Hist_Ref_Dist[i].clear();
        g_Hist_Achievement[i].clear();
        g_Hist_Test_Date[i].clear();
    }
    shownDistances(walk, ref, achievement);
}

}  // namespace testsupport
