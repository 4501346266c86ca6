#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

#include "reports/LayoutReport.h"

namespace reports {

struct ToolbarMember;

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

// What the grey rows print of a test, before their formats: its oxygen flow, the caption of its
// walk stop, its date as text after the heading, its start and end times, its measuring and
// analysis times.
struct ComparedRowSources {
    QString oxygenFlow;
    QString walkStop;
    QString date;
    QString start;
    QString end;
    QString measure;
    QString analysis;
};

class ItemReport : public LayoutReport {
    Q_OBJECT
public:
    explicit ItemReport(const ItemReportSetup& setup);

protected:
    // The opening before a report's own first steps: the operating-system record, the tag, the
    // tools 990 (blank caption) to 992 and the zoom.
    void itemOpening();
    // The patient and test rows, conditions, comment and facility of the shown test.
    void fillStandardHeader();
    // The grey rows of a compared test (the past test loaded for comparison, or the shown test
    // itself where the lap page compares with it): shown and filled, or hidden.
    ComparedRowSources loadedPastSources();
    ComparedRowSources shownTestSources();
    void fillComparedRows(const ComparedRowSources& in);
    void hideComparedRows();
    // The note naming the compared test beside the grey rows, shown while they are.
    void fillComparedNote(const QString& noteName);
    // The grey rows and their note as the loaded past test decides: filled while the launcher's
    // date line of a compared test is visible (also when it cannot be read), hidden otherwise.
    void fillLoadedComparedTest(const QString& noteName);
    // The number the note names.
    int comparedNumber() const;

    // The layout's rules shrunk to a point (Line13 to Line17, Line40, Line52 to Line54, at the
    // points given in that order) and its label of no width, Label436: kept under their names,
    // they print nothing.
    void layOutUnprintedControls(const std::array<QPoint, 9>& rulePoints, const QRect& label436,
                                 const QString& label436Caption = QString());

    void ActiveReport_ToolbarClick(const platform::ReportTool& tool) override;
    virtual ToolbarMember toolbarMember() const;

    const ItemReportSetup m_setup;

private:
    void layOutStandardHeader();
    void layOutComparedRows();
};

}  // namespace reports
