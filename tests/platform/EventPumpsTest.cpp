#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/Clock.h"
#include "platform/EventPumps.h"

namespace {

using platform::pumps::ModalLoop;
using platform::pumps::YieldsHeld;

// An event waiting in the queue; `runs` counts its handling.
void postCounted(int& runs) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&runs] { ++runs; }, Qt::QueuedConnection);
}

}  // namespace

// Inside a held step the yields let nothing run; the step's end runs what waited, once, and
// only when a yield was asked.
TEST(YieldsHeld, TheOutermostEndRunsTheAskedYieldOnce) {
    platform::Clock::install(nullptr);
    int runs = 0;
    {
        const YieldsHeld outer;
        postCounted(runs);
        platform::YieldEvents();
        {
            const YieldsHeld inner;
            platform::YieldEvents();
        }
        EXPECT_EQ(runs, 0) << "an inner end is still inside the held step";
    }
    EXPECT_EQ(runs, 1);

    {
        const YieldsHeld quiet;
        postCounted(runs);
    }
    EXPECT_EQ(runs, 1) << "no yield was asked, so none runs at the end";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
}

// A modal window's loop inside a held step is a loop of its own: its yields run, and the step's
// own asked yield still runs at its end.
TEST(YieldsHeld, AModalLoopInsideYieldsAsEver) {
    platform::Clock::install(nullptr);
    int runs = 0;
    {
        const YieldsHeld step;
        platform::YieldEvents();
        {
            const ModalLoop loop;
            postCounted(runs);
            platform::YieldEvents();
            EXPECT_EQ(runs, 1);
        }
        postCounted(runs);
        platform::YieldEvents();
        EXPECT_EQ(runs, 1);
    }
    EXPECT_EQ(runs, 2);
}
