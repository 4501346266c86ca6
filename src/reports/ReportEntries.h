#pragma once

#include <functional>

namespace reports {

// The reports that are shown or printed from a window's print job or print button.
enum class Report {
    ActiveReport2,
    ActiveReport3,
    ActiveReport4,
    ActiveReport7,
    ActiveReport8,
    ActiveReport11,
    ActiveReport12,
    ActiveReport13,
    ActiveReport15,
    ActiveReport16,
    ActiveReport17,
    // The long-recording window's SpO2 and pulse-rate report and its one-hour graphs.
    ActiveReport10,
    ActiveReport22,
};

// How one report is to be given out. The entry places its window (centred on the screen by its
// own size), sets its printer's copies, and either shows it as a modal preview, returning when
// the preview's window is closed, or prints it without a print dialog.
struct ReportRun {
    bool print = false;
    int copies = 1;
};

using ReportEntry = std::function<void(const ReportRun&)>;

// The entry of a report, or null while that report does not exist: callers then pass it by.
// A report puts its entry function into the table in ReportEntries.cpp.
const ReportEntry* reportEntry(Report report);

// Replaces the entry of a report; an empty entry removes it. Tests give their own.
void setReportEntry(Report report, ReportEntry entry);

// Gives out a report through its entry; false when the report has none.
bool runReport(Report report, const ReportRun& run);

}  // namespace reports
