#include "common/SkipOnFailure.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "platform/VSDraw.h"

// The pages are drawn afresh by their own buttons, as a press would.
void Form2::Saved_Test_Graphs() {
    using shell::skipOnFailure;
    for (int k = 1; k <= 5; ++k) {
        evaluation().VSDraw6[k].clear();
    }
    skipOnFailure([this] { evaluation().Command17_Click(0); });
    skipOnFailure([this] { evaluation().Command18_Click(0); });
    skipOnFailure([this] { evaluation().Command19_Click(0); });
    skipOnFailure([this] { evaluation().Command20_Click(0); });
    skipOnFailure([this] { evaluation().Command17_Click(15); });
}
