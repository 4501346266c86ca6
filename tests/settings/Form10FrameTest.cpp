/*
 * Tests the parts of the Form10 parameter window that its tabs have in common: buttons, hover
 * looks, activation rules, and what saving and closing do. Entries go into the controls;
 * Command1(2) writes them to System_data.FIL, while Command1(0) hides the window and loads the
 * stored values again. Form10Frame opens the window directly and unloads it after each test, and
 * Form10FrameLauncher reaches it through the launcher's menu, where it is modal. Globals such as
 * g_Screen_Mode_Pending, g_Run_Mode and g_Params_Saved carry state between the windows, so the
 * tests set the ones they depend on before they act.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "../shell/LauncherSupport.h"
#include "FullDisk.h"
#include "NoticeAnswerer.h"
#include "OptionGroups.h"
#include "ParameterWindowPress.h"
#include "ScreenPress.h"
#include "StartupWindows.h"
#include "TestFolder.h"
#include "common/MS_Form2.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/ScreenModeState.h"
#include "common/ScreenModes.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/CredentialStore.h"
#include "platform/Twips.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "settings/ParamSave.h"
#include "shell/Form11.h"
#include "store/ParamFile.h"
#include "store/ParamRecord.h"
#include "store/ShownSeries.h"

namespace {

using testsupport::selected;

constexpr std::uint32_t kOrange = 0x000040C0;
constexpr std::uint32_t kHighlight = 0x00C0E0FF;
constexpr std::uint32_t kGrey = 0x00E0E0E0;
constexpr std::uint32_t kDefaultText = platform::syscolor::kButtonText;

// The raw file, for comparisons that have to notice any changed byte; storedRecord decodes the
// same bytes when a single field matters.
QByteArray storedBytes() {
    return testsupport::readProgramFile(QStringLiteral("System_data.FIL"));
}

store::Param_Record storedRecord() {
    return store::decodeParamRecord(storedBytes());
}

// sendEvent delivers both events before it returns, so the activation rules have run when this
// ends, even for a window that is not on the screen.
void activate(Form10& f) {
    QEvent deactivation(QEvent::WindowDeactivate);
    QApplication::sendEvent(&f, &deactivation);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &activation);
}

// The main window is loaded along with the parameter window, because saving and closing also
// change controls there.
class Form10Frame : public testsupport::ParameterWindowTest {
protected:
    void SetUp() override {
        ParameterWindowTest::SetUp();
        g_Menu_Screen_Mode = 1;
        g_Screen_Mode_Pending = 0;
        g_Window_Samples = 0;
        g_Params_Saved = 0;
        testsupport::loadWindowsBeforeParameters();
        Form2& main = Forms::Form2();
        // Puts the main window at rest. A visible Frame4 can send the parameter window to its
        // sound tab, and a start time in Label50(45) or a file caption in Label23(5) makes a save
        // open the Borg boxes.
        main.Frame4->setVisible(false);
        main.Label50[45].setCaption(QString());
        main.Label23[5].setCaption(QString());
    }
    void TearDown() override {
        // Asking for Form10 loads it when it is not there, so the loaded state is tested first.
        // Unloading makes the next test read its own file instead of meeting this test's entries.
        if (Forms::Form10_Loaded()) {
            Forms::Form10().unload();
        }
        ParameterWindowTest::TearDown();
    }

    // A file the window has stored once, so that a save without changes keeps every byte.
    static void storeStartingRecord() {
        // Decoding no bytes gives a usable starting record. Phases of 3, 6 and 3 minutes and the
        // facility "Clinic A" are the values later tests look for after a reload.
        store::Param_Record r = store::decodeParamRecord(QByteArray());
        r.Screen_Mode = 1;
        r.Menu_Screen_Mode = 1;
        r.Pre_Rest_Minutes = QStringLiteral("3");
        r.Walk_Minutes = QStringLiteral("6");
        r.Post_Rest_Minutes = QStringLiteral("3");
        r.Facility_Name = QStringLiteral("Clinic A");
        testsupport::writeProgramFile(QStringLiteral("System_data.FIL"),
                                      store::encodeParamRecord(r));
        // Naming the window is enough to load it from the file just written. The put then writes
        // the file in the form the program gives it, and the unload leaves the test to start with
        // a fresh window.
        Forms::Form10();
        Module1::Settings_File_Put();
        Forms::Form10().unload();
    }
};

TEST_F(Form10Frame, TopHoldsTheLegendTheButtonsAndTheTabs) {
    Form10& f = Forms::Form10();
    EXPECT_EQ(f.Label1[1].caption(), QStringLiteral("※　黒色 = 　基本　パラメータ"));
    EXPECT_EQ(f.Label1[1].foreColor(), 0u);
    EXPECT_EQ(f.Label1[0].caption(), QStringLiteral("※　橙色 = 　リアルタイム　パラメータ"));
    EXPECT_EQ(f.Label1[0].foreColor(), kOrange);
    EXPECT_EQ(f.Label1[0].parentWidget(), &f.Frame1[2]);
    EXPECT_EQ(f.Command1[2].caption(), QStringLiteral("保 存"));
    EXPECT_EQ(f.Command1[0].caption(), QStringLiteral("閉じる"));
    for (QWidget* w : {static_cast<QWidget*>(&f.Command1[0]), static_cast<QWidget*>(&f.Command1[2]),
                       static_cast<QWidget*>(f.Image1)}) {
        EXPECT_EQ(w->parentWidget(), &f.Frame1[1]);
    }
    EXPECT_FALSE(f.Image1->picture().isNull());
    EXPECT_EQ(f.SSTab1->parentWidget(), &f.Frame1[0]);
    // The size in twips is derived from whole pixels, so it may differ from the nominal value by
    // up to one pixel.
    EXPECT_NEAR(f.widthTwips(), 14895, platform::kTwipsPerPixel);
    EXPECT_NEAR(f.heightTwips(), 8070, platform::kTwipsPerPixel);
    // geometry() is relative to the parent, so this comparison holds for frames that sit directly
    // on the window.
    const auto inside = [&f](const platform::Frame& frame) {
        return f.rect().contains(frame.geometry());
    };
    EXPECT_TRUE(inside(f.Frame1[0]) && inside(f.Frame1[1]) && inside(f.Frame1[2]));
    EXPECT_FALSE(f.Frame1[2].geometry().intersects(f.Frame1[1].geometry()));
    EXPECT_FALSE(f.Frame1[1].geometry().intersects(f.Frame1[0].geometry()));
    EXPECT_TRUE(f.Frame1[0].rect().contains(f.SSTab1->geometry()));
}

TEST_F(Form10Frame, OnlyTheMensFormulaSwitchesTheInputMethodOff) {
    Form10& f = Forms::Form10();
    // The setting sits on the inner editor behind the text box, so that editor has to exist before
    // it is asked.
    ASSERT_NE(f.Text3->focusProxy(), nullptr);
    EXPECT_FALSE(f.Text3->focusProxy()->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(f.Text2->focusProxy()->inputMethodHints(), Qt::ImhNone);
}

// The sound and adapter frames are real-time settings; the reception format's frame is hidden.
TEST_F(Form10Frame, RealTimeFramesAreMarkedInOrange) {
    Form10& f = Forms::Form10();
    EXPECT_TRUE(f.SSTab1->page(6)->isAncestorOf(&f.Frame13[8]));
    EXPECT_TRUE(f.Frame13[8].isAncestorOf(f.Option120.at(0)));
    EXPECT_EQ(f.Frame13[8].foreColor(), kDefaultText)
        << "the tab's own frame is no real-time setting";
    // The frame is reached as the parent of a button it holds; the cast gives null if the parent
    // is some other kind of widget.
    platform::Frame* pulse = qobject_cast<platform::Frame*>(f.Option120[0].parentWidget());
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->caption(), QStringLiteral("パルス音"));
    EXPECT_EQ(pulse->foreColor(), kOrange);
    EXPECT_EQ(f.Option120[1].foreColor(), kOrange);
    platform::Frame* pulseFile = qobject_cast<platform::Frame*>(f.Combo106->parentWidget());
    ASSERT_NE(pulseFile, nullptr);
    EXPECT_EQ(pulseFile->foreColor(), kOrange) << "inside \"選択可能音の確認\"";
    EXPECT_EQ(f.Option114[1].foreColor(), kOrange) << "the adapter's frame on tab 15";
    const auto* interval = qobject_cast<platform::Frame*>(f.Label101[8].parentWidget());
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(interval->foreColor(), kOrange) << "a value frame inside the adapter's frame";
    // The button ties Frame1(3) to the reception format. The frame is hidden and keeps the default
    // text colour, so it is not marked as a real-time setting.
    EXPECT_EQ(f.Option103[0].parentWidget(), &f.Frame1[3]);
    EXPECT_FALSE(f.Frame1[3].visible());
    EXPECT_EQ(f.Frame1[3].foreColor(), kDefaultText);
}

TEST_F(Form10Frame, FrameHoversTakeBackTheHighlights) {
    Form10& f = Forms::Form10();
    // Marks controls of every group in the table, not just those of the frame under test, so that
    // a reset reaching too far shows up as well.
    const auto highlight = [&f] {
        f.Command1[0].setBackColor(kGrey);
        f.Command1[2].setBackColor(kGrey);
        f.Image1->setBorderStyle(platform::Image::NoBorder);
        for (auto* values : {&f.Label4, &f.Label21, &f.Label101}) {
            for (auto& [i, label] : *values) {
                label->setBackColor(kHighlight);
            }
        }
        f.SSPanel9[0].setBackColor(kHighlight);
        f.SSPanel22[0].setBackColor(kHighlight);
        for (auto* panels : {&f.SSPanel10, &f.SSPanel11, &f.SSPanel14, &f.SSPanel15}) {
            for (auto& [i, panel] : *panels) {
                panel->setBevelOuter(platform::SSPanel::Inset);
            }
        }
        f.SSPanel13->setBevelOuter(platform::SSPanel::Inset);
        f.SSCommand7[5].setBackColor(kGrey);
    };
    const auto face = platform::syscolor::kButtonFace;
    const auto white = platform::colour::kWhite;
    // The returned function is called long after onto has ended. That works because the reference
    // it keeps is to a control of the window, not to a local of onto.
    const auto onto = [](QWidget& frame) {
        return [&frame] { EXPECT_TRUE(testsupport::hoverBare(frame)); };
    };
    struct Case {
        const char* frame;
        int tab;
        std::function<void()> move;
        std::function<bool()> reset;
        bool valueLabels;  // the reset is of value labels, which a selected one holds back
    };
    // Each case names a frame, the tab it is on, the pointer move and the looks that move has to
    // restore. Three of the value label cases also name a label of another group that has to keep
    // its highlight.
    const Case cases[] = {
        {"Frame1(0)", 0, onto(f.Frame1[0]),
         [&] {
             return f.Command1[0].backColor() == face && f.Command1[2].backColor() == face &&
                    f.Image1->borderStyle() == platform::Image::FixedSingle;
         },
         false},
        // The reception format's frame stays hidden: no pointer reaches it.
        {"Frame1(3) released", 0, [&] { emit f.Frame1[3].MouseUp(1, 0, 1, 1); },
         [&] { return f.Command1[0].backColor() == face && f.Command1[2].backColor() == face; },
         false},
        {"Frame13(8)", 6, onto(f.Frame13[8]),
         [&] {
             // SSPanel9 and SSPanel22 go back to grey, not to the button face colour that the
             // command buttons return to.
             return f.SSPanel9[0].backColor() == kGrey && f.SSPanel22[0].backColor() == kGrey &&
                    f.SSPanel13->bevelOuter() == platform::SSPanel::Raised;
         },
         false},
        {"Frame4", 7, onto(*f.Frame4),
         [&] {
             return f.SSPanel10[0].bevelOuter() == platform::SSPanel::Raised &&
                    f.SSPanel10[1].bevelOuter() == platform::SSPanel::Raised;
         },
         false},
        {"Frame6", 7, onto(*f.Frame6),
         [&] { return f.SSPanel11[0].bevelOuter() == platform::SSPanel::Raised; }, false},
        {"Frame19", 15, onto(*f.Frame19),
         [&] {
             return f.SSPanel14[0].bevelOuter() == platform::SSPanel::Raised &&
                    f.SSPanel14[1].bevelOuter() == platform::SSPanel::Raised;
         },
         false},
        // The start mat's frame stays hidden on the adapter page: no pointer reaches it.
        {"Frame9", 15, [&] { emit f.Frame9->MouseMove(0, 0, 1, 1); },
         [&] { return f.SSPanel15[1].bevelOuter() == platform::SSPanel::Raised; }, false},
        {"Frame5", 8, onto(*f.Frame5), [&] { return f.SSCommand7[5].backColor() == face; }, false},
        {"Frame10(3)", 7, onto(f.Frame10[3]),
         [&] {
             // Two frames share the Label21 array: Frame10(3) takes back index 0 and leaves 12,
             // and Frame7(2) does the reverse.
             return f.Label4[1].backColor() == white && f.Label4[4].backColor() == white &&
                    f.Label21[0].backColor() == white && f.Label21[12].backColor() == kHighlight;
         },
         true},
        {"Frame18(13)", 7, onto(f.Frame18[13]), [&] { return f.Label4[2].backColor() == white; },
         true},
        {"Frame2(4)", 15, onto(f.Frame2[4]),
         [&] {
             return f.Label101[5].backColor() == white && f.Label101[10].backColor() == white &&
                    f.Label4[1].backColor() == kHighlight;
         },
         true},
        {"Frame7(2)", 7, onto(f.Frame7[2]),
         [&] {
             return f.Label21[12].backColor() == white && f.Label21[15].backColor() == white &&
                    f.Label21[0].backColor() == kHighlight;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, c.tab));
        // The marks are put on after the page is up, right before the move, so what is seen
        // afterwards is the work of that move.
        f.Spin_Target_Locked = 0;
        highlight();
        c.move();
        EXPECT_TRUE(c.reset());

        // Second pass with a value label selected: highlights on value labels have to stay, while
        // buttons, panels and the help icon are restored as before.
        f.Spin_Target_Locked = 1;
        highlight();
        c.move();
        EXPECT_EQ(c.reset(), !c.valueLabels) << "a selected value label keeps every label's colour";
    }
}

TEST_F(Form10Frame, HelpIconOpensTheParameterPageOnTheLastTopic) {
    Form10& f = Forms::Form10();
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterWindow(f));
    // Any value other than the one set by a close (0) serves here; opening the help must choose
    // the page and leave the topic within it alone.
    g_Help_Sub_Page = 9;
    ASSERT_TRUE(testsupport::hoverInView(*f.Image1));
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::NoBorder);
    ASSERT_TRUE(testsupport::pressInView(*f.Image1));
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::FixedSingle);
    EXPECT_EQ(g_Help_Page, 10);
    EXPECT_EQ(g_Help_Heading, QStringLiteral("測定パラメータ設定"));
    EXPECT_EQ(g_Help_Sub_Page, 9);
    EXPECT_TRUE(Forms::Form3().Timer1->enabled());
    // The press leaves the help window's timer running; it is stopped so that it cannot fire into
    // a later test.
    Forms::Form3().Timer1->setEnabled(false);
}

// 1024 x 768 pixels are 15360 x 11520 twips.
TEST_F(Form10Frame, ScaledModeOnA1024By768Screen) {
    using namespace shell::screen;
    const Rule& rule = *ruleOf(QStringLiteral("Form10"));
    const int height = heightFor(rule, 11520);
    const int width = widthFor(rule, 15360, 11520, height);
    // 8064 is 70% of the screen height of 11520, and the width of 14112 is 1.75 times that height.
    EXPECT_EQ(height, 8064);
    EXPECT_EQ(width, 14112);
    // The window is centred: (15360 - 14112) / 2 = 624 from the left and (11520 - 8064) / 2 = 1728
    // from the top.
    EXPECT_EQ(leftFor(rule, 15360, width), 624);
    EXPECT_EQ(topFor(rule, 11520, height), 1728);
    EXPECT_EQ(rule.maximumTitle, QStringLiteral("測定パラメータ設定"));
}

// A damaged file's option indexes select nothing, change no enabling and never stop the loading.
TEST_F(Form10Frame, OptionIndexesOutsideTheirGroupsSelectNothing) {
    store::Param_Record r = store::decodeParamRecord(QByteArray());
    // One index below zero and two past the end of their groups, so both bounds are tried. The
    // valid lap length shows whether the other fields are still loaded.
    r.Start_Mat_On = 7;
    r.BT_Adapter_Off = -3;
    r.Report_Monochrome = 9;
    r.Lap_Length = QStringLiteral("120");
    testsupport::writeProgramFile(QStringLiteral("System_data.FIL"), store::encodeParamRecord(r));
    g_Continuous_Hours = 12;
    Form10& f = Forms::Form10();
    for (const auto* group : {&f.Option105, &f.Option113, &f.Option114, &f.Option3}) {
        selected(*group);  // fails on two buttons on
    }
    EXPECT_TRUE(f.Label101[6].enabled()) << "the mat's values keep their state";
    EXPECT_TRUE(f.Label101[8].enabled()) << "the adapter's values keep their state";
    EXPECT_EQ(f.Combo1[0].text(), QStringLiteral("120")) << "the loading went on";
    EXPECT_EQ(f.Combo4->listCount(), 3601);
    // These three show that the loading ran to its end: tab clicks are no longer skipped, the
    // first tab is in front and the pointer has its default shape again.
    EXPECT_EQ(f.Skip_Tab_Click, 0);
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(Form10Frame, ActivationAppliesTheWalkTestRules) {
    storeStartingRecord();
    Form10& f = Forms::Form10();
    // Check102 is enabled in a walk test with the automatic stop on. Combo102 is enabled in a walk
    // test that waits for the start, whatever the automatic stop is. Continuous measurement, run
    // mode 2, selects Option200(1) and disables both.
    const struct {
        const char* name;
        int runMode;
        int walkStartMode;
        int autoStopOff;
        int expectedOption200;
        bool check102;
        bool retryWindow;
    } cases[] = {
        {"walk test, automatic stop on", 0, 0, 0, 0, true, true},
        {"walk test, automatic stop off", 0, 0, 1, 0, false, true},
        {"walk test without waiting", 0, 1, 0, 0, true, false},
        {"continuous measurement", 2, 0, 0, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the opposite button, 1 - 0 = 1 or 1 - 1 = 0, so the expected one can only be
        // on because the activation chose it.
        f.Option200[1 - c.expectedOption200].setValue(true);
        f.Option107[c.autoStopOff].setValue(true);
        // The women's formula is chosen beforehand, so that the return to the men's at activation
        // is a visible change.
        f.Option21[1].setValue(true);
        g_Run_Mode = c.runMode;
        g_Walk_Start_Mode = c.walkStartMode;
        activate(f);
        EXPECT_EQ(selected(f.Option200), c.expectedOption200);
        EXPECT_EQ(f.Check102->enabled(), c.check102);
        EXPECT_EQ(f.Combo102->enabled(), c.retryWindow);
        EXPECT_EQ(f.Image1->borderStyle(), platform::Image::FixedSingle);
        // The formula keypad serves the men's formula again.
        EXPECT_EQ(selected(f.Option21), 0);
        EXPECT_TRUE(f.Text3->enabled());
        EXPECT_FALSE(f.Text2->enabled());
    }
}

// Showing the sound tab at activation stores nothing: "閉じる" still drops an unsaved change.
TEST_F(Form10Frame, LiveScreenShowsTheSoundTabAndKeepsChangesDroppable) {
    storeStartingRecord();
    Form10& f = Forms::Form10();
    Form2& main = Forms::Form2();
    // The sound tab, 6, comes up when the live screen is visible and its button offers to start a
    // measurement. If either is missing, the window stays on tab 2, where it was put.
    const struct {
        bool liveScreen;
        const char* startCaption;
        int tab;
    } cases[] = {
        {true, "  測定開始 ", 6},
        {true, " 接続中 ", 2},
        {false, "  測定開始 ", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startCaption);
        main.Frame4->setVisible(c.liveScreen);
        main.live().SSCommand2->setCaption(QString::fromUtf8(c.startCaption));
        f.SSTab1->setTab(2);
        f.Text14[1].setText(QStringLiteral("Unsaved"));
        // Taken after the unsaved entry and before the window is shown, so a write made by the
        // activation or the tab change would be noticed.
        const QByteArray before = storedBytes();
        ASSERT_NO_FATAL_FAILURE(testsupport::showParameterWindow(f));
        EXPECT_EQ(f.SSTab1->tab(), c.tab);
        EXPECT_EQ(storedBytes(), before);
        ASSERT_TRUE(testsupport::pressInView(f.Command1[0]));
        EXPECT_FALSE(f.isVisible());
        // Closing loads the stored values into the hidden window, so the next case starts from
        // "Clinic A" again.
        EXPECT_EQ(f.Text14[1].text().trimmed(), QStringLiteral("Clinic A"));
    }
    main.Frame4->setVisible(false);
}

// On the screen-size tab only a pending size change is stored, and only when the user agrees.
TEST_F(Form10Frame, ScreenSizeTabSavesAPendingChangeOnlyWhenConfirmed) {
    using launchertest::answerMsForm2;
    using launchertest::ShownBox;
    // written means the whole record: the facility name typed below goes to the file along with
    // the size change, or is dropped with it. After はい the change stays pending, since it takes
    // effect at the next start; after いいえ it is cancelled.
    const struct {
        const char* name;
        int pending;
        bool yes;
        bool asked;
        bool written;
        int pendingAfter;
    } cases[] = {
        {"nothing pending", 0, true, false, false, 0},
        {"pending, はい", 1, true, true, true, 1},
        {"pending, いいえ", 1, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeStartingRecord();
        Form10& f = Forms::Form10();
        ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, 11));
        f.Text14[1].setText(QStringLiteral("Clinic B"));
        g_Screen_Mode_Pending = c.pending;
        g_Params_Saved = 0;
        platform::BeepRecorder beeps;
        ShownBox shown;
        // The answer has to be waiting before the press, because the question comes up during it.
        // With nothing pending no question comes, and the answer must still be undone afterwards.
        auto answer = answerMsForm2(c.yes, &shown);
        ASSERT_TRUE(testsupport::pressInView(f.Command1[2]));
        EXPECT_EQ(answer->done(), c.asked);
        if (c.asked) {
            EXPECT_EQ(shown.title, QStringLiteral(" 画面サイズの変更"));
            EXPECT_EQ(shown.line0, QStringLiteral("画面サイズが変更されています。"));
            EXPECT_EQ(shown.line1, QStringLiteral("再起動後に 変更が反映されます。"));
            EXPECT_EQ(shown.yesCaption, QStringLiteral("はい"));
            EXPECT_EQ(shown.noCaption, QStringLiteral("いいえ"));
            EXPECT_TRUE(shown.noVisible);
            EXPECT_EQ(beeps.count(), 1);
        }
        EXPECT_EQ(storedRecord().Facility_Name.trimmed(),
                  c.written ? QStringLiteral("Clinic B") : QStringLiteral("Clinic A"));
        EXPECT_EQ(g_Screen_Mode_Pending, c.pendingAfter);
        EXPECT_EQ(f.Text14[1].text().trimmed(), c.written ? "Clinic B" : "Clinic A")
            << "the stored values are loaded again";
        EXPECT_EQ(f.Combo8[8].text(), QStringLiteral("---"));
        EXPECT_EQ(f.Combo8[14].text(), QStringLiteral("---"));
        // Set in all three cases, so this flag does not tell whether the file was written.
        EXPECT_EQ(g_Params_Saved, 1);
        // The next case writes a new starting file, and a window still loaded would not read it.
        f.unload();
    }
}

// After a save the main window shows the stored phases and opens their Borg boxes, while a
// walk has started or a patient file is chosen for one.
TEST_F(Form10Frame, SaveOpensTheMainWindowBorgBoxesOfTheStoredPhases) {
    // Each case sets one of the two captions on the main window and leaves the other empty, so
    // each condition is seen to be enough by itself.
    const struct {
        const char* name;
        const char* walkStart;
        const char* file;
    } cases[] = {
        {"walk started", "10:15:00", ""},
        {"pre-registered file", "", "〔 検査前登録 ・ 患者情報 File 〕"},
        {"RT-capture file", "", " 〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeStartingRecord();
        Form2& main = Forms::Form2();
        main.Label50[45].setCaption(QString::fromUtf8(c.walkStart));
        main.Label23[5].setCaption(QString::fromUtf8(c.file));
        Form10& f = Forms::Form10();
        ASSERT_NO_FATAL_FAILURE(testsupport::showParameterPage(f, 0));
        // The 2 and 4 minutes differ from the stored 3 and 3, so the captions and boxes checked
        // below can only come from this save.
        f.Combo22->setText(QStringLiteral("2"));
        f.Combo23->setText(QStringLiteral("6"));
        f.Combo24->setText(QStringLiteral("4"));
        for (int i = 0; i <= 74; ++i) {
            // Only box 60 starts out enabled, and it lies outside all the ranges expected below.
            // The save therefore has to close boxes as well as open them.
            main.testData().Text10[i].setEnabled(i == 60);
            main.testData().Text14[i].setEnabled(i == 60);
        }
        ASSERT_TRUE(testsupport::pressInView(f.Command1[2]));
        EXPECT_EQ(main.Label15[0].caption(), QStringLiteral("〔  2 分  〕"));
        EXPECT_EQ(main.Label15[1].caption(), QStringLiteral("〔  6 分  〕"));
        EXPECT_EQ(main.Label15[3].caption(), QStringLiteral("〔  4 分  〕"));
        for (int i = 0; i <= 74; ++i) {
            // The 75 boxes form three blocks of 25. A first phase of 2 minutes opens 0 to 2, one
            // box more than its minutes; a walk of 6 opens 25 to 30 and a last phase of 4 opens 50
            // to 53.
            const bool open = i <= 2 || (i >= 25 && i <= 30) || (i >= 50 && i <= 53);
            EXPECT_EQ(main.testData().Text10[i].enabled(), open) << i;
            EXPECT_EQ(main.testData().Text14[i].enabled(), open) << i;
        }
        EXPECT_EQ(g_Walk_Steps, 6);
        f.unload();
    }
}

// A parameter file that cannot be written (a full disk) is said so; the window keeps the walk
// time entered, the file every byte, and the next "保 存" writes the entry.
TEST_F(Form10Frame, AFailedSaveSaysSoKeepsTheEntryAndTheNextSaveWritesIt) {
    storeStartingRecord();
    const QByteArray before = storedBytes();
    ASSERT_EQ(storedRecord().Walk_Minutes.trimmed(), QStringLiteral("6"));
    Form10& f = Forms::Form10();
    f.show();
    f.SSTab1->setTab(0);
    ASSERT_EQ(f.Combo23->text().trimmed(), QStringLiteral("6"));
    // The walk time is picked from its list; the box takes no typing.
    int seven = -1;
    // List entries may be padded with blanks, so they are compared trimmed. seven stays -1 if
    // there is no such entry, and the test stops there.
    for (int i = 0; i < f.Combo23->listCount(); ++i) {
        if (f.Combo23->list(i).trimmed() == QStringLiteral("7")) {
            seven = i;
        }
    }
    ASSERT_GE(seven, 0);
    ASSERT_TRUE(f.Combo23->setListIndex(seven));
    // Lives through both saves, so it can also show that the second one raised no further notice.
    testsupport::NoticeAnswerer notices;
    {
        // The disk counts as full until the end of this block; the second save runs after it with
        // room again.
        testsupport::FullDisk full;
        ASSERT_TRUE(testsupport::click(f.Command1[2]));
    }
    EXPECT_EQ(notices.captions, QStringList{QStringLiteral(" 測定パラメータ")});
    EXPECT_EQ(notices.lines,
              QStringList{QStringLiteral("測定パラメータを保存できませんでした。　保存先 ") +
                          g_Program_Folder + QStringLiteral(" を確認し、保存し直して下さい。")});
    // A failed save must leave the old file whole, not cut short or partly overwritten.
    EXPECT_EQ(storedBytes(), before);
    EXPECT_EQ(f.Combo23->text().trimmed(), QStringLiteral("7"));
    EXPECT_TRUE(f.isVisible());

    ASSERT_TRUE(testsupport::click(f.Command1[2]));
    // Still the one notice from the failed save.
    EXPECT_EQ(notices.lines.size(), 1);
    EXPECT_EQ(storedRecord().Walk_Minutes.trimmed(), QStringLiteral("7"));
    EXPECT_EQ(storedBytes().size(), before.size());
    EXPECT_EQ(f.Combo23->text().trimmed(), QStringLiteral("7"));
}

TEST_F(Form10Frame, CloseResetsTheMainMenuAndHidesTheWindow) {
    storeStartingRecord();
    Form10& f = Forms::Form10();
    Form2& main = Forms::Form2();
    // Puts the main window into the state of an open submenu: three frames visible, the caption
    // changed to "閉じる" and SSFrame1 disabled. Closing the parameter window has to undo all of it.
    for (int i = 4; i <= 6; ++i) {
        main.Frame9[i].setVisible(true);
    }
    main.SSPanel2[2].setCaption(QStringLiteral("閉じる"));
    main.SSFrame1->setEnabled(false);
    g_Help_Sub_Page = 5;
    g_Params_Saved = 0;
    ASSERT_NO_FATAL_FAILURE(testsupport::showParameterWindow(f));
    const QByteArray before = storedBytes();
    ASSERT_TRUE(testsupport::pressInView(f.Command1[0]));
    for (int i = 4; i <= 6; ++i) {
        EXPECT_FALSE(main.Frame9[i].visible()) << i;
    }
    EXPECT_EQ(main.SSPanel2[2].caption(), QStringLiteral("その他項目"));
    EXPECT_TRUE(main.SSFrame1->enabled());
    EXPECT_EQ(g_Help_Sub_Page, 0);
    // Closing sets this flag too, although it writes nothing to the file.
    EXPECT_EQ(g_Params_Saved, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(Forms::Form10_Loaded()) << "hidden, not unloaded";
    EXPECT_EQ(storedBytes(), before);
}

// Here the window opens through the launcher, so the press that opens it does not return until the
// window is closed.
class Form10FrameLauncher : public launchertest::LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        g_Window_Samples = 0;
        g_Screen_Mode_Pending = 0;
    }
};

// The byte ranges of the fields the test changes: facility name, graph colour, pre-walk rest.
bool inChangedField(int offset) {
    // The ranges are half open: the facility name covers bytes 2494 to 2533, the graph colour 10
    // and 11, the pre-walk rest 3454 to 3463. They have to follow the record layout if it changes.
    return (offset >= 2494 && offset < 2494 + 40) || (offset >= 10 && offset < 12) ||
           (offset >= 3454 && offset < 3454 + 10);
}

TEST_F(Form10FrameLauncher, SaveStoresTheChangesOfEveryTabAndCloseDropsTheRest) {
    using launchertest::WhenReady;
    Form11& launcher = startLauncher();
    press(launcher.SSPanel11[15]);  // from the navigator to menu page 1
    Forms::Form2().Frame4->setVisible(false);
    // The file as the window stores it unchanged, bytes past the record included.
    store::Param_Record start = store::decodeParamRecord(QByteArray());
    // The pre-walk rest of 3 minutes, "Clinic A" and the colour setting 0 all differ from what is
    // entered later, so each of the three edits really changes the file.
    start.Screen_Mode = 1;
    start.Menu_Screen_Mode = 1;
    start.Pre_Rest_Minutes = QStringLiteral("3");
    start.Facility_Name = QStringLiteral("Clinic A");
    testsupport::writeProgramFile(QStringLiteral("System_data.FIL"),
                                  store::encodeParamRecord(start) + QByteArray("TAIL"));
    // Reading and writing once brings the file into the form the program gives it. Without this,
    // differences made by the first write would be counted as changes made by the user.
    Module1::Settings_File_Get();
    Module1::Settings_File_Put();
    const QByteArray before = storedBytes();
    // The colour has to start at 0, or choosing Option3(1) below would change nothing.
    ASSERT_EQ(store::decodeParamRecord(before).Report_Monochrome, 0);

    QByteArray saved;
    // Set up before the press that opens the window. The condition asks for the modal state, so
    // the edits begin once the launcher has really handed over to the window.
    auto edit = std::make_unique<WhenReady>(
        [] { return Forms::Form10().isVisible() && Forms::Form10().isModalShown(); },
        [&saved] {
            Form10& f = Forms::Form10();
            f.SSTab1->setTab(0);
            f.Combo22->setText(QStringLiteral("7"));
            f.SSTab1->setTab(5);
            QTest::mouseClick(&f.Option3[1], Qt::LeftButton);
            f.SSTab1->setTab(9);
            f.Text14[1].setText(QStringLiteral("Clinic B"));
            QTest::mouseClick(&f.Command1[2], Qt::LeftButton);
            // Copied between saving and closing, so that a write made by "閉じる" can be told from
            // the one made by "保 存".
            saved = storedBytes();
            // Entered after the save; neither value may reach the file or be there at the next
            // opening.
            f.Combo22->setText(QStringLiteral("9"));
            f.Text14[1].setText(QStringLiteral("Unsaved"));
            // Closing ends the modal state and lets the launcher's press return.
            QTest::mouseClick(&f.Command1[0], Qt::LeftButton);
        });
    press(launcher.SSPanel1[6]);
    ASSERT_TRUE(edit->done());

    // Equal sizes show that the bytes behind the record are still there, and they keep the index
    // of the loop below within both arrays.
    ASSERT_EQ(saved.size(), before.size());
    const store::Param_Record after = store::decodeParamRecord(saved);
    EXPECT_EQ(after.Pre_Rest_Minutes.trimmed(), QStringLiteral("7"));
    EXPECT_EQ(after.Report_Monochrome, 1);
    EXPECT_EQ(after.Facility_Name.trimmed(), QStringLiteral("Clinic B"));
    // Looks at the whole file and reports each differing byte outside the three edited fields, so
    // damage to a neighbouring field or to the tail is found with its position.
    for (int i = 0; i < saved.size(); ++i) {
        if (saved[i] != before[i]) {
            EXPECT_TRUE(inChangedField(i)) << "byte " << i << " changed";
        }
    }
    EXPECT_EQ(storedBytes(), saved) << "閉じる writes nothing";
    EXPECT_FALSE(Forms::Form10().isVisible());

    // The next opening of the loaded window shows the stored values, not the dropped ones.
    QString shownMinutes;
    QString shownFacility;
    // -1 is no button index, so the check below fails if the window was not looked at.
    int shownColour = -1;
    // Reads the controls while the window is open and then closes it, which again has to be
    // arranged before the press.
    auto look = launchertest::closeWhenShown<Form10>(Forms::Form10, [&](Form10& f) {
        shownMinutes = f.Combo22->text();
        shownFacility = f.Text14[1].text().trimmed();
        shownColour = selected(f.Option3);
    });
    // Two presses lead from menu page 1 to page 3.
    press(launcher.SSPanel1[15]);
    press(launcher.SSPanel1[15]);
    press(launcher.SSPanel1[0]);  // page 3 shows the window that is loaded
    ASSERT_TRUE(look->done());
    EXPECT_EQ(shownMinutes.trimmed(), QStringLiteral("7"));
    EXPECT_EQ(shownFacility, QStringLiteral("Clinic B"));
    EXPECT_EQ(shownColour, 1);
}

}  // namespace
