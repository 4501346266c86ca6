// Writing a help page into the help window: the longest page (the data evaluation, 150 lines)
// styled, placed and sized over the window's 180 lines, as an index click or the dispatch gives
// it; and the same page's layout alone, without the window.
#include <benchmark/benchmark.h>

#include "WidgetBenchmarkMain.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "help/HelpPageLayout.h"
#include "help/HelpPages.h"

namespace {

void BM_HelpPageIntoWindow(benchmark::State& state) {
    Form3& help = Forms::Form3();
    help.m_Page_Shown = 1;
    g_Help_Heading = QStringLiteral("歩行テストデータ表示");
    g_Help_Sub_Page = 0;
    for (auto _ : state) {
        help.Help_View_F02();
    }
    if (help.Label1[149].caption() != QStringLiteral("END")) {
        state.SkipWithError("the page was not written");
    }
}
BENCHMARK(BM_HelpPageIntoWindow)->Unit(benchmark::kMicrosecond);

void BM_HelpPageLayout(benchmark::State& state) {
    for (auto _ : state) {
        const help::HelpPageLook look =
            help::layoutHelpPage(help::pageF02(), 0, QStringLiteral("見出し"), 14385);
        benchmark::DoNotOptimize(look.lines.data());
    }
}
BENCHMARK(BM_HelpPageLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
