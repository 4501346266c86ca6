/*
 * Lays out the device window: the tab frame on top, the port frame and the button frame side by
 * side below it. layoutControls creates these three frames itself and then puts the existing
 * controls on them. Sizes are in twips, and the bottom row is derived from the window size and
 * margins, so a changed constant moves what depends on it. The port list and the six groups of
 * Frame5 start hidden.
 */
#include "common/ShellPictures.h"
#include "device/Form1.h"
#include "device/Form1Placing.h"
#include "platform/Twips.h"

namespace {

const QString kFrameFont = QStringLiteral("ＭＳ Ｐゴシック");

constexpr int kFrameWidth = 11400;
constexpr int kFrameHeight = 8340;
constexpr int kFrameMargin = 120;
// The tab frame fills the window above the bottom row of the two button frames.
constexpr int kTabFrameHeight = 6800;
// 120 + 6800 + 120 = 7040, which leaves 8340 - 7040 - 120 = 1180 for the height of the bottom row.
constexpr int kBottomTop = kFrameMargin + kTabFrameHeight + 120;
constexpr int kBottomHeight = kFrameHeight - kBottomTop - kFrameMargin;
constexpr int kPortFrameWidth = 6600;
// 240 + 6600 = 6840. The button frame is then 11400 - 6840 - 120 = 4440 wide and ends one margin
// before the window's edge.
constexpr int kButtonFrameLeft = kFrameMargin * 2 + kPortFrameWidth;
constexpr int kButtonFrameWidth = kFrameWidth - kButtonFrameLeft - kFrameMargin;

const char* const kTabCaptions[] = {"Com Port 番号 (自動選択）", "Com Port 番号 (任意選択）",
                                    "機種名設定"};

// Reparents a control onto the frame or page that shows it.
}  // namespace

void Form1::layoutControls() {
    setCaption(QStringLiteral("パルスオキシメータの選択"));
    setClientSize(kFrameWidth, kFrameHeight);
    // The frames must be added before they are used by index below. Each gets the window as its
    // parent.
    Frame1.add(0, new platform::Frame(this));
    Frame1.add(2, new platform::Frame(this));
    Frame2.add(0, new platform::Frame(this));

    Frame1[0].setGeometryTwips(kFrameMargin, kFrameMargin, kFrameWidth - kFrameMargin * 2,
                               kTabFrameHeight);
    Frame1[0].setBorderStyle(platform::Frame::NoBorder);
    device::placeShown(*SSTab1, &Frame1[0]);
    SSTab1->setGeometryTwips(0, 0, Frame1[0].widthTwips(), kTabFrameHeight);
    // The tabs must exist before one is chosen. This also has to run before frameHandlersSetUp
    // connects SSTab1_Click, or the choice below could set off the tab rule.
    SSTab1->setTabs(3);
    // The window opens on the by-hand tab without running the tab rule.
    SSTab1->setTab(1);
    SSTab1->setTabsPerRow(3);
    SSTab1->setTabHeight(420);
    SSTab1->setFontAll(kFrameFont, 10, true);
    for (int i = 0; i < 3; ++i) {
        SSTab1->setTabCaption(i, QString::fromUtf8(kTabCaptions[i]));
    }

    Frame1[2].setGeometryTwips(kFrameMargin, kBottomTop, kPortFrameWidth, kBottomHeight);
    Frame1[2].setFontAll(kFrameFont, 9);
    device::placeShown(Command1[2], &Frame1[2]);
    Command1[2].setGeometryTwips(180, 300, 2400, kBottomHeight - 480);
    Command1[2].setCaption(QStringLiteral("接続ComPort 一覧"));
    device::placeShown(Option3[1], &Frame1[2]);
    Option3[1].setGeometryTwips(2820, 300, 3600, 330);
    Option3[1].setCaption(QStringLiteral("Com Port番号 (任意選択）"));
    device::placeShown(Option3[0], &Frame1[2]);
    Option3[0].setGeometryTwips(2820, 690, 3600, 330);
    Option3[0].setCaption(QStringLiteral("Com Port番号 (自動選択）"));

    Frame2[0].setGeometryTwips(kButtonFrameLeft, kBottomTop, kButtonFrameWidth, kBottomHeight);
    device::placeShown(Command1[1], &Frame2[0]);
    Command1[1].setGeometryTwips(180, 300, 1680, kBottomHeight - 480);
    Command1[1].setCaption(QStringLiteral("保 存"));
    device::placeShown(Command1[0], &Frame2[0]);
    Command1[0].setGeometryTwips(1980, 300, 1680, kBottomHeight - 480);
    Command1[0].setCaption(QStringLiteral("閉じる"));
    for (int i = 0; i < 3; ++i) {
        Command1[i].setFontAll(kFrameFont, 10, true);
    }
    for (int i = 0; i < 2; ++i) {
        Option3[i].setFontAll(kFrameFont, 9);
    }
    device::placeShown(*Image1, &Frame2[0]);
    // 4440 - 660 = 3780, clear of the close button, which ends at 1980 + 1680 = 3660.
    Image1->setGeometryTwips(kButtonFrameWidth - 660, 330, 480, 480);
    Image1->setStretch(true);
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(480)));
    Image1->setBorderStyle(platform::Image::FixedSingle);

    // 7040 - 240 - 2360 = 4440. Opened by comPortListToggle at twice the row's height, 2360, the
    // list ends at 6800, 240 above the bottom row.
    List1->setGeometryTwips(kFrameMargin, kBottomTop - 240 - kBottomHeight * 2, kPortFrameWidth,
                            kComPortListClosedHeight);
    List1->setFontAll(kFrameFont, 9);
    List1->setVisible(false);
    // Kept in front of the tab frame, whose area it covers when open.
    List1->raise();

    // The order gives the index in Frame5, and other code relies on it: 4 carries the clock's
    // display button, and 5 is the pairing group that Frame5_Click treats differently.
    const char* const groupCaptions[] = {"リアルタイム時 受信形態", "機器の専用通信ウインドウ",
                                         "選択機器のモード設定",    "受信形態",
                                         "機器の時計補正",          "ペアリング"};
    for (int i = 0; i < 6; ++i) {
        Frame5[i].setCaption(QString::fromUtf8(groupCaptions[i]));
        Frame5[i].setFontAll(kFrameFont, 9);
        Frame5[i].setVisible(false);
    }
}
