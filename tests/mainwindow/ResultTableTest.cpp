#include <gtest/gtest.h>

#include <QRect>
#include <QSet>
#include <algorithm>

#include "MainWindowSupport.h"

#include "live/LivePanel.h"
#include "mainwindow/Form2.h"

namespace {

// The past test's cells that the analysis hides and the past-test pass shows.
QSet<int> panelPastCells() {
    QSet<int> cells;
    for (int i = 49; i <= 84; ++i) {
        cells.insert(i);
    }
    for (const int i : {101, 102, 103, 104, 105, 106, 107, 108, 113, 114,
                        116, 118, 120, 122, 129, 130, 131, 132, 133, 134}) {
        cells.insert(i);
    }
    return cells;
}

}  // namespace

// Every result cell sits on the walk-data page inside the result panel; the shown test's cells
// do not overlap, the past test's wait hidden beside them, and the quoted headings are there.
TEST(ResultTable, EveryCellHasItsOwnPlaceOnTheWalkDataPage) {
    Form2& form = testsupport::loadMainWindow();
    const QRect panel = form.SSPanel8->rect();
    EXPECT_EQ(form.SSPanel8->parentWidget(), form.SSTab3->page(0));
    EXPECT_LE(form.SSPanel8->height(), form.SSTab3->page(0)->height());

    const QSet<int> past = panelPastCells();
    QList<QPair<int, QRect>> shown;
    for (const auto& [index, label] : form.Label17) {
        if (label->parentWidget() != form.SSPanel8) {
            continue;
        }
        EXPECT_TRUE(panel.contains(label->geometry())) << index;
        const bool hidden = past.contains(index) || (index >= 42 && index <= 45);
        EXPECT_EQ(label->visible(), !hidden) << index;
        if (past.contains(index)) {
            // A past cell lies right of a shown cell on the same line.
            const bool besideOne =
                std::any_of(form.Label17.begin(), form.Label17.end(), [&](auto e) {
                    return !past.contains(e.first) && e.second->y() == label->y() &&
                           e.second->x() + e.second->width() <= label->x() &&
                           e.second->parentWidget() == form.SSPanel8;
                });
            EXPECT_TRUE(besideOne) << index;
        }
        if (!hidden) {
            for (const auto& [other, rect] : shown) {
                EXPECT_FALSE(rect.intersects(label->geometry())) << index << " " << other;
            }
            shown.append({index, label->geometry()});
        }
    }
    // Eight rows of six shown cells and the recovery row's eight.
    EXPECT_EQ(shown.size(), 8 * 6 + 8);
    for (const int i : {91, 92, 93, 94}) {
        EXPECT_EQ(form.Label17[i].parentWidget(), &form.Frame23[8]) << i;
    }
    for (int i = 0; i <= 3; ++i) {
        EXPECT_FALSE(form.live().Label30[i].visible()) << i;
    }

    QStringList captions;
    for (const auto& [index, label] : form.ResultHeading) {
        captions << label->caption();
    }
    for (const char* heading :
         {"最大 SpO2（%）", "最小 SpO2（%）", "最大 PR (bpm) ", "最小 PR (bpm) ", "最大Borg 胸部",
          "最小Borg 胸部", "最大Borg下肢部", "最小Borg下肢部", "安静回復時間 (安静基準値-回復値)",
          "歩行前", "歩行中", "歩行後"}) {
        EXPECT_TRUE(captions.contains(QString::fromUtf8(heading))) << heading;
    }
}
