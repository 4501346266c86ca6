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

// The field the criterion's value is given in: the ID box, the name box, the pick box of the
// staff and diagnosis criteria, the year and month boxes; none for the kinds of file.
enum class SearchValueField { None, Id, Name, Pick, YearMonth };
SearchValueField searchValueField(SearchCriterion criterion);

// The value of the criterion, taken from the field it is given in.
SearchInputs searchInputs(SearchCriterion criterion, const QString& idText, const QString& nameText,
                          const QString& pickText, const QString& year, const QString& month);

// A typed pick value as the stored staff and diagnosis fields hold it: without outer blanks and
// cut from its end to 20 bytes.
QString fitPickText(const QString& text);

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
