#pragma once

#include <QString>

class Form2;

// The main window after a live save: the history list shows the new test, the graph state goes
// into its record, and the pre-registered patient file of the measurement is removed.
namespace live {

// written: whether the new pair is in the data folder. Only then do the files of the shown test
// change, the graph state go into the record and the pre-registered file go, so a failed save
// never loses the patient's registration and a second save finds it still chosen.
void liveSaveRefresh(Form2& f, const QString& baseName, bool written);

// The comment of the walk as the comment window holds it.
QString liveCommentText();

}  // namespace live
