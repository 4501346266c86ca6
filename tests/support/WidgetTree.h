#pragma once

#include <QString>

namespace reach {

// Every loaded window's widget tree as text, one widget a line, children in their parents'
// order: kind, place in its parent, shown or hidden, and caption. Two builds that make the same
// windows the same way give the same text; the program folder's path reads "<folder>".
QString dumpWidgetTrees();

}  // namespace reach
