#pragma once

namespace platform {
class VSFlexGrid;
}

// What the other windows ask of the reports without including a report window. The reports
// define these (reports/ActiveReport2.cpp, ActiveReport3.cpp, Form14.cpp, PrintJob.cpp).
namespace reports {

class PrintJobHost;

// The printed help page in portrait, previewed modally: the help window's print button.
void Help_Page_Preview();

// Shows the history list report of a window's grid as the "リスト印刷" buttons do: monochrome
// when the report setting asks, centred, modal; the palette is restored afterwards.
void printHistoryList(const platform::VSFlexGrid& grid, int rowCount);

// The report selection window, shown modally, and the copies it asks for.
void Report_Selection_Show();
int Report_Selection_Copies();

// One run of the main window's print job over the program-wide flags, action and state.
void runPrintJob(PrintJobHost& host);

}  // namespace reports
