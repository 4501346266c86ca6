#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "common/WindowRequests.h"
#include "device/LinkGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "settings/Form10.h"
#include "store/ShownSeries.h"
using mainwindow::trimBlanks;

namespace {

constexpr std::uint32_t kNotReadyCaption = platform::rgb(255, 128, 128);
constexpr std::uint32_t kNotReadyGraph = platform::rgb(255, 192, 192);
constexpr std::uint32_t kReady = platform::rgb(192, 255, 192);
// Good samples in a row that make the link ready.
constexpr int kGoodRun = 11;

// " ［ k ］" with the number right-aligned in three characters.
QString countText(int k) {
    const QString number = k < 0 ? QString::number(k) : u' ' + QString::number(k);
    return QStringLiteral(" ［ ") + number.right(3) + QStringLiteral(" ］");
}

void showCount(Form2& f, int k) {
    platform::Label& count = f.Label50[46];
    count.setForeColor(0);
    count.setAlignment(platform::Label::AlignLeft);
    count.setVisible(true);
    count.setCaption(countText(k));
}

void graphsBack(Form2& f, std::uint32_t colour) {
    f.graph().VSDraw1->setBackColor(colour);
    f.graph().VSDraw2->setBackColor(colour);
}

}  // namespace

namespace live {

// The first samples of a live test: the display waits and counts down the samples still needed.
void LivePanel::Live_Check_Wait() {
    graphsBack(f, kNotReadyGraph);
    f.graph().Label19[12].setVisible(true);
    f.graph().Label19[12].setBackColor(kNotReadyCaption);
    f.graph().Label19[12].setCaption(QStringLiteral("測定待機中"));
    showCount(f, 33 - g_Window_Samples);
    g_Rx_Watchdog = -10;
}

// The connection check: good samples in a row are counted, and at the eleventh the display turns
// green and a walk test starts by itself, just after this step.
void LivePanel::Live_Check_Good() {
    const int index = g_Window_Samples - 1;
    const bool inSeries = index >= 0 && std::size_t(index) < g_Sample_Spo2.size();
    const bool bad = !inSeries || g_Sample_Spo2[std::size_t(index)] > 253 || Gap_Filled == 1;
    Check_Good_Count = bad ? 0 : Check_Good_Count + 1;
    SSCommand2->setCaption(QStringLiteral("測定開始"));
    g_Connecting = 0;
    if (Check_Good_Count < kGoodRun || g_Window_Samples < kGoodRun) {
        f.graph().Label19[12].setBackColor(kNotReadyCaption);
        graphsBack(f, kNotReadyGraph);
        showCount(f, 10 - Check_Good_Count);
        return;
    }
    f.graph().Label19[12].setBackColor(kReady);
    graphsBack(f, kReady);
    f.Label50[46].setVisible(false);
    bool walkTest = false;
    shell::skipOnFailure([&] { walkTest = Forms::Form10().walkTestChosen(); });
    if (walkTest) {
        measureStartPress->setEnabled(true);
    }
}

// Unless the operator has pressed it meanwhile.
void LivePanel::measureStartPress_Timer() {
    measureStartPress->setEnabled(false);
    if (trimBlanks(SSCommand2->caption()) == QStringLiteral("測定開始")) {
        SSCommand2_Click();
    }
}

}  // namespace live
