/*
 * Builds a window with two menu panels of equal size on one spot, a page of buttons and a
 * navigator chart that starts hidden, and wires its events. Tables in twips drive the layout: a
 * row's index is the element's number in a control array, so that element must exist before a
 * layout method reaches the row. The button tables are read twice, once to create the panels and
 * once to place them. The chart lines are the exception to fixed placing, as their end points are
 * computed from the navigator panel's current size.
 */
#include "shell/Form11.h"

#include "common/ShellPictures.h"
#include "platform/Colors.h"
#include "shell/MenuPages.h"
#include "shell/ShellTexts.h"

PEDION_DEFINE_FORM(Form11)

namespace {

// Colours here are written 0xBBGGRR, blue first: 0x804000 has blue 0x80, green 0x40 and no red.
const QString kMenuFont = QStringLiteral("ＭＳ Ｐゴシック");
constexpr std::uint32_t kButtonBack = 0xE0E0E0;
constexpr std::uint32_t kPairBack = 0xC0C0C0;
// The navigator is a chart of white lines and arrows on a dark blue ground.
constexpr std::uint32_t kNavigatorBack = 0x804000;
using platform::colour::kWhite;
constexpr std::uint32_t kBadgeBack = 0x80FFFF;

// Both menu panels have the same size and stand on the same spot.
constexpr int kMenuPanelWidth = 14055;
// The two sizes are also the design size that placeChartLines scales from, so a change here moves
// the chart lines' proportions too.
constexpr int kMenuPanelHeight = 7605;

struct Place {
    int index;
    int left;
    int top;
    int width;
    int height;
};

// One box of the chart: its number in SSPanel11, a UTF-8 caption and its place in twips within its
// parent. An empty caption makes layoutNavigator hide the box.
struct NavigatorButton {
    int index;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
};

// Items 5, 10 and 11 stand in the frame along the bottom edge; their places are in the frame.
constexpr NavigatorButton kNavigatorButtons[] = {
    {0, "検査前患者情報 登録", 480, 960, 2625, 1005},
    {14, "リアルタイム測定", 3840, 960, 2625, 1005},
    {4, "検査履歴リスト", 10800, 960, 2625, 1005},
    {1, "ＲＴキャプチャ", 3840, 2520, 2625, 1005},
    {2, "データ・ダウンロード", 7380, 2520, 2625, 1005},
    {7, "報告書", 10800, 2520, 2625, 1005},
    {6, "手 動", 3840, 4080, 2625, 1005},
    {3, "データ ダウンロード", 10440, 120, 825, 525},
    {8, "", 600, 2880, 600, 525},
    {9, "", 600, 3360, 600, 525},
    {12, "", 600, 3840, 600, 525},
    {13, "", 600, 4320, 600, 525},
    {5, "パルスオキシメータ選択", 240, 360, 2605, 1005},
    {10, "測定パラメータ 設定", 3170, 360, 2505, 1005},
    {11, "バックアップ値 取込", 6000, 360, 2505, 1005},
    {15, "戻 る", 11460, 5760, 2145, 1215},
};

// A step number on the chart. It has no size of its own, since layoutPageButtons gives each badge
// the same 495 by 375 twips.
struct Badge {
    int index;
    const char* caption;
    int left;
    int top;
};

// These indexes share SSPanel1 with the page buttons 0 to kButtons - 1, so they must stay above
// that range.
constexpr Badge kBadges[] = {
    {16, "1）", 3120, 1680},  {17, "2）", 6480, 1680},  {18, "3）", 10080, 3240},
    {19, "4）", 13440, 1680}, {20, "5）", 13440, 3240}, {21, "2）", 6480, 4800},
    {22, "2）", 6480, 3280},
};

// An arrow is a borderless panel in the ground colour whose caption is the arrow character, so its
// size on screen comes from the font and not from width and height.
struct Arrow {
    int index;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
};

constexpr Arrow kArrows[] = {
    {0, "→", 3120, 1200, 675, 525},  {2, "→", 9960, 1180, 675, 525}, {3, "→", 3000, 4320, 675, 525},
    {4, "↓", 11880, 2000, 555, 525}, {5, "→", 3000, 2850, 675, 525}, {6, "↓", 1470, 2040, 675, 645},
    {7, "→", 6600, 2980, 675, 200},  {8, "→", 6600, 4320, 675, 525}, {9, "↑", 8430, 3600, 255, 645},
    {20, "↑", 8280, 1540, 555, 495},
};

// End points in twips within the navigator panel at its design size; they are scaled before use.
struct ChartLine {
    int index;
    int x1;
    int y1;
    int x2;
    int y2;
};

constexpr ChartLine kLines[] = {
    {0, 1800, 2760, 1800, 3100}, {1, 8565, 4260, 8565, 4580}, {2, 7460, 4590, 8570, 4590},
    {3, 1800, 3100, 2760, 3100}, {4, 1800, 4580, 2760, 4580}, {5, 1800, 3360, 1800, 4580},
    {6, 6720, 1440, 9760, 1440}, {7, 8550, 2140, 8550, 2400},
};

// The flag picks the control array, Label17 when true and Label15 when false, because the same
// index may be used in both.
struct StoreLabel {
    bool label17;
    int index;
    const char* caption;
};

constexpr StoreLabel kStoreLabels[] = {
    {true, 22, "0"},
    {true, 40, "0"},
    {true, 46, "0"},
    {true, 47, "0"},
    {true, 86, "0"},
    {true, 90, "0"},
    {true, 41, "歩行距離（m）"},
    {false, 9, "歩行距離（m）"},
    {true, 85, "588,6 ±82"},
    {true, 88, "588,6 ±82"},
    {true, 87, "基準距離（m）"},
    {false, 13, "基準距離（m）"},
    {true, 89, "達成率 (%)"},
    {false, 14, "達成率 (%)"},
    {false, 8, "酸素 無(L/min)"},
    {false, 10, "酸素 無(L/min)"},
    {false, 12, "過去データ測定日：　1990年12月30日"},
};

// Gives a button its common look, text colour included. A caller that wants another text colour
// has to set it after this call, as is done for SSPanel6 and the badges.
void styleMenuButton(platform::SSPanel& button, double points, std::uint32_t back) {
    button.setFontAll(kMenuFont, points, true);
    button.setForeColor(platform::syscolor::kButtonText);
    button.setBackColor(back);
    button.setBevelOuter(platform::SSPanel::Raised);
    button.setBevelWidth(2);
}

}  // namespace

// The badges join the page buttons' array but have the navigator panel as parent, so they appear
// and vanish with the chart while sharing the page buttons' handlers.
platform::ControlArray<platform::SSPanel> Form11::pageButtons(QWidget* pagePanel,
                                                              QWidget* navigatorPanel) {
    platform::ControlArray<platform::SSPanel> buttons =
        platform::makeControls<platform::SSPanel>(pagePanel, 0, shell::menu::kButtons - 1);
    for (const Badge& badge : kBadges) {
        buttons.add(badge.index, new platform::SSPanel(navigatorPanel));
    }
    return buttons;
}

// Creates a panel for each row of the table that layoutNavigator later places, so a new row needs
// no extra code unless it belongs in the frame.
platform::ControlArray<platform::SSPanel> Form11::navigatorButtons(QWidget* navigatorPanel,
                                                                   QWidget* frame) {
    platform::ControlArray<platform::SSPanel> buttons;
    for (const NavigatorButton& b : kNavigatorButtons) {
        // The parent fixes the origin of a row's coordinates. layoutNavigator repeats this list of
        // indexes to choose the type size, and the two must agree.
        const bool inFrame = b.index == 5 || b.index == 10 || b.index == 11;
        buttons.add(b.index, new platform::SSPanel(inFrame ? frame : navigatorPanel));
    }
    return buttons;
}

// The handlers are connected last, so nothing set during the layout can reach them.
Form11::Form11() {
    setClientSize(15285, 9285);
    setCaption(QStringLiteral("  "));
    layoutTopBar();
    layoutMenuFrame();
    layoutPageButtons();
    layoutNavigator();
    layoutStoreLabels();
    connectHandlers();
}

void Form11::layoutTopBar() {
    SSPanel2->setGeometryTwips(0, 0, 15285, 900);
    SSPanel2->setFontAll(kMenuFont, 20, true);
    SSPanel2->setForeColor(0);
    SSPanel2->setBevelWidth(2);
    SSPanel2->setCaption(shell::kProgramTitle);

    Image1->setStretch(true);
    Image1->setGeometryTwips(180, 90, 720, 720);
    // The picture is requested in pixels for the same 720 twips as the control's edge, so it is
    // made at the size at which it is shown. The help icon below follows the same rule with 630.
    Image1->setPicture(shell::pictures::adapterIcon(platform::twipsToPixels(720)));
    Image1->setCursor(Qt::PointingHandCursor);

    SSPanel4->setGeometryTwips(1080, 225, 3000, 450);
    SSPanel4->setFontAll(kMenuFont, 10, true);
    SSPanel4->setForeColor(0x0000C0);
    SSPanel4->setBevelOuter(platform::SSPanel::Inset);
    SSPanel4->setCaption(QStringLiteral("ＣＯＮＦＩＤＥＮＴＩＡＬ"));

    Image2->setStretch(true);
    Image2->setGeometryTwips(12420, 135, 630, 630);
    Image2->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(630)));
    Image2->setBorderStyle(platform::Image::FixedSingle);
    Image2->setCursor(Qt::PointingHandCursor);

    SSPanel6->setGeometryTwips(13320, 150, 1725, 600);
    styleMenuButton(*SSPanel6, 12, kPairBack);
    // Must follow styleMenuButton, which sets the system's button text colour.
    SSPanel6->setForeColor(0);
    SSPanel6->setCaption(QStringLiteral("終 了"));

    Label11->setGeometryTwips(10350, 915, 4695, 300);
    Label11->setFontAll(kMenuFont, 12, true);
    Label11->setBackStyle(platform::Label::Transparent);
    Label11->setAlignment(platform::Label::AlignRight);
    Label11->setCaption(QStringLiteral("TIME"));
}

void Form11::layoutMenuFrame() {
    Frame1->setGeometryTwips(375, 1215, 14535, 8055);
    // The frame starts disabled; in Qt that blocks input to all its child widgets as well until
    // the frame is enabled.
    Frame1->setEnabled(false);

    Label3->setGeometryTwips(240, 105, 360, 285);
    Label3->setFontAll(kMenuFont, 11, true);
    Label3->setCaption(QStringLiteral("No"));
    Label2->setGeometryTwips(600, 105, 360, 285);
    Label2->setFontAll(kMenuFont, 11, true);
    Label2->setCaption(QStringLiteral("1"));
    Label4->setGeometryTwips(1200, 420, 600, 255);
    Label4->setVisible(false);

    SSPanel3->setGeometryTwips(240, 420, kMenuPanelWidth, kMenuPanelHeight);
    SSPanel3->setBevelOuter(platform::SSPanel::Inset);
    SSPanel13->setGeometryTwips(240, 420, kMenuPanelWidth, kMenuPanelHeight);
    SSPanel13->setBevelOuter(platform::SSPanel::Inset);
    SSPanel13->setBackColor(kNavigatorBack);
    // Both panels cover the same area, so only one should be visible at a time; the window begins
    // with SSPanel3.
    SSPanel13->setVisible(false);
}

// Places items 0 to 13 in three columns of five, five and four rows, filled downwards, and the
// remaining ones side by side in the fifth row of the last column. Item 7, for example, is in the
// second column, third row: left 4830, top 240 + 2 x 1477 = 3194. It then places the badges, which
// are elements of the same array.
void Form11::layoutPageButtons() {
    constexpr int kColumns[] = {240, 4830, 9420};
    constexpr int kRowStep = 1477;
    for (int item = 0; item < shell::menu::kButtons; ++item) {
        platform::SSPanel& button = SSPanel1[item];
        int left = 0;
        int top = 0;
        int width = 4380;
        if (item < 14) {
            left = kColumns[item < 5 ? 0 : item < 10 ? 1 : 2];
            top = 240 + kRowStep * (item < 5 ? item : item < 10 ? item - 5 : item - 10);
        } else {
            // Two narrow buttons take the width of one wide one: 9420 + 4380 and 11655 + 2145 both
            // end at 13800, with a gap of 90 between the two.
            left = item == shell::menu::kBack ? 9420 : 11655;
            top = 240 + kRowStep * 4;
            width = 2145;
        }
        button.setGeometryTwips(left, top, width, 1215);
        styleMenuButton(button, 12, item < 14 ? kButtonBack : kPairBack);
        // The buttons start with the captions of page 1, matching the "1" that layoutMenuFrame
        // puts in Label2.
        button.setCaption(shell::menu::caption(1, item));
    }
    for (const Badge& badge : kBadges) {
        platform::SSPanel& b = SSPanel1[badge.index];
        b.setGeometryTwips(badge.left, badge.top, 495, 375);
        // A badge belongs to the page buttons' array, whose pointer-leave look it takes too;
        // its design look is that look.
        styleMenuButton(b, 12, kBadgeBack);
        b.setForeColor(0);
        b.setCaption(QString::fromUtf8(badge.caption));
    }
}

// Styles and places the chart's boxes and arrows from their tables. The lines get only colour and
// width in the loop; their position is left to placeChartLines, so that it can be worked out again
// when the panel's size changes.
void Form11::layoutNavigator() {
    Frame11->setGeometryTwips(240, 5760, 8775, 1575);
    Frame11->setBackColor(kNavigatorBack);
    Frame11->setForeColor(kWhite);
    for (const NavigatorButton& nb : kNavigatorButtons) {
        platform::SSPanel& b = SSPanel11[nb.index];
        b.setGeometryTwips(nb.left, nb.top, nb.width, nb.height);
        const bool small = nb.index == 5 || nb.index == 10 || nb.index == 11;
        // The download shortcut's small box takes its three-line caption only in small type.
        const double points = nb.index == 3 ? 7 : small ? 11.25 : 12;
        styleMenuButton(b, points, nb.index == 15 ? kPairBack : kButtonBack);
        b.setCaption(QString::fromUtf8(nb.caption));
        // The blank boxes are no step of the chart; hidden, they can be neither seen nor pressed.
        b.setVisible(*nb.caption != '\0');
    }
    for (const Arrow& a : kArrows) {
        platform::SSPanel& arrow = SSPanel21[a.index];
        arrow.setGeometryTwips(a.left, a.top, a.width, a.height);
        arrow.setFontAll(kMenuFont, 26.25, false);
        arrow.setBevelOuter(platform::SSPanel::BevelNone);
        arrow.setBackColor(kNavigatorBack);
        arrow.setForeColor(kWhite);
        arrow.setCaption(QString::fromUtf8(a.caption));
    }
    for (const ChartLine& l : kLines) {
        platform::Line& line = Line1[l.index];
        line.setBorderColor(kWhite);
        line.setBorderWidth(4);
    }
    placeChartLines();
}

// A line is drawn between its end points, which the elastic resizer does not move: they are
// scaled here with the navigator panel.
void Form11::placeChartLines() {
    // The ratio of the panel's present pixel width to its design width, as a double so that no
    // fraction is cut off. At design size it is 1 and the table values pass unchanged; at one and
    // a half times the width, x 1800 becomes 2700.
    const double sx = SSPanel13->width() / double(platform::twipsToPixels(kMenuPanelWidth));
    const double sy = SSPanel13->height() / double(platform::twipsToPixels(kMenuPanelHeight));
    for (const ChartLine& l : kLines) {
        Line1[l.index].setPoints(l.x1 * sx, l.y1 * sy, l.x2 * sx, l.y2 * sy);
    }
}

// Fills a hidden frame's worth of labels, one under the other in table order. The step of 160
// leaves 10 twips between labels of height 150, and the 17th row ends at 240 + 16 x 160 + 150 =
// 2950, just under the frame's height of 3000. A longer table needs a taller frame.
void Form11::layoutStoreLabels() {
    Frame23[10].setGeometryTwips(0, 0, 6000, 3000);
    Frame23[10].setVisible(false);
    int top = 240;
    for (const StoreLabel& s : kStoreLabels) {
        platform::Label& label = s.label17 ? Label17[s.index] : Label15[s.index];
        label.setGeometryTwips(120, top, 5700, 150);
        label.setCaption(QString::fromUtf8(s.caption));
        top += 160;
    }
}

// Connects each control to its handler. For a control array one handler serves all elements and
// receives the element's index.
void Form11::connectHandlers() {
    connect(Timer1, &platform::Timer::Tick, this, &Form11::Timer1_Timer);
    connect(Timer2, &platform::Timer::Tick, this, &Form11::Timer2_Timer);
    connect(Timer4, &platform::Timer::Tick, this, &Form11::Timer4_Timer);
    connect(Timer5, &platform::Timer::Tick, this, &Form11::Timer5_Timer);
    connect(Timer6, &platform::Timer::Tick, this, &Form11::Timer6_Timer);
    connect(Image1, &platform::Image::Click, this, &Form11::Image1_Click);
    connect(Image2, &platform::Image::Click, this, &Form11::Image2_Click);
    connect(Image2, &platform::Image::MouseMove, this, &Form11::Image2_MouseMove);
    connect(Frame11, &platform::Frame::MouseMove, this, &Form11::Frame11_MouseMove);
    connect(SSPanel2, &platform::SSPanel::MouseMove, this, &Form11::SSPanel2_MouseMove);
    connect(SSPanel13, &platform::SSPanel::MouseMove, this, &Form11::SSPanel13_MouseMove);
    connect(SSPanel6, &platform::SSPanel::Click, this, &Form11::SSPanel6_Click);
    connect(SSPanel6, &platform::SSPanel::MouseMove, this, &Form11::SSPanel6_MouseMove);
    connect(SSPanel6, &platform::SSPanel::MouseLeave, this, &Form11::SSPanel6_MouseLeave);
    // The array holds the badges too, so the SSPanel1 handlers must also cope with the indexes 16
    // to 22, which are no menu items.
    SSPanel1.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel1_Click(i); });
    // The lambda drops the button, shift and position arguments, as the handler needs only the
    // index.
    SSPanel1.connectEach(&platform::SSPanel::MouseMove,
                         [this](int i, int, int, double, double) { SSPanel1_MouseMove(i); });
    SSPanel1.connectEach(&platform::SSPanel::MouseLeave, [this](int i) { SSPanel1_MouseLeave(i); });
    SSPanel11.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel11_Click(i); });
    SSPanel11.connectEach(&platform::SSPanel::MouseMove,
                          [this](int i, int, int, double, double) { SSPanel11_MouseMove(i); });
    SSPanel11.connectEach(&platform::SSPanel::MouseLeave,
                          [this](int i) { SSPanel11_MouseLeave(i); });
}
