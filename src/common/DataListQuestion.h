#pragma once

#include <QString>
#include <QStringList>

namespace reports {

// The data list's question of a print job, in MS_Form5: the three lines with "はい" and
// "スキップ". 1 for "はい", 0 for "スキップ" or a box closed unanswered.
int askDataList(const QString& title, const QStringList& lines);

}  // namespace reports
