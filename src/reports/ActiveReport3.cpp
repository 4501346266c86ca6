/*
 * Prints a history grid as pages of 60 rows, using one hosted grid whose cells are refilled for
 * each page. printHistoryList names the source grid and row count and shows the report modally;
 * the start handler then resets the counters and settles how many rows to print. Each
 * Detail_Format pass clears the hosted grid, copies the next rows and asks for a further pass
 * until the list has run out. List_Row runs through the whole list, Page_Row through the page.
 */
#include "reports/ActiveReport3.h"
#include "mainwindow/HistoryPage.h"

#include "common/HistoryGlobals.h"
#include "common/Module1_Palette.h"
#include "common/ReportRequests.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Clock.h"
#include "platform/VSFlexGrid.h"
#include "reports/ReportPlacement.h"
#include "reports/ReportToolbarClick.h"
#include "store/TestFileKind.h"
#include "store/TimeText.h"

PEDION_DEFINE_FORM(ActiveReport3)

using platform::ReportLabel;
using platform::ReportSection;

namespace {
constexpr int kHistoryRowsPerPage = 60;
constexpr int kHistoryCols = 11;
constexpr std::uint32_t kHistoryHeaderBack = 0xE0E0E0;
// Bars part the column heads; a leading < aligns a column left and ^ centres it, and the blanks in
// a head widen its column. The eleven heads must stay in step with kHistoryCols and with the
// source grid's column order, since cells are copied by column number.
const QString kHistoryFormat = QStringLiteral(
    "番号   |<ID            |<名前               　|<担当 医師    |<理学療法士 |^   受付日   　|"
    "^  検査日     |^開始時刻|^終了時刻|^測定時間|^ テストグラフ ");

// The colours are kept as text; text that is no number converts to 0, the same value a measured
// test gets.
std::uint32_t historyRowColour(const QString& testDate) {
    switch (store::testFileKind(testDate)) {
        case store::TestFileKind::PreRegistered:
            return g_Graph_Color_20.toUInt();
        case store::TestFileKind::RtCapture:
            return g_Graph_Color_03.toUInt();
        case store::TestFileKind::Measured:
            break;
    }
    return 0;
}
}  // namespace

ActiveReport3::ActiveReport3() {
    auto& header = addSection(ReportSection::PageHeader, "PageHeader", 570);
    header.add<ReportLabel>("lbl_header", 2409, 100, 7371, 425)
        .setCaption(QStringLiteral("検査履歴一覧"))
        .setAlignment(ReportLabel::AlignCenter)
        .setFont(QStringLiteral("ＭＳ Ｐゴシック"), 14, true);
    header.add<ReportLabel>("Label4", 567, 200, 1842, 283)
        .setFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    header.addLine("Line1", 567, 500, 11480, 500);
    addSection(ReportSection::Detail, "Detail", 11940)
        .add<platform::ReportGrid>("vsFlexGrid1", 0, 0, 10950, 13720);
    hosted("vsFlexGrid1").grid().setCols(kHistoryCols);
    auto& footer = addSection(ReportSection::PageFooter, "PageFooter", 285);
    footer.add<ReportLabel>("Field1", 5244, 0, 709, 283)
        .setSummary(ReportLabel::PageNumber)
        .setAlignment(ReportLabel::AlignRight)
        .setCaption(QStringLiteral("1"));
    footer.add<ReportLabel>("Label2", 5953, 0, 283, 283)
        .setAlignment(ReportLabel::AlignCenter)
        .setCaption(QStringLiteral("-"));
    footer.add<ReportLabel>("Field2", 6236, 0, 567, 283)
        .setSummary(ReportLabel::PageCount)
        .setCaption(QStringLiteral("1000"));
}

// The grid is not owned and is read during formatting, so it must outlive the report run. A
// negative count makes the start handler take g_List_File_Count instead.
void ActiveReport3::setList(const platform::VSFlexGrid* grid, int rowCount) {
    m_listGrid = grid;
    m_listCount = rowCount;
}

void ActiveReport3::ActiveReport_ReportStart() {
    commonOpening(QString());
    label("Label4").setCaption(reports::printDate(platform::clock().today()));
    platform::VSFlexGrid& grid = hosted("vsFlexGrid1").grid();
    grid.setBackColorFixed(kHistoryHeaderBack);
    // The form can be run again, so all three counters go back to their first state.
    List_Row = 0;
    Page_Row = 0;
    List_End_Printed = 0;
    PageSettings().leftMargin = 0;
    PageSettings().rightMargin = 0;
    grid.setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    hosted("vsFlexGrid1").move(600, 400, 10950, 13720);
    // Row 0 holds the heads, so 60 list rows need 61 grid rows.
    if (grid.rows() <= kHistoryRowsPerPage) {
        grid.setRows(kHistoryRowsPerPage + 1);
    }
    grid.setFormatString(kHistoryFormat);
    if (!m_listGrid) {
        m_listGrid = Forms::Form2().history().vsFlexGrid2;
    }
    // Kept apart from m_listCount because Detail_Format may lower it.
    m_rowsToPrint = m_listCount >= 0 ? m_listCount : g_List_File_Count;
}

void ActiveReport3::Detail_Format() {
    Module1::Graph_Colour_Set();
    platform::VSFlexGrid& grid = hosted("vsFlexGrid1").grid();
    // The last page may be only part full; without clearing, the rows of the page before would
    // show below its end.
    for (int row = 1; row <= kHistoryRowsPerPage; ++row) {
        for (int col = 0; col < kHistoryCols; ++col) {
            grid.setTextMatrix(row, col, QString());
        }
    }
    // Gives an empty text outside the source grid, so a count larger than the grid or a grid with
    // fewer columns prints blank cells.
    const auto listCell = [this](int row, int col) {
        return row < m_listGrid->rows() && col < m_listGrid->cols()
                   ? m_listGrid->textMatrix(row, col)
                   : QString();
    };
    // The test stands at the end because List_Row enters as 0 or a multiple of 60, which would
    // stop a leading test at once. With 70 rows, the first pass copies 1 to 60 and the second 61
    // to 70.
    do {
        ++List_Row;
        ++Page_Row;
        if (List_Row > m_rowsToPrint) {
            // The pass that first runs past the list still asks for one more; the flag makes the
            // next pass end the report.
            if (List_End_Printed == 0) {
                List_End_Printed = 1;
                Detail().setPrintOnceMore();
            }
            Detail().setNewPage(ReportSection::NewPageNone);
            return;
        }
        // Column 1 is the ID. With 70 rows and no ID in row 69, the count drops to 69: row 69 is
        // still printed and row 70 is not.
        if (List_Row == m_rowsToPrint - 1 && listCell(List_Row, 1).isEmpty()) {
            --m_rowsToPrint;
        }
        // Column 6 is the test date, from which the kind of test is told.
        const std::uint32_t colour = historyRowColour(listCell(List_Row, 6));
        for (int col = 0; col < kHistoryCols; ++col) {
            grid.setCellForeColorAt(Page_Row, col, colour);
            grid.setTextMatrix(Page_Row, col, listCell(List_Row, col));
        }
    } while (List_Row % kHistoryRowsPerPage != 0);
    Page_Row = 0;
    Detail().setPrintOnceMore();
    Detail().setNewPage(ReportSection::NewPageAfter);
}

void ActiveReport3::ActiveReport_ToolbarClick(const platform::ReportTool& tool) {
    Report_Toolbar_Click(tool.id, reports::historyListMember(), reports::mainWindowSource());
}

void reports::printHistoryList(const platform::VSFlexGrid& grid, int rowCount) {
    if (g_Report_Monochrome == 1) {
        g_Print_Mono = 1;
    }
    ActiveReport3& report = Forms::ActiveReport3();
    report.centreOnScreen();
    report.Printer().setOrientation(1);
    // The grid must be set before showModal, because the start handler and the formatting read it
    // while that call runs.
    report.setList(&grid, rowCount);
    report.showModal();
    platform::DoEvents();
    // The flag is put back to 0 before the colours are set again, so the monochrome setting does
    // not outlast this print.
    if (g_Print_Mono == 1) {
        g_Print_Mono = 0;
        Module1::Graph_Colour_Set();
    }
}
