/*
 * Drives check boxes, option buttons and command buttons by code, mouse and keyboard, and checks
 * the values, events and painted looks that result. The tests put their controls on the fixture's
 * window with place() and connect handlers that count Clicks or write entries into a list or the
 * log, so that the order of events can be compared as a whole. Tests that send mouse or key input
 * show the window first.
 */
#include <QImage>
#include <QRadioButton>

#include "ScreenPress.h"
#include "StandardControlsSupport.h"
#include "platform/CheckBox.h"
#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"

using platform::CheckBox;
using platform::CommandButton;
using platform::Frame;
using platform::OptionButton;
using platform::TextBox;

namespace {

class ButtonsTest : public StandardControls {
protected:
    // The parent owns the control and deletes it. Sizes are in twips, 15 to a pixel at 96 dpi, so
    // 1800 by 360 makes 120 by 24 pixels, and tops 450 apart keep neighbours from overlapping.
    // show() is needed because Qt leaves a child hidden when it is added to a parent already
    // visible.
    template <class T>
    T* place(QWidget* parent, int top) {
        auto* control = new T(parent);
        control->setGeometryTwips(150, top, 1800, 360);
        control->show();
        return control;
    }

    EventLog log;
};

TEST_F(ButtonsTest, CheckBoxValuesByCodeRaiseClickOnlyOnChange) {
    struct Step {
        int value;
        bool accepted;
        int after;
        int clicks;
    };
    // One box goes through the steps in turn, so each starts from the value the last one left:
    // after 2, the values 3 and -1 are refused, value() stays 2 and no Click comes.
    const Step steps[] = {
        {1, true, 1, 1},  {1, true, 1, 0},   {2, true, 2, 1}, {2, true, 2, 0},
        {3, false, 2, 0}, {-1, false, 2, 0}, {0, true, 0, 1},
    };
    auto* box = place<CheckBox>(window.get(), 150);
    int clicks = 0;
    QObject::connect(box, &CheckBox::Click, [&] { ++clicks; });
    for (const Step& step : steps) {
        clicks = 0;
        EXPECT_EQ(box->setValue(step.value), step.accepted) << step.value;
        EXPECT_EQ(box->value(), step.after);
        EXPECT_EQ(clicks, step.clicks) << step.value;
    }
}

TEST_F(ButtonsTest, UserTogglesCheckBoxBetweenClearAndTickedOnly) {
    showWindow();
    auto* box = place<CheckBox>(window.get(), 150);
    std::vector<int> seen;
    QObject::connect(box, &CheckBox::Click, [&] { seen.push_back(box->value()); });
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 10));
    // A value set by code raises Click too, which puts the 2 into the list; Space then turns
    // grayed into ticked (1), not into clear (0).
    box->setValue(CheckBox::Grayed);
    pressKey(box, Qt::Key_Space);
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 2, 1}));
    EXPECT_EQ(box->checkState(), Qt::Checked);
}

// A box or option wider than its caption takes the press at its middle, where the clinician
// aims, not only on its box and caption.
TEST_F(ButtonsTest, WideBoxesAndOptionsTakeAPressAtTheirCentre) {
    showWindow();
    auto* box = place<CheckBox>(window.get(), 150);
    auto* option = place<OptionButton>(window.get(), 750);
    // This option holds the group's choice at first, so the press on the other one has to take it
    // over.
    place<OptionButton>(window.get(), 1350)->setValue(true);
    for (QAbstractButton* control :
         {static_cast<QAbstractButton*>(box), static_cast<QAbstractButton*>(option)}) {
        control->setText(QStringLiteral("A"));
        // resize() counts pixels: at 400 wide the centre lies at x = 200, well to the right of a
        // one-letter caption.
        control->resize(400, control->height());
    }
    ASSERT_TRUE(testsupport::click(*box));
    ASSERT_TRUE(testsupport::click(*option));
    EXPECT_EQ(box->value(), CheckBox::Checked);
    EXPECT_TRUE(option->value());
}

TEST_F(ButtonsTest, OptionButtonsOfOneParentFormAGroup) {
    // An option inside the frame has another parent than a, b and c, so it stays true while the
    // choice moves among those.
    auto* frame = place<Frame>(window.get(), 1500);
    OptionButton* a = place<OptionButton>(window.get(), 150);
    OptionButton* b = place<OptionButton>(window.get(), 600);
    OptionButton* c = place<OptionButton>(window.get(), 1050);
    OptionButton* other = place<OptionButton>(frame, 150);
    for (auto [option, name] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}, {other, "other"}}) {
        // The handler runs after the loop has ended, so it keeps its own copy of the name.
        QObject::connect(option, &OptionButton::Click,
                         [this, name = QString(name)] { log.add(name); });
    }
    other->setValue(true);
    a->setValue(true);
    b->setValue(true);
    b->setValue(true);
    // Choosing b cleared a without a Click from a, and the second setValue(true) changed nothing,
    // so b is logged once.
    EXPECT_EQ(log.str(), "other, a, b");
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(c->value());
    EXPECT_TRUE(other->value());

    log.clear();
    b->setValue(false);  // no option true now; clearing raises nothing
    EXPECT_FALSE(b->value());
    b->setValue(true);
    EXPECT_EQ(log.str(), "b");
}

TEST_F(ButtonsTest, UserChoosesOptionsWithMouseAndArrowKeys) {
    showWindow();
    OptionButton* a = place<OptionButton>(window.get(), 150);
    OptionButton* b = place<OptionButton>(window.get(), 600);
    OptionButton* c = place<OptionButton>(window.get(), 1050);
    // c has a handler as well, so a choice landing on it by mistake would show in the log.
    c->setEnabled(false);
    for (auto [option, name] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}}) {
        QObject::connect(option, &OptionButton::Click,
                         [this, name = QString(name)] { log.add(name); });
    }
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 10));  // already true: no Click
    // An arrow key moves the focus and the choice together, and the newly chosen option raises
    // Click as it does for the mouse.
    pressKey(a, Qt::Key_Down);
    pressKey(b, Qt::Key_Down);  // skips the disabled one, back to the first
    EXPECT_EQ(log.str(), "a, b, a");
    EXPECT_TRUE(a->value());
    EXPECT_TRUE(a->hasFocus());
}

TEST_F(ButtonsTest, GraphicalOptionShowsItsBackColour) {
    showWindow();
    OptionButton* option = place<OptionButton>(window.get(), 150);
    option->setStyle(OptionButton::Graphical);
    option->setBackColor(platform::rgb(255, 0, 0));
    const QColor face =
        option->grab().toImage().pixelColor(option->width() / 2, option->height() / 2);
    // Bounds instead of exact values leave room for the style's shading of a pure red face.
    EXPECT_GT(face.red(), 200);
    EXPECT_LT(face.green(), 160);
    EXPECT_LT(face.blue(), 160);
}

// An option button that looks as before is copied from its last paint: in every look, and after
// each change of look, it shows the pixels the style paints for a plain radio button of the same
// colours, caption and state.
TEST_F(ButtonsTest, OptionButtonShowsTheStylesPaintOfItsLook) {
    struct Look {
        const char* name;
        bool value;
        bool enabled;
        QString caption;
    };
    // The looks follow one another on the same button, so their order counts: "on again" repeats
    // the look before it, and "off again" goes back to an earlier one after a change.
    const Look looks[] = {
        {"off", false, true, QString::fromUtf8("酸素 有")},
        {"on", true, true, QString::fromUtf8("酸素 有")},
        {"on again", true, true, QString::fromUtf8("酸素 有")},
        {"off again", false, true, QString::fromUtf8("酸素 有")},
        {"disabled", true, false, QString::fromUtf8("酸素 有")},
        {"other caption", true, true, QStringLiteral("SpO2")},
    };
    showWindow();
    OptionButton* option = place<OptionButton>(window.get(), 150);
    option->setBackColor(platform::rgb(255, 255, 192));
    // It lives on the stack although the window is its parent: it is destroyed when the test body
    // ends, before the fixture's window, and leaves its parent then, so it is not deleted twice.
    QRadioButton plain(window.get());
    plain.setGeometry(option->geometry());
    // In an auto-exclusive group Qt does not let setChecked(false) clear the checked button, which
    // "off again" needs, so the plain button is kept out of any group with its siblings.
    plain.setAutoExclusive(false);
    plain.setAutoFillBackground(true);
    plain.setPalette(option->palette());
    for (const Look& look : looks) {
        option->setValue(look.value);
        option->setEnabled(look.enabled);
        option->setCaption(look.caption);
        plain.setChecked(look.value);
        plain.setEnabled(look.enabled);
        plain.setText(look.caption);
        EXPECT_TRUE(option->grab().toImage() == plain.grab().toImage()) << look.name;
    }
}

TEST_F(ButtonsTest, CommandButtonClicksByMouseSpaceAndEnter) {
    showWindow();
    auto* button = place<CommandButton>(window.get(), 150);
    QObject::connect(button, &CommandButton::Click, [this] { log.add("Click"); });
    QObject::connect(button, &CommandButton::MouseDown, [this](int b, int s, double x, double y) {
        log.add(QString("Down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y));
    });
    QObject::connect(button, &CommandButton::MouseUp, [this](int b, int s, double, double) {
        log.add(QString("Up %1 %2").arg(b).arg(s));
    });
    // The position arrives in twips: pixel (4, 6) times 15 gives 60 and 90. The button and Shift
    // each arrive as 1, and Click follows the release; Space and Enter raise Click alone.
    QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 6));
    pressKey(button, Qt::Key_Space);
    pressKey(button, Qt::Key_Return);
    EXPECT_EQ(log.str(), "Down 1 1 60 90, Up 1 1, Click, Click, Click");
}

TEST_F(ButtonsTest, DefaultAndCancelButtonsTakeEnterAndEscInTheirWindow) {
    showWindow();
    auto* ok = place<CommandButton>(window.get(), 150);
    auto* cancel = place<CommandButton>(window.get(), 600);
    TextBox* single = place<TextBox>(window.get(), 1050);
    TextBox* multi = place<TextBox>(window.get(), 1500);
    multi->setMultiLine(true);
    ok->setDefault(true);
    cancel->setCancel(true);
    QObject::connect(ok, &CommandButton::Click, [this] { log.add("ok"); });
    QObject::connect(cancel, &CommandButton::Click, [this] { log.add("cancel"); });
    QObject::connect(single, &TextBox::KeyPress,
                     [this](int& ascii) { log.add(QString("single %1").arg(ascii)); });
    // The window's buttons take Enter and Escape before the text box sees them, so no "single 13"
    // or "single 27" is logged. The multi-line box keeps Enter for itself as a line break, and ok
    // is not clicked a second time.
    pressKey(single, Qt::Key_Return);
    pressKey(single, Qt::Key_Escape);
    pressKey(multi, Qt::Key_Return);
    EXPECT_EQ(log.str(), "ok, cancel");
    EXPECT_EQ(multi->text(), "\r\n");

    // A disabled or hidden default button leaves Enter to the text box, as does no default.
    log.clear();
    // Each condition is undone before the next is set, so each of the three presses meets just one
    // reason for ok not to take Enter. The box then gets the key as KeyPress 13.
    ok->setEnabled(false);
    pressKey(single, Qt::Key_Return);
    ok->setEnabled(true);
    ok->hide();
    pressKey(single, Qt::Key_Return);
    ok->show();
    ok->setDefault(false);
    pressKey(single, Qt::Key_Return);
    EXPECT_EQ(log.str(), "single 13, single 13, single 13");
}

TEST_F(ButtonsTest, StandardButtonKeepsTheSystemFaceGraphicalShowsBackColour) {
    auto* button = place<CommandButton>(window.get(), 150);
    // The face is read before any colour is set, to have the system's own to compare with. The
    // blue set under the standard style is kept, and switching to Graphical brings it out without
    // setting it again.
    const QColor face = button->palette().color(QPalette::Button);
    button->setBackColor(platform::rgb(0, 0, 255));
    EXPECT_EQ(button->palette().color(QPalette::Button), face);
    button->setStyle(CommandButton::Graphical);
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0, 0, 255));
}

}  // namespace
