#include <QWidget>

#include "common/ShellPictures.h"
#include "live/OverlayCover.h"
#include "live/form5.h"
#include "platform/Colors.h"
#include "platform/Twips.h"

// The right column of the RT-capture window (patient summary, prompts, question frame), the
// bottom bar with the side menu, and the views laid over the run area.
namespace {

const QString kSideFont = QStringLiteral("ＭＳ Ｐゴシック");
const QString kListFont = QStringLiteral("ＭＳ ゴシック");

constexpr int kClientWidth = 15180;
constexpr int kClientHeight = 10680;
constexpr int kSideLeft = 10680;
constexpr int kSideWidth = 4380;
constexpr int kBarTop = 9480;
constexpr int kOverLeft = 120;
constexpr int kOverTop = 120;
constexpr int kOverWidth = 10440;
constexpr int kOverHeight = 9240;
constexpr int kPopupLeft = 1320;
constexpr int kPopupTop = 2280;
constexpr int kPopupWidth = 7800;
constexpr int kPopupHeight = 7080;

template <class T>
T& placeIn(QWidget* container, T& control) {
    control.setParent(container);
    return control;
}

void menuItem(platform::SSPanel& item, const char* caption, double points = 11) {
    item.setCaption(QString::fromUtf8(caption));
    item.setFontAll(kSideFont, points, true);
}

}  // namespace

void form5::layoutControls() {
    setCaption(QStringLiteral("RT_キャプチャ"));
    setClientSize(kClientWidth, kClientHeight);
    layoutRunArea();
    layoutBorgPad();
    layoutSideArea();
    layoutBottomBar();
}

void form5::layoutSideArea() {
    Frame12->setGeometryTwips(kSideLeft, 120, kSideWidth, 4320);
    Frame12->setFontAll(kSideFont, 9);
    const char* heads[] = {
        "名前：", "ID  ：",       "年齢 ：", "性別 ：", "生年月日：",  "BMI ：",
        "",       "理学療法士：", "身長 ：", "体重 ：", "診察科名 ：", "担当 医師 ："};
    for (int i = 0; i <= 11; ++i) {
        platform::SSPanel& line = placeIn(Frame12, SSPanel2[i]);
        line.setGeometryTwips(120, 240 + i * 300, kSideWidth - 240, 300);
        line.setCaption(QString::fromUtf8(heads[i]));
        line.setFontAll(kSideFont, 10);
        line.setAlignment(platform::SSPanel::LeftMiddle);
        line.setBevelOuter(platform::SSPanel::BevelNone);
    }
    placeIn(Frame12, SSPanel11[5]).setGeometryTwips(120, 3900, 1800, 360);
    menuItem(SSPanel11[5], "☆検査前に", 10);

    // The reception date of the saved file, the summary read back for the save and the count of
    // minute-start ticks are kept in controls that never show.
    for (QWidget* holder : std::initializer_list<QWidget*>{Label8, Text5, Label11}) {
        holder->setVisible(false);
    }

    Label7->setGeometryTwips(kSideLeft, 4500, kSideWidth, 300);
    Label7->setFontAll(kSideFont, 10, true);
    Label7->setForeColor(platform::colour::kRed);

    SSPanel1->setGeometryTwips(kSideLeft, 4860, kSideWidth, 1020);
    SSPanel1->setCaption(QStringLiteral("患者名を選択します"));
    SSPanel1->setFontAll(kSideFont, 14, true);

    // The question takes the prompt's place.
    Frame4->setGeometryTwips(kSideLeft, 4860, kSideWidth, 1020);
    Frame4->setVisible(false);
    placeIn(Frame4, *Label2).setGeometryTwips(60, 90, kSideWidth - 120, 420);
    Label2->setCaption(QStringLiteral("歩行中止マーカーを 設定！"));
    Label2->setFontAll(kSideFont, 10, true);
    Label2->setAlignment(platform::Label::AlignCenter);
    Label2->setWordWrap(true);
    placeIn(Frame4, Command1[1]).setGeometryTwips(360, 540, 1680, 420);
    Command1[1].setCaption(QStringLiteral("は い"));
    placeIn(Frame4, Command1[0]).setGeometryTwips(2340, 540, 1680, 420);
    Command1[0].setCaption(QStringLiteral("いいえ"));
    for (int i : {0, 1}) {
        Command1[i].setFontAll(kSideFont, 11, true);
    }

    SSPanel10->setGeometryTwips(kSideLeft, 6000, kSideWidth, 600);
    SSPanel10->setCaption(QStringLiteral("ボルグ値を選択します！"));
    SSPanel10->setFontAll(kSideFont, 12, true);

    Frame11->setGeometryTwips(kSideLeft, 6720, kSideWidth, 1560);
    Frame11->setVisible(false);
    placeIn(Frame11, *SSPanel7).setGeometryTwips(60, 120, kSideWidth - 120, 1380);
    SSPanel7->setFontAll(kSideFont, 14, true);

    // The mixer read-outs: the speakers' beside the bottom bar's slider, the wave out's with
    // its own slider in the inner frame.
    Frame[0].setGeometryTwips(kSideLeft, 6720, kSideWidth, 2040);
    Frame[0].setCaption(QStringLiteral("ボリュウムコントロール"));
    Frame[0].setVisible(false);
    placeIn(&Frame[0], Frame[1]).setGeometryTwips(120, 660, kSideWidth - 240, 1260);
    placeIn(&Frame[1], Slider1[1]).setGeometryTwips(120, 240, kSideWidth - 480, 480);
    for (int i : {0, 1}) {
        const int top = i == 0 ? 300 : 780;
        const int width = i == 0 ? kSideWidth : kSideWidth - 240;
        placeIn(&Frame[i], lblMin[i]).setGeometryTwips(120, top, 900, 240);
        placeIn(&Frame[i], lblVol[i]).setGeometryTwips(width / 2 - 450, top, 900, 240);
        placeIn(&Frame[i], lblMax[i]).setGeometryTwips(width - 1140, top, 900, 240);
        lblVol[i].setAlignment(platform::Label::AlignCenter);
        lblMax[i].setAlignment(platform::Label::AlignRight);
    }

    // Views laid over the run area, hidden until a side-menu item opens them. The patient
    // fields lie in the patient area's own frames; the comment list goes into the comment frame,
    // its place with it.
    for (platform::Frame* view : {Frame7, Frame6}) {
        view->setGeometryTwips(kOverLeft, kOverTop, kOverWidth, kOverHeight);
        view->setFontAll(kSideFont, 10);
        view->setVisible(false);
    }
    Frame7->setCaption(QStringLiteral("患者情報"));
    Frame6->setCaption(QStringLiteral("コメント"));
    List1->setParent(Frame6);
    List2->setGeometryTwips(kOverLeft, kOverTop, kOverWidth, kOverHeight);
    List2->setFontAll(kListFont, 11);
    List2->setVisible(false);
    Text4->setVisible(false);

    Frame13->setGeometryTwips(kPopupLeft, kPopupTop, kPopupWidth, kPopupHeight);
    Frame13->setVisible(false);
    // The span the pop-up pad opens over; the guide itself never draws.
    Line5->setPoints(kPopupLeft, kPopupTop, kPopupLeft, kPopupTop + kPopupHeight);
    Line5->setVisible(false);
    placeIn(Frame13, SSPanel13[24]).setGeometryTwips(120, 120, 7560, 480);
    for (int i = 0; i <= 11; ++i) {
        placeIn(Frame13, SSPanel13[i]).setGeometryTwips(120, 720 + i * 480, 1200, 420);
        placeIn(Frame13, SSPanel13[12 + i]).setGeometryTwips(1440, 720 + i * 480, 6240, 420);
    }
    placeIn(Frame13, SSPanel13[25]).setGeometryTwips(120, 6540, 5400, 420);
    placeIn(Frame13, SSPanel13[26]).setGeometryTwips(5640, 6540, 2040, 420);
    for (int i = 0; i <= 26; ++i) {
        SSPanel13[i].setFontAll(kSideFont, 11, true);
    }
}

void form5::layoutBottomBar() {
    Frame2[2].setGeometryTwips(120, kBarTop, kClientWidth - 240, kClientHeight - kBarTop - 120);
    placeIn(&Frame2[2], *Check1).setGeometryTwips(120, 360, 2400, 360);
    Check1->setCaption(QStringLiteral("タイムアップ音 ON/OFF"));
    Check1->setFontAll(kSideFont, 9);
    placeIn(&Frame2[2], Slider1[0]).setGeometryTwips(2640, 300, 2400, 480);
    const struct {
        int index;
        const char* caption;
        int left;
    } items[] = {{1, "患者名 選択", 5400}, {2, "コメント", 7680}, {10, "その他項目", 9960}};
    for (const auto& item : items) {
        placeIn(&Frame2[2], SSPanel11[item.index]).setGeometryTwips(item.left, 240, 2160, 600);
        menuItem(SSPanel11[item.index], item.caption);
    }
    const int iconLeft = kClientWidth - 240 - 120 - 600;
    placeIn(&Frame2[2], *Image1).setGeometryTwips(iconLeft, 180, 600, 600);
    Image1->setStretch(true);
    Image1->setPicture(shell::pictures::helpIcon(platform::twipsToPixels(600)));
    Image1->setBorderStyle(platform::Image::FixedSingle);

    // The pop-up menu opens upwards from "その他項目".
    Frame3[3].setGeometryTwips(120 + 9960, kBarTop - 2820, 2280, 2760);
    Frame3[3].setVisible(false);
    const struct {
        int index;
        const char* caption;
    } popup[] = {{0, "歩行データ"},
                 {3, "測定条件"},
                 {4, "パラメータ設定"},
                 {7, "患者名 登録"},
                 {9, "閉じる"}};
    int top = 120;
    for (const auto& item : popup) {
        placeIn(&Frame3[3], SSPanel11[item.index]).setGeometryTwips(120, top, 2040, 480);
        menuItem(SSPanel11[item.index], item.caption, 10);
        top += 520;
    }
    // The views that lie over others come last, so they are on top when shown.
    for (QWidget* view :
         std::initializer_list<QWidget*>{List2, Frame7, Frame6, Frame13, Frame4, &Frame3[3]}) {
        view->raise();
    }
    // The Borg pop-up pad stays out: it lies over part of the pad and the indicator only, which
    // go on showing beside it.
    m_Run_Cover = new live::OverlayCover({m_Run_Band, &Frame2[1], &Frame2[0]},
                                         {Frame7, Frame6, List2, Text4}, this);
    m_Run_Cover->update();
}
