#pragma once

// The parameter saver: writes the values the program holds now into record 1 of
// System_data.FIL, keeping the fields of the other writers and the reserved bytes as the file
// holds them, and keeps the pairing PIN of slot 0 in the credential store.
namespace Module1 {

// Which window's Label55 holds the folder a save registers as the selected folder.
enum class FolderLabel { Form2, Form22 };

// Reads record 1, overlays every field the saver owns with the value of its variable or
// control, and writes the record back. A window that is not loaded is not loaded for it: the
// fields taken from its controls keep their stored values. A step that fails is skipped, and a
// file that cannot be read is not written. A file not written is said so, the old file kept
// whole; false then.
bool Settings_File_Put(FolderLabel folder = FolderLabel::Form2);

}  // namespace Module1
