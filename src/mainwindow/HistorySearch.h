#pragma once

#include <QString>
#include <vector>

#include "store/TestList.h"

// The history list's search: one criterion of the search frame over the tests of a folder.
namespace mainwindow {

// The items of the criterion list, in its order; Unknown for any other text.
enum class SearchCriterion {
    Id,
    Name,
    Doctor,
    Therapist,
    ReceptionDate,
    TestDate,
    Diagnosis,
    PreRegistered,
    RtCapture,
    WalkStopped,
    Unknown,
};

// The criterion named by the criterion box's text, compared as it stands (not trimmed).
SearchCriterion searchCriterion(const QString& comboText);

// The value typed or picked for the criterion: text for the ID, name, staff and diagnosis
// criteria, year and month for the two dates.
struct SearchInputs {
    QString text;
    QString year;
    QString month;
};

// A stored value matches when, without outer blanks, it begins with the search text without
// outer blanks; an empty search text matches nothing.
bool searchMatches(const QString& stored, const QString& searchText);

// The two fields of a record that the list row does not show, cleaned as the row's texts are.
struct SearchExtraFields {
    QString diagnosis;
    QString walkStopText;
};

// Whether the criterion needs the fields above, which only the record file holds.
bool searchNeedsRecord(SearchCriterion criterion);

// Whether a listed test matches; extra is read only by the criteria that need it.
bool searchRowMatches(const store::TestListRow& row, const SearchExtraFields& extra,
                      SearchCriterion criterion, const SearchInputs& inputs);

// The rows of folder (ending in "/") that match, in their order (the newest file key first),
// numbered again " 1", " 2", ... The records of the criteria that need them are read into a
// record of the search's own.
std::vector<store::TestListRow> searchRows(const std::vector<store::TestListRow>& rows,
                                           const QString& folder, SearchCriterion criterion,
                                           const SearchInputs& inputs);

// The count caption after a search: "該当ファイル数　〔　 3  〕".
QString searchCountCaption(int hits);

// The caption of a sort by the column headed header: "[  受付日 を 昇順表示  ]".
QString sortCaption(const QString& header, bool ascending);

}  // namespace mainwindow
