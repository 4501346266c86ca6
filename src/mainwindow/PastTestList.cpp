/*
 * Picks the stored tests that can be compared with the shown one, then sorts and numbers them for
 * the grid, and builds the captions and row tokens that go with that grid. The rows pass through
 * pastTestListed, are copied into the grid's column order and get their numbers only after
 * sorting. The functions keep no state: the selection run and the tick counts come in from the
 * caller.
 */
#include "mainwindow/PastTestList.h"

#include <algorithm>

#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace mainwindow {

namespace {

QString pastListProtocol(const QString& code) {
    const QString trimmed = store::trimBlanks(code);
    return trimmed.isEmpty() ? QStringLiteral("363") : trimmed;
}

}  // namespace

bool pastTestListed(const store::TestListRow& row, const PastListCriteria& criteria) {
    const QString shown = store::trimBlanks(criteria.shownName);
    // An empty name box lists nothing, so rows with an empty name cell cannot match it. A row
    // without a graph date is left out as well.
    return !shown.isEmpty() && row.cells[2] == shown && !row.cells[10].isEmpty() &&
           row.intervalSec == criteria.interval && row.borgScaleMax == criteria.borgScaleMax &&
           pastListProtocol(row.protocolCode) == pastListProtocol(criteria.protocolCode) &&
           row.key != criteria.shownKey;
}

std::vector<PastListRow> pastTestRows(const std::vector<store::TestListRow>& rows,
                                      const PastListCriteria& criteria) {
    std::vector<PastListRow> listed;
    std::vector<double> keys;
    for (const store::TestListRow& row : rows) {
        if (!pastTestListed(row, criteria)) {
            continue;
        }
        PastListRow past;
        past.cells[1] = row.cells[1];
        past.cells[2] = row.cells[2];
        past.cells[3] = row.cells[3];
        past.cells[4] = row.cells[4];
        // The date is put into its display form before the sort, which compares it as text;
        // year-first dates with fixed digits sort correctly that way.
        past.cells[5] = store::formatDateText(row.cells[6]);
        past.cells[6] = row.cells[10];
        past.cells[7] = row.cells[11];
        past.baseName = store::testBaseName(past.cells[2], past.cells[7]);
        listed.push_back(past);
        keys.push_back(row.key);
    }
    // Positions are sorted instead of the rows because the numeric keys stand in a parallel
    // vector; moving the rows alone would part them from their keys.
    std::vector<std::size_t> order(listed.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byDate = QString::compare(listed[a].cells[5], listed[b].cells[5]);
        return byDate != 0 ? byDate > 0 : keys[a] > keys[b];
    });
    std::vector<PastListRow> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) {
        sorted.push_back(listed[i]);
        // The size is read after the row is added, so the first row becomes " 1".
        sorted.back().cells[0] = u' ' + QString::number(sorted.size());
    }
    return sorted;
}

QString pastTotalCaption(int listed) {
    return QStringLiteral("総数 [  ") + QString::number(listed) + QStringLiteral("　]");
}

QString pastSelectionCaption(int compared) {
    return QStringLiteral("選択数 [  ") + QString::number(compared + 1) +
           QStringLiteral(" / 10　]");
}

int reloadedPastSlot(int lapCmpIndex, int ticked, int loadIndex) {
    // With 3 tests ticked, a choice of 2 gives 2; a choice of 0 or 5 falls through to loadIndex.
    if (lapCmpIndex >= 1 && lapCmpIndex <= ticked) {
        return lapCmpIndex;
    }
    // ticked must not be negative, since std::clamp needs its lower bound no greater than its
    // upper one.
    return std::clamp(loadIndex, 0, ticked);
}

QString pastRowToken(int row) {
    // Rows up to 9999 give tokens of one fixed length, each starting with the mark, so
    // pastSelectionWithout cannot cut into another row's token.
    return u'@' + QStringLiteral("%1").arg(row, 4, 10, QLatin1Char('0')).right(4);
}

QString pastWalkTimeText(const QString& pre, const QString& walk, const QString& post) {
    return store::trimBlanks(pre) + QStringLiteral(" 分 - ") + store::trimBlanks(walk) +
           QStringLiteral(" 分 - ") + store::trimBlanks(post) + QStringLiteral(" 分");
}

QString pastSelectionWithout(const QString& selection, const QString& token) {
    QString rest = selection;
    return token.isEmpty() ? rest : rest.remove(token);
}

}  // namespace mainwindow
