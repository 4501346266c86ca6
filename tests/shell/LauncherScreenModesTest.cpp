/*
 * Checks how the windows of the program take their size, title and elastic control from two mode
 * values, 0 for the maximum display and 1 for the standard one. writeModes stores the values and
 * startLauncher then applies them, so the order matters. Later tests change a global or a window
 * and call Gamen_Kakudai again to see what a second sizing does. The table built by windows() lets
 * the same checks run over eleven windows, with screen::ruleOf giving the expected values for each
 * name.
 */
#include "LauncherSupport.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModes.h"
#include "device/Form1.h"
#include "device/Form20.h"
#include "help/Form3.h"
#include "live/Form7.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form15.h"
#include "patients/Form9.h"
#include "reports/Form14.h"
#include "settings/Form10.h"

using namespace launchertest;
namespace screen = shell::screen;

namespace {

// Has no SetUp of its own, because each test has to write its modes before it starts the launcher.
class LauncherScreenModes : public LauncherTest {};

// One row of the table. The window and its elastic control are held as functions, so a form is
// looked up when a check uses it and not when the table is built.
struct Shown {
    // Also the key for screen::ruleOf, whose result is used without a null check; a new row needs
    // a rule under the same name.
    const char* name;
    std::function<platform::Form&()> window;
    std::function<platform::ElasticLight&()> elastic;
};

// The launcher is captured by reference, so the rows must not outlive it. The lambdas return
// std::ref because a plain return of the form would deduce a copy. The launcher's row uses
// vsElasticLight2, the others vsElasticLight1.
std::vector<Shown> windows(Form11& launcher) {
    return {
        {"Form2", [] { return std::ref<platform::Form>(Forms::Form2()); },
         [] { return std::ref(*Forms::Form2().vsElasticLight1); }},
        {"Form22", [] { return std::ref<platform::Form>(Forms::Form22()); },
         [] { return std::ref(*Forms::Form22().vsElasticLight1); }},
        {"Form11", [&launcher] { return std::ref<platform::Form>(launcher); },
         [&launcher] { return std::ref(*launcher.vsElasticLight2); }},
        {"Form10", [] { return std::ref<platform::Form>(Forms::Form10()); },
         [] { return std::ref(*Forms::Form10().vsElasticLight1); }},
        {"Form1", [] { return std::ref<platform::Form>(Forms::Form1()); },
         [] { return std::ref(*Forms::Form1().vsElasticLight1); }},
        {"Form14", [] { return std::ref<platform::Form>(Forms::Form14()); },
         [] { return std::ref(*Forms::Form14().vsElasticLight1); }},
        {"Form15", [] { return std::ref<platform::Form>(Forms::Form15()); },
         [] { return std::ref(*Forms::Form15().vsElasticLight1); }},
        {"Form20", [] { return std::ref<platform::Form>(Forms::Form20()); },
         [] { return std::ref(*Forms::Form20().vsElasticLight1); }},
        {"Form7", [] { return std::ref<platform::Form>(Forms::Form7()); },
         [] { return std::ref(*Forms::Form7().vsElasticLight1); }},
        {"Form9", [] { return std::ref<platform::Form>(Forms::Form9()); },
         [] { return std::ref(*Forms::Form9().vsElasticLight1); }},
        {"Form3", [] { return std::ref<platform::Form>(Forms::Form3()); },
         [] { return std::ref(*Forms::Form3().vsElasticLight1); }},
    };
}

}  // namespace

TEST_F(LauncherScreenModes, MaximumDisplaySizesEveryWindowOnTheScreen) {
    writeModes(0, 0);
    Form11& launcher = startLauncher();
    const int sw = platform::screenWidthTwips();
    const int sh = platform::screenHeightTwips();
    for (const Shown& s : windows(launcher)) {
        SCOPED_TRACE(s.name);
        const screen::Rule& rule = *screen::ruleOf(s.name);
        platform::Form& w = s.window();
        EXPECT_TRUE(s.elastic().enabled());
        EXPECT_EQ(w.caption(), rule.maximumTitle);
        // The window's outer size; a shown window's frame takes its part of it.
        EXPECT_EQ(w.frameGeometry().height(), platform::twipsToPixels(screen::heightFor(rule, sh)));
        // The width rule is given the height the window really has, and the left rule below the
        // width it really has. The expected values thus follow the order height, width, left.
        EXPECT_EQ(w.frameGeometry().width(),
                  platform::twipsToPixels(screen::widthFor(rule, sw, sh, w.heightTwips())));
        // A window stands on whole pixels, so the expected twips are turned into pixels and back
        // before they are compared. Without that, a position between two pixels would fail.
        EXPECT_EQ(w.leftTwips(), platform::pixelsToTwips(platform::twipsToPixels(
                                     screen::leftFor(rule, sw, w.widthTwips()))));
        EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    }
    // The help window stands on the bottom of the screen.
    EXPECT_EQ(Forms::Form3().topTwips() + Forms::Form3().heightTwips(), sh);
    // The launcher's controls keep their proportion to its client area.
    const double scale = launcher.width() / double(platform::twipsToPixels(15285));
    // With 15 twips to the pixel, the design width of 15285 twips is 1019 pixels and the panel's
    // 1725 twips are 115. A launcher 2038 pixels wide gives a scale of 2 and an expected panel
    // width of 230; the tolerance of one pixel allows for rounding.
    EXPECT_NEAR(launcher.SSPanel6->width(), platform::twipsToPixels(1725) * scale, 1.0);
}

TEST_F(LauncherScreenModes, StandardDisplayKeepsTheDesignSizes) {
    writeModes(1, 1);
    Form11& launcher = startLauncher();
    for (const Shown& s : windows(launcher)) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(s.elastic().enabled());
        EXPECT_EQ(s.window().caption(), screen::ruleOf(s.name)->standardTitle);
    }
    // The launcher's standard title is two spaces, while its maximum title is empty, so the
    // caption alone tells the two modes apart.
    EXPECT_EQ(launcher.caption(), "  ");
    EXPECT_EQ(Forms::Form2().caption(), "ペディオン");
    EXPECT_EQ(launcher.width(), platform::twipsToPixels(15285));
    EXPECT_EQ(launcher.height(), platform::twipsToPixels(9285));
    EXPECT_EQ(launcher.SSPanel6->width(), platform::twipsToPixels(1725));
}

TEST_F(LauncherScreenModes, EachModeVariableGovernsItsOwnWindows) {
    // The first value governs the main window and the second the launcher. With 1 and 0 the main
    // window keeps its standard title and a disabled elastic control, while the launcher is
    // maximized.
    writeModes(1, 0);
    Form11& launcher = startLauncher();
    EXPECT_EQ(launcher.caption(), "");
    EXPECT_TRUE(launcher.vsElasticLight2->enabled());
    EXPECT_EQ(Forms::Form2().caption(), "ペディオン");
    EXPECT_FALSE(Forms::Form2().vsElasticLight1->enabled());
    // Another value leaves a window as it is.
    g_Screen_Mode = 5;
    // A title that no rule would give, so any sizing of this window would overwrite it and be
    // noticed.
    Forms::Form1().setCaption("unchanged");
    launcher.Gamen_Kakudai();
    EXPECT_EQ(Forms::Form1().caption(), "unchanged");
}

TEST_F(LauncherScreenModes, AWindowUnloadedMeanwhileIsLoadedAgainBySizing) {
    writeModes(1, 1);
    Form11& launcher = startLauncher();
    // Start-up has already loaded this window, so it is unloaded here to make the next sizing meet
    // a missing one.
    Forms::Form14().unload();
    ASSERT_FALSE(Forms::Form14_Loaded());
    launcher.Gamen_Kakudai();
    // Asked before the next line calls Forms::Form14(), which would load the window by itself and
    // hide a failure.
    EXPECT_TRUE(Forms::Form14_Loaded());
    EXPECT_EQ(Forms::Form14().caption(), "報告書");
}

TEST_F(LauncherScreenModes, BorgFieldsShowOnlyBesideAVisibleFirstFieldOfAMaximizedMainWindow) {
    writeModes(1, 1);
    Form11& launcher = startLauncher();
    Form2& main = Forms::Form2();
    // Each row gives the window state, the visibility of Text10[14] and the expected result.
    // Either condition alone is not enough; only the last row, with both true, shows the fields.
    const struct {
        bool maximized;
        bool field14;
        bool shown;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        main.testData().Text10[14].setVisible(c.field14);
        // Both fields are hidden before each row, so only the call below can have made them
        // visible.
        main.testData().Text10[13].setVisible(false);
        main.testData().Text14[62].setVisible(false);
        main.setWindowState(c.maximized ? Qt::WindowMaximized : Qt::WindowNoState);
        g_Screen_Mode = 5;  // the main window itself is left alone
        launcher.Gamen_Kakudai();
        // The last row expects the fields to appear although g_Screen_Mode is 5, so this step must
        // not depend on the mode being 0 or 1.
        EXPECT_EQ(main.testData().Text10[13].visible(), c.shown);
        EXPECT_EQ(main.testData().Text14[62].visible(), c.shown);
    }
}
