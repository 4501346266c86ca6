#pragma once

#include <QDateTime>
#include <QString>

namespace reach {

// Every loaded window's widget tree as text, one widget a line, children in their parents'
// order: kind, place in its parent, shown or hidden, and caption. Two builds that make the same
// windows the same way give the same text; the program folder's path reads "<folder>".
QString dumpWidgetTrees();

// What a dump holds of each widget.
enum class DumpDetail {
    // Kind, place, shown and caption, as above.
    Layout,
    // Of the shown windows only: the layout and what a clinician reads or sets in each shown
    // control (text, list entry and index, check and option state, enabled, grid cells), a
    // hidden one, or a label that shows nothing, by its kind alone; a label's text in its own
    // background colour reads as empty; each widget's children in an order of their own, not their
    // stacking. The clock's texts inside [clockFrom, clockTo] and today's date read "<clock>"
    // and "<today>".
    Values,
};

struct DumpMask {
    QDateTime clockFrom;
    QDateTime clockTo;
};

QString dumpWidgetTrees(DumpDetail detail, const DumpMask& mask = {});

}  // namespace reach
