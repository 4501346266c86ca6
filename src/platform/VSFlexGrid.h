#pragma once

#include <QHash>
#include <QString>
#include <QTableView>
#include <cstdint>
#include <vector>

#include "platform/Control.h"
#include "platform/GridCells.h"
#include "platform/ThreedInput.h"

namespace platform {

// The grid of the history and patient lists. Rows and columns count from 0 and include the
// fixed (header) rows and columns; every cell has a text (textMatrix). The current cell (row(),
// col()) is where the cell properties (cellBackColor, cellForeColor) apply and moves when code
// sets it or the user clicks or uses the keys; each move raises RowColChange. Code that moves
// the current cell and a press leave the rows where they are on the screen; only the keys
// scroll. A fixed first row stays in view as the column headers: a press or a pointer move on
// a header raises MouseDown or MouseMove within the header band (y below rowHeight(0)), a press
// after making the header's column current, and a double click there raises DblClick. Sizes are in
// twips, colours BGR numbers.
class VSFlexGrid : public Control<QTableView> {
    Q_OBJECT
public:
    enum Alignment {
        AlignLeftCenter = 1,
        AlignCenterCenter = 4,
        AlignRightCenter = 7,
        AlignGeneral = 9,
    };
    enum Sort {
        SortNone = 0,
        SortGenericAscending = 1,
        SortGenericDescending = 2,
        SortNumericAscending = 3,
        SortNumericDescending = 4,
        SortStringNoCaseAscending = 5,
        SortStringNoCaseDescending = 6,
        SortStringAscending = 7,
        SortStringDescending = 8,
    };

    // Whether the selected row is drawn in the selection colours; a list that marks its chosen
    // row with cell colours of its own draws none.
    enum HighLight { HighlightNever = 0, HighlightAlways = 1 };

    explicit VSFlexGrid(QWidget* parent = nullptr);

    int highLight() const { return m_highLight; }
    void setHighLight(int mode);

    int rows() const { return m_cells->rowCount(); }
    void setRows(int rows);
    int cols() const { return m_cells->columnCount(); }
    void setCols(int cols);
    int fixedRows() const { return m_cells->look().fixedRows; }
    void setFixedRows(int rows);
    int fixedCols() const { return m_cells->look().fixedCols; }
    void setFixedCols(int cols);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Empties the text and the formatting of every cell; rows and columns stay.
    void clearCells();

    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    // The row shown at the top of the scrolling part.
    int topRow() const;
    void setTopRow(int row);

    // Colours of the current cell; a cell without its own colour shows the grid's.
    std::uint32_t cellBackColor() const { return cellBackColorAt(m_row, m_col); }
    void setCellBackColor(std::uint32_t colour) { setCellBackColorAt(m_row, m_col, colour); }
    std::uint32_t cellForeColor() const { return cellForeColorAt(m_row, m_col); }
    void setCellForeColor(std::uint32_t colour) { setCellForeColorAt(m_row, m_col, colour); }
    std::uint32_t cellBackColorAt(int row, int col) const { return m_cells->backAt(row, col); }
    void setCellBackColorAt(int row, int col, std::uint32_t colour) {
        m_cells->setBack(row, col, colour);
    }
    std::uint32_t cellForeColorAt(int row, int col) const { return m_cells->foreAt(row, col); }
    void setCellForeColorAt(int row, int col, std::uint32_t colour) {
        m_cells->setFore(row, col, colour);
    }
    // Every second scrolling row (the second, fourth, ... below the fixed rows); 0 for none.
    std::uint32_t backColorAlt() const { return m_cells->look().alternate; }
    void setBackColorAlt(std::uint32_t colour);
    std::uint32_t backColorFixed() const { return m_cells->look().fixedBack; }
    void setBackColorFixed(std::uint32_t colour);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // Widens a column to its longest text, so that a caption narrower than the texts below it
    // in this font cuts none of them; never narrows it.
    void widenToTexts(int col);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // Sections separated by "|", one per column from column 0: a first character "<" aligns
    // the column left, "^" centres it, ">" aligns it right; the rest is the header text of the
    // first row, and the column is as wide as that text in the grid's font.
    QString formatString() const { return m_formatString; }
    void setFormatString(const QString& format);

    // Sorts the scrolling rows by the texts of column col; rows that compare equal keep their
    // order, and each row's cells keep their colours. Returns, for each scrolling row from the
    // first, the row it came from, so that what the caller keeps per row can follow it.
    std::vector<int> sort(int order, int col);

    // While off, cell changes are drawn only when it is turned on again.
    bool redraw() const { return updatesEnabled(); }
    void setRedraw(bool on);

signals:
    void Click();
    void DblClick();
    void RowColChange();
    void SelChange();
    void GotFocus();
    void LostFocus();
    // A handler that sets the code to 0 drops the key.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void applyColours() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void takeLook(std::uint32_t alternate, std::uint32_t fixedBack, int fixedRows, int fixedCols);
    void currentMoved(int row, int col);
    void moveCurrentInPlace(int row, int col);
    void headerMouse(const QMouseEvent* event);
    QPointF twipsAt(const QWidget* from, const QMouseEvent* event) const;

    GridCells* m_cells;
    int m_highLight = HighlightAlways;
    int m_row = 0;
    int m_col = 0;
    QString m_formatString;
    QHash<int, int> m_colAlignment;
    bool m_moving = false;
    // The font's height the column widths were made for.
    double m_fontHeight = 0;
    threed::FocusEvents m_focusEvents;
};

}  // namespace platform
