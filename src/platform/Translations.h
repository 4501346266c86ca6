#pragma once

namespace platform {

// Gives Qt's own texts (the buttons and labels of the file and folder dialogs, the standard
// buttons) in Japanese, as the rest of the program speaks. Returns false when the system has no
// Japanese translation of them; the dialogs then keep Qt's English.
bool installJapaneseTranslation();

}  // namespace platform
