#pragma once

#include <QString>

// Rules of the test-data page's small buttons and of the main window's help icon.
namespace mainwindow {

// Whether the help icon is refused for the walk-start status text: close to the walk start
// (its last seconds "まで", its first seconds "より") the help window must not cover the count.
bool helpRefused(const QString& walkStartStatus);

// The diagnosis box after its reset button: the last chosen name removed, the two blanks that
// joined it kept. Names are joined by two blanks, so a single blank inside a name stays with it.
QString diagnosisWithoutLastName(const QString& boxText);

}  // namespace mainwindow
