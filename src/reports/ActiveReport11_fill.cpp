#include <QString>

#include "common/LauncherRequests.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/Form2.h"
#include "platform/ReportComponent.h"
#include "reports/ActiveReport11.h"
#include "reports/ActiveReport11Cells.h"
#include "store/TimeText.h"

namespace r11cells = reports::recovery_report;

// Column by column, each cell the main window's caption unchanged, as the comparison graphs
// left it: they already emptied the rows without a test.
void ActiveReport11::fillTable(const r11cells::TableColumn* columns) {
    Form2& f = Forms::Form2();
    for (int c = 0; c < 5; ++c) {
        const r11cells::TableColumn& column = columns[c];
        for (int r = 0; r < r11cells::kRows; ++r) {
            step([&] {
                label(reports::labelName(r11cells::cellNumber(column, r)))
                    .setCaption(f.Label25[column.sourceBase + r].caption());
            });
        }
    }
}

// The time captions top to bottom from the graph's index 11 down to 2; the test numbers and
// their heading take the colour of the bottom caption.
void ActiveReport11::fillRecoveryAxis() {
    Form2& f = Forms::Form2();
    step([&] {
        label(QStringLiteral("Label573")).setCaption(f.evaluation().Label18[13].caption());
    });
    for (int i = 0; i < r11cells::kRows; ++i) {
        step([&] {
            label(reports::labelName(r11cells::kRecoveryAxisFirst + i))
                .setCaption(f.evaluation().Label72[11 - i].caption());
        });
    }
    step([&] {
        label(QStringLiteral("Label573")).setForeColour(f.evaluation().Label18[13].foreColor());
    });
    for (int i = 0; i < r11cells::kRows; ++i) {
        step([&] {
            label(reports::labelName(r11cells::kRecoveryAxisFirst + i))
                .setForeColour(f.evaluation().Label72[11 - i].foreColor());
        });
    }
    for (const char* name : {"Label584", "Label854"}) {
        step([&] {
            label(QString::fromLatin1(name)).setForeColour(f.evaluation().Label72[2].foreColor());
        });
    }
}

void ActiveReport11::fillMarks(int markFirst, int sourceFirst, int sourceStep) {
    Form2& f = Forms::Form2();
    for (int r = 0; r < r11cells::kRows; ++r) {
        step([&] {
            label(reports::labelName(markFirst + r))
                .setBackColour(f.evaluation().Label21[sourceFirst + sourceStep * r].backColor());
        });
    }
}

// The correlation graph's distance captions (top from index 11), its time captions (left from
// index 20) and both units: captions first, then their colours in the same order.
void ActiveReport11::fillDistanceAxes() {
    Form2& f = Forms::Form2();
    const auto each = [&](auto apply) {
        step([&] { apply(QStringLiteral("Label643"), f.evaluation().Label18[30]); });
        for (int i = 0; i < r11cells::kRows; ++i) {
            step([&] {
                apply(reports::labelName(r11cells::kDistanceAxisFirst + i),
                      f.evaluation().Label74[11 - i]);
            });
        }
        step([&] { apply(QStringLiteral("Label845"), f.evaluation().Label74[0]); });
        for (int i = 0; i < r11cells::kRows; ++i) {
            step([&] {
                apply(reports::labelName(r11cells::timeAxisNumber(i)),
                      f.evaluation().Label74[20 + i]);
            });
        }
    };
    each([&](const QString& name, const platform::Label& source) {
        label(name).setCaption(source.caption());
    });
    each([&](const QString& name, const platform::Label& source) {
        label(name).setForeColour(source.foreColor());
    });
}

// The standard walking distance and the post-walk rest under the correlation graph.
void ActiveReport11::fillDistanceLines() {
    Form2& f = Forms::Form2();
    step([&] {
        label(QStringLiteral("Label655"))
            .setCaption(store::trimBlanks(f.evaluation().Label18[26].caption()));
    });
    step([&] {
        label(QStringLiteral("Label641"))
            .setCaption(store::trimBlanks(f.evaluation().Label18[24].caption()));
    });
}

// The grey rows follow the launcher's date label of the loaded past test; when its visibility
// cannot be read they are shown.
void ActiveReport11::fillComparedTest() {
    fillLoadedComparedTest(QStringLiteral("Label496"));
}
