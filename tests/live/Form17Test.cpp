#include <QScreen>
#include <QTimer>

#include "../device/LiveTestSupport.h"
#include "LiveSoundFixture.h"
#include "ScreenPress.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/BorgPrompt.h"
#include "live/Form17.h"
#include "live/LivePanel.h"
#include "mainwindow/TestDataPage.h"
#include "settings/Form10.h"

namespace {

const QString kChest = QStringLiteral("胸部 修正ボルグ値を入力します");
const QString kLegs = QStringLiteral("下肢部 修正ボルグ値を入力します");

// The Borg window opened as the scale label "★" opens it, shown modeless so the test can
// drive it; the main window's prompt is open.
class Form17Window : public livesound::LiveSoundTest {
protected:
    void SetUp() override {
        LiveSoundTest::SetUp();
        g_Borg_Chest_Mode = 0;
        g_Borg_Legs_Mode = 1;
        form->Label50[9].setCaption(kChest);
        form->Label50[9].setForeColor(live::kBorgChestColour);
        form->Label50[10].setCaption("00:01:20");
        for (int i = 12; i <= 23; ++i) {
            form->live().Label70[i].setEnabled(true);
        }
        form->live().Label70[10].setEnabled(true);
    }
    Form17& open() {
        Form17& w = Forms::Form17();
        w.SSPanel13[26].setEnabled(false);
        w.Timer20->setEnabled(true);
        w.showForm(false);
        platform::DoEvents();
        return w;
    }
};

// The design: twelve value buttons in two columns beside their wording, the title and "戻る".
TEST_F(Form17Window, LaysOutTheScale) {
    Form17& w = open();
    const char* values[] = {"0", "0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int i = 0; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.SSPanel13[i].caption(), QString::fromUtf8(values[i]));
        EXPECT_EQ(w.SSPanel13[i].fontName(), QStringLiteral("ＭＳ Ｐゴシック"));
        EXPECT_LT(w.SSPanel13[i].leftTwips(), w.SSPanel13[12 + i].leftTwips());
        EXPECT_EQ(w.SSPanel13[i].topTwips(), w.SSPanel13[12 + i].topTwips());
        EXPECT_EQ(w.SSPanel13[i].backColor(), platform::rgb(255, 255, 255));
        if (i % 6 != 0) {
            EXPECT_GT(w.SSPanel13[i].topTwips(), w.SSPanel13[i - 1].topTwips());
        }
    }
    EXPECT_LT(w.SSPanel13[17].leftTwips() + w.SSPanel13[17].widthTwips(),
              w.SSPanel13[6].leftTwips() + 15);
    EXPECT_EQ(w.SSPanel13[26].caption(), QStringLiteral("戻る"));
    EXPECT_TRUE(w.SSPanel13[25].caption().isEmpty());
    // The main window's place and size, give or take the frame.
    EXPECT_NEAR(w.widthTwips(), form->widthTwips(), 120);
    EXPECT_TRUE(w.Timer1->enabled());
}

// One value asked: a value button answers its scale label, disables "★" and closes.
TEST_F(Form17Window, OneValueAnswersAndCloses) {
    Form17& w = open();
    ASSERT_TRUE(testsupport::click(w.SSPanel13[3]));
    EXPECT_EQ(g_Borg_Pick, 20);
    EXPECT_FALSE(form->live().Label70[10].enabled());
    EXPECT_FALSE(Forms::Form17_Loaded());
}

// Chest and legs: the chest value keeps the window open; 200 ms later it shows the chest value
// highlighted and the wording again; the leg value closes it.
TEST_F(Form17Window, ChestThenLegsInOneOpening) {
    g_Borg_Legs_Mode = 2;
    Forms::Form10().Text1[4].setText(QStringLiteral(" ちょうどよい "));
    Form17& w = open();
    ASSERT_TRUE(testsupport::click(w.SSPanel13[2]));
    EXPECT_EQ(g_Borg_Pick, 21);
    ASSERT_TRUE(Forms::Form17_Loaded());
    EXPECT_TRUE(form->live().Timer50->enabled());
    form->live().Label70[21].setBackColor(platform::rgb(255, 224, 192));
    form->live().Label70[19].setForeColor(live::kBorgLegsColour);
    clock->advance(200);
    EXPECT_FALSE(form->live().Timer50->enabled());
    ASSERT_TRUE(Forms::Form17_Loaded());
    EXPECT_EQ(w.SSPanel13[16].caption(), QStringLiteral("ちょうどよい"));
    EXPECT_EQ(w.SSPanel13[2].backColor(), platform::rgb(255, 224, 192));
    EXPECT_EQ(w.SSPanel13[4].foreColor(), live::kBorgLegsColour);

    form->Label50[9].setCaption(kLegs);
    ASSERT_TRUE(testsupport::click(w.SSPanel13[5]));
    EXPECT_EQ(g_Borg_Pick, 18);
    EXPECT_FALSE(Forms::Form17_Loaded());
}

// "戻る" can be used 4 seconds after the opening and answers 26; the hidden button answers the
// same, so no earlier pick is taken for this prompt.
TEST_F(Form17Window, CloseWithoutAValueRecordsNothing) {
    Form17& w = open();
    clock->advance(3999);
    EXPECT_FALSE(w.SSPanel13[26].enabled());
    clock->advance(1);
    EXPECT_TRUE(w.SSPanel13[26].enabled());
    g_Borg_Pick = 15;
    // The window takes the main window's size, wider than the test screen: it is moved left
    // until its right edge, where "戻る" lies, is on the screen.
    const int overflow = w.frameGeometry().right() - w.screen()->geometry().right();
    if (overflow > 0) {
        w.move(w.x() - overflow, w.y());
    }
    ASSERT_TRUE(testsupport::click(w.SSPanel13[26]));
    EXPECT_EQ(g_Borg_Pick, 26);
    EXPECT_FALSE(Forms::Form17_Loaded());

    g_Borg_Pick = 15;
    open().Command1_Click();  // the hidden, sizeless button: no press reaches it
    EXPECT_EQ(g_Borg_Pick, 26);
    EXPECT_FALSE(Forms::Form17_Loaded());
}

// An unanswered prompt ends at the seconds 30 to 34 with the value "0", whatever the blink
// shows at that moment (an earlier pick stays out of it).
TEST_F(Form17Window, UnansweredPromptTakesZeroInEveryBlinkPhase) {
    struct Case {
        int legsMode;
        QString caption;
        std::uint32_t colour;
        QString after;
    };
    const Case cases[] = {
        {1, kChest, live::kBorgChestColour, kChest}, {1, "", live::kBorgBlankGrey, kChest},
        {2, kChest, live::kBorgChestColour, kChest}, {2, "", live::kBorgBlankGrey, kChest},
        {2, kLegs, live::kBorgLegsColour, kLegs},    {2, " ", live::kBorgLegsColour, kLegs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + " legs " + std::to_string(c.legsMode));
        g_Borg_Legs_Mode = c.legsMode;
        g_Borg_Pick = 15;
        form->Label50[9].setCaption(c.caption);
        form->Label50[9].setForeColor(c.colour);
        form->Label50[10].setCaption("00:03:29");
        for (int i = 12; i <= 23; ++i) {
            form->live().Label70[i].setEnabled(true);
        }
        form->live().Timer12->setInterval(60000);
        form->live().Timer12->setEnabled(true);
        open();
        clock->advance(1000);
        EXPECT_EQ(g_Borg_Pick, 15);
        form->Label50[10].setCaption("00:03:30");
        clock->advance(1000);
        EXPECT_EQ(g_Borg_Pick, 23);
        EXPECT_EQ(form->Label50[9].caption(), c.after);
        EXPECT_FALSE(form->live().Timer12->enabled());
        EXPECT_FALSE(form->live().Label70[23].enabled());
        EXPECT_FALSE(Forms::Form17_Loaded());
    }
}

// The blink writes the window's title while it is shown, and never loads a window that is not.
TEST_F(Form17Window, BlinkFollowsInTheTitleWithoutLoadingTheWindow) {
    form->Label50[9].setCaption("");
    form->live().Timer12->setInterval(500);
    form->live().Timer12->setEnabled(true);
    clock->advance(500);
    EXPECT_FALSE(Forms::Form17_Loaded());
    EXPECT_EQ(form->Label50[9].caption(), kChest);
    EXPECT_EQ(form->live().Timer12->interval(), 1000);

    Form17& w = open();
    clock->advance(1000);
    EXPECT_TRUE(form->Label50[9].caption().isEmpty());
    EXPECT_EQ(form->live().Timer12->interval(), 200);
    EXPECT_TRUE(w.SSPanel13[25].caption().isEmpty());
    clock->advance(200);
    EXPECT_EQ(w.SSPanel13[25].caption(), kChest);
    EXPECT_EQ(w.SSPanel13[25].foreColor(), live::kBorgChestColour);
}

TEST_F(Form17Window, PointerShowsTheButtonUnderIt) {
    Form17& w = open();
    ASSERT_TRUE(testsupport::hover(w.SSPanel13[4]));
    EXPECT_EQ(w.SSPanel13[4].backColor(), platform::rgb(255, 224, 192));
    EXPECT_EQ(w.SSPanel13[4].bevelOuter(), platform::SSPanel::Inset);
    EXPECT_EQ(w.SSPanel13[5].backColor(), platform::syscolor::kWindowBackground);
    // The pointer goes on to the wording beside it.
    ASSERT_TRUE(testsupport::hover(w.SSPanel13[16]));
    EXPECT_EQ(w.SSPanel13[4].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(w.SSPanel13[4].bevelOuter(), platform::SSPanel::Raised);
}

using Form17Opening = livesound::LiveSoundTest;

// Through the scale label "★": the window opened in the blank of the legs' blink and left
// unanswered records the leg value "0" when the minute reaches its 30th second.
TEST_F(Form17Opening, UnansweredLegPromptRecordsZero) {
    Form2& form = *this->form;
    // The live screen with its monitoring panel, as the walk shows it.
    livetest::showLiveScreen(form);
    form.Frame15->setVisible(true);
    g_Borg_Chest_Mode = 0;
    g_Borg_Legs_Mode = 0;
    g_Borg_Input_Pos = 27;
    g_Borg_Pick = 14;
    form.testData().Text10[27].setText("3");
    form.testData().Text14[27].setText(QString());
    form.Label50[9].setCaption(" ");
    form.Label50[10].setCaption("00:05:30");
    for (int i = 10; i <= 23; ++i) {
        form.live().Label70[i].setEnabled(true);
    }
    form.live().Timer12->setInterval(60000);
    form.live().Timer12->setEnabled(true);
    // The modal window waits on the event loop; the virtual clock moves on meanwhile.
    QTimer seconds;
    QObject::connect(&seconds, &QTimer::timeout, [&] {
        if (Forms::Form17_Loaded() && Forms::Form17().isModalShown()) {
            clock->advance(1000);
        }
    });
    seconds.start(5);
    ASSERT_TRUE(testsupport::click(form.live().Label70[10]));
    EXPECT_FALSE(Forms::Form17_Loaded());
    EXPECT_EQ(form.testData().Text14[27].text(), "0");
    EXPECT_EQ(form.testData().Text10[27].text(), "3");
    EXPECT_FALSE(form.live().Timer12->enabled());
}

}  // namespace
