#pragma once

#include <QString>

// The main window over a data folder of four walk tests of one patient: "history" opens the
// newest from the history list and shows the history page with its search and file-operation
// frames; "deletebox" the same with the question of its "ファイル削除" shown over it (answered No);
// "comparelist" ticks the three earlier tests on the past-test page. Saves a picture of
// the window; false when it cannot be saved.
bool shootHistoryPage(const QString& pngPath, int screenMode, const QString& page);
