/*
 * Places the panels in design twips: two columns of six rows, each with a value button and its
 * wording beside it, under a title and a close button. The constructor calls it before it connects
 * the events, when the panels already exist.
 */
#include "live/Form17.h"

namespace {

const QString kFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kTops[] = {1320, 2640, 3960, 5280, 6600, 7920};
constexpr int kRowHeight = 1215;
constexpr int kButtonWidth = 1695;
constexpr int kWordingWidth = 5055;
constexpr int kLeftButtons = 360;
constexpr int kRightButtons = 7680;
constexpr int kLeftWording = 2160;
constexpr int kRightWording = 9480;
// The order is part of the answer: SSPanel13_Click stores 23 minus the index, so "0" gives 23, the
// same number the time-out uses, and "10" at index 11 gives 12.
const char* const kValues[] = {"0", "0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

}  // namespace

// The design layout; the elastic resizer keeps it in proportion when the window takes the
// main window's size.
void Form17::layoutPanels() {
    setCaption(QStringLiteral("修正ボルグ スケール"));
    Frame13->setGeometryTwips(0, 0, 15360, 9600);
    for (int i = 0; i <= 11; ++i) {
        const bool left = i < 6;
        // Index 7 falls in the right column, second row: top 2640, caption "6", with its wording
        // in panel 19. Rows are 1320 apart and 1215 high, which leaves a gap of 105.
        const int top = kTops[i % 6];
        platform::SSPanel& button = SSPanel13[i];
        button.setGeometryTwips(left ? kLeftButtons : kRightButtons, top, kButtonWidth, kRowHeight);
        // Index 1 is "0.5", the longest caption, and gets the smaller font.
        button.setFontAll(kFont, i == 1 ? 60 : 72);
        button.setCaption(QString::fromUtf8(kValues[i]));
        button.setBackColor(platform::syscolor::kButtonFace);
        button.setForeColor(platform::syscolor::kButtonText);
        platform::SSPanel& wording = SSPanel13[12 + i];
        wording.setGeometryTwips(left ? kLeftWording : kRightWording, top, kWordingWidth,
                                 kRowHeight);
        wording.setFontAll(kFont, 36);
        wording.setBackColor(platform::rgb(255, 255, 255));
    }
    platform::SSPanel& title = SSPanel13[25];
    title.setGeometryTwips(1800, 360, 10095, 735);
    title.setFontAll(kFont, 27.75);
    title.setForeColor(platform::rgb(128, 128, 128));
    title.setCaption(QStringLiteral("修正ボルグ スケール"));
    platform::SSPanel& close = SSPanel13[26];
    close.setGeometryTwips(12000, 360, 2535, 735);
    close.setFontAll(kFont, 18);
    close.setForeColor(0);
    close.setCaption(QStringLiteral("戻る"));
    // Not reachable by the user: it closes the window for code only.
    Command1->setCaption(QStringLiteral("Command1"));
    Command1->setGeometryTwips(0, 0, 0, 0);
    Command1->setVisible(false);
    vsElasticLight1->setEnabled(true);
}
