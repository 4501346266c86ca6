#pragma once

#include <cstdint>

namespace platform {
class ComboBox;
class Label;
class SSCommand;
class VSFlexGrid;
}  // namespace platform

// The keys, pointer and row looks of the test-list search and grid, alike in the main window's
// history page and the long-recording window's list page.
namespace mainwindow {

// The criterion is only picked from its list: every typed key is dropped with a beep.
void searchCriterionKeyPress(int& KeyAscii);
// Year and month take digits only.
void searchDigitKeyPress(int& KeyAscii);
// Enter in the year or month leaves it white and goes on to the search's start button.
void searchDateKeyDown(int KeyCode, platform::ComboBox& date, platform::SSCommand& start);
// A typed value is cut to what the stored field holds.
void searchValueFit(platform::ComboBox& value);
// The pointer's height over the grid, in twips, as it moves; the sort switch goes back to rest.
int gridPointerMoved(double Y, platform::Label& sortSwitch);
// A data row of the grid in one colour, from the last column to the first.
void paintListRow(platform::VSFlexGrid& grid, int row, std::uint32_t colour);

}  // namespace mainwindow
