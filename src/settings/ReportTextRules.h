#pragma once

#include <QString>

// The report headers, the facility name and the free test items' names: the byte width of
// each box's parameter field and the box that Enter moves on to.
namespace settings {

// The limit of box `index` in cp932 bytes, which is also its length in characters as typed:
// 50 for the headers, 40 for the facility name, 20 for the item names; 0 for no such box.
int reportTextLimit(int index);

// The box Enter moves to: the headers and the facility name in one cycle, the item names No1 to
// No20 in another; the spare header box keeps the focus.
int reportTextNext(int index);

// The box's text as Enter confirms it: without outer blanks, then shortened from its end a whole
// character at a time until it fits the box's limit.
QString confirmedReportText(int index, const QString& text);

}  // namespace settings
