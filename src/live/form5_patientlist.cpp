/*
 * Fills and searches the list of patient files. Command2 chooses between pre-test files and the
 * whole register, Command16 searches by ID or name, and both leave their choice in members that
 * Patient_kako_Rireki reads to build its request. That method fills the grid and leaves the number
 * of rows in m_List_Count, which the search then uses to decide whether to open the list frame.
 * The search flag is raised just for the length of one call.
 */
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "live/RtPatientList.h"
#include "live/form5.h"
#include "platform/Colors.h"
#include "platform/VSFlexGrid.h"
#include "store/TimeText.h"

namespace {

using store::trimBlanks;

// In the grid's format string a bar starts a new column, < aligns left and ^ centres, and the
// padded heading text sets the column width. The blanks are therefore layout, not slack. The nine
// headings are columns 0 to 8; the click handler reads 1, 2 and 8 by number.
const QString kPatientListFormat = QStringLiteral(
    "No        "
    "|<ＩＤ                            "
    "|<名前                                 \u3000"
    "|^受付日                  \u3000"
    "|^測定日                      "
    "|<理学療法士               "
    "|<担当 医師             \u3000"
    "|^テストグラフ\u3000             \u3000 "
    "|^          ファイル認識番号  ");

}  // namespace

// Besides connecting the buttons this places the list, so a second call would connect the handlers
// twice.
void form5::connectSave() {
    Command2.connectEach(&platform::CommandButton::Click, [this](int i) { Command2_Click(i); });
    Command16.connectEach(&platform::CommandButton::Click, [this](int i) { Command16_Click(i); });
    placePatientList();
}

// The list sits in the lower part of the patient area, under the message line; the search
// buttons go with the ID and name boxes.
void form5::placePatientList() {
    Frame10->setCaption(QStringLiteral("検査前 ファイル リスト"));
    Frame10->setGeometryTwips(120, 3000, 10200, 4800);
    vsFlexGrid3->setGeometryTwips(120, 600, 9960, 4080);
    Command2[0].setCaption(QStringLiteral("検査前 ﾌｧｲﾙ"));
    Command2[0].setGeometryTwips(120, 240, 1500, 330);
    Command2[1].setCaption(QStringLiteral("全登録 ﾌｧｲﾙ"));
    Command2[1].setGeometryTwips(1740, 240, 1500, 330);
    Label47[2].setCaption(QStringLiteral("総数 [  0　]"));
    Label47[2].setGeometryTwips(3480, 270, 1800, 270);
    // Stands right of the registration button, which ends at 1620, and ends at 2550 + 330 = 2880,
    // above the list frame at 3000.
    SSPanel5->setGeometryTwips(1740, 2550, 8580, 330);
    for (int i = 0; i <= 1; ++i) {
        Command16[i].setCaption(QStringLiteral("□"));
        Command16[i].setVisible(false);
    }
}

void form5::Patient_kako_Rireki() {
    live::RtPatientListRequest request;
    request.pretestOnly = m_List_Pretest_Only == 1;
    // -1 stands for no search, so a key left over from an earlier search does not narrow a plain
    // listing.
    request.searchKey = m_List_Searching ? m_Search_Key : -1;
    request.searchText = m_Search_Key == 0   ? Text2[0].text()
                         : m_Search_Key == 1 ? Text2[1].text()
                                             : QString();
    // The cache is lent as a plain pointer; the window keeps ownership.
    const patients::PatientListing listing =
        live::rtPatientListing(g_Data_Folder, request, m_Patient_List_Cache.get());
    // With no file found the grid keeps its former rows, as nothing has been cleared yet.
    if (listing.filesFound <= 0) {
        setMousePointer(DefaultPointer);
        return;
    }
    platform::VSFlexGrid& grid = *vsFlexGrid3;
    // Drawing is held until the end of the fill. A return added between here and setRedraw(true)
    // would leave the grid frozen.
    grid.setRedraw(false);
    grid.clearCells();
    grid.setCols(patients::kPatientListColumns);
    const int count = int(listing.rows.size());
    // The rows listed, or blank rows for every file found when none is listed; never rows that
    // are cut again at once.
    grid.setRows((count > 0 ? count : listing.filesFound) + 1);
    if (!isMinimized()) {
        grid.setFormatString(kPatientListFormat);
    }
    const bool maximum = g_Screen_Mode == 0;
    for (int r = 1; r <= count; ++r) {
        // Grid row 1 takes listing entry 0, since row 0 is the header.
        const patients::PatientFileRow& row = listing.rows[std::size_t(r - 1)];
        grid.setRowHeight(r, maximum ? 900 : 500);
        for (int c = 0; c < patients::kPatientListColumns; ++c) {
            grid.setTextMatrix(r, c, row.cells[std::size_t(c)]);
        }
        if (row.colour == patients::kPreRegisteredRowColour) {
            // Starts at column 1, so the number in column 0 keeps its usual colour.
            for (int c = 1; c < patients::kPatientListColumns; ++c) {
                grid.setCellForeColorAt(r, c, row.colour);
            }
        }
    }
    grid.setBackColor(platform::colour::kLightGrey);
    Label47[2].setCaption(QStringLiteral("総数 [ ") + QString::number(count) +
                          QStringLiteral(" ]"));
    m_List_Count = count;
    // An empty result leaves the grid's visibility alone and explains itself on the message line
    // instead.
    if (count > 0) {
        grid.setRowHeight(0, maximum ? 800 : 400);
        grid.setVisible(true);
    } else {
        SSPanel5->setCaption(
            live::rtEmptyListMessage(m_Search_Key, Text2[0].text(), Text2[1].text()));
    }
    grid.setRedraw(true);
    setMousePointer(DefaultPointer);
}

void form5::Command2_Click(int Index) {
    setMousePointer(Hourglass);
    // Both buttons stay off while the list is being filled, so neither can start another listing
    // meanwhile.
    Command2[0].setEnabled(false);
    Command2[1].setEnabled(false);
    Frame10->setCaption(Index == 0 ? QStringLiteral("検査前 ファイル")
                                   : QStringLiteral("全登録 ファイル"));
    // Has to be set before the listing, which takes its filter from this member.
    m_List_Pretest_Only = Index == 0 ? 1 : 0;
    Patient_kako_Rireki();
    Command2[0].setEnabled(true);
    Command2[1].setEnabled(true);
    setMousePointer(DefaultPointer);
}

// A search lists the files whose ID or name begins with the box's text, exactly as typed.
void form5::Command16_Click(int Index) {
    setMousePointer(Hourglass);
    for (m_Loop_Index = 0; m_Loop_Index <= 1; ++m_Loop_Index) {
        // A click while a search button shows and a message or the list is on screen just puts
        // both buttons away and ends without a search. Otherwise the loop runs out and the search
        // goes on.
        if (Command16[m_Loop_Index].visible() &&
            (!trimBlanks(SSPanel5->caption()).isEmpty() || Frame10->visible())) {
            Command16[0].setVisible(false);
            Command16[1].setVisible(false);
            setMousePointer(DefaultPointer);
            return;
        }
    }
    // Cleared before the listing, because an empty result writes its message into this panel.
    SSPanel5->setCaption(QString());
    m_List_Pretest_Only = 0;
    m_Search_Key = Index == 0 ? 0 : 1;
    Frame10->setCaption((Index == 0 ? QStringLiteral("［  ID  ") : QStringLiteral("［  名前  ")) +
                        trimBlanks(Text2[Index == 0 ? 0 : 1].text()) +
                        QStringLiteral(" の 検索  ］"));
    // Raised around this call alone; left on, a later Command2 listing would still be filtered by
    // the search text.
    m_List_Searching = true;
    Patient_kako_Rireki();
    m_List_Searching = false;
    // The list frame opens when rows were listed; for 0 rows it stays as it was and the message
    // tells why.
    if (m_List_Count != 0) {
        Frame10->setVisible(true);
    }
    setMousePointer(DefaultPointer);
}
