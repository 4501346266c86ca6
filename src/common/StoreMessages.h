#pragma once

#include <QString>
#include <array>

// The questions and notices of the save and of the date and time change, through the
// program's message boxes.
namespace storemessages {

// MS_Form2 with buttons "はい" and "いいえ"; the answer as g_Ms_Result leaves it (1 = はい).
int ask(const QString& caption, const QString& line0, const QString& line1);
// MS_Form3 with the button "OK".
void notify(const QString& caption, const QString& text);
// MS_Form4 with four lines, its button "OK" and, when asked for, "キャンセル"; the answer as
// g_Ms_Result leaves it (1 = OK, 0 = キャンセル). Pending events are left to the caller.
int showFourLines(const QString& caption, const std::array<QString, 4>& lines, bool withCancel);
// MS_Form2 as a notice of two lines: its button "OK" shown, "いいえ" hidden.
void notifyTwoLines(const QString& caption, const QString& line0, const QString& line1);
// MS_Form5 with three lines and the buttons "はい", "いいえ" and "キャンセル"; the answer as
// g_Ms_Result leaves it (1 = はい, 2 = いいえ, 0 = キャンセル).
int askThree(const QString& caption, const std::array<QString, 3>& lines);
// MS_Form5 as a notice of three lines: only its button "OK" shown.
void notifyThreeLines(const QString& caption, const std::array<QString, 3>& lines);
// MS_Form5 as a yes/no question of three lines: "はい" (1) and "キャンセル" captioned "いいえ"
// (0), its own "いいえ" hidden.
int askYesNoThree(const QString& caption, const std::array<QString, 3>& lines);

// The questions before a test's files are deleted from a list: first whether the test shown on
// the graph may go (when it is that one), then the row's number and name. True when both are
// answered "はい".
bool askDeleteTest(bool shownTest, const QString& number, const QString& name);

// MS_Form2 asking whether the changed test data are saved, naming the field changed last, with
// the buttons "はい" and "キャンセル"; the answer as g_Ms_Result leaves it (1 = はい, 0 =
// キャンセル).
int askSaveChanges(const QString& fieldLabel);

// The copy of a list's test between the program's data folder and the chosen folder
// (`intoChosen`: into the chosen one): the warning that both are the same folder, and the
// question naming the row by its two tips, answered as showFourLines answers.
void notifySameFolder(bool intoChosen);
int askCopy(bool intoChosen, const QString& numberTip, const QString& nameTip);

// Whether a copy may go on: no test of the name at the destination, or "はい" to overwriting it.
bool mayOverwrite(bool pairExists);

}  // namespace storemessages
