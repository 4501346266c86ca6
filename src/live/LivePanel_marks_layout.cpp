/*
 * Places the rest and lap marking frames and the Borg prompt line in the monitoring panel, then
 * wires the panel's controls to their handlers. connectMarks is the entry: it runs layoutMarks
 * first and connects the signals and timer ticks afterwards. The handlers sit in the other
 * LivePanel sources, and some of the controls belong to the graph panel or the test data fields
 * rather than to this panel.
 */
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
namespace {

const QString kPanelFont = QStringLiteral("ＭＳ Ｐゴシック");

// A marking frame of the monitoring panel with its button and running time.
void layoutMarkFrame(platform::Frame& frame, const QString& caption, int left, int width,
                     platform::SSCommand& button, platform::Label& time) {
    // Sizes are in twips, 1440 to the inch. The button spans 240 to 660 and the time 720 to 1080,
    // which leaves 60 below them in the 1140 high frame.
    frame.setGeometryTwips(left, 2100, width, 1140);
    frame.setCaption(caption);
    // The captions' full-width brackets, and the lap frame's length and form behind them, fit
    // the panel's width only in the smaller type.
    frame.setFontSize(7);
    frame.setVisible(true);
    // In Qt, setParent hides a widget, so setVisible(true) has to come after it.
    button.setParent(&frame);
    button.setGeometryTwips(60, 240, width - 120, 420);
    button.setVisible(true);
    time.setParent(&frame);
    time.setGeometryTwips(60, 720, width - 120, 360);
    time.setFontAll(kPanelFont, 14, true);
    time.setAlignment(platform::Label::AlignCenter);
    time.setCaption(QStringLiteral("00:00"));
    time.setVisible(true);
}

}  // namespace

namespace live {

// The rest and lap frames sit in the monitoring panel under the reconnect line; the Borg prompt
// line above the Borg value row.
void LivePanel::layoutMarks() {
    for (const int i : {7, 8}) {
        f.Frame1()[i].setParent(f.Frame15());
    }
    // The lap frame's caption ("ラップタイム ［ 0 ］ 100 m 連続") is the longer one.
    layoutMarkFrame(f.Frame1()[7], QStringLiteral("休憩マーカー ［ 0 ］"), 60, 1530, SSCommand30[0],
                    Label26[1]);
    // The indexes cross: rest is button 0 with time label 1, lap is button 1 with time label 0,
    // and Rest_Press and Lap_Press rely on it. The rest frame ends at 60 + 1530 = 1590, so this
    // one starts 30 twips further right.
    layoutMarkFrame(f.Frame1()[8], QStringLiteral("ラップタイム［ 1 ］"), 1620, 2320,
                    SSCommand30[1], Label26[0]);
    f.Label50()[9].setParent(f.Frame15());
    f.Label50()[9].setGeometryTwips(120, 7440, 3760, 330);
    f.Label50()[9].setFontAll(kPanelFont, 11, true);
    f.Label50()[9].setAlignment(platform::Label::AlignCenter);
    f.Label50()[9].setVisible(true);
    Timer6->setInterval(100);
}

void LivePanel::connectMarks() {
    // Meant to run once: Qt keeps duplicate connections, so a second call would make a click run
    // its handler twice.
    layoutMarks();
    SSCommand30.connectEach(&platform::SSCommand::Click, [this](int i) { SSCommand30_Click(i); });
    SSCommand30.connectEach(&platform::SSCommand::MouseEnter,
                            [this](int i) { SSCommand30_MouseEnter(i); });
    SSCommand30.connectEach(&platform::SSCommand::MouseLeave,
                            [this](int i) { SSCommand30_MouseLeave(i); });
    f.graph().Label19.connectEach(&platform::Label::Click, [this](int i) { Label19_Click(i); });
    // Every label of the array is connected, the Borg prompt at 9 included, but Label50_Click acts
    // on index 1 alone.
    f.Label50().connectEach(&platform::Label::Click, [this](int i) { Label50_Click(i); });
    Label70.connectEach(&platform::Label::Click, [this](int i) { Label70_Click(i); });
    Label70.connectEach(&platform::Label::MouseMove,
                        [this](int i, auto&&...) { Label70_MouseMove(i); });
    // Only frame 1 of the array is connected, so the index is passed as a constant.
    connect(&f.testData().Frame49()[1], &platform::Frame::MouseMove, this,
            [this] { Frame49_MouseMove(1); });
    connect(Label31, &platform::Label::Click, this, &LivePanel::Label31_Click);
    SSPanel16.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel16_Click(i); });
    SSPanel16.connectEach(&platform::SSPanel::MouseEnter,
                          [this](int i) { SSPanel16_MouseEnter(i); });
    SSPanel16.connectEach(&platform::SSPanel::MouseLeave,
                          [this](int i) { SSPanel16_MouseLeave(i); });
    connect(Text4, &platform::TextBox::GotFocus, this, &LivePanel::Text4_GotFocus);
    connect(Text4, &platform::TextBox::KeyDown, this, &LivePanel::Text4_KeyDown);
    connect(Text4, &platform::TextBox::LostFocus, this, &LivePanel::Text4_LostFocus);
    connect(SSPanel11, &platform::SSPanel::Click, this, &LivePanel::SSPanel11_Click);
    SSPanel5.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel5_Click(i); });
    // Connecting does not start a timer. Ticks come once a timer is enabled, as Lap_Press does
    // with Timer15 and Timer16 and Rest_Press with Timer13.
    const std::pair<platform::Timer*, void (LivePanel::*)()> ticks[] = {
        {Timer3, &LivePanel::Timer3_Timer},   {Timer6, &LivePanel::Timer6_Timer},
        {Timer13, &LivePanel::Timer13_Timer}, {Timer15, &LivePanel::Timer15_Timer},
        {Timer16, &LivePanel::Timer16_Timer}, {Timer23, &LivePanel::Timer23_Timer},
    };
    for (const auto& [timer, handler] : ticks) {
        connect(timer, &platform::Timer::Tick, this, handler);
    }
}

}  // namespace live
