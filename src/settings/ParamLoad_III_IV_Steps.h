#pragma once

// Groups of steps of the last two stretches of the parameter load, run in order by
// Module1::Settings_File_Get_III and Module1::Settings_File_Get_IV on Param_Record.
namespace settings {

// The adapter timings, the start mat, alarm I and the WAV files, the live-test modes, the run
// mode, the restart window and the chest Borg chime.
void loadReceptionAndLiveModes();

// The staff, diagnosis and comment lists of every window that offers the pick lists, and the
// list the parameter window's editor shows. Each combo keeps the text it shows.
void loadPickListsIntoWindows();

}  // namespace settings
