/*
 * Prepares the prompt panel and the timers of the live sound, then ties each timer's tick to its
 * handler. The layout runs first, so the intervals it sets are in place before the ticks are
 * connected.
 */
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
namespace {

constexpr std::uint32_t kOrange = platform::rgb(255, 128, 0);

}  // namespace

namespace live {

// The prompt panel fills the pop-up frame over the live graph; the count-down lays it out
// again from the graph's lines at each step.
void LivePanel::layoutLiveSound() {
    SSPanel11->setGeometryTwips(60, 60, 4880, 1680);
    SSPanel11->setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 15.75, true);
    SSPanel11->setForeColor(kOrange);
    SSPanel11->setBackColor(platform::syscolor::kButtonFace);
    // The second interval is the 5-second lock on the rest and lap buttons, which afterWalkActions
    // cuts short at the walk's end.
    Timer31[0].setInterval(500);
    Timer31[1].setInterval(5000);
    f.graph().Timer32[0].setInterval(1000);
    f.graph().Timer32[1].setInterval(200);
}

// Meant for a single call per panel: Qt delivers a signal once per connection, so a second call
// would run the handlers twice per tick.
void LivePanel::connectLiveSound() {
    layoutLiveSound();
    const std::pair<platform::Timer*, void (LivePanel::*)()> ticks[] = {
        {Timer1, &LivePanel::Timer1_Timer},   {Timer7, &LivePanel::Timer7_Timer},
        {Timer8, &LivePanel::Timer8_Timer},   {Timer9, &LivePanel::Timer9_Timer},
        {Timer10, &LivePanel::Timer10_Timer}, {Timer12, &LivePanel::Timer12_Timer},
        {Timer14, &LivePanel::Timer14_Timer}, {Timer17, &LivePanel::Timer17_Timer},
        {Timer18, &LivePanel::Timer18_Timer}, {Timer20, &LivePanel::Timer20_Timer},
        {Timer25, &LivePanel::Timer25_Timer}, {Timer27, &LivePanel::Timer27_Timer},
        {Timer28, &LivePanel::Timer28_Timer}, {Timer29, &LivePanel::Timer29_Timer},
        {Timer50, &LivePanel::Timer50_Timer},
    };
    for (const auto& [timer, handler] : ticks) {
        connect(timer, &platform::Timer::Tick, this, handler);
    }
    // Timer31 is an array, so its one handler is given the index of the timer that ticked.
    Timer31.connectEach(&platform::Timer::Tick, [this](int i) { Timer31_Timer(i); });
}

}  // namespace live
