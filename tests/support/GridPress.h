#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPoint>
#include <QRect>
#include <QWheelEvent>

#include "ScreenPress.h"
#include "platform/VSFlexGrid.h"

namespace testsupport {

// The centre of the part of a cell that the grid shows: a cell cut by the grid's edge is aimed
// at where the clinician sees it. A cell scrolled out of the grid's view fails the test, as no
// press can reach it.
inline QPoint gridCellCentre(platform::VSFlexGrid& grid, int row, int col) {
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    const QRect shown = cell.intersected(grid.viewport()->rect());
    if (shown.isEmpty()) {
        ADD_FAILURE() << "cell " << row << "," << col << " lies outside the grid's view";
        return {-1, -1};
    }
    return shown.center();
}

// The mouse wheel turned over the grid until the row stands wholly in its view, as the clinician
// scrolls a long list to a row; false when the row does not come into view.
inline bool scrollGridToRow(platform::VSFlexGrid& grid, int row) {
    QWidget& view = *grid.viewport();
    constexpr int kNotch = 120;
    for (int turn = 0; turn < grid.rows(); ++turn) {
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        if (cell.top() >= 0 && cell.bottom() <= view.rect().bottom()) {
            return true;
        }
        if (!hover(view)) {
            return false;
        }
        const QPoint local = view.rect().center();
        QWheelEvent wheel(QPointF(local), QPointF(view.mapToGlobal(local)), QPoint(),
                          QPoint(0, cell.top() < 0 ? kNotch : -kNotch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
        QApplication::processEvents();
    }
    return false;
}

// The pointer comes onto the cell from beside the aimed point: a pointer resting where a new
// window opened sends no move, and the grids tell a row from the header band by the last move.
inline bool comeOntoCell(platform::VSFlexGrid& grid, QPoint at) {
    return hoverAt(*grid.viewport(), at + QPoint(1, 0));
}

// A press on a data row at its cell of column col, as the clinician chooses a row.
inline bool pressGridRow(platform::VSFlexGrid& grid, int row, int col = 2) {
    const QPoint at = gridCellCentre(grid, row, col);
    return comeOntoCell(grid, at) && clickAt(*grid.viewport(), at);
}

// A double click on a data row at its cell of column col, which opens the row.
inline bool openGridRow(platform::VSFlexGrid& grid, int row, int col = 2) {
    const QPoint at = gridCellCentre(grid, row, col);
    return comeOntoCell(grid, at) && doubleClickAt(*grid.viewport(), at);
}

// The visible centre of the header cell of column col, the pointer come onto it as onto a cell.
inline QPoint gridHeaderCentre(platform::VSFlexGrid& grid, int col) {
    QHeaderView& header = *grid.horizontalHeader();
    const QRect section(header.sectionViewportPosition(col), 0, header.sectionSize(col),
                        header.viewport()->height());
    const QPoint at = section.intersected(header.viewport()->rect()).center();
    hoverAt(*header.viewport(), at + QPoint(1, 0));
    return at;
}

// A press on the header of column col, at the visible centre of its header cell.
inline bool pressGridHeader(platform::VSFlexGrid& grid, int col) {
    const QPoint at = gridHeaderCentre(grid, col);
    return clickAt(*grid.horizontalHeader()->viewport(), at);
}

// A double click on the header of column col.
inline bool openGridHeader(platform::VSFlexGrid& grid, int col) {
    const QPoint at = gridHeaderCentre(grid, col);
    return doubleClickAt(*grid.horizontalHeader()->viewport(), at);
}

}  // namespace testsupport
