/*
 * Places the window's controls in twips and gives them their captions, fonts and first state. The
 * constructor runs it before connectHandlers, so the four list and close buttons made here are
 * already in Command16 when the handlers are attached. The window is stacked as a button bar, the
 * patient panel with the registration button over its right part, and the list frame.
 */
#include "common/ShellPictures.h"
#include "patients/Form9.h"
#include "patients/PatientFileList.h"
#include "platform/Twips.h"

namespace {

const QString kForm9Font = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kForm9Width = 13080;
constexpr int kForm9Height = 8520;
constexpr int kForm9BarTop = 60;
constexpr int kForm9BarHeight = 540;
// The bar ends at 60 + 540 = 600, which leaves a gap of 60 above the panel.
constexpr int kForm9PanelTop = 660;
constexpr int kForm9ListTop = 4440;
// The list frame ends at 4440 + 3960 = 8400, so 120 of the window's 8520 stay free below it. A
// change to one of these heights must keep the sum within the window.
constexpr int kForm9ListHeight = 3960;
constexpr int kForm9ButtonHeight = 390;

}  // namespace

void Form9::layoutControls() {
    setCaption(QStringLiteral("検査前患者情報  登録・選択"));
    setClientSize(kForm9Width, kForm9Height);
    Frame7->setLeftTwips(120);
    Frame7->setTopTwips(kForm9PanelTop);

    Frame19[0].setGeometryTwips(120, kForm9BarTop, 4920, kForm9BarHeight);
    Frame19[3].setGeometryTwips(8400, kForm9BarTop, 4560, kForm9BarHeight);
    Frame19[2].setGeometryTwips(8400, kForm9PanelTop + 240, 4560, 1500);
    const struct {
        int index;
        platform::Frame* bar;
        int left;
        int width;
        const char* caption;
    } buttons[] = {
        {2, &Frame19[0], 120, 2280, "検査前登録済_リスト"},
        {3, &Frame19[0], 2520, 2280, "全検査履歴_リスト"},
        {5, &Frame19[3], 120, 1680, "削 除"},
        {4, &Frame19[3], 1920, 1680, "閉じる"},
    };
    for (const auto& b : buttons) {
        auto* button = new platform::CommandButton(b.bar);
        button->setGeometryTwips(b.left, 75, b.width, kForm9ButtonHeight);
        button->setCaption(QString::fromUtf8(b.caption));
        button->setToolTip(QStringLiteral("ID の入力後、患者情報一覧を表示"));
        button->setFontAll(kForm9Font, 10);
        // The button is a child of its bar but joins the panel's array, where 0 and 1 are the
        // search buttons. The index is what Command16_Click switches on, so it must not follow the
        // order of this table.
        Command16.add(b.index, button);
    }
    // Escape closes the window the way its own button does.
    Command16[4].setCancel(true);
    Image1->setGeometryTwips(3960, 90, 360, 360);
    Image1->setStretch(true);
    // The picture is asked for in pixels while the layout counts in twips: 360 twips are 24 pixels
    // at 15 twips to the pixel.
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(360)));
    Image1->setBorderStyle(platform::Image::FixedSingle);

    SSCommand4[0].setGeometryTwips(240, 300, 4080, 900);
    SSCommand4[0].setCaption(QStringLiteral("患者情報 の登録"));
    SSCommand4[0].setFontAll(kForm9Font, 14);

    Frame1[3].setGeometryTwips(120, kForm9ListTop, 12840, kForm9ListHeight);
    SSPanel5->setGeometryTwips(120, 60, 7800, 360);
    SSPanel5->setAlignment(0);
    SSPanel5->setFontAll(kForm9Font, 10);
    Label47[0].setGeometryTwips(120, 480, 6000, 300);
    Label47[0].setCaption(QStringLiteral("検索名"));
    Label47[1].setGeometryTwips(6240, 480, 1800, 300);
    Label47[1].setCaption(QStringLiteral("総数［　　　　］"));
    Label47[2].setGeometryTwips(8040, 60, 4680, 360);
    Label47[2].setCaption(QStringLiteral("【　選択する ファイル名をダブルクリックします　】"));
    Label47[2].setForeColor(platform::colour::kRed);
    // Hidden until a list fill finds pre-registered rows while the main window prepares a live
    // test.
    Label47[2].setVisible(false);
    Label59[7].setGeometryTwips(8400, 480, 1800, 300);
    Label59[7].setCaption(QStringLiteral("検査前登録ﾌｧｲﾙ"));
    Label59[7].setForeColor(patients::kPreRegisteredRowColour);
    Label59[8].setGeometryTwips(10320, 480, 2400, 300);
    Label59[8].setCaption(QStringLiteral("RT_ｷｬﾌﾟﾁｬﾃﾞｰﾀ ﾌｧｲﾙ"));
    Label59[8].setForeColor(patients::kRtCaptureRowColour);
    for (platform::Label* label :
         {&Label47[0], &Label47[1], &Label47[2], &Label59[7], &Label59[8]}) {
        label->setFontAll(kForm9Font, 10);
    }
    // The grid starts at 840 and is 3960 - 960 = 3000 high, so it ends at 3840, 120 above the
    // frame's lower edge.
    vsFlexGrid3->setGeometryTwips(120, 840, 12600, kForm9ListHeight - 960);
    vsFlexGrid3->setFontAll(kForm9Font, 10);
    vsFlexGrid3->setCols(patients::kPatientListColumns);
    // Only the heading row exists until the first fill.
    vsFlexGrid3->setRows(1);
    // The pressed row shows its own highlight colour, not the grid's selection.
    vsFlexGrid3->setHighLight(platform::VSFlexGrid::HighlightNever);
}
