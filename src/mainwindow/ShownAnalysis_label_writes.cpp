/*
 * Carries a list of prepared label changes out on the main window and the launcher.
 * applyLabelWrites walks the list in order and hands recompute entries to the caller's function;
 * the others go to applyOne, which finds the control and sets the one property named by the kind.
 */
#include "analysis/ResultPublishing.h"
#include "common/LauncherRequests.h"
#include "common/SkipOnFailure.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ShownAnalysis.h"
#include "mainwindow/TestDataPage.h"

namespace analysis {

namespace {

platform::Label& applierLabel(const LabelWrite& w) {
    switch (w.target) {
        case LabelTarget::Form2Label30:
            return Forms::Form2().live().Label30[w.index];
        case LabelTarget::Form2Label46:
            return Forms::Form2().Label46[w.index];
        case LabelTarget::Form11Label15:
            return launcher::Label15()[w.index];
        case LabelTarget::Form11Label17:
            return launcher::Label17()[w.index];
        // Targets without a case of their own land on Label17 of the main window, so a new target
        // needs its case here.
        default:
            return Forms::Form2().Label17[w.index];
    }
}

void applyOne(const LabelWrite& w) {
    // The launcher lives as long as the program; loading it here would start the program up.
    const bool toLauncher =
        w.target == LabelTarget::Form11Label15 || w.target == LabelTarget::Form11Label17;
    if (toLauncher && !launcher::Loaded()) {
        return;
    }
    // The combo box is no label, so it is served before applierLabel, which would send it to
    // Label17. Its text is set whatever the kind.
    if (w.target == LabelTarget::Form2Combo19) {
        Forms::Form2().testData().Combo19[w.index].setText(w.text);
        return;
    }
    platform::Label& label = applierLabel(w);
    switch (w.kind) {
        case WriteKind::Caption:
            label.setCaption(w.text);
            break;
        case WriteKind::Visible:
            label.setVisible(w.value != 0);
            break;
        case WriteKind::ForeColor:
            label.setForeColor(static_cast<std::uint32_t>(w.value));
            break;
        case WriteKind::Bold:
            label.setFontBold(w.value != 0);
            break;
        // applyLabelWrites takes these entries out before they get here.
        case WriteKind::Recompute:
            break;
    }
}

}  // namespace

}  // namespace analysis

namespace mainwindow {

void ShownAnalysis::applyLabelWrites(
    const std::vector<analysis::LabelWrite>& writes,
    const std::function<void(int quantity, qint64 index)>& recompute) {
    // List order matters: a recompute runs after the writes before it and ahead of those behind
    // it.
    for (const analysis::LabelWrite& w : writes) {
        if (w.kind == analysis::WriteKind::Recompute) {
            recompute(w.index, w.value);
        } else {
            shell::skipOnFailure([&] { analysis::applyOne(w); });
        }
    }
}

}  // namespace mainwindow
