/*
 * Maps each report to the function that gives it out, so that print jobs can ask for a report by
 * its enum value alone. Lookup, replacement and running all go through one table.
 */
#include "reports/ReportEntries.h"

#include "reports/ReportEntryPoints.h"

#include <map>
#include <utility>

namespace reports {

namespace {

// A report that exists adds its row to this table's list: {Report::ActiveReportN, &itsEntry}.
std::map<Report, ReportEntry>& entryTable() {
    // Built on first use, so a call during static initialisation already finds it filled.
    static std::map<Report, ReportEntry> table{
        {Report::ActiveReport7, &activeReport7Entry},
        {Report::ActiveReport8, &activeReport8Entry},
        {Report::ActiveReport11, &activeReport11Entry},
        {Report::ActiveReport12, &activeReport12Entry},
        {Report::ActiveReport13, &activeReport13Entry},
        {Report::ActiveReport15, &activeReport15Entry},
        {Report::ActiveReport16, &activeReport16Entry},
        {Report::ActiveReport17, &activeReport17Entry},
        {Report::ActiveReport4, &activeReport4Entry},
        {Report::ActiveReport10, &activeReport10Entry},
        {Report::ActiveReport22, &activeReport22Entry},
    };
    return table;
}

}  // namespace

// The pointer leads into the table and holds until that report's entry is removed.
const ReportEntry* reportEntry(Report report) {
    const auto found = entryTable().find(report);
    return found == entryTable().end() ? nullptr : &found->second;
}

void setReportEntry(Report report, ReportEntry entry) {
    if (entry) {
        entryTable()[report] = std::move(entry);
    } else {
        entryTable().erase(report);
    }
}

// The entry runs in place from the table, so it must not replace or remove itself while running.
bool runReport(Report report, const ReportRun& run) {
    const ReportEntry* entry = reportEntry(report);
    if (entry == nullptr) {
        return false;
    }
    (*entry)(run);
    return true;
}

}  // namespace reports
