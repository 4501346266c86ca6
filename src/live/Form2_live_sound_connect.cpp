/*
 * Sets up the prompt panel and the timers of the live measurement, and ties their ticks to Form2
 * handlers. The layout runs first, so both timer arrays have their intervals before a tick is
 * connected. No timer is enabled here: Timer32[1], for one, is started by the tick of Timer32[0].
 */
#include "mainwindow/Form2.h"

namespace {

constexpr std::uint32_t kOrange = platform::rgb(255, 128, 0);

}  // namespace

// The prompt panel fills the pop-up frame over the live graph; the count-down lays it out
// again from the graph's lines at each step.
void Form2::layoutLiveSound() {
    SSPanel11->setGeometryTwips(60, 60, 4880, 1680);
    SSPanel11->setFontAll(QStringLiteral("ＭＳ Ｐゴシック"), 15.75, true);
    SSPanel11->setForeColor(kOrange);
    SSPanel11->setBackColor(platform::syscolor::kButtonFace);
    Timer31[0].setInterval(500);
    Timer31[1].setInterval(5000);
    Timer32[0].setInterval(1000);
    // This interval lasts only until a step button is first held: Timer32_Timer sets 100 before it
    // enables this element.
    Timer32[1].setInterval(200);
}

void Form2::connectLiveSound() {
    layoutLiveSound();
    const std::pair<platform::Timer*, void (Form2::*)()> ticks[] = {
        {Timer1, &Form2::Timer1_Timer},   {Timer7, &Form2::Timer7_Timer},
        {Timer8, &Form2::Timer8_Timer},   {Timer9, &Form2::Timer9_Timer},
        {Timer10, &Form2::Timer10_Timer}, {Timer12, &Form2::Timer12_Timer},
        {Timer14, &Form2::Timer14_Timer}, {Timer17, &Form2::Timer17_Timer},
        {Timer18, &Form2::Timer18_Timer}, {Timer20, &Form2::Timer20_Timer},
        {Timer25, &Form2::Timer25_Timer}, {Timer27, &Form2::Timer27_Timer},
        {Timer28, &Form2::Timer28_Timer}, {Timer29, &Form2::Timer29_Timer},
        {Timer50, &Form2::Timer50_Timer},
    };
    // Meant to run once per window: a second pass would connect each handler again, and one tick
    // would run it twice.
    for (const auto& [timer, handler] : ticks) {
        connect(timer, &platform::Timer::Tick, this, handler);
    }
    Timer31.connectEach(&platform::Timer::Tick, [this](int i) { Timer31_Timer(i); });
    Timer32.connectEach(&platform::Timer::Tick, [this](int i) { Timer32_Timer(i); });
}
