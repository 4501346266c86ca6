#pragma once

#include <QString>
#include <optional>

// The sound tab of the parameter window: which file each of the ten sounds plays for its test,
// and the maker of the non-Continua reception format.
namespace settings {

constexpr int kSoundCount = 10;

// The sound files chosen for alarm I, alarm II and the pulse beep, as their variables hold them.
struct ChosenSoundFiles {
    QString alarm1;
    QString alarm2;
    QString pulse;
};

// The file that sound 0..9 plays for its test, a plain name of the program folder. Sounds 0 to 2
// play their chosen files, blanks trimmed; none when that name is empty or has a folder part,
// which could reach outside the folder. Sound 9 has no prompt of its own and plays the click.
std::optional<QString> soundTestFile(int sound, const ChosenSoundFiles& chosen);

// The name a sound combo's text commits: trimmed, and empty for a name the program folder does
// not hold as a plain file name, so the variable never names a file outside the folder.
QString committedSoundFile(const QString& comboText);

// The maker kind 1..4 of the non-Continua format for a trimmed, exactly written maker name;
// none for any other text.
std::optional<int> makerKind(const QString& text);

}  // namespace settings
