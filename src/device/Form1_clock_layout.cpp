/*
 * Builds the clock correction panel and connects the controls it uses. Positions are in twips and
 * counted from each control's container, nested from tab page to panel to frame. clockPanelSetUp
 * is the entry: it runs clockPanelLayout first, stops the panel's timers, hides the panel and then
 * connects clicks, ticks and pointer colours. The guided steps come from one table whose index
 * column picks the label in Label7.
 */
#include <QProgressBar>
#include <vector>

#include "device/ClockCorrection.h"
#include "device/Form1.h"
#include "device/Form1Placing.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Twips.h"

namespace {

const QString kClockFont = QStringLiteral("ＭＳ Ｐゴシック");

// The right-hand part of the automatic table's page; the table takes the left.
constexpr int kClockTabLeft = 7080;
constexpr int kClockTabTop = 120;
constexpr int kClockTabWidth = 4080;
constexpr int kClockTabHeight = 5160;
constexpr int kClockTabRow = 360;
// 4080 - 60 = 4020 wide and 5160 - 360 - 60 = 4740 high. Placed at 30, 30, the panel keeps 30 free
// on each side of its page.
constexpr int kClockPanelWidth = kClockTabWidth - 60;
constexpr int kClockPanelHeight = kClockTabHeight - kClockTabRow - 60;
constexpr int kClockLineLeft = 120;
// 4020 - 2 * 120 = 3780, which gives equal margins left and right.
constexpr int kClockLineWidth = kClockPanelWidth - 2 * kClockLineLeft;
constexpr int kClockLineHeight = 270;

// The lines of the guided measurement, top to bottom.
constexpr struct {
    // The index in Label7, not the place on the panel: step ④ is label 1 and step ⑤ is label 6.
    // The click code greys labels by these numbers, so a renumbering must reach clockStepsForStart
    // and Command7_Click too.
    int index;
    // The tops leave room for the controls placed separately: step ③, 540 high, ends at 1860
    // before the start button at 1920, and the progress bar ends at 2490 before the waiting time
    // at 2520.
    int top;
    int height;
    const char* caption;
} kClockSteps[] = {
    {5, 90, kClockLineHeight, "【  機器 の時計誤差を補正します  】"},
    {0, 420, kClockLineHeight, "機器 No_ 1 を補正します。"},
    {8, 780, kClockLineHeight, "① 機器の電源を ＯＦＦ にします。"},
    {2, 1050, kClockLineHeight, "② 補正開始ボタンを 押します。"},
    {3, 1320, 2 * kClockLineHeight, "③ チャイムの終了と同時に 機器の電源を      ＯＮ にします。"},
    {7, 2520, kClockLineHeight, "Waiting time : "},
    {1, 2880, kClockLineHeight, "④ 機器の電源を ＯＦＦ にします。"},
    {6, 3150, kClockLineHeight, "⑤ 機器とＰＣを専用ケーブルで接続します。"},
    {4, 3420, kClockLineHeight, "⑥ ダウンロード　ボタンを押します。"},
};

void clockPlace(QWidget& control, QWidget* container, int left, int top, int width, int height) {
    // The container comes first because the position below is counted from its corner.
    device::placeShown(control, container);
    control.setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top),
                        platform::twipsToPixels(width), platform::twipsToPixels(height));
}

void clockButton(platform::CommandButton& button, const QString& caption) {
    button.setCaption(caption);
    // As in VB, a back colour shows only on a graphical button, and the click code marks steps by
    // that colour.
    button.setStyle(platform::CommandButton::Graphical);
    button.setBackColor(platform::syscolor::kButtonFace);
    button.setFontAll(kClockFont, 10);
}

}  // namespace

void Form1::clockPanelLayout() {
    QWidget* page = SSTab1->page(0);
    clockPlace(*SSTab2, page, kClockTabLeft, kClockTabTop, kClockTabWidth, kClockTabHeight);
    // The two tabs must exist before anything is placed on page 0 or page 1 below.
    SSTab2->setTabs(2);
    SSTab2->setTabsPerRow(2);
    SSTab2->setTabHeight(kClockTabRow);
    SSTab2->setTabCaption(0, QStringLiteral("時計補正"));
    SSTab2->setTabCaption(1, QStringLiteral("有効日数"));
    SSTab2->setFontAll(kClockFont, 10);

    clockPlace(*SSPanel1, SSTab2->page(0), 30, 30, kClockPanelWidth, kClockPanelHeight);
    SSPanel1->setBevelOuter(platform::SSPanel::Inset);
    for (const auto& step : kClockSteps) {
        platform::Label& line = Label7[step.index];
        clockPlace(line, SSPanel1, kClockLineLeft, step.top, kClockLineWidth, step.height);
        // The captions are plain char arrays, so this relies on the compiler storing them as
        // UTF-8.
        line.setCaption(QString::fromUtf8(step.caption));
        line.setWordWrap(true);
        line.setBackStyle(platform::Label::Transparent);
        // The flag is true for the heading alone, label 5, which is also centred below.
        line.setFontAll(kClockFont, 10, step.index == 5);
    }
    Label7[5].setAlignment(platform::Label::AlignCenter);

    clockPlace(Command7[0], SSPanel1, kClockLineLeft, 1920, kClockLineWidth, 420);
    clockButton(Command7[0], QStringLiteral("補正開始"));
    clockPlace(*ProgressBar1, SSPanel1, kClockLineLeft, 2400, kClockLineWidth, 90);
    ProgressBar1->setTextVisible(false);
    // (3780 - 120) / 2 = 1830, so the second button starts at 2070 and ends at 3900, level with
    // the right edge of the lines above.
    const int half = (kClockLineWidth - 120) / 2;
    clockPlace(Command7[1], SSPanel1, kClockLineLeft, 3840, half, 420);
    clockButton(Command7[1], QStringLiteral("ダウンロード"));
    clockPlace(Command7[2], SSPanel1, kClockLineLeft + half + 120, 3840, half, 420);
    clockButton(Command7[2], QStringLiteral("閉じる"));

    clockPlace(*SSPanel2, SSTab2->page(1), 30, 30, kClockPanelWidth, kClockPanelHeight);
    SSPanel2->setBevelOuter(platform::SSPanel::Inset);
    clockPlace(Frame23[27], SSPanel2, kClockLineLeft, 120, kClockLineWidth, 960);
    Frame23[27].setCaption(QStringLiteral("機器 No_ 1 の補正値を設定"));
    clockPlace(Combo12[1], &Frame23[27], 240, 420, 2040, 330);
    clockPlace(*Command4, &Frame23[27], 2460, 390, 1140, 390);
    clockButton(*Command4, QStringLiteral("実行"));
    clockPlace(Frame23[26], SSPanel2, kClockLineLeft, 1260, kClockLineWidth, 840);
    Frame23[26].setCaption(QStringLiteral("　 補正実施日からの有効日数　"));
    clockPlace(Combo12[0], &Frame23[26], 240, 390, 1200, 330);
    clockPlace(Label7[9], SSPanel2, kClockLineLeft, 2280, kClockLineWidth, 2 * kClockLineHeight);
    Label7[9].setCaption(
        QStringLiteral("有効日数を経過すると 補正日、補正値 が赤色で点滅、補正を促します。"));
    Label7[9].setWordWrap(true);
    Label7[9].setBackStyle(platform::Label::Transparent);
    for (platform::Frame* frame : {&Frame23[26], &Frame23[27]}) {
        frame->setFontAll(kClockFont, 10);
    }

    // The display button stands in the table's frame "機器の時計補正".
    clockPlace(*Command6, &Frame5[4], 240, 480, 1020, 540);
    clockButton(*Command6, QStringLiteral("表示"));
}

// Must run only once: a second call would connect the handlers again, and one click on the display
// button would then open the panel and close it at once.
void Form1::clockPanelSetUp() {
    clockPanelLayout();
    for (platform::Timer* timer : {Timer1, Timer5, Timer6}) {
        timer->setEnabled(false);
    }
    // Hidden at the start, so that the first press of the display button opens it.
    SSTab2->setVisible(false);

    connect(Command6, &platform::CommandButton::Click, this, &Form1::Command6_Click);
    Command7.connectEach(&platform::CommandButton::Click,
                         [this](int index) { Command7_Click(index); });
    connect(Command4, &platform::CommandButton::Click, this, &Form1::Command4_Click);
    Label6.connectEach(&platform::Label::DblClick, [this](int row) { Label6_DblClick(row); });
    // Both lists arrive here, but Combo12_Click acts on list 0 alone; list 1 is read when Command4
    // is pressed.
    Combo12.connectEach(&platform::ComboBox::Click, [this](int index) { Combo12_Click(index); });
    // Values come from the lists only.
    Combo12.connectEach(&platform::ComboBox::KeyPress, [](int, int& keyAscii) {
        platform::Beep();
        // The key is handed over by reference, and writing 0 drops it.
        keyAscii = 0;
    });
    connect(Timer1, &platform::Timer::Tick, this, &Form1::Timer1_Timer);
    connect(Timer5, &platform::Timer::Tick, this, &Form1::Timer5_Timer);
    connect(Timer6, &platform::Timer::Tick, this, &Form1::Timer6_Timer);

    // A button under the pointer is greyed until it is let go.
    std::vector<platform::CommandButton*> buttons{Command6};
    // These colours overwrite the one that marks a finished step, so a button's colour is for
    // display only; what may be pressed is held by the enabled flags.
    for (const auto& entry : Command7) {
        buttons.push_back(entry.second);
    }
    // The lambdas capture the pointer by value, since the loop variable is gone by the time a
    // signal comes.
    for (platform::CommandButton* button : buttons) {
        connect(button, &platform::CommandButton::MouseMove, this,
                [button] { button->setBackColor(platform::colour::kLightGrey); });
        connect(button, &platform::CommandButton::MouseUp, this,
                [button] { button->setBackColor(platform::syscolor::kButtonFace); });
    }
}
