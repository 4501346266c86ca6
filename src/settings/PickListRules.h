#pragma once

#include <QString>
#include <QStringList>

// The rules of the pick-list editor that need no window: the lists' places in the parameter
// record, the byte limit of an entry, the start-time prefix of a walking prompt and the moves
// of the reorder mode.
namespace settings::picklist {

constexpr int kListCount = 7;
// The two lists of timed walking prompts.
constexpr int kPromptList1 = 5;
constexpr int kPromptList2 = 6;

// The hints of the reorder mode's two clicks; the first click is told by its hint.
inline const QString kReorderHint =
    QStringLiteral("<<<   並順を変更する 文字列 をクリックします。   >>>");
inline const QString kInsertHint =
    QStringLiteral("<<<    挿入する位置の 文字列 をクリックします。  >>>");

// How many entries list may hold: 30, 20 or 10.
int capacity(int list);
// The bytes of one element of list in the file, which is also the entry limit: 20 or 200.
int elementWidth(int list);
// Where element 0 of list begins in the record.
int fieldOffset(int list);

// Whether entry carries a start time: it holds "★" anywhere.
bool hasStartTime(const QString& entry);
// The entry with its start time set to time ("mm分ss秒"): an old prefix gives way, the text
// behind it stays.
QString withStartTime(const QString& entry, const QString& time);

// rows with the entry at row from (counted from 0) moved to row to, the rows between closing up.
QStringList moved(QStringList rows, int from, int to);

}  // namespace settings::picklist
