#pragma once

#include <QString>

// The text rules of the walk-test report II of one test, where its cells differ from the item
// reports': each missing value prints the run of underscores its cell is known by.
namespace reports::report8 {

// The walk-stop line: the trimmed caption, or its heading with ten underscores.
QString walkStopLine(const QString& caption);

// A rest cell: underscores while no walk-test graph is made or the rest is not recorded.
QString restCell(const QString& caption, bool walkGraphMade);

// A row of the lap table: the lap's time and the lap length beside it, or ten underscores in
// both when the lap was not recorded.
struct LapRow {
    QString time;
    QString length;
};
LapRow lapRow(const QString& time, const QString& length);

}  // namespace reports::report8
