/*
 * Builds the command buttons and axis tick captions of the evaluation tabs from fixed tables, and
 * connects button clicks to the page's handlers. Command17 is one array spread over several pages:
 * makeCommentButtons fills six indices on page 0, while makeEvalButtons adds 0 to 4 on page 1 and
 * 9 to 21 on page 5, so a new button needs an index that none of these sets uses. Buttons are
 * added to their array before they are looked up by index for tooltips and connections. Tick and
 * speed captions are made just where their index is still free.
 */
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"

namespace {

// One button: its index in the control array, which is also the number its click handler receives,
// its UTF-8 caption, and its place in twips.
struct EvalButtonPlace {
    int index;
    const char* caption;
    int left;
    int top;
    int width;
};

// The lap page's scale and REF buttons, and the target page's buttons: the SpO2 area graph's on
// the left, the PR graph's on the right.
constexpr EvalButtonPlace kEvalLapButtons[] = {{0, "AUTO", 120, 60, 720},
                                               {1, "↑", 900, 60, 480},
                                               {2, "↓", 1440, 60, 480},
                                               {3, "REF /ALL", 1980, 60, 1080},
                                               {4, "REF / 個", 1980, 480, 1080}};
constexpr EvalButtonPlace kEvalTargetButtons[] = {
    {9, "↑", 120, 60, 480},           {10, "↓", 660, 60, 480},  {11, "↑", 1260, 60, 480},
    {12, "↓", 1800, 60, 480},         {13, "※", 2400, 60, 480}, {18, "AUTO", 3000, 60, 720},
    {20, "コメント", 3780, 60, 1080}, {14, "↑", 7620, 60, 480}, {15, "↓", 8160, 60, 480},
    {16, "↓", 8760, 60, 480},         {17, "↑", 9300, 60, 480}, {19, "AUTO", 9900, 60, 720},
    {21, "コメント", 10680, 60, 1080}};
// Shared by Command18 on page 3 and Command19 on page 0. Index 1 is ↓ and index 2 is ↑ here, the
// reverse of the lap table, so a handler must not take over the lap page's order.
constexpr EvalButtonPlace kEvalRecoveryButtons[] = {
    {0, "AUTO", 120, 60, 720}, {1, "↓", 900, 60, 480}, {2, "↑", 1440, 60, 480}};
constexpr EvalButtonPlace kEvalCorrelationButtons[] = {{0, "AUTO", 120, 60, 720},
                                                       {1, "↓", 900, 60, 480},
                                                       {2, "↑", 1440, 60, 480},
                                                       {3, "←", 1980, 60, 480},
                                                       {4, "→", 2520, 60, 480}};

constexpr int kEvalTickWidth = 600;
constexpr int kEvalTickHeight = 240;

// N is deduced from the table, so a row added to a table makes one more button without a change
// here.
template <std::size_t N>
void evalMakeButtons(platform::ControlArray<platform::CommandButton>& buttons, QWidget* page,
                     const EvalButtonPlace (&places)[N]) {
    for (const auto& [index, caption, left, top, width] : places) {
        auto* button = new platform::CommandButton(page);
        button->setCaption(QString::fromUtf8(caption));
        button->setGeometryTwips(left, top, width, 360);
        buttons.add(index, button);
    }
}

// Captions first..last along a horizontal axis, or down a vertical one, one division apart; a
// caption another part already made stays where it is.
void evalMakeTicks(platform::ControlArray<platform::Label>& labels, QWidget* page, int first,
                   int last, int left, int top, bool vertical) {
    // Runs either way: 29 to 20 steps by -1 and stops on reaching 19, which puts 29 at the top and
    // 20 nine places, or 2700 twips, lower.
    const int step = first <= last ? 1 : -1;
    for (int index = first, k = 0; index != last + step; index += step, ++k) {
        // k still advances past a skipped index, so the captions after it keep their places.
        if (labels.contains(index)) {
            continue;
        }
        auto* label = new platform::Label(page);
        label->setGeometryTwips(vertical ? left : left + k * 660, vertical ? top + k * 300 : top,
                                kEvalTickWidth, kEvalTickHeight);
        labels.add(index, label);
    }
}

}  // namespace

void graphs::EvaluationPages::makeCommentButtons() {
    Command17 =
        platform::makeControls<platform::CommandButton>(SSTab2->page(0), {5, 6, 7, 8, 22, 25});
    Command17.connectEach(&platform::CommandButton::Click, [this](int i) { Command17_Click(i); });
}

void graphs::EvaluationPages::makeEvalButtons() {
    QWidget* lap = SSTab2->page(1);
    evalMakeButtons(Command17, lap, kEvalLapButtons);
    Command17[3].setToolTip(
        QStringLiteral("REF = 検査履歴リストより選択された全過去データとの比較対象データ"));
    Command17[4].setToolTip(
        QStringLiteral("REF = 検査履歴リストより選択された個々の過去データとの比較対象データ"));
    evalMakeButtons(Command17, SSTab2->page(5), kEvalTargetButtons);
    evalMakeButtons(Command18, SSTab2->page(3), kEvalRecoveryButtons);
    evalMakeButtons(Command19, SSTab2->page(0), kEvalRecoveryButtons);
    evalMakeButtons(Command20, SSTab2->page(4), kEvalCorrelationButtons);
    for (const auto& [index, caption, left, top, width] : kEvalLapButtons) {
        // The init capture copies the index, because a structured binding cannot be captured by
        // name before C++20. Going by the table connects just the buttons added above; those of
        // makeCommentButtons are connected there.
        connect(&Command17[index], &platform::CommandButton::Click, this,
                [this, i = index] { Command17_Click(i); });
    }
    for (const auto& [index, caption, left, top, width] : kEvalTargetButtons) {
        connect(&Command17[index], &platform::CommandButton::Click, this,
                [this, i = index] { Command17_Click(i); });
    }
    Command18.connectEach(&platform::CommandButton::Click, [this](int i) { Command18_Click(i); });
    Command19.connectEach(&platform::CommandButton::Click, [this](int i) { Command19_Click(i); });
    Command20.connectEach(&platform::CommandButton::Click, [this](int i) { Command20_Click(i); });

    evalMakeTicks(Label18, lap, 2, 11, 600, 3900, false);
    evalMakeTicks(Label73, SSTab2->page(0), 2, 11, 600, 3900, false);
    evalMakeTicks(Label72, SSTab2->page(3), 2, 11, 600, 3900, false);
    evalMakeTicks(Label74, SSTab2->page(4), 2, 11, 600, 3900, false);
    evalMakeTicks(Label74, SSTab2->page(4), 29, 20, 120, 600, true);
    // Eleven captions in each column of this page, against ten on the others: 30 stands at 600
    // twips and 40 at 3600.
    evalMakeTicks(Label74, SSTab2->page(5), 30, 40, 120, 600, true);
    evalMakeTicks(Label74, SSTab2->page(5), 64, 54, 7620, 600, true);
    // The speed unit's caption beside the lap graph takes one of its two hidden designs.
    for (const auto& [index, caption] :
         {std::pair{10, "選択時速"}, std::pair{14, "選択時速"}, std::pair{15, "選択分速"}}) {
        if (!f.Label25().contains(index)) {
            auto* label = new platform::Label(lap);
            label->setCaption(QString::fromUtf8(caption));
            label->setGeometryTwips(3120, 480, 1200, 240);
            // The three labels share one place, so 10 alone starts visible.
            label->setVisible(index == 10);
            f.Label25().add(index, label);
        }
    }
}
