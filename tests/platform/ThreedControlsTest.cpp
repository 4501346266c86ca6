/*
 * Checks the panel, the frames, the command button and the option button by what they raise and by
 * how they look. The event tests place controls on the fixture's window, send mouse and key events
 * in pixels and compare what the connected slots recorded, in order or by count; positions in the
 * events are twips, 15 to the pixel. The look tests grab images instead and compare them whole.
 * Controls made on the window are its children, directly or through a parent, and are destroyed
 * with it unless a test deletes them sooner.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "platform/Colors.h"
#include "platform/Frame.h"
#include "platform/SSCommand.h"
#include "platform/SSFrame.h"
#include "platform/SSOption.h"
#include "platform/SSPanel.h"

using platform::SSCommand;
using platform::SSFrame;
using platform::SSOption;
using platform::SSPanel;

namespace {

// A window to put the controls on; hover needs the pointer to cross real geometry.
class ThreedControls : public ::testing::Test {
protected:
    // The window is left hidden so that a test can place its controls first and have them appear
    // with it; a child added to a window already shown stays hidden until it is shown itself.
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
    }
    // Shows the window with the pointer parked in a corner that no control covers, so that
    // where an earlier test left the pointer raises nothing here (a window that appears under
    // the pointer gets an enter at once).
    void showWindow() {
        QCursor::setPos(window->mapToGlobal(QPoint(399, 299)));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::mouseMove(window.get(), QPoint(399, 299));
    }
    std::unique_ptr<QWidget> window;
};

// Records the events of a control as short words in the order they came.
template <class T>
std::shared_ptr<QStringList> recordEvents(T* control) {
    // The slots hold the list by shared pointer, so it lives on in them when the test's own
    // pointer goes, which happens before the window and its controls are destroyed.
    auto log = std::make_shared<QStringList>();
    QObject::connect(control, &T::Click, [log] { log->append("Click"); });
    // Both mouse records read button, shift state, x and y. The tests expect 1 for the left and 2
    // for the right button, and 1 for Shift and 2 for Ctrl.
    QObject::connect(control, &T::MouseDown, [log](int button, int shift, double x, double y) {
        log->append(QString("Down %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y));
    });
    QObject::connect(control, &T::MouseUp, [log](int button, int shift, double x, double y) {
        log->append(QString("Up %1 %2 %3 %4").arg(button).arg(shift).arg(x).arg(y));
    });
    QObject::connect(control, &T::MouseEnter, [log] { log->append("Enter"); });
    QObject::connect(control, &T::MouseLeave, [log] { log->append("Leave"); });
    return log;
}

std::string joined(const QStringList& list) {
    return list.join(", ").toStdString();
}

}  // namespace

TEST_F(ThreedControls, PanelClickRaisesDownUpClickInTwips) {
    auto* panel = new SSPanel(window.get());
    // In pixels this is 50, 50 with a size of 100 by 80.
    panel->setGeometryTwips(750, 750, 1500, 1200);
    showWindow();
    auto log = recordEvents(panel);

    QTest::mouseClick(panel, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    // The pixel 10, 20 within the panel is reported as 150, 300, and Click comes only after the
    // button is up.
    EXPECT_EQ(joined(*log), "Down 1 1 150 300, Up 1 1 150 300, Click");

    log->clear();
    QTest::mouseClick(panel, Qt::RightButton, Qt::ControlModifier, QPoint(4, 4));
    EXPECT_EQ(joined(*log), "Down 2 2 60 60, Up 2 2 60 60") << "only the left button clicks";

    log->clear();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(10, 10));
    // The panel is 100 pixels wide, so 300 lies well to the right of it, although the release is
    // still sent to the panel.
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_FALSE(log->contains("Click")) << "a release outside the panel is no click";
}

TEST_F(ThreedControls, PanelHoverAndLeaveOnceEachAndNotForChildren) {
    auto* panel = new SSPanel(window.get());
    panel->setGeometry(50, 50, 100, 80);
    auto* child = new QLabel("x", panel);
    child->setGeometry(10, 10, 30, 20);
    showWindow();
    auto log = recordEvents(panel);
    int moves = 0;
    // Moves are counted apart from the log, so the log can be compared as enters and leaves alone.
    QObject::connect(panel, &SSPanel::MouseMove, [&moves] { ++moves; });

    // The child covers x from 10 to 39 and y from 10 to 29 in the panel, so this point and the
    // next are on the panel's bare part.
    QTest::mouseMove(panel, QPoint(60, 50));
    QTest::mouseMove(panel, QPoint(70, 60));
    QTest::mouseMove(child, QPoint(5, 5));
    EXPECT_EQ(joined(*log), "Enter") << "moving onto a child does not leave the panel";
    EXPECT_EQ(moves, 2) << "moves over the child are not the panel's";

    // The panel ends at 149 by 129 in the window, so this point is off it and brings the one
    // Leave.
    QTest::mouseMove(window.get(), QPoint(300, 250));
    EXPECT_EQ(joined(*log), "Enter, Leave");

    log->clear();
    // A QLabel leaves mouse events unhandled and Qt then offers them to its parent, so the panel
    // has to tell a click passed on by a child from one of its own.
    QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(log->contains("Click")) << "a click on a child is not the panel's";
}

TEST_F(ThreedControls, DisabledPanelRaisesNeitherHoverNorClick) {
    auto* panel = new SSPanel(window.get());
    panel->setGeometry(50, 50, 100, 80);
    panel->setEnabled(false);
    showWindow();
    auto log = recordEvents(panel);

    // Entering, clicking and leaving run against one log, so the empty string rules out MouseDown
    // and MouseUp as well.
    QTest::mouseMove(panel, QPoint(20, 20));
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(window.get(), QPoint(300, 250));
    EXPECT_EQ(joined(*log), "");
}

TEST_F(ThreedControls, PanelDoubleClickRaisesDblClickAndNoSecondClick) {
    auto* panel = new SSPanel(window.get());
    panel->setGeometry(50, 50, 100, 80);
    showWindow();
    auto log = recordEvents(panel);
    QObject::connect(panel, &SSPanel::DblClick, [log] { log->append("DblClick"); });

    // The double click stands in place of a press and raises no MouseDown. The release after it
    // gives MouseUp at 20 times 15, which is 300, but no Click.
    QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(joined(*log), "DblClick, Up 1 0 300 300");
}

TEST_F(ThreedControls, PanelAndFrameHoldChildrenInTwipsRelativeToThem) {
    auto* panel = new SSPanel(window.get());
    panel->setGeometryTwips(1500, 1500, 3000, 3000);
    auto* frame = new SSFrame(panel);
    frame->setGeometryTwips(150, 300, 2400, 2400);
    auto* inner = new SSCommand(frame);
    inner->setGeometryTwips(300, 450, 900, 450);
    showWindow();

    EXPECT_EQ(frame->pos(), QPoint(10, 20));
    EXPECT_EQ(inner->pos(), QPoint(20, 30));
    // The offsets simply add up, with nothing added for a border or bevel: 100 + 10 + 20 across
    // and 100 + 20 + 30 down.
    EXPECT_EQ(inner->mapTo(window.get(), QPoint(0, 0)), QPoint(130, 150));
    panel->hide();
    // Qt's isVisible turns false as soon as a parent is hidden, while visible() keeps answering
    // for the control alone.
    EXPECT_FALSE(inner->isVisible());
    EXPECT_TRUE(inner->visible()) << "the control's own Visible stays";
}

TEST_F(ThreedControls, FrameRaisesMouseMoveOverItsBackground) {
    auto* frame = new SSFrame(window.get());
    frame->setCaption("患者情報");
    frame->setGeometry(20, 20, 200, 150);
    auto* button = new SSCommand(frame);
    button->setGeometry(20, 40, 80, 30);
    showWindow();
    QStringList moves;
    QObject::connect(frame, &SSFrame::MouseMove, [&moves](int, int, double x, double y) {
        moves.append(QString("%1 %2").arg(x).arg(y));
    });

    // The button covers 20 to 99 across and 40 to 69 down, so this point is bare frame: 150 and
    // 100 pixels make 2250 and 1500 twips. The move on the button below must add no entry.
    QTest::mouseMove(frame, QPoint(150, 100));
    QTest::mouseMove(button, QPoint(10, 10));
    EXPECT_EQ(joined(moves), "2250 1500");
}

// A plain frame raises a move over every point of itself that the pointer reaches, so a
// button's move, resting or dragged off a press, must not pass on to it.
TEST_F(ThreedControls, ButtonMovesOverAPlainFrameAreTheButtonsOnly) {
    auto* frame = new platform::Frame(window.get());
    frame->setGeometry(20, 20, 300, 200);
    auto* command = new SSCommand(frame);
    command->setGeometry(20, 40, 80, 30);
    auto* option = new SSOption(frame);
    option->setGeometry(20, 100, 80, 30);
    showWindow();
    int frameMoves = 0;
    QObject::connect(frame, &platform::Frame::MouseMove, [&frameMoves] { ++frameMoves; });

    // Both kinds are handled through their common base, whose MouseMove signal is the one
    // connected here.
    for (platform::ThreedButton* button : {static_cast<platform::ThreedButton*>(command),
                                           static_cast<platform::ThreedButton*>(option)}) {
        const char* name = button == command ? "command" : "option";
        int buttonMoves = 0;
        QObject::connect(button, &platform::ThreedButton::MouseMove,
                         [&buttonMoves] { ++buttonMoves; });
        QTest::mouseMove(button, QPoint(10, 10));
        QTest::mouseMove(button, QPoint(20, 12));
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 12));
        // The button is 80 pixels wide, so this move and the next are beyond its edge while the
        // mouse button is down. They still count as the button's, which makes four with the two
        // resting moves before the press.
        QTest::mouseMove(button, QPoint(150, 12));
        QTest::mouseMove(button, QPoint(160, 12));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(160, 12));
        EXPECT_EQ(buttonMoves, 4) << name;
        // The frame's count is not reset between the two buttons, so it has to stay at 0 through
        // both rounds.
        EXPECT_EQ(frameMoves, 0) << name;
        // The slot holds a reference to buttonMoves, which ends with this round of the loop, so it
        // must be disconnected before that.
        QObject::disconnect(button, &platform::ThreedButton::MouseMove, nullptr, nullptr);
    }
    // Both buttons end at 99 across, so this point lies on the frame itself and shows that the
    // frame does raise moves.
    QTest::mouseMove(frame, QPoint(250, 150));
    EXPECT_EQ(frameMoves, 1) << "the frame's own bare part";
}

// The windows tell hover, rest, selection and disabled apart only by how the panel looks.
TEST_F(ThreedControls, PanelLooksDifferForBevelHighlightAndDisabled) {
    SSPanel panel;
    panel.resize(120, 40);
    panel.setCaption("報告書");
    // Rendering into an image needs no window on the screen, so the panel can stand alone without
    // a parent.
    auto look = [&panel] { return panel.grab().toImage(); };

    const QImage raised = look();
    panel.setBevelOuter(SSPanel::Inset);
    EXPECT_NE(look(), raised);
    panel.setBevelOuter(SSPanel::Raised);
    EXPECT_EQ(look(), raised) << "the normal look comes back exactly";

    panel.setHighlight(true);
    EXPECT_NE(look(), raised);
    // Each property is put back before the next one is tried, so a difference from the raised
    // picture comes from a single change.
    panel.setHighlight(false);

    panel.setBevelInner(SSPanel::Inset);
    // The two inner bevels are compared with each other, not with a panel that has none, so they
    // must differ in their own right.
    const QImage innerInset = look();
    panel.setBevelInner(SSPanel::Raised);
    EXPECT_NE(look(), innerInset);
    panel.setBevelInner(SSPanel::BevelNone);

    panel.setEnabled(false);
    EXPECT_NE(look(), raised);
    // Enabled again first, so that the last comparison sees the caption's colour alone.
    panel.setEnabled(true);
    panel.setForeColor(0x8080FF);
    EXPECT_NE(look(), raised);
}

TEST_F(ThreedControls, CommandClicksByMouseSpaceAndEnter) {
    auto* button = new SSCommand(window.get());
    button->setCaption("開 始");
    button->setGeometry(20, 20, 100, 30);
    showWindow();
    auto log = recordEvents(button);

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(joined(*log), "Down 1 0 150 150, Up 1 0 150 150, Click");

    log->clear();
    // Four keys make three Clicks, as A is not one that clicks. Keys raise no MouseDown or
    // MouseUp, so Click stands alone in the log.
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(button, Qt::Key_A);
    EXPECT_EQ(joined(*log), "Click, Click, Click");

    log->clear();
    button->setHighlight(true);
    EXPECT_EQ(joined(*log), "") << "the running look raises no Click";
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    // Neither the mouse nor Enter may click now; only Click is looked for, so other events do not
    // matter here.
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_FALSE(log->contains("Click")) << "a disabled button does not click";
}

TEST_F(ThreedControls, CommandKeyHandlersSeeAndCanDropTheKey) {
    auto* button = new SSCommand(window.get());
    auto log = recordEvents(button);
    QList<int> downs;
    QList<int> presses;
    // The handler reads this through a reference, so changing it later turns the dropping off
    // without another connection.
    bool drop = true;
    QObject::connect(button, &SSCommand::KeyDown,
                     [&downs](int& keyCode, int) { downs.append(keyCode); });
    // The key is recorded before it is set to zero, so 13 is seen here even for the Enter that is
    // dropped. Click has to wait for this handler's answer, as zero must prevent it.
    QObject::connect(button, &SSCommand::KeyPress, [&](int& keyAscii) {
        presses.append(keyAscii);
        if (drop) {
            keyAscii = 0;
        }
    });

    // The key is sent straight to the button, so the window need not be shown.
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(downs, QList<int>({13}));
    EXPECT_EQ(presses, QList<int>({13}));
    EXPECT_EQ(joined(*log), "") << "a dropped Enter does not click";

    drop = false;
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(joined(*log), "Click");
}

TEST_F(ThreedControls, CommandHoverLeaveAndFocusEvents) {
    auto* first = new SSCommand(window.get());
    first->setGeometry(20, 20, 100, 30);
    auto* second = new SSCommand(window.get());
    second->setGeometry(20, 80, 100, 30);
    showWindow();
    // Qt sends focus events only within the active window, so without this and the wait below the
    // focus changes would go unrecorded.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The other button takes the focus before anything is recorded, so the log starts with the
    // first one unfocused and the last step has somewhere to move the focus back to.
    second->setFocus(Qt::TabFocusReason);
    auto log = recordEvents(first);
    QObject::connect(first, &SSCommand::GotFocus, [log] { log->append("GotFocus"); });
    QObject::connect(first, &SSCommand::LostFocus, [log] { log->append("LostFocus"); });

    QTest::mouseMove(first, QPoint(10, 10));
    QTest::mouseMove(window.get(), QPoint(300, 250));
    first->setFocus(Qt::TabFocusReason);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(joined(*log), "Enter, Leave, GotFocus, LostFocus");
}

TEST_F(ThreedControls, OptionsOfOneParentHoldOneTrueAndClickWhenOneBecomesTrue) {
    auto* group = new QWidget(window.get());
    group->setGeometry(0, 0, 200, 200);
    std::vector<SSOption*> options;
    QList<int> clicks;
    for (int i = 0; i < 3; ++i) {
        auto* option = new SSOption(group);
        option->setGeometry(10, 10 + 40 * i, 150, 30);
        QObject::connect(option, &SSOption::Click, [&clicks, i] { clicks.append(i); });
        options.push_back(option);
    }
    // Its parent is the window, not the group, so it stays true through all that happens in the
    // group.
    auto* elsewhere = new SSOption(window.get());
    elsewhere->setGeometry(250, 10, 100, 30);
    elsewhere->setValue(true);
    showWindow();

    options[0]->setValue(true);
    // The option is true already, so this second call must raise nothing.
    options[0]->setValue(true);
    EXPECT_EQ(clicks, QList<int>({0})) << "code raises Click once, when the value changes";

    QTest::mouseClick(options[2], Qt::LeftButton, {}, QPoint(10, 10));
    // A click on the option that is already true leaves it true and raises no second Click. The
    // list has one 2 and no further 0, so option 0 turning false raised nothing either.
    QTest::mouseClick(options[2], Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, QList<int>({0, 2}));
    EXPECT_FALSE(options[0]->value());
    EXPECT_FALSE(options[1]->value());
    EXPECT_TRUE(options[2]->value());
    EXPECT_TRUE(elsewhere->value()) << "another parent is another group";

    // Space chooses the option just as a click does, which turns option 2 false.
    QTest::keyClick(options[1], Qt::Key_Space);
    EXPECT_TRUE(options[1]->value());
    EXPECT_FALSE(options[2]->value());

    // Code may clear the option that is true. No other takes its place, so the group can be left
    // with none true.
    options[1]->setValue(false);
    EXPECT_EQ(clicks, QList<int>({0, 2, 1})) << "becoming false raises nothing";
    EXPECT_FALSE(options[0]->value() || options[1]->value() || options[2]->value());
}

// A button, a frame or a panel with a caption copies its last paint while it looks the same:
// whatever changes after a paint, it shows what one made in its new state shows.
TEST_F(ThreedControls, CommandFrameAndPanelRepaintEachChangeOfTheirLook) {
    // One named change of look. The function is a plain pointer, so the lambdas capture nothing,
    // and each casts the widget to the class of its own table; a table must therefore only be used
    // with controls of that class.
    struct Change {
        const char* name;
        void (*apply)(QWidget&);
    };
    const Change commandChanges[] = {
        {"caption", [](QWidget& w) { static_cast<SSCommand&>(w).setCaption("終 了"); }},
        {"caption colour",
         [](QWidget& w) { static_cast<SSCommand&>(w).setForeColor(platform::rgb(255, 0, 0)); }},
        {"face colour",
         [](QWidget& w) { static_cast<SSCommand&>(w).setBackColor(platform::rgb(0, 255, 255)); }},
        {"disabled", [](QWidget& w) { w.setEnabled(false); }},
        {"held down", [](QWidget& w) { static_cast<SSCommand&>(w).setHighlight(true); }},
        {"bevel", [](QWidget& w) { static_cast<SSCommand&>(w).setBevelWidth(4); }},
        {"size", [](QWidget& w) { w.resize(60, 20); }},
        {"font", [](QWidget& w) { w.setFont(QFont(QStringLiteral("IPAGothic"), 14)); }},
    };
    const Change frameChanges[] = {
        {"caption", [](QWidget& w) { static_cast<platform::Frame&>(w).setCaption("検査項目"); }},
        {"caption colour",
         [](QWidget& w) {
             static_cast<platform::Frame&>(w).setForeColor(platform::rgb(255, 0, 0));
         }},
        {"ground colour",
         [](QWidget& w) {
             static_cast<platform::Frame&>(w).setBackColor(platform::rgb(0, 255, 255));
         }},
        {"disabled", [](QWidget& w) { w.setEnabled(false); }},
        {"no border", [](QWidget& w) { static_cast<platform::Frame&>(w).setBorderStyle(0); }},
        {"size", [](QWidget& w) { w.resize(60, 40); }},
        {"font", [](QWidget& w) { w.setFont(QFont(QStringLiteral("IPAGothic"), 14)); }},
    };
    const Change panelChanges[] = {
        {"caption", [](QWidget& w) { static_cast<SSPanel&>(w).setCaption("終 了"); }},
        {"caption colour",
         [](QWidget& w) { static_cast<SSPanel&>(w).setForeColor(platform::rgb(255, 0, 0)); }},
        {"ground colour",
         [](QWidget& w) { static_cast<SSPanel&>(w).setBackColor(platform::rgb(0, 255, 255)); }},
        {"disabled", [](QWidget& w) { w.setEnabled(false); }},
        {"highlight", [](QWidget& w) { static_cast<SSPanel&>(w).setHighlight(true); }},
        {"outer bevel", [](QWidget& w) { static_cast<SSPanel&>(w).setBevelOuter(SSPanel::Inset); }},
        {"inner bevel",
         [](QWidget& w) { static_cast<SSPanel&>(w).setBevelInner(SSPanel::Raised); }},
        {"bevel width", [](QWidget& w) { static_cast<SSPanel&>(w).setBevelWidth(4); }},
        {"border width",
         [](QWidget& w) {
             auto& p = static_cast<SSPanel&>(w);
             p.setBevelInner(SSPanel::Inset);
             p.setBorderWidth(6);
         }},
        {"alignment", [](QWidget& w) { static_cast<SSPanel&>(w).setAlignment(SSPanel::LeftTop); }},
        {"size", [](QWidget& w) { w.resize(60, 20); }},
        {"font", [](QWidget& w) { w.setFont(QFont(QStringLiteral("IPAGothic"), 14)); }},
    };
    // The values also index kindNames below, so the order of the two must stay the same: 0 for the
    // button, 1 for the frame, 2 for the panel.
    enum Kind { Command, FrameKind, Panel };
    // Makes a control of the kind with the same caption, place and size each time, so two pictures
    // can differ only by the change applied in between.
    const auto made = [this](Kind kind) -> QWidget* {
        QWidget* w = nullptr;
        if (kind == Command) {
            auto* b = new SSCommand(window.get());
            b->setCaption("開 始");
            b->setGeometry(10, 10, 120, 40);
            w = b;
        } else if (kind == FrameKind) {
            auto* f = new platform::Frame(window.get());
            f->setCaption("患者情報");
            f->setGeometry(10, 10, 150, 90);
            w = f;
        } else {
            auto* p = new SSPanel(window.get());
            p->setCaption("開 始");
            p->setGeometry(10, 10, 120, 40);
            w = p;
        }
        w->show();
        return w;
    };
    const auto shown = [this](const QWidget& w) {
        // The window is grabbed, not the control, so parts the control does not paint show what
        // lies beneath. The area is the control's present geometry, so a resized one gives a
        // picture of its new size. Converting to RGB32 leaves alpha out of the comparison.
        return window->grab(w.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Spans let tables of different lengths share one list. They only point at the arrays above,
    // which must outlive them.
    const std::pair<Kind, std::span<const Change>> kinds[] = {
        {Command, commandChanges}, {FrameKind, frameChanges}, {Panel, panelChanges}};
    const char* kindNames[] = {"button, ", "frame, ", "panel, "};
    for (const auto& [kind, changes] : kinds) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(kindNames[kind]) + change.name);
            QWidget* before = made(kind);
            // This paint comes before the change, so the control has an old look that it could
            // wrongly go on showing.
            const QImage first = shown(*before);
            // Nothing has changed since the first paint, so a copy of it must match it pixel for
            // pixel.
            EXPECT_EQ(shown(*before), first) << "painted again alike";
            change.apply(*before);
            const QImage changed = shown(*before);
            // The change must be visible at all; otherwise the comparison with a newly made
            // control would hold even if nothing had been repainted.
            EXPECT_NE(changed, first);
            // Removed before the next one is made, as both sit at the same place in the window and
            // would be grabbed together.
            delete before;
            QWidget* after = made(kind);
            // Here the change comes before the first picture, so there is no earlier look to copy
            // from. Equal pictures show that the control changed after painting kept nothing of
            // its old look.
            change.apply(*after);
            EXPECT_EQ(shown(*after), changed);
            delete after;
        }
    }
}
