#pragma once

#include <functional>
#include <vector>

#include <QtGlobal>

// A part of the window: it works on the frame's controls.
#include "platform/Controls.h"

class Form2;

namespace analysis {
struct EngineInput;
struct LabelWrite;
struct PublishInput;
}  // namespace analysis

namespace mainwindow {

// The shown test's analysis on the main window: the walk-window cut, the pass over its input,
// the recovery against an edited rest reference, the extremes and the publishing of results.
class ShownAnalysis {
public:
    explicit ShownAnalysis(Form2& form);
    ShownAnalysis(const ShownAnalysis&) = delete;
    ShownAnalysis& operator=(const ShownAnalysis&) = delete;

    // The shown test's pass over its input, the recovery against an edited rest reference, and the
    // window's extremes with the time and header lines (analysis/Module1_*.cpp).
    void publishShownAnalysis(const analysis::EngineInput& in);
    void Baseline_Select();
    void showExtremesAndTimes();
    // The main window's fields every pass publishes beside its results.
    void readMainWindowFields(analysis::PublishInput& in);
    // Carries the publishing out on the main window and the launcher; a write that fails is
    // passed over. A Recompute step is handed to `recompute` with its quantity and index.
    void applyLabelWrites(const std::vector<analysis::LabelWrite>& writes,
                          const std::function<void(int quantity, qint64 index)>& recompute);

    // The rebuild of the window on the same series that the walk-stop handlers run.
    void Walk_Window_Rebuild();
    // The cut around g_Walk_Start_Time, its closing steps, and the graph buttons that wait while a
    // cut is under way (analysis/Module1_WalkWindow*.cpp).
    void Walk_Window_Make();
    void Walk_Window_Borg_Marks();
    void Walk_Window_Close(int bandRestStart, bool keepBorgBoxes);
    void lockCutControls(bool locked);

private:
    Form2& f;
};

}  // namespace mainwindow
