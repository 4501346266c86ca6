/*
 * Checks the state of form5 after loading, activating, resizing, resetting, hovering and
 * unloading. Most tests set the globals or Param_Record first and then call fresh(), because
 * loading reads them into the window's members, captions and layout; values set later count only
 * once a handler such as the resize or All_Riset runs. Tests of the pointer, of clicks and of
 * covered panels show the window and use real widget events, while the others read the controls
 * without showing them. Flags such as g_Skip_Next_Event live outside the window, so they are
 * checked together with what the window did.
 */
#include <QRect>
#include <QTest>
#include <cstdint>
#include <vector>

#include "LayoutCheck.h"
#include "Reachability.h"
#include "ScreenPress.h"
#include "common/EventFlags.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/Module3_Mixer.h"
#include "common/RtLogGlobals.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "form5FrameFixture.h"
#include "form5Shown.h"
#include "help/Form3.h"
#include "patients/PatientGlobals.h"
#include "platform/Sound.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

using rtframe::Form5Test;

namespace {

// The rectangle is in the coordinates of the widget's parent, so two results can be compared only
// when both widgets have the same parent.
QRect rectOf(const QWidget& w) {
    return w.geometry();
}

// The pointer comes onto the frame itself, at a point of it that none of its controls covers.
bool hoverOwnPart(QWidget& frame) {
    // The search runs row by row from half the height downwards and leaves out two columns at
    // either side. childAt() gives null where no visible child lies, and the first such point
    // takes the hover.
    for (int y = frame.height() / 2; y < frame.height(); ++y) {
        for (int x = 2; x < frame.width() - 2; ++x) {
            if (!frame.childAt(x, y)) {
                return testsupport::hoverAt(frame, {x, y});
            }
        }
    }
    // ADD_FAILURE records the failure without leaving the function; the false result then ends the
    // test through the caller's ASSERT_TRUE.
    ADD_FAILURE() << "no free point on the frame";
    return false;
}

using Form5Frame = Form5Test;

}  // namespace

TEST_F(Form5Frame, LoadingReadsThePhaseMinutesAndResetsTheScreen) {
    setPhases("10", "20", "5");
    // A value other than "100" goes in before loading, so the loop over the slots can pass only if
    // loading really overwrites them.
    g_RT_Borg_Chest[40] = QStringLiteral("3");
    form5& w = fresh();
    EXPECT_EQ(w.m_Pre_Rest_Min, 10);
    EXPECT_EQ(w.m_Walk_Min, 20);
    EXPECT_EQ(w.m_Post_Rest_Min, 5);
    // Each phase takes two digits, so 10, 20 and 5 minutes give "10" + "20" + "05".
    EXPECT_EQ(g_RT_Walk_Time_Code, QStringLiteral("102005"));
    // 10 + 20 + 5 = 35 minutes are 2100 seconds, and at two units a second the graph is 4200 wide.
    EXPECT_EQ(w.m_Graph_Width, 35 * 60 * 2);
    EXPECT_EQ(w.m_Condition_Lines[0],
              QStringLiteral(" 1. 歩行テスト時間　  ： 10 分 - 20 分 - 5 分"));
    // The slots 0 to 74 are the whole table for either value. ASSERT stops at the first wrong slot
    // instead of reporting up to 150 of them.
    for (int k = 0; k <= 74; ++k) {
        ASSERT_EQ(g_RT_Borg_Chest[static_cast<std::size_t>(k)], QStringLiteral("100")) << k;
        ASSERT_EQ(g_RT_Borg_Legs[static_cast<std::size_t>(k)], QStringLiteral("100")) << k;
    }
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FALSE(w.Frame3[i].visible()) << i;
    }
    EXPECT_FALSE(w.SSPanel1->visible());
    EXPECT_TRUE(w.Label7->caption().isEmpty());
    EXPECT_EQ(w.Label1[0].caption(), QStringLiteral("2024/01/15"));
    EXPECT_EQ(w.Label1[7].caption(), QStringLiteral("10:30:00"));
    EXPECT_EQ(w.Label1[6].caption(), QStringLiteral("00:00:00"));
    EXPECT_EQ(w.SSPanel9[0].caption(), QStringLiteral("開 始"));
    EXPECT_EQ(g_Run_Mode, 1);
    EXPECT_EQ(g_Walk_Wait_At_Start, 1);
    EXPECT_EQ(w.m_List_Pretest_Only, 1);
    EXPECT_EQ(w.caption(), QStringLiteral("RT_キャプチャ"));
}

TEST_F(Form5Frame, LapFrameCaptionTellsLengthAndForm) {
    // The lap length in the caption comes from this combo box of another form, so it has to be set
    // before form5 loads.
    Forms::Form10().Combo1[0].setText(QStringLiteral("50"));
    // Forms 0 and 1 show the lap count and length and differ in the last word; form 2 shows the
    // bare title, without count or length.
    const struct {
        int form;
        const char* caption;
    } cases[] = {{0, "ラップタイム ［ 0 ］ 50 m 連続"},
                 {1, "ラップタイム ［ 0 ］ 50 m 単回"},
                 {2, "ラップタイム"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        g_Lap_Measure_Form = c.form;
        EXPECT_EQ(fresh().Frame5[4].caption(), QString::fromUtf8(c.caption));
    }
}

TEST_F(Form5Frame, ActivationOpensThePatientChoiceUnlessTheHelpWindowReturns) {
    form5& w = fresh();
    // Both values differ from what a full activation leaves behind (disabled, colour 0). If they
    // survive, the activation was skipped.
    w.SSPanel11[4].setEnabled(true);
    w.SSPanel11[0].setForeColor(192);
    // The flag is good for one activation: the first call uses it up and changes nothing else
    // checked here, so the second call below runs in full.
    g_RT_Skip_Activate = 1;
    activate(w);
    EXPECT_EQ(g_RT_Skip_Activate, 0);
    EXPECT_TRUE(w.SSPanel11[4].enabled());
    EXPECT_EQ(w.SSPanel11[0].foreColor(), 192u);
    EXPECT_FALSE(w.Frame3[0].visible());

    activate(w);
    EXPECT_FALSE(w.SSPanel11[4].enabled());
    EXPECT_FALSE(w.SSPanel11[7].enabled());
    EXPECT_EQ(w.SSPanel11[0].foreColor(), 0u);
    EXPECT_EQ(w.Image1->borderStyle(), platform::Image::FixedSingle);
    // Item 1's click ends with the run panel shown.
    EXPECT_TRUE(w.Frame3[0].visible());
    EXPECT_EQ(w.mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(Form5Frame, FlaggedResizeAndUnloadOnlyClearTheFlag) {
    form5& w = fresh();
    // A hidden window takes its resize only when shown.
    w.showForm(false);
    // The resize that comes with showing is handled here, before the flag is set; otherwise it
    // could use the flag up in place of the resize under test.
    platform::DoEvents();
    // The window was loaded with the shorter scale, so the longer layout can appear only when a
    // resize lays the controls out again. Pad 12 and the graph's top therefore tell whether the
    // handler did its work.
    g_Borg_Scale_Max = 1;
    g_Skip_Next_Event = 1;
    w.resizeTwips(w.widthTwips() + 150, w.heightTwips());
    EXPECT_EQ(g_Skip_Next_Event, 0);
    EXPECT_FALSE(w.SSPanel3[12].visible());
    EXPECT_EQ(w.Frame2[0].topTwips(), w.Frame9[2].topTwips());

    // The size has to change again for another resize event to come. With the flag now 0, this one
    // moves the graph from guide 2 to guide 4 and shows the additional pads.
    w.resizeTwips(w.widthTwips() - 150, w.heightTwips());
    EXPECT_TRUE(w.SSPanel3[12].visible());
    EXPECT_EQ(w.Frame2[0].topTwips(), w.Frame9[4].topTwips());

    w.Timer2->setEnabled(true);
    // Run mode 1 is the mark to watch: a flagged unload leaves it at 1, an unflagged one sets it
    // to 0. The window is unloaded in both cases.
    g_Run_Mode = 1;
    g_Skip_Next_Event = 1;
    EXPECT_TRUE(w.unload());
    EXPECT_EQ(g_Skip_Next_Event, 0);
    EXPECT_EQ(g_Run_Mode, 1);
    EXPECT_FALSE(Forms::form5_Loaded());

    // The first window is gone by now, so form5() has to supply a new one for the unflagged
    // unload.
    form5& next = Forms::form5();
    next.Timer2->setEnabled(true);
    next.Timer1->setEnabled(true);
    platform::Timer* runClock = next.Timer2;
    platform::Timer* tick = next.Timer1;
    // QPointer turns null when its object is destroyed. The raw pointers are thus read after
    // unload() only if the timer outlived it, and then both timers must have stopped.
    QPointer<platform::Timer> alive(runClock);
    EXPECT_TRUE(next.unload());
    EXPECT_EQ(g_Run_Mode, 0);
    if (alive) {
        EXPECT_FALSE(runClock->enabled());
        EXPECT_FALSE(tick->enabled());
    }
}

TEST_F(Form5Frame, BorgScaleLaysOutPadsAndIndicator) {
    // The guides are indexes into Frame9, whose frames lend their position and size to the real
    // ones. Scale 0 uses guide 1 for the pads, 2 for the graph frame and 3 for the drawing area;
    // scale 1 uses 0, 4 and 5.
    const struct {
        int scale;
        bool longPads;
        int padGuide, graphGuide;
        const char* label;
        const char* line6;
    } cases[] = {{0, false, 1, 2, "10", " 6. 胸部ボルグスケール  ： ＯＮ   ( １０ )"},
                 {1, true, 0, 4, "20", " 6. 胸部ボルグスケール  ： ＯＮ   ( ２０ )"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        g_Borg_Scale_Max = c.scale;
        form5& w = fresh();
        // Pads 12 to 21 are the ones that only the scale up to 20 needs.
        for (int i = 12; i <= 21; ++i) {
            EXPECT_EQ(w.SSPanel3[i].visible(), c.longPads) << i;
        }
        EXPECT_EQ(w.Frame2[1].heightTwips(), w.Frame9[c.padGuide].heightTwips());
        EXPECT_EQ(w.Frame2[0].topTwips(), w.Frame9[c.graphGuide].topTwips());
        EXPECT_EQ(w.Frame2[0].heightTwips(), w.Frame9[c.graphGuide].heightTwips());
        EXPECT_EQ(w.VSDraw1->heightTwips(), w.Frame9[c.graphGuide + 1].heightTwips());
        EXPECT_EQ(w.SSPanel6[1].caption(), QString::fromUtf8(c.label));
        // Positions in twips are rounded to whole pixels; the tolerance of 15 twips is one pixel
        // at 96 dpi.
        EXPECT_NEAR(w.SSPanel6[2].topTwips(),
                    0.8 * w.VSDraw1->topTwips() + w.VSDraw1->heightTwips(), 15);
        EXPECT_EQ(w.m_Condition_Lines[5], QString::fromUtf8(c.line6));
        // Every shown pad lies inside the pad frame, and the indicator below it.
        const QRect pad = rectOf(w.Frame2[1]);
        // A pad's rectangle is relative to the frame that holds it, so its bottom is compared with
        // the frame's height and not with the frame's own bottom edge.
        for (int i = 0; i <= 25; ++i) {
            if (w.SSPanel3[i].visible()) {
                EXPECT_LE(rectOf(w.SSPanel3[i]).bottom(), pad.height()) << i;
            }
        }
        EXPECT_GT(w.Frame2[0].topTwips(), w.Frame2[1].topTwips() + w.Frame2[1].heightTwips());
        // The guide frames serve only as measures and must stay hidden themselves.
        for (int g = 0; g <= 5; ++g) {
            EXPECT_FALSE(w.Frame9[g].visible()) << g;
        }
    }
}

TEST_F(Form5Frame, MainViewPanelsNeitherOverlapNorLeaveTheWindowInBothScreenModes) {
    for (const int mode : {0, 1}) {
        for (const int scale : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("mode %1 scale %2").arg(mode).arg(scale).toStdString());
            g_RT_Screen_Size = mode;
            g_Borg_Scale_Max = scale;
            form5& w = fresh();
            w.showForm(false);
            platform::DoEvents();
            EXPECT_EQ(w.caption(), mode == 0 ? QString() : QStringLiteral("RT_キャプチャ"));
            const std::vector<QWidget*> panels = {
                &w.Frame3[0], &w.Frame3[1], &w.Frame3[2], &w.Frame2[0], &w.Frame2[1],
                &w.Frame2[2], w.Frame12,    w.Label7,     w.SSPanel1,   w.SSPanel10};
            // rect() starts at 0, 0, which matches the coordinates of the window's direct
            // children, so their geometry can be tested against it as it is.
            const QRect client = w.rect();
            for (std::size_t a = 0; a < panels.size(); ++a) {
                EXPECT_TRUE(client.contains(rectOf(*panels[a]))) << a;
                // Starting at a + 1 compares each pair once and no panel with itself: ten panels
                // make 45 pairs. The numbers in a failure message are positions in the list above.
                for (std::size_t b = a + 1; b < panels.size(); ++b) {
                    EXPECT_FALSE(rectOf(*panels[a]).intersects(rectOf(*panels[b])))
                        << a << " and " << b;
                }
            }
            // The question takes the prompt's place and hides nothing else of the column.
            for (QWidget* other :
                 std::initializer_list<QWidget*>{w.Frame12, w.Label7, w.SSPanel10}) {
                EXPECT_FALSE(rectOf(*w.Frame4).intersects(rectOf(*other)));
            }
            // The overlays cover the run area when they are shown.
            EXPECT_TRUE(rectOf(*w.List2).contains(rectOf(w.Frame3[0])));
            // The activation's patient choice lays the patient area over the whole run area.
            EXPECT_EQ(rectOf(*w.Frame7), rectOf(w.Frame3[0]).united(rectOf(w.Frame2[0])));
            testsupport::expectLaidOutWithin(*w.Frame7);
        }
    }
}

TEST_F(Form5Frame, ResetKeepsThePatientFieldsOfALoadedPatient) {
    // Either condition is enough by itself to keep the fields: the caption of Label7 or the flag
    // m_Keep_Patient_Fields. Only with neither does the reset empty them.
    const struct {
        const char* name;
        const char* label7;
        int keep;
        bool kept;
    } cases[] = {{"pre-registered file", "検査前登録File", 0, true},
                 {"kept on request", "", 1, true},
                 {"no patient loaded", "", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form5& w = fresh();
        // These values go in after loading and just before the reset, so that All_Riset alone
        // decides whether they survive.
        w.Label7->setCaption(QString::fromUtf8(c.label7));
        w.m_Keep_Patient_Fields = c.keep;
        w.Text2[1].setText(QStringLiteral("山田 太郎"));
        w.Text9[3].setText(QStringLiteral("420"));
        w.Label58->setCaption(QStringLiteral("22.0"));
        w.All_Riset();
        EXPECT_EQ(w.Text2[1].text().isEmpty(), !c.kept);
        EXPECT_EQ(w.Text9[3].text().isEmpty(), !c.kept);
        EXPECT_EQ(w.Label58->caption().isEmpty(), !c.kept);
    }
}

TEST_F(Form5Frame, ResetClearsTheRunButKeepsTheStartPrompt) {
    form5& w = fresh();
    // Laps are kept up to number 20 and rests up to number 10, so the last entries are filled
    // here: a reset loop that ends one entry too early would leave them standing.
    g_RT_Lap_Text[20] = QStringLiteral("01分00秒");
    g_RT_Rest_Start_Sec[10] = 300;
    g_RT_Stop_Sec = 400;
    g_Walk_Start_Time_Text = QStringLiteral("10:33:00");
    g_Walk_Remainder = QStringLiteral("30");
    g_Comment_Time[3] = 500;
    g_Break_End_Pos[10] = 700;
    g_RT_Patient_File = QStringLiteral("ABC-20240110090000");
    w.m_Elapsed_Sec = 200;
    w.m_Lap_Count = 4;
    w.m_Rest_End_X[2] = 90;
    w.SSPanel9[0].setCaption(QStringLiteral("測定中"));
    w.Frame4->setVisible(true);
    w.Timer2->setEnabled(true);
    // The reset looks at the prompt's present text: this one stays as it is, while the other text
    // tried below is replaced by the request to choose a patient.
    w.SSPanel1->setCaption(QStringLiteral("開始ボタンを押します"));
    w.All_Riset();
    EXPECT_TRUE(g_RT_Lap_Text[20].isEmpty());
    EXPECT_EQ(g_RT_Rest_Start_Sec[10], 0);
    EXPECT_EQ(g_RT_Stop_Sec, 0);
    EXPECT_TRUE(g_Walk_Start_Time_Text.isEmpty());
    EXPECT_TRUE(g_Walk_Remainder.isEmpty());
    EXPECT_EQ(g_Comment_Time[3], 0);
    EXPECT_EQ(g_Break_End_Pos[10], 0);
    EXPECT_TRUE(g_RT_Patient_File.isEmpty());
    EXPECT_EQ(w.m_Elapsed_Sec, 0);
    EXPECT_EQ(w.m_Lap_Count, 0);
    EXPECT_EQ(w.m_Rest_End_X[2], 0);
    EXPECT_EQ(w.SSPanel9[0].caption(), QStringLiteral("開 始"));
    EXPECT_FALSE(w.Frame4->visible());
    EXPECT_FALSE(w.Timer2->enabled());
    EXPECT_FALSE(w.SSPanel12[0].enabled());
    EXPECT_FALSE(w.SSPanel12[1].enabled());
    EXPECT_EQ(w.SSPanel1->caption(), QStringLiteral("開始ボタンを押します"));

    // The second reset differs from the first in this caption, which shows that the text of the
    // prompt decides and not the state of the run.
    w.SSPanel1->setCaption(QStringLiteral("ボルグ値を入力"));
    w.All_Riset();
    EXPECT_EQ(w.SSPanel1->caption(), QStringLiteral("患者名を選択します"));
}

TEST_F(Form5Frame, ResetShowsTheConditionListInItsList) {
    form5& w = fresh();
    ASSERT_EQ(w.List2->listCount(), 30);
    EXPECT_EQ(w.List2->list(1), QStringLiteral(" 測定条件　一覧"));
    // Condition n stands in row 2 + 2n, so the 13 lines take every second row from 4 to 28 of the
    // 30.
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(w.List2->list(2 + 2 * n), w.m_Condition_Lines[static_cast<std::size_t>(n - 1)])
            << n;
    }
    // Row 14 is condition 6, since 2 + 2 * 6 = 14, which is index 5 of m_Condition_Lines.
    EXPECT_EQ(w.List2->list(14), QStringLiteral(" 6. 胸部ボルグスケール  ： ＯＮ   ( １０ )"));
    EXPECT_FALSE(w.List2->visible());
}

TEST_F(Form5Frame, BorgPadIsLockedUntilTheMinuteCycleOpensIt) {
    // The pad frame is off only when both modes are 1. One mode with another value switches it on,
    // and chest 1 with legs 2 also gives the pads the legs colour.
    const struct {
        int chest, legs;
        bool frameOn;
        std::uint32_t padFore;  // legs only: the pad's legs colour
    } cases[] = {{1, 1, false, 192}, {0, 1, true, 192}, {1, 2, true, 12582912}};
    for (const auto& c : cases) {
        // The trace number joins both modes: 11, 1 and 12 for the three cases.
        SCOPED_TRACE(c.chest * 10 + c.legs);
        // Loading copies the modes from Param_Record into the globals, so the record is what has
        // to be set; the two checks after fresh() confirm the copy.
        Param_Record.Borg_Chest_Mode = static_cast<qint16>(c.chest);
        Param_Record.Borg_Legs_Mode = static_cast<qint16>(c.legs);
        form5& w = fresh();
        EXPECT_EQ(g_Borg_Chest_Mode, c.chest);
        EXPECT_EQ(g_Borg_Legs_Mode, c.legs);
        EXPECT_EQ(w.Frame2[1].enabled(), c.frameOn);
        EXPECT_EQ(w.SSPanel3[23].enabled(), c.frameOn);
        EXPECT_EQ(w.VSDraw2->borderStyle(), c.frameOn ? 1 : 0);
        EXPECT_EQ(w.VSDraw2->backColor(), c.frameOn ? platform::syscolor::kWindowBackground
                                                    : platform::syscolor::kInactiveBorder);
        // The 22 number pads stay disabled and pressed in even where the frame is enabled: the
        // frame's state and the pads' state are set separately.
        for (int i = 0; i <= 21; ++i) {
            EXPECT_FALSE(w.SSPanel3[i].enabled()) << i;
            EXPECT_EQ(w.SSPanel3[i].foreColor(), c.padFore) << i;
            EXPECT_EQ(w.SSPanel3[i].bevelOuter(), platform::SSPanel::Inset) << i;
        }
    }
}

TEST_F(Form5Frame, PointerOverTheFramesTakesTheSkipButtonAway) {
    // The maximum display fits the test screen; the patient area opens with the window.
    g_RT_Screen_Size = 0;
    form5& w = fresh();
    rtshown::show(w);
    // Brings the button into a state that differs from the expected one in all three respects:
    // shown, moved away and with its timer running. Each pointer move undoes this, so it is called
    // again before every one.
    const auto armSkip = [&] {
        w.Command4->setVisible(true);
        w.Command4->setTopTwips(3000);
        w.Timer18->setEnabled(true);
    };
    armSkip();
    w.Image1->setBorderStyle(platform::Image::NoBorder);
    // The handler is called directly here, while the frames below get a real pointer move.
    w.Frame2_MouseMove(1);
    EXPECT_FALSE(w.Command4->visible());
    EXPECT_FALSE(w.Timer18->enabled());
    EXPECT_NEAR(w.Command4->topTwips(), 1.2 * w.VSDraw1->topTwips(), 15);
    EXPECT_EQ(w.Image1->borderStyle(), platform::Image::FixedSingle);

    for (int i = 0; i <= 9; ++i) {
        armSkip();
        // Over a child control the move would go to that child, so a free point of the frame
        // itself is needed for its handler to run.
        ASSERT_TRUE(hoverOwnPart(w.Frame1[i]));
        EXPECT_FALSE(w.Command4->visible()) << i;
        EXPECT_FALSE(w.Timer18->enabled()) << i;
        EXPECT_NEAR(w.Command4->topTwips(), 1.2 * w.VSDraw1->topTwips(), 15) << i;
    }

    armSkip();
    ASSERT_TRUE(hoverOwnPart(*w.Frame12));
    EXPECT_FALSE(w.Command4->visible());
    EXPECT_FALSE(w.Timer18->enabled());
    EXPECT_EQ(w.SSPanel11[5].foreColor(), 192u);

    // Any colour other than the button face would do here; it makes visible that the pointer move
    // sets both buttons back.
    w.Command1[0].setBackColor(0xFF);
    w.Command1[1].setBackColor(0xFF);
    w.Frame4_MouseMove();
    EXPECT_EQ(w.Command1[0].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(w.Command1[1].backColor(), platform::syscolor::kButtonFace);
    w.hideForm();
}

TEST_F(Form5Frame, HelpIconAsksForTheRtCapturePage) {
    g_RT_Screen_Size = 0;
    form5& w = fresh();
    rtshown::show(w);
    // A value other than 0 is needed to show that the click on the icon resets the minute.
    w.m_Borg_Minute = 4;
    g_Help_Sub_Page = 3;
    ASSERT_TRUE(testsupport::click(*w.Image1));
    EXPECT_EQ(g_Help_Heading, QStringLiteral("歩行テスト RT_キャプチャ測定"));
    EXPECT_EQ(g_Help_Page, 5);
    EXPECT_EQ(g_Help_Sub_Page, 0) << "the page has one topic, whatever was asked before";
    EXPECT_EQ(w.m_Borg_Minute, 0);
    ASSERT_TRUE(Forms::Form3_Loaded());
    EXPECT_TRUE(Forms::Form3().Timer1->enabled());
    Forms::Form3().unload();
    ASSERT_TRUE(testsupport::hoverAt(*w.Image1, {2, 2}));
    EXPECT_EQ(w.Image1->borderStyle(), platform::Image::NoBorder);
    w.hideForm();
}

TEST_F(Form5Frame, SlidersShowTheMixerAndSetTheSpeakerVolume) {
    Module3::Mixer_Open();
    // The volume is set in the mixer before the window loads, because the slider and its label
    // take their first value from there.
    ASSERT_TRUE(Module3::Volume_Set(g_Mixer_Handle, g_Mixer_Controls[0], 30000));
    form5& w = fresh();
    const MixerControl& master = g_Mixer_Controls[0];
    EXPECT_EQ(w.Frame[0].caption(), master.name);
    EXPECT_EQ(w.Slider1[0].max(), master.maximum);
    EXPECT_EQ(w.Slider1[0].tickFrequency(), master.maximum / 10);
    EXPECT_EQ(w.Slider1[0].value(), 30000);
    EXPECT_EQ(w.lblVol[0].caption(), QStringLiteral("30000"));
    EXPECT_EQ(w.lblMax[0].caption(), QString::number(master.maximum));

    // Moving the slider has to reach three places: the label beside it, the mixer control and the
    // platform's master volume. Each is read back separately.
    w.Slider1[0].setValue(12000);
    EXPECT_EQ(w.lblVol[0].caption(), QStringLiteral("12000"));
    int level = 0;
    ASSERT_TRUE(Module3::Volume_Get(g_Mixer_Handle, master, level));
    EXPECT_EQ(level, 12000);
    EXPECT_EQ(platform::Sound::masterVolume(), 12000);
}

// The patient area and the walk-data list lie over the run area: while one is open nothing of
// the run area stays shown beneath it out of reach, and once it closes the run panels are back
// on top. The run panels keep the shown state the window's steps give them throughout.
TEST_F(Form5Frame, ViewsOverTheRunAreaLeaveNothingShownBeneathThem) {
    // The test screen is smaller than the standard window: what lies off it is found under
    // nothing, which is not what is checked here.
    const auto expectNothingCovered = [](form5& w, const char* state) {
        // A finding fails the test only if it says "covered" and names what covers the control;
        // whatever else checkWindow reports is passed over.
        for (const reach::Finding& finding : reach::checkWindow(w)) {
            EXPECT_FALSE(finding.problem.contains(QStringLiteral("covered")) &&
                         !finding.problem.endsWith(QStringLiteral("by nothing")))
                << state << ": " << finding.control.toStdString() << " "
                << finding.problem.toStdString();
        }
    };
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        g_RT_Screen_Size = mode;
        form5& w = fresh();
        w.showForm(false);
        platform::DoEvents();
        activate(w);
        ASSERT_TRUE(w.Frame7->isVisible());
        // visible() tells the state the window gave the control, isVisible() whether Qt really
        // shows it. The run panel can therefore count as visible while the buttons of the run area
        // are not on the screen.
        EXPECT_TRUE(w.Frame3[0].visible());
        EXPECT_FALSE(w.SSPanel9[0].isVisible());
        EXPECT_FALSE(w.SSPanel3[0].isVisible());
        expectNothingCovered(w, "patient area");

        // The same button closes whichever view is open: here the patient area, so that the next
        // click can open the list, and further down the list itself.
        EXPECT_TRUE(testsupport::click(w.SSPanel11[10]));
        EXPECT_TRUE(testsupport::click(w.SSPanel11[0]));
        ASSERT_TRUE(w.List2->isVisible());
        EXPECT_FALSE(w.Label1[0].isVisible());
        expectNothingCovered(w, "walk-data list");

        EXPECT_TRUE(testsupport::click(w.SSPanel11[10]));
        EXPECT_FALSE(w.List2->isVisible());
        EXPECT_TRUE(w.SSPanel9[0].isVisible());
        EXPECT_TRUE(w.SSPanel3[0].isVisible());
        expectNothingCovered(w, "main view");
        w.hideForm();
    }
}
