#pragma once

#include <QHeaderView>
#include <QPoint>
#include <QRect>

#include "ScreenPress.h"
#include "platform/VSFlexGrid.h"

namespace testsupport {

// The centre of the part of a cell that the grid shows: a cell cut by the grid's edge is aimed
// at where the clinician sees it.
inline QPoint gridCellCentre(platform::VSFlexGrid& grid, int row, int col) {
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    return cell.intersected(grid.viewport()->rect()).center();
}

// A press on a data row at its cell of column col, as the clinician chooses a row.
inline bool pressGridRow(platform::VSFlexGrid& grid, int row, int col = 2) {
    return clickAt(*grid.viewport(), gridCellCentre(grid, row, col));
}

// A double click on a data row at its cell of column col, which opens the row.
inline bool openGridRow(platform::VSFlexGrid& grid, int row, int col = 2) {
    return doubleClickAt(*grid.viewport(), gridCellCentre(grid, row, col));
}

// A press on the header of column col, at the visible centre of its header cell.
inline bool pressGridHeader(platform::VSFlexGrid& grid, int col) {
    QHeaderView& header = *grid.horizontalHeader();
    const QRect section(header.sectionViewportPosition(col), 0, header.sectionSize(col),
                        header.viewport()->height());
    return clickAt(*header.viewport(), section.intersected(header.viewport()->rect()).center());
}

// A double click on the header of column col.
inline bool openGridHeader(platform::VSFlexGrid& grid, int col) {
    QHeaderView& header = *grid.horizontalHeader();
    const QRect section(header.sectionViewportPosition(col), 0, header.sectionSize(col),
                        header.viewport()->height());
    return doubleClickAt(*header.viewport(),
                         section.intersected(header.viewport()->rect()).center());
}

}  // namespace testsupport
