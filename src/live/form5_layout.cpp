#include <QWidget>

#include "live/form5.h"
#include "platform/Twips.h"

// The run area of the RT-capture window: the run, clock and lap panels across the top, the
// Borg pad under them and the indicator graph below, all in the left column.
namespace {

const QString kRunFont = QStringLiteral("ＭＳ Ｐゴシック");
// The clocks keep their digits in place while they count.
const QString kClockFont = QStringLiteral("ＭＳ ゴシック");

constexpr int kLeft = 120;
constexpr int kColumnWidth = 10440;
constexpr int kBandTop = 120;
constexpr int kBandHeight = 2040;
constexpr int kPadTop = kBandTop + kBandHeight + 120;
// The Borg pad frame for the 10- and the 20-point scale (a second row of ten pads).
constexpr int kPadHeight10 = 1500;
constexpr int kPadHeight20 = 2100;
constexpr int kGraphBottom = 9360;
constexpr int kGraphTop10 = kPadTop + kPadHeight10 + 120;
constexpr int kGraphTop20 = kPadTop + kPadHeight20 + 120;
// The graph inside the indicator frame: room for the Borg axis labels on its left and the foot
// label under it.
constexpr int kGraphLeft = 840;
constexpr int kGraphTopInFrame = 300;
constexpr int kGraphRoom = kGraphTopInFrame + 420;
constexpr int kPadStep = 840;
constexpr int kPadWidth = 780;
constexpr int kPadRowHeight = 540;
constexpr int kPadRow1 = 840;
constexpr int kPadRow2 = 1440;

template <class T>
T& into(QWidget* container, T& control) {
    control.setParent(container);
    return control;
}

void clockLabel(QWidget* frame, platform::Label& label, int left, int width) {
    into(frame, label).setGeometryTwips(left, 240, width, 360);
    label.setFontAll(kClockFont, 12, true);
    label.setAlignment(platform::Label::AlignCenter);
    label.setCaption(QStringLiteral("00:00:00"));
}

void captioned(platform::Frame& frame, const char* caption, double points = 9) {
    frame.setCaption(QString::fromUtf8(caption));
    frame.setFontAll(kRunFont, points);
}

}  // namespace

void form5::layoutRunArea() {
    // The band lies at the window's corner, so the panels keep their places in the window's
    // twips, with a margin that the scaled sizes round into; it stays under every view laid over
    // the run area.
    m_Run_Band->setBorderStyle(platform::Frame::NoBorder);
    m_Run_Band->setGeometryTwips(0, 0, kLeft + kColumnWidth + 60, kBandTop + kBandHeight + 60);
    m_Run_Band->lower();
    for (int i = 0; i <= 2; ++i) {
        Frame3[i].setParent(m_Run_Band);
    }
    Frame3[0].setGeometryTwips(kLeft, kBandTop, 2400, kBandHeight);
    into(&Frame3[0], SSPanel9[0]).setGeometryTwips(120, 180, 2160, 1080);
    SSPanel9[0].setCaption(QStringLiteral("開 始"));
    SSPanel9[0].setFontAll(kRunFont, 18, true);
    into(&Frame3[0], SSPanel9[1]).setGeometryTwips(120, 1380, 2160, 540);
    SSPanel9[1].setCaption(QStringLiteral("歩行中止マーカー"));
    SSPanel9[1].setFontAll(kRunFont, 10, true);

    Frame3[1].setGeometryTwips(kLeft + 2520, kBandTop, 3600, kBandHeight);
    const struct {
        int frame;
        const char* caption;
        int left, top, width;
    } clocks[] = {{0, "日付", 60, 0, 3480},
                  {2, "開始時刻 ", 60, 680, 3480},
                  {1, "安静開始より", 60, 1360, 1710},
                  {3, "歩行開始まで", 1830, 1360, 1710}};
    for (const auto& c : clocks) {
        platform::Frame& frame = into(&Frame3[1], Frame5[c.frame]);
        frame.setGeometryTwips(c.left, c.top, c.width, 660);
        captioned(frame, c.caption);
    }
    clockLabel(&Frame5[0], Label1[0], 60, 1680);
    clockLabel(&Frame5[0], Label1[7], 1800, 1560);
    clockLabel(&Frame5[2], Label1[1], 60, 1680);
    clockLabel(&Frame5[2], Label1[2], 1800, 1560);
    clockLabel(&Frame5[1], Label1[3], 60, 1590);
    clockLabel(&Frame5[3], Label1[6], 60, 1590);

    Frame3[2].setGeometryTwips(kLeft + 6240, kBandTop, kColumnWidth - 6240, kBandHeight);
    into(&Frame3[2], SSPanel12[0]).setGeometryTwips(60, 120, 1200, 840);
    SSPanel12[0].setCaption(QStringLiteral("休 憩"));
    into(&Frame3[2], SSPanel12[1]).setGeometryTwips(60, 1080, 1200, 840);
    SSPanel12[1].setCaption(QStringLiteral("スタート"));
    for (int i : {0, 1}) {
        SSPanel12[i].setFontAll(kRunFont, 12, true);
    }
    into(&Frame3[2], Frame5[5]).setGeometryTwips(1320, 60, 2820, 900);
    captioned(Frame5[5], "休憩マーカー ［ 0 ］");
    clockLabel(&Frame5[5], Label1[5], 120, 2580);
    Label1[5].setTopTwips(360);
    into(&Frame3[2], Frame5[4]).setGeometryTwips(1320, 1020, 2820, 660);
    captioned(Frame5[4], "ラップタイム");
    clockLabel(&Frame5[4], Label1[4], 120, 2580);
    into(&Frame3[2], *Label4).setGeometryTwips(1380, 1710, 2700, 300);
    Label4->setCaption(QStringLiteral("周回数　："));
    Label4->setFontAll(kRunFont, 10, true);

    Frame2[0].setGeometryTwips(kLeft, kGraphTop10, kColumnWidth, kGraphBottom - kGraphTop10);
    captioned(Frame2[0], "歩行テスト インジケータ", 10);
    into(&Frame2[0], *VSDraw1)
        .setGeometryTwips(kGraphLeft, kGraphTopInFrame, kColumnWidth - kGraphLeft - 120,
                          kGraphBottom - kGraphTop10 - kGraphRoom);
    VSDraw1->setBorderStyle(platform::VSDraw::FixedSingle);
    VSDraw1->setBackColor(platform::rgb(255, 255, 255));
    const struct {
        const char* caption;
        int top;
    } axis[] = {{"修正Borg", 600}, {"10", 180}, {"0", 0}};
    for (int i = 0; i <= 2; ++i) {
        platform::SSPanel& label = into(&Frame2[0], SSPanel6[i]);
        label.setGeometryTwips(60, axis[i].top, 720, i == 0 ? 480 : 240);
        label.setCaption(QString::fromUtf8(axis[i].caption));
        label.setFontAll(kRunFont, 8);
        label.setBevelOuter(platform::SSPanel::BevelNone);
    }
    SSPanel6[2].setTopTwips(SSPanel6[1].topTwips() + VSDraw1->heightTwips());
    into(&Frame2[0], *Command4).setGeometryTwips(1200, 360, 1800, 480);
    Command4->setCaption(QStringLiteral("安静を SKIP !"));
    Command4->setFontAll(kRunFont, 11, true);
    Command4->setVisible(false);

    // The guides the Borg scale's layout is copied from: pad frame 20 / 10 points, then the
    // indicator frame and its graph for 10 and for 20 points.
    const struct {
        int left, top, width, height;
    } guides[] = {{kLeft, kPadTop, kColumnWidth, kPadHeight20},
                  {kLeft, kPadTop, kColumnWidth, kPadHeight10},
                  {kLeft, kGraphTop10, kColumnWidth, kGraphBottom - kGraphTop10},
                  {kGraphLeft, kGraphTopInFrame, kColumnWidth - kGraphLeft - 120,
                   kGraphBottom - kGraphTop10 - kGraphRoom},
                  {kLeft, kGraphTop20, kColumnWidth, kGraphBottom - kGraphTop20},
                  {kGraphLeft, kGraphTopInFrame, kColumnWidth - kGraphLeft - 120,
                   kGraphBottom - kGraphTop20 - kGraphRoom}};
    for (int g = 0; g <= 5; ++g) {
        Frame9[g].setGeometryTwips(guides[g].left, guides[g].top, guides[g].width,
                                   guides[g].height);
        Frame9[g].setVisible(false);
    }
}

void form5::layoutBorgPad() {
    Frame2[1].setGeometryTwips(kLeft, kPadTop, kColumnWidth, kPadHeight10);
    captioned(Frame2[1], "胸部 修正ボルグ スケール", 10);
    constexpr int kBarLeft = 600;
    constexpr int kBarWidth = 8160;
    into(&Frame2[1], *VSDraw2).setGeometryTwips(kBarLeft, 240, kBarWidth, 300);
    VSDraw2->setBorderStyle(platform::VSDraw::FixedSingle);
    // Under the bar: its start, its end at a minute and its middle.
    const struct {
        int index;
        const char* caption;
        int centre;
    } marks[] = {{22, "0", kBarLeft},
                 {23, "60秒", kBarLeft + kBarWidth},
                 {24, "30秒", kBarLeft + kBarWidth / 2}};
    for (const auto& m : marks) {
        platform::SSPanel& label = into(&Frame2[1], SSPanel3[m.index]);
        label.setGeometryTwips(m.centre - 300, 560, 600, 240);
        label.setCaption(QString::fromUtf8(m.caption));
        label.setFontAll(kRunFont, 8);
        label.setBevelOuter(platform::SSPanel::BevelNone);
    }
    into(&Frame2[1], SSPanel3[25]).setGeometryTwips(kBarLeft + kBarWidth + 240, 240, 1320, 560);
    SSPanel3[25].setCaption(QStringLiteral("★"));
    SSPanel3[25].setFontAll(kRunFont, 14, true);

    // "0", "0.5", "1" .. "10" on the first row; "11" .. "20" of the long scale under "1" .. "10".
    for (int i = 0; i <= 21; ++i) {
        const QString caption = i == 0   ? QStringLiteral("0")
                                : i == 1 ? QStringLiteral("0.5")
                                         : QString::number(i - 1);
        const int left = i <= 11 ? 120 + i * kPadStep : 120 + (i - 10) * kPadStep;
        platform::SSPanel& pad = into(&Frame2[1], SSPanel3[i]);
        pad.setGeometryTwips(left, i <= 11 ? kPadRow1 : kPadRow2, kPadWidth, kPadRowHeight);
        pad.setCaption(caption);
        pad.setFontAll(kRunFont, 14, true);
    }
}
