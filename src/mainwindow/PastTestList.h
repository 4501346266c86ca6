#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "store/TestList.h"

// The list of the shown patient's earlier tests that can be compared with the shown test.
namespace mainwindow {

// What a stored test must share with the shown one to be listed.
struct PastListCriteria {
    // The name box's text; only a file of exactly this patient (blanks around it do not count)
    // is listed, not every name that begins with it.
    QString shownName;
    int interval = 0;
    int borgScaleMax = 0;
    // The shown test's protocol code; an empty code counts as "363" on both sides.
    QString protocolCode;
    // The shown test itself is never listed.
    double shownKey = 0.0;
};

bool pastTestListed(const store::TestListRow& row, const PastListCriteria& criteria);

inline constexpr int kPastListColumns = 8;
// The back colour of the cells of a row ticked for comparison: the one mark of a tick.
inline constexpr std::uint32_t kPastRowTickColour = 0xC0E0FF;

struct PastListRow {
    // No, ID, name, doctor, therapist, test date "yyyy/mm/dd", graph date, file key.
    std::array<QString, kPastListColumns> cells;
    // Name part and key of the files, as the grid's columns 2 and 7 give them.
    QString baseName;
};

// The listed tests, newest test date first (the newer file first on the same date), numbered
// " 1", " 2", ...
std::vector<PastListRow> pastTestRows(const std::vector<store::TestListRow>& rows,
                                      const PastListCriteria& criteria);

// "総数 [  3　]" and "選択数 [  4 / 10　]" (the shown test counted).
QString pastTotalCaption(int listed);
QString pastSelectionCaption(int compared);
// The selection token of a grid row: "@0012".
QString pastRowToken(int row);
// "3 分 - 6 分 - 3 分" from the phase lengths.
QString pastWalkTimeText(const QString& pre, const QString& walk, const QString& post);

// Which of `ticked` compared tests (from 1, in loading order) the print run takes in again:
// the lap page's choice, or, where it names none of them (the shown test, none, a number beyond
// them), the test loaded last (`loadIndex`). 0 when no test is ticked.
int reloadedPastSlot(int lapCmpIndex, int ticked, int loadIndex);

// Every occurrence of token taken out of the selection run.
QString pastSelectionWithout(const QString& selection, const QString& token);

}  // namespace mainwindow
