/*
 * Works out a predicted walking distance from the patient's boxes, the sex option and the
 * settings, and shows it with the achievement. The page method gathers the inputs into two plain
 * structures, refdist does the arithmetic, and the helpers write Label40(2) and Label40(3). Inputs
 * that give no prediction empty both labels and may bring a notice, which a flag keeps from
 * repeating.
 */
#include "mainwindow/Module1_RefDistance.h"

#include "common/FieldNumbers.h"
#include "common/MainWindowGlobals.h"
#include "common/RefDistance.h"
#include "common/SettingsGlobals.h"
#include "common/StoreMessages.h"
#include "common/TestDataCheck.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataFrame.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace {

namespace refdist = mainwindow::refdist;

void clearLabels(mainwindow::TestDataPage& page) {
    page.Label40[2].setCaption(QString());
    page.Label40[3].setCaption(QString());
}

// Shows the prediction and, with a walking distance, the achievement; both labels empty when
// the patient's values give no prediction.
void showPrediction(mainwindow::TestDataPage& page, const refdist::Patient& patient,
                    const refdist::Settings& settings, const QString& walked) {
    const std::optional<double> predicted = refdist::predict(patient, settings);
    if (!predicted) {
        clearLabels(page);
        return;
    }
    // The text goes through the label twice, first with two decimals and then cut by
    // cutAfterFirstDecimal. The achievement is worked out from that cut text, so it agrees with
    // the number on screen and not with the unrounded prediction.
    page.Label40[2].setCaption(mainwindow::fixedText(*predicted, 2));
    platform::DoEvents();
    const QString shown = mainwindow::cutAfterFirstDecimal(page.Label40[2].caption());
    page.Label40[2].setCaption(shown);
    if (!walked.isEmpty()) {
        page.Label40[3].setCaption(refdist::achievement(walked, shown, settings.formula));
        // The spread is appended after the achievement is worked out, because achievement takes
        // the bare number text.
        if (settings.formula == refdist::ByHeight) {
            page.Label40[2].setCaption(shown + refdist::kByHeightSpread);
        }
    }
}

}  // namespace

namespace mainwindow {

void TestDataPage::Yosoku_Walk_distance() {
    const int formula = ::Test_Record.Ref_Distance_Formula;
    if (refdist::knownFormula(formula)) {
        const refdist::Patient patient{Text2[7].text(), Text2[8].text(), Text8->text(),
                                       SSOption2[0].value()};
        const refdist::Settings settings{formula, g_Show_Ref_Distance, g_Walk_Minutes,
                                         g_Ref_Dist_Formula_Male, g_Ref_Dist_Formula_Female};
        const QString walked = trimBlanks(Text9[3].text());
        const bool refused = !refdist::canPredict(patient, settings);
        if (refused) {
            clearLabels(*this);
        } else {
            showPrediction(*this, patient, settings, walked);
        }
        // The prediction is shown only beside a walked distance.
        if (walked.isEmpty()) {
            clearLabels(*this);
        }
        // The flag is dropped before the notice, so later calls stay silent until it is 1 again.
        if (g_Distance_Entered == 1 && refused && g_Show_Ref_Distance == 1) {
            g_Distance_Entered = 0;
            storemessages::notify(
                QStringLiteral(" 基準歩行距離"),
                QStringLiteral(
                    "「 基準歩行距離 」 の表示は 歩行時間 6分 の設定を対象に  計算されます。"
                    "\rまた 同時に 身長、体重、年齢　の入力 が必要です。"));
        }
    }
    // Runs for an unknown formula too, which leaves both labels as they were.
    Text9[3].setBackColor(platform::syscolor::kWindowBackground);
}

}  // namespace mainwindow

void Module1::Yosoku_Walk_distance() {
    Forms::Form2().testData().Yosoku_Walk_distance();
}
