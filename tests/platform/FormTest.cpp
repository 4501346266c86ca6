/*
 * Checks the life of a Form held through a FormRef: loading on first touch, unloading, cancelling,
 * modal showing, closing, centring and the mouse pointer. Two probe windows record what their
 * handlers see, one in global counters and the other in a flag read during activation. The tests
 * reach them through accessor functions that return one shared reference each. Unloading and
 * destruction are separate steps, so some tests pump deferred deletions explicitly before they go
 * on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "platform/Form.h"
#include "platform/Twips.h"

using platform::Form;
using platform::FormRef;

namespace {

// Kept outside the form because the counts must survive the window: an unload is counted by an
// object that is about to go away. The fixture clears them before each test.
struct Counters {
    int loads = 0;
    int unloads = 0;
    int activations = 0;
};
Counters g_counters;

class ProbeForm;
// Declared ahead of the class because Form_Load reaches its own window through it.
FormRef<ProbeForm>& probe();

class ProbeForm : public Form {
public:
    // Copied into the cancel argument on unload; a nonzero value keeps the window loaded.
    int cancelUnload = 0;

protected:
    void Form_Load() override {
        // Counted before the nested touch below, so a touch that loaded again would show up as a
        // second load.
        ++g_counters.loads;
        // A handler of the window touches the window during its own load.
        probe()->setCaption("touched while loading");
    }
    void Form_Activate() override { ++g_counters.activations; }
    void Form_Unload(int& cancel) override {
        ++g_counters.unloads;
        cancel = cancelUnload;
    }
};

// The static is created on the first call and lives until the process ends, so handlers and tests
// work on the same reference.
FormRef<ProbeForm>& probe() {
    static FormRef<ProbeForm> ref;
    return ref;
}

// A window whose activation pumps the deferred deletions, as a handler that lets events run
// does, and notes whether the watched window still exists while it runs.
class PumpingForm : public Form {
public:
    // QPointer becomes null when its object is destroyed, so the deletion can be seen without
    // touching freed memory.
    QPointer<QObject> watched;
    bool watchedAliveInHandler = false;

protected:
    void Form_Activate() override {
        // Forces the pending deletions to run now, inside the handler. The flag is taken straight
        // afterwards, so it tells whether the watched window got through this pump.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        watchedAliveInHandler = !watched.isNull();
    }
};

FormRef<PumpingForm>& pumping() {
    static FormRef<PumpingForm> ref;
    return ref;
}

class FormRuntime : public ::testing::Test {
protected:
    void SetUp() override { g_counters = {}; }
};

}  // namespace

TEST_F(FormRuntime, FirstTouchLoadsOnceAndNestedTouchIsANoOp) {
    EXPECT_FALSE(probe().isLoaded());
    ProbeForm& form = probe().get();
    EXPECT_EQ(g_counters.loads, 1);
    EXPECT_EQ(form.caption(), "touched while loading");
    // The same address and an unchanged load count show that a second get returns the existing
    // window.
    EXPECT_EQ(&probe().get(), &form);
    EXPECT_EQ(g_counters.loads, 1);
    EXPECT_FALSE(form.isVisible());  // loaded, not shown
}

TEST_F(FormRuntime, UnloadReleasesAndTheNextTouchMakesAFreshWindow) {
    ProbeForm* first = &probe().get();
    first->setCaption("changed");
    EXPECT_TRUE(first->unload());
    EXPECT_EQ(g_counters.unloads, 1);
    EXPECT_FALSE(probe().isLoaded());

    ProbeForm* second = &probe().get();
    EXPECT_EQ(g_counters.loads, 2);
    // The caption "changed" is gone and the one set by Form_Load is back, so no state carries over
    // from the first window.
    EXPECT_EQ(second->caption(), "touched while loading");
    EXPECT_TRUE(std::find(platform::forms::loaded().begin(), platform::forms::loaded().end(),
                          second) != platform::forms::loaded().end());
}

TEST_F(FormRuntime, CancelledUnloadKeepsTheWindow) {
    probe()->cancelUnload = 1;
    EXPECT_FALSE(probe()->unload());
    EXPECT_TRUE(probe().isLoaded());
    // The refusal has to be lifted first, or unloadAll would be refused in the same way.
    probe()->cancelUnload = 0;
    platform::forms::unloadAll();
    EXPECT_FALSE(probe().isLoaded());
}

TEST_F(FormRuntime, ModalShowReturnsWhenHidden) {
    bool returned = false;
    // showForm(true) blocks, so the checks and the hide are queued beforehand and run inside its
    // modal loop. Hiding ends the loop but leaves the window loaded.
    QTimer::singleShot(20, [&] {
        EXPECT_TRUE(probe()->isVisible());
        EXPECT_TRUE(probe()->isModalShown());
        probe()->hideForm();
    });
    probe()->showForm(true);
    returned = true;
    EXPECT_TRUE(returned);
    EXPECT_TRUE(probe().isLoaded());
    EXPECT_FALSE(probe()->isModalShown());
}

TEST_F(FormRuntime, ModalShowReturnsWhenUnloadedFromInside) {
    // Here the window is unloaded while its own modal call is still on the stack; showForm must
    // still return, and the unload must count once.
    QTimer::singleShot(20, [&] { probe()->unload(); });
    probe()->showForm(true);
    EXPECT_FALSE(probe().isLoaded());
    EXPECT_EQ(g_counters.unloads, 1);
}

TEST_F(FormRuntime, ClosingByTheFrameUnloads) {
    // Without the modal argument the call returns at once, so close can follow directly.
    probe()->showForm();
    probe()->close();
    EXPECT_EQ(g_counters.unloads, 1);
    EXPECT_FALSE(probe().isLoaded());
}

TEST_F(FormRuntime, CentresByIntegerHalvingOfTwips) {
    ProbeForm& form = probe().get();
    form.setClientSize(4500, 3000);
    form.centre();
    // The order of the integer steps matters: halve, then round down to a multiple of 15. A
    // difference of 10010 gives 5005, then 333 * 15 = 4995.
    EXPECT_EQ(form.leftTwips(), (platform::screenWidthTwips() - form.widthTwips()) / 2 / 15 * 15);
}

// Qt still holds the window that lost the activation while the new one's handlers run: an
// unloaded window is freed only after them.
TEST_F(FormRuntime, AnUnloadedWindowOutlivesTheActivationHandlersThatPumpEvents) {
    ProbeForm& old = probe().get();
    PumpingForm& next = pumping().get();
    // Set before the unload, while the old window certainly exists.
    next.watched = &old;
    old.unload();
    // Sent directly to the form, so the handler runs without depending on the window system.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&next, &activate);
    EXPECT_TRUE(next.watchedAliveInHandler);
    // With the handler finished, this pump may free the old window, and the pointer turns null.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(next.watched.isNull());
    next.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The cursor follows the last pointer set, however often the same one was set before it.
TEST_F(FormRuntime, ShowsTheCursorOfTheLastPointerSet) {
    struct Case {
        std::vector<int> pointers;
        bool waits;
    };
    // In the second row one DefaultPointer undoes two Hourglass calls, so settings replace each
    // other and are not counted as nested.
    const Case cases[] = {
        {{Form::Hourglass}, true},
        {{Form::Hourglass, Form::Hourglass, Form::DefaultPointer}, false},
        {{Form::DefaultPointer, Form::Hourglass, Form::Hourglass}, true},
        {{Form::Hourglass, Form::DefaultPointer, Form::DefaultPointer, Form::Hourglass}, true},
        {{Form::Hourglass, 1, Form::DefaultPointer}, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh window: the unload and the forced deletion at the end of
        // the loop body remove the previous one with its cursor.
        ProbeForm& form = probe().get();
        for (int pointer : c.pointers) {
            form.setMousePointer(pointer);
        }
        EXPECT_EQ(form.cursor().shape(), c.waits ? Qt::WaitCursor : Qt::ArrowCursor);
        EXPECT_EQ(form.mousePointer(), c.pointers.back());
        probe()->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
