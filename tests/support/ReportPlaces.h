#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <vector>

#include "platform/ReportComponent.h"

// Tables of where a report's layout puts its controls and rules, in twips, checked against the
// report's control list.
namespace testsupport {

// A control by its layout name at its place and size.
struct ReportPlace {
    QString name;
    int left, top, width, height;
};

// Each control of the table exists and lies at its place with its size.
inline void expectPlaces(platform::ReportComponent& report,
                         const std::vector<ReportPlace>& places) {
    for (const ReportPlace& p : places) {
        SCOPED_TRACE(p.name.toStdString());
        const platform::ReportControl* c = report.find(p.name);
        if (c == nullptr) {
            ADD_FAILURE() << "no control " << p.name.toStdString();
            continue;
        }
        EXPECT_EQ((std::array{c->left(), c->top(), c->width(), c->height()}),
                  (std::array{p.left, p.top, p.width, p.height}));
    }
}

// A rule by its layout name with its two ends and its weight.
struct ReportRule {
    QString name;
    int x1, y1, x2, y2;
    int weight;
};

// Each rule of the table exists as a line with its ends and weight.
inline void expectRules(platform::ReportComponent& report, const std::vector<ReportRule>& rules) {
    for (const ReportRule& r : rules) {
        SCOPED_TRACE(r.name.toStdString());
        const platform::ReportLine* l = report.find<platform::ReportLine>(r.name);
        if (l == nullptr) {
            ADD_FAILURE() << "no rule " << r.name.toStdString();
            continue;
        }
        EXPECT_EQ((std::array{l->x1(), l->y1(), l->x2(), l->y2()}),
                  (std::array{r.x1, r.y1, r.x2, r.y2}));
        EXPECT_EQ(l->lineWeight(), r.weight);
    }
}

}  // namespace testsupport
