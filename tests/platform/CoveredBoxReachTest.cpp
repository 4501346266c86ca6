#include <QRect>
#include <functional>

#include "Reachability.h"
#include "StandardControlsSupport.h"
#include "platform/ComboBox.h"

using platform::ComboBox;

namespace {

class CoveredBoxReach : public StandardControls {
protected:
    ComboBox* box(const QRect& place) {
        auto* b = new ComboBox(window.get());
        b->setGeometry(place);
        b->show();
        return b;
    }

    // The findings that the narrow box under the wide one is covered.
    int coveredFindings() {
        int count = 0;
        for (const reach::Finding& finding : reach::checkWindow(*window)) {
            count += finding.problem.startsWith("is covered") ? 1 : 0;
        }
        return count;
    }
};

// Only an empty box that a later sibling covers whole goes unreported; a box showing anything,
// or one whose cover leaves a part of it out, is a covered control.
TEST_F(CoveredBoxReach, OnlyAnEmptyBoxWhollyUnderALaterSiblingPasses) {
    const struct {
        const char* name;
        QRect cover;
        std::function<void(ComboBox&)> fill;
        int findings;
    } cases[] = {
        {"empty, covered whole", {20, 20, 200, 24}, [](ComboBox&) {}, 0},
        {"with text", {20, 20, 200, 24}, [](ComboBox& b) { b.setText("1"); }, 1},
        {"with an entry", {20, 20, 200, 24}, [](ComboBox& b) { b.addItem("1"); }, 1},
        {"cover shifted right", {30, 20, 200, 24}, [](ComboBox&) {}, 1},
    };
    showWindow();
    for (const auto& c : cases) {
        ComboBox* under = box({20, 20, 120, 24});
        box(c.cover);
        c.fill(*under);
        EXPECT_EQ(coveredFindings(), c.findings) << c.name;
        qDeleteAll(window->findChildren<ComboBox*>(Qt::FindDirectChildrenOnly));
    }
}

// Stacked the other way, the empty box lies over the wide one and covers it: reported.
TEST_F(CoveredBoxReach, AnEmptyBoxOverAnotherStillCoversIt) {
    box({20, 20, 200, 24});
    box({20, 20, 120, 24});
    showWindow();
    EXPECT_EQ(coveredFindings(), 1);
}

}  // namespace
