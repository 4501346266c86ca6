/*
 * Drives the five message boxes through their program-wide accessors in Forms, which load a box
 * when it is touched and hand out the same one until it closes. A box is set up first and then
 * shown. A modal show blocks until the box goes away, so the press or close that ends it is queued
 * on a zero timer beforehand. The answer arrives in g_Ms_Result, and the _Loaded functions tell
 * whether a box still exists. Screen mode, start-mat flag and answer are globals shared by all
 * tests, so the fixture resets them before each one.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ScreenPress.h"
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_Form5.h"
#include "common/MS_form.h"
#include "common/MessageBoxes.h"
#include "common/ScreenModeState.h"
#include "platform/Twips.h"
#include "store/ParamGlobals.h"

using platform::SSCommand;

namespace {

// Gives each test the same starting globals. Tests that need another screen mode or mat state set
// it themselves before they touch a box.
class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        // Mode 1 keeps a box at its design size, which the layout test compares to the pixel.
        g_Screen_Mode = 1;
        g_Start_Mat_On = 0;
        // No button writes 99, so finding it afterwards proves that no answer was given.
        g_Ms_Result = 99;
    }
};

// A length in twips as the screen shows it, in whole pixels.
int onScreen(int twips) {
    // At 15 twips per pixel, a design width of 1445 becomes 96 whole pixels and reads back as
    // 1440. Comparing with the raw 1445 would fail.
    return platform::pixelsToTwips(platform::twipsToPixels(twips));
}

// Clicks a button once the modal show has started, and shows the box modally.
void answerWith(MessageBoxForm& box, SSCommand* button) {
    // The timer must be queued before showForm, because that call does not return until the box is
    // gone. It fires once the modal event loop runs. With the button as context object, the click
    // is dropped if the button is destroyed first.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    box.showForm(true);
}

// Holds just what differs between the buttons of one box. Their top and height come from the
// BoxDesign, and the width is 1445 throughout.
struct ButtonDesign {
    SSCommand* button;
    QString caption;
    int left;
};

// The width is left out because the text lines of all the boxes share 6255 twips.
struct LineDesign {
    platform::Label* label;
    int left, top, height;
};

// Describes one box. Box, buttons and lines are functions, not pointers, because the controls
// belong to an instance that exists only after its accessor was called and is replaced by a new
// one once it closes.
struct BoxDesign {
    const char* name;
    // The lambdas return std::ref because a lambda without a declared return type would deduce a
    // plain value instead of a reference. The wrapper then converts to the MessageBoxForm& that is
    // expected here.
    std::function<MessageBoxForm&()> box;
    int clientHeight;
    int buttonTop, buttonHeight;
    std::function<std::vector<ButtonDesign>()> buttons;
    std::function<std::vector<LineDesign>()> lines;
};

// Building this table loads no box. The accessors run when the test calls the stored functions.
std::vector<BoxDesign> boxDesigns() {
    return {
        {"MS_Form2", [] { return std::ref<MessageBoxForm>(Forms::MS_Form2()); }, 2475, 1800, 550,
         [] {
             auto& b = Forms::MS_Form2();
             return std::vector<ButtonDesign>{{b.キャンセル, "キャンセル", 3840},
                                              {b.はい, "は　い", 5520}};
         },
         [] {
             auto& b = Forms::MS_Form2();
             // Here Ms_bun is indexed and the address of an element is taken, while in MS_Form3
             // and MS_form the same name is a single label that is used as a pointer.
             return std::vector<LineDesign>{{&b.Ms_bun[0], 855, 360, 495},
                                            {&b.Ms_bun[1], 855, 900, 495}};
         }},
        {"MS_Form3", [] { return std::ref<MessageBoxForm>(Forms::MS_Form3()); }, 2325, 1680, 555,
         [] {
             return std::vector<ButtonDesign>{{Forms::MS_Form3().はい, "は　い", 5520}};
         },
         [] {
             return std::vector<LineDesign>{{Forms::MS_Form3().Ms_bun, 855, 360, 855}};
         }},
        {"MS_Form4", [] { return std::ref<MessageBoxForm>(Forms::MS_Form4()); }, 3330, 2640, 561,
         [] {
             auto& b = Forms::MS_Form4();
             return std::vector<ButtonDesign>{{b.キャンセル, "キャンセル", 3960},
                                              {b.はい, "は　い", 5640}};
         },
         [] {
             auto& b = Forms::MS_Form4();
             return std::vector<LineDesign>{{&b.Label1[0], 860, 360, 400},
                                            {&b.Label1[1], 855, 800, 375},
                                            {&b.Label1[2], 840, 1200, 400},
                                            {&b.Label1[3], 840, 1650, 400}};
         }},
        {"MS_Form5", [] { return std::ref<MessageBoxForm>(Forms::MS_Form5()); }, 3060, 2400, 555,
         [] {
             auto& b = Forms::MS_Form5();
             return std::vector<ButtonDesign>{{b.いいえ, "いいえ", 2280},
                                              {b.キャンセル, "キャンセル", 3960},
                                              {b.はい, "は　い", 5640}};
         },
         [] {
             auto& b = Forms::MS_Form5();
             return std::vector<LineDesign>{{&b.Ms_bun[0], 840, 360, 495},
                                            {&b.Ms_bun[1], 840, 900, 495},
                                            {&b.Ms_bun[2], 840, 1440, 495}};
         }},
        {"MS_form", [] { return std::ref<MessageBoxForm>(Forms::MS_form()); }, 2325, 1680, 555,
         [] {
             auto& b = Forms::MS_form();
             // In MS_form the member キャンセル carries the caption いいえ and still answers 0. It is not
             // the いいえ button of MS_Form5, which answers 2.
             return std::vector<ButtonDesign>{{b.はい, "は　い", 1560},
                                              {b.キャンセル, "いいえ", 3240},
                                              {b.中止, "中止マーカー", 5520}};
         },
         [] {
             return std::vector<LineDesign>{{Forms::MS_form().Ms_bun, 860, 360, 495}};
         }},
    };
}

}  // namespace

TEST_F(MessageBoxes, DesignLayoutOfEveryBox) {
    for (const BoxDesign& design : boxDesigns()) {
        SCOPED_TRACE(design.name);
        MessageBoxForm& box = design.box();
        // The box sizes are whole numbers of pixels (7245 twips are 483 pixels of 15), so they
        // need no rounding through onScreen, unlike the button width.
        EXPECT_EQ(platform::pixelsToTwips(box.width()), 7245);
        EXPECT_EQ(platform::pixelsToTwips(box.height()), design.clientHeight);
        for (const ButtonDesign& b : design.buttons()) {
            SCOPED_TRACE(b.caption.toStdString());
            EXPECT_EQ(b.button->caption(), b.caption);
            EXPECT_EQ(b.button->leftTwips(), onScreen(b.left));
            EXPECT_EQ(b.button->topTwips(), onScreen(design.buttonTop));
            EXPECT_EQ(b.button->widthTwips(), onScreen(1445));
            EXPECT_EQ(b.button->heightTwips(), onScreen(design.buttonHeight));
            EXPECT_EQ(b.button->fontName(), "ＭＳ Ｐゴシック");
            EXPECT_EQ(b.button->backColor(), platform::syscolor::kButtonFace);
        }
        for (const LineDesign& l : design.lines()) {
            EXPECT_EQ(l.label->parentWidget(), box.SSFrame1);
            EXPECT_EQ(l.label->leftTwips(), onScreen(l.left));
            EXPECT_EQ(l.label->topTwips(), onScreen(l.top));
            EXPECT_EQ(l.label->widthTwips(), onScreen(6255));
            EXPECT_EQ(l.label->heightTwips(), onScreen(l.height));
            EXPECT_EQ(l.label->fontSize(), 12);
            // The lines start empty. A caller has to fill them before showing the box, or it shows
            // no text.
            EXPECT_TRUE(l.label->caption().isEmpty());
        }
        EXPECT_EQ(box.Picture1->leftTwips(), 240);
        EXPECT_EQ(box.Picture1->widthTwips(), onScreen(495));
        // Unloads the box so that it does not stay behind for later tests, which would get this
        // same instance from the accessor.
        box.unload();
    }
}

TEST_F(MessageBoxes, TextColoursAndTheStopButtonOfTheMeasurementBox) {
    // MS_form and MS_Form3 store a literal white, MS_Form2 the system window colour. These are
    // different values even where they look alike on the screen, so one cannot stand in for the
    // other.
    EXPECT_EQ(Forms::MS_form().Ms_bun->backColor(), 0xFFFFFFu);
    EXPECT_EQ(Forms::MS_Form3().Ms_bun->backColor(), 0xFFFFFFu);
    EXPECT_EQ(Forms::MS_Form2().Ms_bun[0].backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(Forms::MS_Form5().Ms_bun[2].foreColor(), platform::syscolor::kWindowText);
    EXPECT_EQ(Forms::MS_form().中止->fontSize(), 11.25);
    EXPECT_EQ(Forms::MS_form().中止->toolTip(), "中止マーカーを表示、測定は継続する");
}

TEST_F(MessageBoxes, InformationSymbolIsAWhiteIOnADarkBlueDisc) {
    const QImage icon = Forms::MS_Form2().Picture1->picture().toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // This point lies on the disc, left of the letter. The checks give bounds instead of one exact
    // colour, so the shade may vary as long as it stays a dark blue.
    const QColor disc = icon.pixelColor(6, 16);
    EXPECT_LT(disc.red(), 60);
    EXPECT_LT(disc.green(), 60);
    EXPECT_GT(disc.blue(), 120);
    EXPECT_EQ(icon.pixelColor(16, 20), QColor(Qt::white));  // the stem
    EXPECT_EQ(icon.pixelColor(16, 8), QColor(Qt::white));   // the dot
    // The corner lies outside the disc and has to be transparent, so that the frame behind the
    // picture shows through.
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
}

TEST_F(MessageBoxes, EachButtonWritesItsAnswerAndReleasesTheBox) {
    struct Case {
        const char* name;
        std::function<MessageBoxForm&()> box;
        std::function<SSCommand*()> button;
        int expected;
        std::function<bool()> loaded;
    };
    // はい answers 1 and キャンセル 0, and a third button, いいえ or 中止, answers 2. MS_Form3 only informs:
    // its button closes the box and leaves the 99 in place.
    const std::vector<Case> cases = {
        {"MS_Form2 はい", [] { return std::ref<MessageBoxForm>(Forms::MS_Form2()); },
         [] { return Forms::MS_Form2().はい; }, 1, Forms::MS_Form2_Loaded},
        {"MS_Form2 キャンセル", [] { return std::ref<MessageBoxForm>(Forms::MS_Form2()); },
         [] { return Forms::MS_Form2().キャンセル; }, 0, Forms::MS_Form2_Loaded},
        {"MS_Form3 はい keeps the earlier answer",
         [] { return std::ref<MessageBoxForm>(Forms::MS_Form3()); },
         [] { return Forms::MS_Form3().はい; }, 99, Forms::MS_Form3_Loaded},
        {"MS_Form4 はい", [] { return std::ref<MessageBoxForm>(Forms::MS_Form4()); },
         [] { return Forms::MS_Form4().はい; }, 1, Forms::MS_Form4_Loaded},
        {"MS_Form4 キャンセル", [] { return std::ref<MessageBoxForm>(Forms::MS_Form4()); },
         [] { return Forms::MS_Form4().キャンセル; }, 0, Forms::MS_Form4_Loaded},
        {"MS_Form5 はい", [] { return std::ref<MessageBoxForm>(Forms::MS_Form5()); },
         [] { return Forms::MS_Form5().はい; }, 1, Forms::MS_Form5_Loaded},
        {"MS_Form5 いいえ", [] { return std::ref<MessageBoxForm>(Forms::MS_Form5()); },
         [] { return Forms::MS_Form5().いいえ; }, 2, Forms::MS_Form5_Loaded},
        {"MS_Form5 キャンセル", [] { return std::ref<MessageBoxForm>(Forms::MS_Form5()); },
         [] { return Forms::MS_Form5().キャンセル; }, 0, Forms::MS_Form5_Loaded},
        {"MS_form はい", [] { return std::ref<MessageBoxForm>(Forms::MS_form()); },
         [] { return Forms::MS_form().はい; }, 1, Forms::MS_form_Loaded},
        {"MS_form キャンセル", [] { return std::ref<MessageBoxForm>(Forms::MS_form()); },
         [] { return Forms::MS_form().キャンセル; }, 0, Forms::MS_form_Loaded},
        {"MS_form 中止", [] { return std::ref<MessageBoxForm>(Forms::MS_form()); },
         [] { return Forms::MS_form().中止; }, 2, Forms::MS_form_Loaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since the answer of the previous case would otherwise hide a
        // button that writes nothing.
        g_Ms_Result = 99;
        MessageBoxForm& box = c.box();
        box.setCaption(" 警告");
        answerWith(box, c.button());
        EXPECT_EQ(g_Ms_Result, c.expected);
        // Asks the _Loaded function and not the accessor, because touching the accessor of a
        // closed box would create a new one.
        EXPECT_FALSE(c.loaded());
        // Qt holds back deleteLater until control returns to an event loop, and none runs between
        // the cases. This carries out pending deletions now, before the next case loads its box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MessageBoxes, ABoxClosedByItsFrameAnswersCancel) {
    const std::vector<std::pair<const char*, std::function<MessageBoxForm&()>>> boxes = {
        {"MS_Form2", [] { return std::ref<MessageBoxForm>(Forms::MS_Form2()); }},
        {"MS_Form4", [] { return std::ref<MessageBoxForm>(Forms::MS_Form4()); }},
        {"MS_Form5", [] { return std::ref<MessageBoxForm>(Forms::MS_Form5()); }},
        {"MS_form", [] { return std::ref<MessageBoxForm>(Forms::MS_form()); }},
    };
    for (const auto& [name, box] : boxes) {
        SCOPED_TRACE(name);
        // Starting from 1 shows that closing by the frame really writes 0. If it wrote nothing,
        // the caller would take the OK of an earlier box for the answer to this one.
        g_Ms_Result = 1;  // the answer of an earlier box
        MessageBoxForm& shown = box();
        // close() takes the same way through Qt's close event as the button in the window frame,
        // without pressing any of the box's own buttons.
        QTimer::singleShot(0, &shown, [&shown] { shown.close(); });
        shown.showForm(true);
        EXPECT_EQ(g_Ms_Result, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    g_Ms_Result = 1;
    MS_Form3& notice = Forms::MS_Form3();
    QTimer::singleShot(0, &notice, [&notice] { notice.close(); });
    notice.showForm(true);
    EXPECT_EQ(g_Ms_Result, 1);  // a notice gives no answer
    EXPECT_FALSE(Forms::MS_Form3_Loaded());
}

TEST_F(MessageBoxes, NoticeWithCancelHiddenAnswersOk) {
    // Callers can turn the two-button question into a notice by renaming はい and hiding キャンセル. The
    // changes go between loading the box and showing it.
    MS_Form2& box = Forms::MS_Form2();
    box.はい->setCaption("OK");
    box.キャンセル->setVisible(false);
    g_Ms_Result = 0;
    QTimer::singleShot(0, &box, [&box] {
        // キャンセル normally has the first focus in this box. Once it is hidden the focus must pass to
        // はい, so that Return confirms the notice.
        EXPECT_EQ(box.focusWidget(), box.はい);
        QTest::keyClick(box.はい, Qt::Key_Return);
    });
    box.showForm(true);
    EXPECT_EQ(g_Ms_Result, 1);
}

TEST_F(MessageBoxes, FirstVisibleEnabledButtonInTabOrderHasTheFocus) {
    struct Case {
        const char* name;
        std::function<MessageBoxForm&()> box;
        std::function<void()> prepare;
        std::function<QWidget*()> expected;
    };
    // The first button differs by box: MS_Form2 and MS_Form5 start on キャンセル, the others on はい.
    // Hidden or disabled buttons are passed over, so MS_form with はい disabled starts on 中止. The
    // last case is an exception made by the text: when the line asks to end the walk test, the
    // focus goes to キャンセル although はい is available.
    const std::vector<Case> cases = {
        {"MS_Form2", [] { return std::ref<MessageBoxForm>(Forms::MS_Form2()); }, [] {},
         [] { return Forms::MS_Form2().キャンセル; }},
        {"MS_Form3", [] { return std::ref<MessageBoxForm>(Forms::MS_Form3()); }, [] {},
         [] { return Forms::MS_Form3().はい; }},
        {"MS_Form4", [] { return std::ref<MessageBoxForm>(Forms::MS_Form4()); }, [] {},
         [] { return Forms::MS_Form4().はい; }},
        {"MS_Form5", [] { return std::ref<MessageBoxForm>(Forms::MS_Form5()); }, [] {},
         [] { return Forms::MS_Form5().キャンセル; }},
        {"MS_Form5 without cancel", [] { return std::ref<MessageBoxForm>(Forms::MS_Form5()); },
         [] { Forms::MS_Form5().キャンセル->setVisible(false); },
         [] { return Forms::MS_Form5().はい; }},
        {"MS_form", [] { return std::ref<MessageBoxForm>(Forms::MS_form()); }, [] {},
         [] { return Forms::MS_form().はい; }},
        {"MS_form with はい disabled", [] { return std::ref<MessageBoxForm>(Forms::MS_form()); },
         [] { Forms::MS_form().はい->setEnabled(false); }, [] { return Forms::MS_form().中止; }},
        {"MS_form asking to end the walk test",
         [] { return std::ref<MessageBoxForm>(Forms::MS_form()); },
         [] { Forms::MS_form().Ms_bun->setCaption("歩行テストを [ 終 了 ] します。"); },
         [] { return Forms::MS_form().キャンセル; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxForm& box = c.box();
        // Runs on the loaded box before it is shown, because the choice of the first focus depends
        // on the visibility, the enabled state and the text found then.
        c.prepare();
        // Fetched before the show, since the box is unloaded by the time the results are compared.
        // Calling the accessor then would load a new box whose buttons have other addresses.
        QWidget* const expected = c.expected();
        QWidget* focused = nullptr;
        QTimer::singleShot(0, &box, [&box, &focused] {
            // Activation comes from the window system and may arrive after the show, so the focus
            // is read only after waiting up to 500 ms for it.
            EXPECT_TRUE(QTest::qWaitFor([&box] { return box.isActiveWindow(); }, 500));
            focused = box.focusWidget();
            // Unloading ends the modal show without pressing a button; otherwise showForm below
            // would never return.
            box.unload();
        });
        box.showForm(true);
        // Compares addresses only. Both pointers belong to a box that is already unloaded and must
        // not be dereferenced here.
        EXPECT_EQ(focused, expected);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MessageBoxes, ActivationCentresTheBoxAndKeepsItOnTopWithoutEndingTheModalShow) {
    MS_Form2& box = Forms::MS_Form2();
    bool stillShownAfterActivation = false;
    QTimer::singleShot(0, &box, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&box] { return box.isActiveWindow(); }, 500));
        // Qt hides a visible window when its window flags change. Keeping the box on top therefore
        // must not end the modal show, so the box has to be both visible and still modal after the
        // activation.
        stillShownAfterActivation = box.isVisible() && box.isModalShown();
        EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Centring may be off by 15 twips, one pixel, because positions are held in whole pixels.
        EXPECT_NEAR(box.leftTwips(), (platform::screenWidthTwips() - box.widthTwips()) / 2, 15);
        EXPECT_NEAR(box.topTwips(), (platform::screenHeightTwips() - box.heightTwips()) / 2, 15);
        QTest::mouseClick(box.はい, Qt::LeftButton);
    });
    box.showForm(true);
    EXPECT_TRUE(stillShownAfterActivation);
    EXPECT_EQ(g_Ms_Result, 1);
}

TEST_F(MessageBoxes, LoadStepSizesTheBoxByScreenMode) {
    // The mode has to be set before the box is touched, because the size and the title are already
    // in place when the accessor returns.
    g_Screen_Mode = 0;
    MS_Form2& scaled = Forms::MS_Form2();
    // Mode 0 makes the box 30 % of the screen height and 2.59 times as wide as high. On a screen
    // 1080 pixels high that is 324 by about 839 pixels.
    const int height = qRound(0.3 * platform::screenHeightTwips());
    EXPECT_NEAR(scaled.heightTwips(), height, 15);
    EXPECT_NEAR(scaled.widthTwips(), 2.59 * scaled.heightTwips(), 15);
    EXPECT_EQ(scaled.caption(), " ");
    EXPECT_TRUE(scaled.vsElasticLight1->enabled());
    EXPECT_NEAR(scaled.leftTwips(), (platform::screenWidthTwips() - scaled.widthTwips()) / 2, 15);
    // The controls follow the box's size once it shows.
    scaled.showForm(false);
    // 483 is the design width in pixels, so sx is the horizontal scale. A box 839 pixels wide
    // gives about 1.74, and the 1440 twips of a button grow to about 2500. The tolerance of 30
    // twips is two pixels.
    const double sx = scaled.width() / 483.0;
    EXPECT_NEAR(scaled.はい->widthTwips(), 1440 * sx, 30);
    EXPECT_NEAR(scaled.はい->leftTwips(), 5520 * sx, 30);
    // Without this the accessor would return the same scaled box, and the new mode would have no
    // effect on it.
    scaled.unload();

    g_Screen_Mode = 1;
    MS_Form2& standard = Forms::MS_Form2();
    EXPECT_EQ(platform::pixelsToTwips(standard.height()), 2475);
    EXPECT_EQ(standard.caption(), " ");
    EXPECT_FALSE(standard.vsElasticLight1->enabled());
    standard.unload();

    // A mode that is neither 0 nor 1 keeps the design width and centres the box, but gives it a
    // title of its own in place of the single space.
    g_Screen_Mode = 7;
    MS_Form2& other = Forms::MS_Form2();
    EXPECT_EQ(platform::pixelsToTwips(other.width()), 7245);
    EXPECT_EQ(other.caption(), "歩行テスト中止");
    EXPECT_NEAR(other.topTwips(), (platform::screenHeightTwips() - other.heightTwips()) / 2, 15);
}

namespace {
// The default point lies just inside the top left corner, which is enough to count as being over a
// button or frame.
void moveOver(QWidget* widget, QPoint at = QPoint(3, 3)) {
    QTest::mouseMove(widget, at);
}
}  // namespace

TEST_F(MessageBoxes, HoverColoursTheButtonAndLeavingForTheBackgroundRestoresAll) {
    MS_Form5& box = Forms::MS_Form5();
    box.showForm(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    moveOver(box.はい);
    moveOver(box.いいえ);
    // Moving straight from one button to another does not restore the first, so both are coloured
    // now. It takes the frame or the background to reset them.
    EXPECT_EQ(box.はい->backColor(), 0xE0E0E0u);
    EXPECT_EQ(box.いいえ->backColor(), 0xE0E0E0u);
    EXPECT_EQ(box.キャンセル->backColor(), platform::syscolor::kButtonFace);
    moveOver(box.SSFrame1);
    EXPECT_EQ(box.はい->backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(box.いいえ->backColor(), platform::syscolor::kButtonFace);

    // The window background left of the button row.
    moveOver(box.キャンセル);
    // At 15 twips per pixel this is the point (40, 173): level with the buttons, which start at
    // 2400, and left of the first one at 2280. The mouse is thus over the box itself and not over
    // a child control.
    moveOver(&box, QPoint(platform::twipsToPixels(600), platform::twipsToPixels(2600)));
    EXPECT_EQ(box.キャンセル->backColor(), platform::syscolor::kButtonFace);

    MS_Form2& two = Forms::MS_Form2();
    two.showForm(false);
    moveOver(two.はい);
    // The text lines count as background too, so moving onto one restores the button.
    moveOver(&two.Ms_bun[1]);
    EXPECT_EQ(two.はい->backColor(), platform::syscolor::kButtonFace);

    MS_Form3& three = Forms::MS_Form3();
    three.showForm(false);
    moveOver(three.はい);
    // In MS_Form3 a click on the text has to restore the colour.
    QTest::mouseClick(three.Ms_bun, Qt::LeftButton);
    EXPECT_EQ(three.はい->backColor(), platform::syscolor::kButtonFace);
}

TEST_F(MessageBoxes, MeasurementBoxFollowsTheStartMatRules) {
    struct Case {
        int startMat;
        QString title;
        const char* button;
        bool closes;
        int answer;
    };
    // With the mat flag at 0, the three buttons answer 1, 0 and 2 under the titles tried. At 1 the
    // title has a say: はい answers under 保 存 but is refused under 警告. A refused press leaves the
    // box loaded and the 99 untouched.
    const Case cases[] = {
        {0, " 警告", "はい", true, 1},
        {0, "", "キャンセル", true, 0},
        {0, "保 存", "中止", true, 2},
        {1, " 選 択 ", "はい", true, 1},
        {1, "保 存", "はい", true, 1},
        {1, "破 棄", "キャンセル", true, 0},
        {1, "歩行開始待機", "キャンセル", true, 0},
        {1, "選 択", "中止", false, 99},
        {1, " 警告", "はい", false, 99},
        {1, "測定", "キャンセル", false, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + " " + c.button + " mat " + std::to_string(c.startMat));
        g_Start_Mat_On = c.startMat;
        g_Ms_Result = 99;
        MS_form& box = Forms::MS_form();
        box.setCaption(c.title);
        // Set so that a refused press can be seen to put the default pointer back.
        box.setMousePointer(platform::Form::Hourglass);
        const QString name = c.button;
        SSCommand* button = name == "はい" ? box.はい : name == "中止" ? box.中止 : box.キャンセル;
        // The box is not shown here, so no timer is needed: click() calls the handler directly and
        // the outcome can be read on the next line.
        button->click();
        EXPECT_EQ(Forms::MS_form_Loaded(), !c.closes);
        EXPECT_EQ(g_Ms_Result, c.answer);
        // The box may be touched again only if the press was refused. After an accepted press the
        // reference points to a closed box.
        if (!c.closes) {
            EXPECT_EQ(box.mousePointer(), platform::Form::DefaultPointer);
            box.unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MessageBoxes, TouchingAClosedBoxMakesAFreshOneInItsDesignState) {
    MS_Form2& first = Forms::MS_Form2();
    first.はい->setCaption("OK");
    first.Ms_bun[0].setCaption("text");
    answerWith(first, first.はい);
    EXPECT_FALSE(Forms::MS_Form2_Loaded());
    // The caption and text set on the first box do not carry over, so callers must set their texts
    // each time they load a box. From here on the reference first must not be used.
    MS_Form2& second = Forms::MS_Form2();
    EXPECT_EQ(second.はい->caption(), "は　い");
    EXPECT_TRUE(second.Ms_bun[0].caption().isEmpty());
    EXPECT_FALSE(second.isVisible());
}

// The shared three-line question shows the caller's title, lines and buttons, and answers with
// the button pressed; a box closed unanswered answers 0 whatever an earlier box left.
TEST_F(MessageBoxes, ThreeLineQuestionShowsItsTextsAndAnswersWithThePressedButton) {
    struct Case {
        const char* name;
        bool noShown;
        // The button pressed; null closes the box by its frame.
        std::function<SSCommand*(MS_Form5&)> press;
        int expected;
    };
    const std::vector<Case> cases = {
        {"はい", false, [](MS_Form5& b) { return b.はい; }, 1},
        {"スキップ", false, [](MS_Form5& b) { return b.キャンセル; }, 0},
        {"いいえ shown", true, [](MS_Form5& b) { return b.いいえ; }, 2},
        {"closed", false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Ms_Result = 1;
        QStringList texts;
        std::vector<bool> shown;
        bool pressed = false;
        // The question loads its own box inside showThreeLines, so there is no box yet to serve as
        // context object. Capturing the locals by reference works because the timer fires while
        // that call is still blocking in this iteration.
        QTimer::singleShot(0, [&] {
            // While the question is shown, the accessor returns that same box, so its texts can be
            // read and its buttons pressed.
            MS_Form5& box = Forms::MS_Form5();
            texts = {box.caption(),           box.Ms_bun[0].caption(), box.Ms_bun[1].caption(),
                     box.Ms_bun[2].caption(), box.はい->caption(),     box.キャンセル->caption(),
                     box.いいえ->caption()};
            shown = {box.はい->isVisible(), box.キャンセル->isVisible(), box.いいえ->isVisible()};
            // Counts as pressed when the case has no button, so the check after the call fails
            // only if a wanted press did not get through.
            pressed = !c.press || testsupport::click(*c.press(box));
            // A press that reached nothing must not leave the modal show waiting.
            if (!c.press || !pressed) {
                box.close();
            }
        });
        const int answer = messageboxes::showThreeLines(
            " 印刷", {"一行目", "二行目", "三行目"}, {"はい"}, {"スキップ"}, {"いいえ", c.noShown});
        EXPECT_TRUE(pressed);
        EXPECT_EQ(answer, c.expected);
        // The answer is both returned and left in g_Ms_Result, and the two have to agree.
        EXPECT_EQ(g_Ms_Result, c.expected);
        // The caption of いいえ is set even in the cases where the button stays hidden; only its
        // visibility follows the flag.
        EXPECT_EQ(texts, (QStringList{" 印刷", "一行目", "二行目", "三行目", "はい", "スキップ",
                                      "いいえ"}));
        EXPECT_EQ(shown, (std::vector<bool>{true, true, c.noShown}));
        EXPECT_FALSE(Forms::MS_Form5_Loaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
