#pragma once

// What the other windows ask of the reports without including a report window. The reports
// define these (reports/ActiveReport2.cpp).
namespace reports {

// The printed help page in portrait, previewed modally: the help window's print button.
void Help_Page_Preview();

}  // namespace reports
