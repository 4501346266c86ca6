#pragma once

// The last two stretches of the parameter load, run after the first two on the same record.
namespace Module1 {

void Settings_File_Get_III();
void Settings_File_Get_IV();

}  // namespace Module1
