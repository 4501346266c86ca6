#pragma once

#include <QString>
#include <vector>

#include "store/TestList.h"

// The history list's search by patient ID or name.
namespace mainwindow {

enum class SearchField { Id, Name };

// A stored ID or name matches when, without outer blanks, it begins with the search text
// without outer blanks; an empty search text matches nothing.
bool searchMatches(const QString& stored, const QString& searchText);

// The rows whose ID or name matches, in their order, numbered again " 1", " 2", ...
std::vector<store::TestListRow> searchRows(const std::vector<store::TestListRow>& rows,
                                           SearchField field, const QString& searchText);

}  // namespace mainwindow
