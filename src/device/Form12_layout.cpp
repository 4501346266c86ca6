/*
 * Places and labels the controls of the download window, in twips worked out from a few shared
 * constants. The left column holds the settings, the download button and the file frame; the right
 * one holds the recordings list with its headings, the progress strip and a bottom row. Headings
 * and list text share one character cell, so the list's font size, the cell width and the column
 * table have to change together.
 */
#include <iterator>

#include "common/ShellPictures.h"
#include "device/Form12.h"
#include "platform/Twips.h"

namespace {

const QString kLayoutFont = QStringLiteral("ＭＳ Ｐゴシック");
// The rows line up under their headings only in a fixed-pitch font.
const QString kListFont = QStringLiteral("ＭＳ ゴシック");
// A point is 20 twips, so a full-width character at 10 points takes 200 twips and a half-width one
// 100, which is kListCell.
constexpr double kListPoints = 10;
// One half-width character of the list font, in twips.
constexpr int kListCell = 100;

constexpr int kWindowWidth = 11580;
constexpr int kWindowHeight = 6000;
constexpr int kMargin = 120;
constexpr int kLeftWidth = 3600;
constexpr int kRowHeight = 300;

// The right column starts at 2 * 120 + 3600 = 3840 and is 11580 - 3840 - 120 = 7620 wide, which
// leaves one margin on each side of it.
constexpr int kRightLeft = kMargin * 2 + kLeftWidth;
constexpr int kRightWidth = kWindowWidth - kRightLeft - kMargin;
constexpr int kListLeft = 120;
constexpr int kListTop = 600;
constexpr int kListHeight = 4080;

// The headings and the list column each starts at, in half-width characters of a row.
constexpr struct {
    int index;
    int column;
    const char* caption;
} kHeadings[] = {{3, 1, "No"},        {4, 6, "測定日"},    {5, 18, "開始時刻"},
                 {6, 30, "終了時刻"}, {7, 40, "測定時間"}, {8, 49, "測定間隔　"}};

// The settings of the selected device, one line each, top to bottom.
constexpr struct {
    // The index picks the label in Label5, while the place in the table decides the row: Label5[6]
    // comes first and Label5[0] last.
    int index;
    const char* caption;
} kSettingLines[] = {{6, "機器No _ 1"}, {1, "ComPort番号"},   {7, ""},          {8, "メーカー名"},
                     {9, "機種名"},     {10, "コメント    "}, {11, "受信形態"}, {0, ""}};

}  // namespace

void Form12::layoutControls() {
    setCaption(QStringLiteral("データ ダウンロード"));
    setClientSize(kWindowWidth, kWindowHeight);

    Frame45[9].setGeometryTwips(kMargin, kMargin, kLeftWidth, 2820);
    Frame45[9].setCaption(QStringLiteral("現在の通信設定"));
    Frame45[9].setFontAll(kLayoutFont, 10, true);
    // The rows start at 450 and the eighth ends at 450 + 8 * 300 = 2850. The frame ends at 120 +
    // 2820 = 2940, so a ninth line would need a taller frame.
    int top = kMargin + 330;
    for (const auto& line : kSettingLines) {
        platform::Label& label = Label5[line.index];
        label.setGeometryTwips(kMargin * 2, top, kLeftWidth - kMargin * 2, kRowHeight);
        label.setCaption(QString::fromUtf8(line.caption));
        label.setFontAll(kLayoutFont, 10);
        top += kRowHeight;
    }

    SSCommand10->setGeometryTwips(kMargin, 3060, kLeftWidth, 660);
    SSCommand10->setCaption(QStringLiteral("ダウンロード"));
    SSCommand10->setFontAll(kLayoutFont, 12, true);

    // The height of 6000 - 3840 - 120 = 2040 makes this frame end at 5880, level with the bottom
    // of Frame5.
    Frame1->setGeometryTwips(kMargin, 3840, kLeftWidth, kWindowHeight - 3840 - kMargin);
    Frame1->setCaption(QStringLiteral("ロード中 の File情報 "));
    Frame1->setFontAll(kLayoutFont, 10);
    Label1->setGeometryTwips(kMargin, 330, kLeftWidth - kMargin * 2, kRowHeight);
    Label1->setCaption(QStringLiteral("取り込みファイル名"));
    // Label3 shows the whole line, caption and name, once the window is activated.
    Label2->setGeometryTwips(kMargin, 660, kLeftWidth - kMargin * 2, kRowHeight);
    Label2->setCaption(QStringLiteral("選択ﾌｧｲﾙ名："));
    // Label2 shares its top left corner with Label3, so the two would overprint each other if both
    // were visible.
    Label2->setVisible(false);
    // Two rows: a long file name wraps below the caption, above the buttons.
    Label3->setGeometryTwips(kMargin, 660, kLeftWidth - kMargin * 2, kRowHeight * 2);
    Label3->setCaption(QStringLiteral("No_"));
    for (platform::Label* label : {Label1, Label2, Label3}) {
        label->setFontAll(kLayoutFont, 9);
    }
    Image1->setGeometryTwips(kMargin, 1320, 480, 480);
    Image1->setStretch(true);
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(480)));
    Image1->setBorderStyle(platform::Image::FixedSingle);
    const struct {
        int index;
        int left;
        const char* caption;
    } buttons[] = {{0, 780, "機種 選択"}, {1, 2220, "閉じる"}};
    for (const auto& b : buttons) {
        platform::CommandButton& button = Command1[b.index];
        button.setGeometryTwips(b.left, 1320, 1260, 480);
        button.setCaption(QString::fromUtf8(b.caption));
        button.setStyle(platform::CommandButton::Graphical);
        button.setFontAll(kLayoutFont, 10);
    }
    // Escape then works like a click on this button.
    Command1[1].setCancel(true);

    Frame5->setGeometryTwips(kRightLeft, kMargin, kRightWidth, kWindowHeight - kMargin * 2);
    Frame5->setCaption(QStringLiteral("ダウンロードファイル リスト   総数［  0  ］"));
    Frame5->setFontAll(kLayoutFont, 10, true);
    // The list's items start a few pixels inside its border.
    const int columnOrigin = kListLeft + platform::pixelsToTwips(4);
    // Each heading reaches to the next one's column, so that none covers its neighbour.
    for (std::size_t h = 0; h < std::size(kHeadings); ++h) {
        const auto& heading = kHeadings[h];
        // "No" at column 1 runs to column 6 and gets 5 cells, or 500 twips. The last heading has
        // no neighbour to measure against and takes a fixed 12.
        const int columns =
            h + 1 < std::size(kHeadings) ? kHeadings[h + 1].column - heading.column : 12;
        platform::Label& label = Label47[heading.index];
        label.setGeometryTwips(columnOrigin + heading.column * kListCell, 330, columns * kListCell,
                               kRowHeight);
        label.setCaption(QString::fromUtf8(heading.caption));
        label.setFontAll(kLayoutFont, 9);
    }
    List1->setGeometryTwips(kListLeft, kListTop, kRightWidth - kListLeft * 2, kListHeight);
    List1->setFontAll(kListFont, kListPoints);
    List1->setBackColor(platform::colour::kGrey);
    // The list starts grey and disabled; receiveNonin turns it to the window colour once it has
    // rows.
    List1->setEnabled(false);
    VSDraw1->setGeometryTwips(kListLeft, kListTop + kListHeight + 60, kRightWidth - kListLeft * 2,
                              240);
    VSDraw1->setVisible(false);
    // The list ends at 600 + 4080 = 4680, the strip covers 4740 to 4980, and this row starts at
    // 5040, 60 twips below it.
    const int bottomRow = kListTop + kListHeight + 360;
    Check3->setGeometryTwips(kListLeft, bottomRow, 1800, kRowHeight);
    Check3->setCaption(QStringLiteral("データ連結"));
    Check3->setFontAll(kLayoutFont, 10);
    Label14->setGeometryTwips(kListLeft + 2040, bottomRow, kRightWidth - kListLeft * 2 - 2040,
                              kRowHeight);
    Label14->setCaption(QString());
    Label14->setFontAll(kLayoutFont, 10);
}
