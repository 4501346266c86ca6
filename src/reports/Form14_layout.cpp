/*
 * Sets captions, positions, fonts and pictures of the report selection window's controls, all in
 * twips. The strip across the top is laid out first, then three columns, one for each group: a
 * group button with its report boxes beneath. Group columns differ only in their left edge, and a
 * box is found by its report kind, while its height on the form follows its row in kKindRows.
 * Nothing here reads or changes which reports are ticked.
 */
#include "common/ShellPictures.h"
#include "platform/Twips.h"
#include "reports/Form14.h"
#include "reports/ReportChoice.h"

namespace {

const QString kForm14Font = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kForm14Width = 12000;
constexpr int kForm14Height = 6000;
constexpr int kForm14StripHeight = 840;
constexpr int kForm14ColumnLeft = 180;
// Three columns start at 180, 4080 and 7980; the last ends at 7980 + 3720 = 11700, inside the
// width of 12000.
constexpr int kForm14ColumnStep = 3900;
constexpr int kForm14ColumnWidth = 3720;
constexpr int kForm14GroupTop = 1020;
constexpr int kForm14RowTop = 1560;
// A tenth row starts at 1560 + 9 * 420 = 5340 and its box ends at 5700, inside the height of 6000.
constexpr int kForm14RowStep = 420;

}  // namespace

void Form14::layoutControls() {
    setCaption(QStringLiteral("報告書"));
    setClientSize(kForm14Width, kForm14Height);
    Frame2->setGeometryTwips(0, 0, kForm14Width, kForm14StripHeight);

    Label1->setGeometryTwips(120, 270, 900, 300);
    Label1->setCaption(QStringLiteral("印刷部数"));
    Label1->setFontAll(kForm14Font, 10);
    copiesShown->setGeometryTwips(1080, 210, 600, 420);
    copiesShown->setBorderStyle(platform::Label::FixedSingle);
    copiesShown->setBackColor(platform::colour::kWhite);
    copiesShown->setAlignment(platform::Label::AlignCenter);
    copiesShown->setFontAll(kForm14Font, 12, true);
    CSSpin1->setGeometryTwips(1700, 180, 300, 480);

    // The line with index 1 stands above the line with index 0.
    Label2[1].setGeometryTwips(2160, 120, 5000, 300);
    Label2[0].setGeometryTwips(2160, 450, 5000, 300);
    for (int i = 0; i <= 1; ++i) {
        Label2[i].setFontAll(kForm14Font, 10);
    }
    Image1->setGeometryTwips(7320, 240, 360, 360);
    Image1->setStretch(true);
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(360)));
    Image1->setBorderStyle(platform::Image::FixedSingle);

    const struct {
        int index;
        int left;
        // The buttons' order from left to right is the reverse of their indexes, so a click must
        // be told apart by index, not by place.
        const char* caption;
    } buttons[] = {{2, 7920, "印 刷"}, {1, 9240, "プレビュー"}, {0, 10560, "閉じる"}};
    for (const auto& b : buttons) {
        platform::CommandButton& button = Command5[b.index];
        button.setGeometryTwips(b.left, 180, 1200, 480);
        button.setCaption(QString::fromUtf8(b.caption));
        button.setStyle(platform::CommandButton::Graphical);
        button.setFontAll(kForm14Font, 10);
    }
    Command5[0].setCancel(true);

    for (int group = 0; group < reports::kReportGroups; ++group) {
        const int left = kForm14ColumnLeft + kForm14ColumnStep * group;
        platform::OptionButton& option = Option1[group];
        option.setGeometryTwips(left, kForm14GroupTop, kForm14ColumnWidth, 420);
        // U+FF11 is the full-width digit one, so group 0 reads "１" and group 2 reads "３"; the sum
        // gives digits only up to nine.
        option.setCaption(QStringLiteral("グループ %1").arg(QChar(0xFF11 + group)));
        option.setStyle(platform::OptionButton::Graphical);
        option.setFontAll(kForm14Font, 11, true);
        platform::ControlArray<platform::CheckBox>& checks = groupChecks(group);
        for (int row = 0; row < reports::kReportKinds; ++row) {
            // The row sets only the height: reordering kKindRows moves boxes but keeps each kind's
            // index.
            const int kind = reports::kKindRows[static_cast<std::size_t>(row)];
            platform::CheckBox& box = checks[kind];
            box.setGeometryTwips(left + 120, kForm14RowTop + kForm14RowStep * row,
                                 kForm14ColumnWidth - 120, 360);
            box.setCaption(reports::kindCaption(kind));
            box.setFontAll(kForm14Font, 10);
        }
    }
}
