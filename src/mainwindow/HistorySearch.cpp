/*
 * Filters the listed tests by the beginning of one column, copying the matching rows in their
 * order and leaving the input untouched.
 */
#include "mainwindow/HistorySearch.h"

#include "store/TimeText.h"

namespace mainwindow {

bool searchMatches(const QString& stored, const QString& searchText) {
    const QString wanted = store::trimBlanks(searchText);
    // Every string starts with an empty one, so without the first test a blank search would match
    // all rows.
    return !wanted.isEmpty() && store::trimBlanks(stored).startsWith(wanted);
}

std::vector<store::TestListRow> searchRows(const std::vector<store::TestListRow>& rows,
                                           SearchField field, const QString& searchText) {
    const int column = field == SearchField::Id ? 1 : 2;
    std::vector<store::TestListRow> found;
    for (const store::TestListRow& row : rows) {
        if (searchMatches(row.cells[column], searchText)) {
            found.push_back(row);
            // Numbered after the push, so the first hit reads " 1".
            found.back().cells[0] = u' ' + QString::number(found.size());
        }
    }
    return found;
}

}  // namespace mainwindow
