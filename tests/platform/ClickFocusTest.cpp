/*
 * Clicks on and beside controls inside several kinds of container and checks where the keyboard
 * focus ends up. A table of factories builds the containers, and each factory hands back the
 * widget that child controls belong on. The fixture puts a text box beside the container, and each
 * round first clicks that box so that the focus has a known place to stay in or leave. Controls
 * are made before showWindow(), and clicks come after it.
 */
#include <QApplication>
#include <functional>
#include <memory>
#include <vector>

#include "ScreenPress.h"
#include "StandardControlsSupport.h"
#include "platform/ComboBox.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PictureBox.h"
#include "platform/SSFrame.h"
#include "platform/SSPanel.h"
#include "platform/SSTab.h"
#include "platform/ScrollPort.h"
#include "platform/TextBox.h"
#include "platform/VSFlexGrid.h"

using testsupport::click;
using testsupport::clickAt;

namespace {

// A compound control may give the focus to a child widget, so a descendant counts as well.
// isAncestorOf() is false for the widget itself, hence the separate comparison; with no focus
// widget at all the answer is false.
bool focusIsIn(const QWidget& control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &control || control.isAncestorOf(focus));
}

// A container made on the window; `place` is where its controls go.
struct ClickFocusContainer {
    const char* name;
    // The widget returned need not be the container itself: a tab gives its first page and a
    // scroll port its content.
    std::function<QWidget*(QWidget* window)> place;
};

// Returns the page, not the SSTab, so the result can be passed back in to nest one tab in another.
// The tab is reached again through the page's parentWidget().
QWidget* onTabPage(QWidget* parent) {
    auto* tab = new platform::SSTab(parent);
    tab->setGeometry(20, 20, 560, 300);
    tab->show();
    return tab->page(0);
}

// For containers that hold their controls directly: T needs a constructor taking the parent
// widget, and the container is returned as its own place.
template <class T>
QWidget* plain(QWidget* window) {
    auto* container = new T(window);
    container->setGeometry(20, 20, 560, 300);
    container->show();
    return container;
}

const ClickFocusContainer kClickFocusContainers[] = {
    {"tab page", onTabPage},
    {"tab page inside a tab page", [](QWidget* window) { return onTabPage(onTabPage(window)); }},
    {"SSPanel", plain<platform::SSPanel>},
    {"SSFrame", plain<platform::SSFrame>},
    {"Frame", plain<platform::Frame>},
    {"PictureBox", plain<platform::PictureBox>},
    {"scroll port",
     [](QWidget* window) -> QWidget* {
         auto* port = new platform::ScrollPort(window);
         port->setGeometry(20, 20, 560, 300);
         port->setScrollHeight(9000);
         port->show();
         return port->content();
     }},
};

// Focus sits in a text box beside the container when the press comes.
class ClickFocus : public StandardControls {
protected:
    void SetUp() override { freshWindow(); }
    // Assigning the new window deletes the previous one with its children, so a test can call this
    // again for every container. The text box starts at y 340, below the containers, which end at
    // 320.
    void freshWindow() {
        window = std::make_unique<QWidget>();
        window->resize(600, 400);
        outside = new platform::TextBox(window.get());
        outside->setGeometry(20, 340, 200, 30);
    }
    // Uses a real click and then checks it, so a later "focus stayed outside" cannot pass merely
    // because the focus was never there.
    void focusOutside() {
        ASSERT_TRUE(click(*outside));
        ASSERT_TRUE(focusIsIn(*outside));
    }

    // Owned by the window; it is valid only until freshWindow() replaces that window and sets this
    // pointer anew.
    platform::TextBox* outside = nullptr;
};

}  // namespace

TEST_F(ClickFocus, APressThatTakesNoFocusInAContainerLeavesTheFocusWhereItWas) {
    for (const ClickFocusContainer& container : kClickFocusContainers) {
        SCOPED_TRACE(container.name);
        freshWindow();
        QWidget* place = container.place(window.get());
        auto* label = new platform::Label(place);
        label->setGeometry(20, 60, 150, 30);
        label->setCaption(QStringLiteral("値"));
        auto* inside = new platform::TextBox(place);
        inside->setGeometry(200, 60, 150, 30);
        showWindow();
        focusOutside();

        ASSERT_TRUE(click(*label));
        EXPECT_TRUE(focusIsIn(*outside)) << "a label";
        // The label and the text box end at x 350 and y 90, so (400, 120) hits neither of them.
        ASSERT_TRUE(clickAt(*place, QPoint(400, 120)));
        EXPECT_TRUE(focusIsIn(*outside)) << "the container's empty part";
        // This comes last because it moves the focus away. It shows that the container still lets
        // a control of its own take the focus.
        ASSERT_TRUE(click(*inside));
        EXPECT_TRUE(focusIsIn(*inside)) << "a text box in it";
    }
}

TEST_F(ClickFocus, ControlsThatTakeFocusStillTakeItOnATabPage) {
    const struct {
        const char* name;
        std::function<QWidget*(QWidget* page)> make;
    } controls[] = {
        {"text box", [](QWidget* page) { return new platform::TextBox(page); }},
        {"combo box", [](QWidget* page) { return new platform::ComboBox(page); }},
        {"list box", [](QWidget* page) { return new platform::ListBox(page); }},
        {"grid", [](QWidget* page) { return new platform::VSFlexGrid(page); }},
    };
    QWidget* page = onTabPage(window.get());
    std::vector<QWidget*> made;
    int left = 10;
    for (const auto& control : controls) {
        made.push_back(control.make(page));
        made.back()->setGeometry(left, 40, 120, 60);
        // Boxes 120 wide at steps of 130 start at 10, 140, 270 and 400, so they do not overlap and
        // a click hits just the one meant.
        left += 130;
    }
    showWindow();
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(controls[i].name);
        // The focus goes back outside in each round; otherwise it would still be in the control
        // clicked before.
        focusOutside();
        ASSERT_TRUE(click(*made[i]));
        EXPECT_TRUE(focusIsIn(*made[i]));
    }
}

// The tab itself takes the focus, before its MouseDown is raised; a disabled tab does not.
TEST_F(ClickFocus, ATabTakesTheFocusBeforeItsPressIsReported) {
    QWidget* page = onTabPage(window.get());
    auto* tab = static_cast<platform::SSTab*>(page->parentWidget());
    tab->setTabEnabled(2, false);
    bool focusedAtDown = false;
    // The focus is sampled while MouseDown is being raised. A check after the click could not tell
    // whether the focus came before or after the event.
    QObject::connect(tab, &platform::SSTab::MouseDown,
                     [&] { focusedAtDown = QApplication::focusWidget() == tab; });
    showWindow();
    // tabHeight() is in twips while clicks are in pixels, so it is converted before being halved.
    const int rowMiddle = platform::twipsToPixels(tab->tabHeight()) / 2;

    focusOutside();
    // With three equal tabs across 560 pixels, 560 * 5 / 6 = 466 lies in the last one, index 2,
    // and 560 / 2 = 280 lies in the middle one, index 1.
    ASSERT_TRUE(clickAt(*tab, QPoint(tab->width() * 5 / 6, rowMiddle)));
    EXPECT_TRUE(focusIsIn(*outside)) << "a disabled tab";
    EXPECT_EQ(tab->tab(), 0);

    ASSERT_TRUE(clickAt(*tab, QPoint(tab->width() / 2, rowMiddle)));
    // Compared with the tab directly rather than through focusIsIn(), which would also accept a
    // control on one of its pages.
    EXPECT_EQ(QApplication::focusWidget(), tab);
    EXPECT_TRUE(focusedAtDown);
    EXPECT_EQ(tab->tab(), 1);
}
