#pragma once

#include <QString>

// The first two stretches of the parameter load; Module1::Settings_File_Get runs them in
// order on the record it has just read.
namespace Module1 {

// Pairing slots, limit lines, reports, formulas, free items No1..No12.
void Settings_File_Get_I();
// Free items No13..No20, baseline, RT capture, screen sizes, hypoxia index, laps and standard
// values.
void Settings_File_Get_II();

}  // namespace Module1

namespace settings {

// The name box of a free item takes the stored name; the frame around the item's entry box on
// the main window takes the box's text, trimmed.
void showFreeItemName(const QString& name, int boxIndex, int frameIndex);

}  // namespace settings
