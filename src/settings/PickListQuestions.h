#pragma once

#include <QString>

// The editor's questions and its one notice; each beeps and waits for the operator.
namespace settings::picklist {

// The parameter file the editor writes at once, System_data.FIL of the program folder.
QString paramFilePath();

// Asks on the yes/no box: true for "はい".
bool askYesNo(const QString& caption, const QString& title, const QString& line);
// Asks the reorder question on the three-answer box, shown with "はい" and "いいえ" only.
bool askReorder(const QString& title, const QString& first, const QString& second);
// Tells the operator that the list holds as many entries as it can; nothing was added.
void tellListFull(const QString& title, int capacity);

}  // namespace settings::picklist
