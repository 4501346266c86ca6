/*
 * Drives a VSFlexGrid both by calls and by simulated mouse and key input, then checks its cells,
 * colours, sizes and signals. Every test builds its own grid, so no state passes between them. Row
 * 0 holds the headers, so data starts at row 1, and the grid gets its rows and columns before
 * cells are written. The press tests share gridPressFill, which has to show the grid before a
 * press is sent to it.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "GridPress.h"
#include "platform/VSFlexGrid.h"

using platform::VSFlexGrid;

TEST(VSFlexGrid, FormatStringSetsHeadersAlignmentAndWidths) {
    VSFlexGrid grid;
    grid.setRows(3);
    // Bars part the string into columns, so three bars give four. A leading <, ^ or > sets left,
    // centre or right alignment and is dropped from the header; a column without one stays
    // general. Blanks after a caption are kept.
    grid.setFormatString(QString::fromUtf8("番号 |<ID    |^検査日          |>x"));
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_EQ(grid.textMatrix(0, 1), "ID    ");
    EXPECT_EQ(grid.textMatrix(0, 2), QString::fromUtf8("検査日          "));
    EXPECT_EQ(grid.colAlignment(0), VSFlexGrid::AlignGeneral);
    EXPECT_EQ(grid.colAlignment(1), VSFlexGrid::AlignLeftCenter);
    EXPECT_EQ(grid.colAlignment(2), VSFlexGrid::AlignCenterCenter);
    EXPECT_EQ(grid.colAlignment(3), VSFlexGrid::AlignRightCenter);
    // No width is set here: it follows from the header text, and the third caption is the longer
    // one.
    EXPECT_GT(grid.colWidth(2), grid.colWidth(1));
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), grid.textMatrix(0, 2));
    grid.clearCells();
    EXPECT_EQ(grid.textMatrix(0, 1), "");
    EXPECT_EQ(grid.cols(), 4);
}

TEST(VSFlexGrid, SortKeepsEachRowWithItsColours) {
    VSFlexGrid grid;
    grid.setCols(3);
    grid.setRows(5);
    // As text in descending order 9 would come first; as a number it comes last. Rows 1 and 4
    // share a key to show that a tie keeps its former order.
    const char* keys[] = {"20160105093000", "20170101000000", "9", "20160105093000"};
    for (int r = 1; r <= 4; ++r) {
        grid.setTextMatrix(r, 1, QString::number(r));
        grid.setTextMatrix(r, 2, keys[r - 1]);
    }
    grid.setCellBackColorAt(2, 1, 255);
    grid.sort(VSFlexGrid::SortNumericDescending, 2);
    QStringList order;
    for (int r = 1; r <= 4; ++r) {
        order << grid.textMatrix(r, 1);
    }
    EXPECT_EQ(order, QStringList({"2", "1", "4", "3"}));
    // The colour was set on row 2, which the sort has brought to row 1.
    EXPECT_EQ(grid.cellBackColorAt(1, 1), 255u);
    EXPECT_EQ(grid.textMatrix(0, 1), "");
}

TEST(VSFlexGrid, CurrentCellColoursAndAlternateRows) {
    VSFlexGrid grid;
    grid.setCols(3);
    grid.setRows(6);
    grid.setBackColorAlt(14737632);
    EXPECT_EQ(grid.cellBackColorAt(1, 1), grid.backColor());
    EXPECT_EQ(grid.cellBackColorAt(2, 1), 14737632u);
    EXPECT_EQ(grid.cellBackColorAt(4, 2), 14737632u);
    EXPECT_EQ(grid.cellBackColorAt(3, 0), grid.backColorFixed());

    QSignalSpy moved(&grid, &VSFlexGrid::RowColChange);
    // Row and column are set by separate calls and each change signals once, hence two.
    grid.setRow(3);
    grid.setCol(2);
    EXPECT_EQ(moved.count(), 2);
    // Colours hold blue in the high byte and red in the low one: 12640511 is 0xC0E0FF, so red 255,
    // green 224 and blue 192.
    grid.setCellBackColor(12640511);
    grid.setCellForeColor(255);
    EXPECT_EQ(grid.cellBackColorAt(3, 2), 12640511u);
    EXPECT_EQ(grid.cellForeColor(), 255u);
    EXPECT_EQ(grid.model()->index(3, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(255, 224, 192));
    // Heights are twips kept as whole pixels, here of 15 twips: 800 / 15 gives 53 pixels, read
    // back as 53 * 15 = 795, while 900 is exactly 60 pixels.
    grid.setRowHeight(0, 800);
    grid.setRowHeight(3, 900);
    EXPECT_EQ(grid.rowHeight(0), 795);
    EXPECT_EQ(grid.rowHeight(3), 900);
}

// A list that marks its chosen row with its own colour draws no selection over it.
TEST(VSFlexGrid, WithoutHighlightTheChosenRowShowsItsOwnColour) {
    VSFlexGrid grid;
    grid.setCols(3);
    grid.setRows(4);
    grid.resize(300, 200);
    grid.setRow(2);
    grid.setCol(1);
    grid.setCellBackColor(12640511);
    grid.selectRow(2);
    // Paints the viewport afresh at each call, so the two calls see the state before and after the
    // highlight change.
    const auto centre = [&grid] {
        const QRect cellRect = grid.visualRect(grid.model()->index(2, 1));
        return grid.viewport()->grab().toImage().pixelColor(cellRect.center() +
                                                            QPoint(cellRect.width() / 3, 0));
    };
    EXPECT_NE(centre(), QColor(255, 224, 192));
    grid.setHighLight(VSFlexGrid::HighlightNever);
    EXPECT_EQ(centre(), QColor(255, 224, 192));
}

TEST(VSFlexGrid, UserEvents) {
    VSFlexGrid grid;
    grid.setCols(3);
    grid.setRows(4);
    grid.resize(300, 200);
    grid.show();
    QSignalSpy clicks(&grid, &VSFlexGrid::Click);
    QSignalSpy moved(&grid, &VSFlexGrid::RowColChange);
    QSignalSpy downs(&grid, &VSFlexGrid::MouseDown);
    const QRect cell = grid.visualRect(grid.model()->index(2, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_GE(moved.count(), 1);
    int seen = 0;
    // The code arrives by reference, and Return comes as 13, not as the value of Qt::Key_Return.
    QObject::connect(&grid, &VSFlexGrid::KeyDown, [&seen](int& code, int) { seen = code; });
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(seen, 13);
}

namespace {

// A shown grid of rows "r1".."rN" in column 1, with a header band of 600 twips.
void gridPressFill(VSFlexGrid& grid, int rows) {
    grid.setCols(3);
    // One row more than asked, for the fixed row 0.
    grid.setRows(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        grid.setTextMatrix(r, 1, QStringLiteral("r%1").arg(r));
    }
    grid.setTextMatrix(0, 2, QStringLiteral("key"));
    grid.setRowHeight(0, 600);
    grid.resize(300, 200);
    grid.show();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
}

}  // namespace

// The header shows the fixed row: a press there is the grid's press within the header band, on
// the pressed header's column, and a pointer move there tells the band too.
TEST(VSFlexGrid, HeaderPressIsAPressInTheHeaderBandOnItsColumn) {
    VSFlexGrid grid;
    gridPressFill(grid, 4);
    QSignalSpy downs(&grid, &VSFlexGrid::MouseDown);
    QSignalSpy moves(&grid, &VSFlexGrid::MouseMove);
    int columnAtPress = -1;
    // The column is read inside the handler, so it must already be the pressed one when MouseDown
    // is emitted.
    QObject::connect(&grid, &VSFlexGrid::MouseDown,
                     [&grid, &columnAtPress] { columnAtPress = grid.col(); });
    ASSERT_TRUE(testsupport::pressGridHeader(grid, 2));
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(columnAtPress, 2);
    // Argument 3 is the pointer's y in twips, comparable with the header height of 600.
    const double y = downs.at(0).at(3).toDouble();
    EXPECT_GT(y, 0.0);
    EXPECT_LT(y, 600.0);
    ASSERT_GE(moves.count(), 1);
    EXPECT_LT(moves.last().at(3).toDouble(), 600.0);

    // A row press lies below the band.
    ASSERT_TRUE(testsupport::pressGridRow(grid, 1, 1));
    EXPECT_GE(downs.last().at(3).toDouble(), 600.0);
}

// A list that walks every row to recolour it on a press, as the history lists do, leaves the
// pressed row under the pointer: the double click opens that row, and the list has not moved.
TEST(VSFlexGrid, CodeWalkingTheRowsOnAPressLeavesTheDoubleClickOnThePressedRow) {
    VSFlexGrid grid;
    gridPressFill(grid, 40);
    QObject::connect(&grid, &VSFlexGrid::MouseDown, [&grid] {
        const int pressed = grid.row();
        for (int r = 1; r < grid.rows(); ++r) {
            grid.setRow(r);
        }
        grid.setRow(pressed);
    });
    QString opened;
    QObject::connect(&grid, &VSFlexGrid::DblClick,
                     [&grid, &opened] { opened = grid.textMatrix(grid.row(), 1); });
    ASSERT_TRUE(testsupport::openGridRow(grid, 3, 1));
    EXPECT_EQ(opened, QStringLiteral("r3"));
    // Row 1 is the first below the header, so the list is still at its top.
    EXPECT_EQ(grid.topRow(), 1);
}
