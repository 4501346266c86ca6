#pragma once

#include <QString>

#include "reports/ReportEntries.h"
#include "reports/ReportToolbarClick.h"
#include "reports/ReportWindow.h"
#include "shell/SkipOnFailure.h"

namespace reports {

// The four one-page item reports. Their pages share the standard header block (a few places
// differ by report) and, all but the target heart-rate report, the grey rows of the past test
// loaded for comparison.
enum class ItemKind { Recovery, Lap, TargetHr, Distance };

struct ItemReportSetup {
    ItemKind kind = ItemKind::Recovery;
    QString tag;
    int csvToolBlanks = 0;  // tool 990 carries a caption of blanks only
    int titleField = 0;     // of the parameter window's report texts
    int commentIndex = 0;   // of the main window's comment boxes
    int pageHeight = 0;     // of the page section, which holds every control
};

// The name of the layout label numbered n: "Label820".
QString labelName(int number);

class ItemReport : public ReportWindow {
    Q_OBJECT
public:
    explicit ItemReport(const ItemReportSetup& setup);

protected:
    // The page section, where a report's own layout adds its controls.
    platform::ReportSection& page() { return PageHeader(); }
    // A label in "ＭＳ Ｐゴシック" at the size given.
    platform::ReportLabel& addLabel(const QString& name, int left, int top, int width, int height,
                                    const QString& caption = QString(), double points = 9);
    platform::ReportLabel& addLabel(int number, int left, int top, int width, int height,
                                    const QString& caption = QString(), double points = 9);
    // One filling step: a failure (a control the layout or a window does not hold) ends only
    // this step and the control keeps what it had.
    template <class Step>
    static void step(Step&& s) {
        shell::skipOnFailure(std::forward<Step>(s));
    }

    // The opening before a report's own first steps: the operating-system record, the tag, the
    // tools 990 (blank caption) to 992 and the zoom.
    void itemOpening();
    // The title from the parameter window and the print date.
    void titleAndPrintDate();
    // The patient and test rows, conditions, comment and facility of the shown test.
    void fillStandardHeader();
    // The grey rows of the past test loaded for comparison: shown and filled, or hidden.
    void fillComparedRows();
    void hideComparedRows();
    // The note naming the compared test beside the grey rows, shown while they are.
    void fillComparedNote(const QString& noteName);

    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;
    virtual ToolbarMember toolbarMember() const;

    const ItemReportSetup m_setup;

private:
    void layOutStandardHeader();
    void layOutComparedRows();
};

// Places an item report and previews it, or prints its copies without a dialog.
void runItemReport(ReportWindow& report, const ReportRun& run);

}  // namespace reports
