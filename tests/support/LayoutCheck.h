#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRect>
#include <QWidget>
#include <vector>

#include "platform/Frame.h"
#include "platform/Label.h"

namespace testsupport {

// Every control of the container lies inside it and overlaps none of its siblings, down to the
// controls of its inner frames.
inline void expectLaidOutWithin(const QWidget& container) {
    std::vector<const QWidget*> shown;
    for (const QObject* child : container.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isHidden()) {
            shown.push_back(widget);
        }
    }
    for (std::size_t a = 0; a < shown.size(); ++a) {
        const QRect placed = shown[a]->geometry();
        EXPECT_TRUE(container.rect().contains(placed))
            << shown[a]->metaObject()->className() << " at " << placed.x() << "," << placed.y();
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            EXPECT_FALSE(placed.intersects(shown[b]->geometry()))
                << shown[a]->metaObject()->className() << " at " << placed.x() << "," << placed.y()
                << " and " << shown[b]->metaObject()->className();
        }
        if (dynamic_cast<const platform::Frame*>(shown[a])) {
            expectLaidOutWithin(*shown[a]);
        }
    }
}

// The label's caption fits its width on one line in the label's font.
inline void expectCaptionFits(const platform::Label& label) {
    const int needed = QFontMetrics(label.font()).horizontalAdvance(label.caption());
    EXPECT_LE(needed, label.width()) << label.caption().toStdString();
}

}  // namespace testsupport
