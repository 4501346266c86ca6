#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "MainWindowSupport.h"
#include "help/Form3.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "shell/Globals.h"

namespace {

using testsupport::loadMainWindow;

struct Geometry {
    int left, top, width, height;
    bool operator==(const Geometry&) const = default;
};

Geometry geometryOf(const platform::Frame& frame) {
    return {frame.leftTwips(), frame.topTwips(), frame.widthTwips(), frame.heightTwips()};
}

}  // namespace

TEST(PanelToggles, FoldFramesOpenByTheirFactorAndFoldBack) {
    struct Case {
        const char* name;
        platform::CommandButton* Form2::*button;
        platform::Frame& (*frame)(Form2&);
        double factor;
    };
    const Case cases[] = {
        {"rest start times", &Form2::Command11,
         [](Form2& f) -> platform::Frame& { return f.Frame48[0]; }, 4.5},
        {"blood pressure", &Form2::Command14,
         [](Form2& f) -> platform::Frame& { return f.Frame24[5]; }, 2.8},
    };
    Form2& f = loadMainWindow();
    const int foldedHeight = f.Frame19[1].heightTwips();
    for (const Case& c : cases) {
        platform::Frame& frame = c.frame(f);
        const Geometry start = geometryOf(frame);
        EXPECT_EQ(start.height, foldedHeight) << c.name << " opens folded";
        (f.*c.button)->click();
        EXPECT_NEAR(frame.heightTwips(), c.factor * foldedHeight, 15) << c.name;
        (f.*c.button)->click();
        EXPECT_EQ(geometryOf(frame), start) << c.name;
    }
}

TEST(PanelToggles, CommentFrameOpensOverThePageAndFoldsBackIntoItsRow) {
    Form2& f = loadMainWindow();
    platform::Frame& comment = f.Frame48[2];
    const Geometry start = geometryOf(comment);
    EXPECT_EQ(start, (Geometry{10320, 1605, 3975, 720})) << "design geometry in whole pixels";

    f.Command5->click();
    EXPECT_EQ(geometryOf(comment),
              (Geometry{f.Frame23[1].leftTwips(), f.Frame46[0].topTwips(),
                        f.Frame23[1].widthTwips(), f.Frame23[3].heightTwips()}));
    EXPECT_EQ(geometryOf(comment), (Geometry{4440, 1605, 9855, 5280}));
    EXPECT_NEAR(f.Text3[0].widthTwips(), 9460.8, 15);
    EXPECT_NEAR(f.Command5->leftTwips(), 9165.15, 15);

    f.Command5->click();
    EXPECT_EQ(geometryOf(comment), start);
    EXPECT_EQ(f.Command5->leftTwips(), f.Command11->leftTwips());
}

TEST(PanelToggles, TestItemsButtonFoldsNothing) {
    Form2& f = loadMainWindow();
    const Geometry items = geometryOf(f.Frame48[1]);
    f.Command1->click();
    EXPECT_EQ(geometryOf(f.Frame48[1]), items);
}

TEST(PanelToggles, DiagnosisResetDropsTheLastChosenName) {
    Form2& f = loadMainWindow();
    f.Combo15->setText("喘息  COPD  肺線維症");
    g_Diagnosis_Text = "  喘息  COPD  肺線維症";
    f.Command4[0].click();
    EXPECT_EQ(f.Combo15->text(), "喘息  COPD  ");
    EXPECT_EQ(g_Diagnosis_Text, "喘息  COPD");

    // A chosen name with a blank in it goes whole, and the name before it stays whole.
    f.Combo15->setText("気管支 喘息  COPD 重症");
    f.Command4[0].click();
    EXPECT_EQ(f.Combo15->text(), "気管支 喘息  ");
    EXPECT_EQ(g_Diagnosis_Text, "気管支 喘息");

    f.Combo15->setText("");
    f.Command4_Click(0);
    EXPECT_EQ(f.Combo15->text(), "");
    EXPECT_EQ(g_Diagnosis_Text, "");
}

TEST(PanelToggles, HelpIconOpensThePageOfTheShownScreen) {
    Form2& f = loadMainWindow();
    g_Help_Sub_Page = 3;
    f.Frame4->setVisible(false);
    f.Label19[12].setCaption("歩行開始 ：");
    f.Image1_Click();
    ASSERT_TRUE(Forms::Form3_Loaded());
    EXPECT_TRUE(Forms::Form3().Timer1->enabled());
    EXPECT_EQ(g_Help_Page, 2);
    EXPECT_EQ(g_Help_Heading, "歩行テストデータ表示");
    EXPECT_EQ(g_Help_Sub_Page, 3) << "the sub-topic stays the chosen main tab";

    Form3* first = &Forms::Form3();
    f.Frame4->setVisible(true);
    f.Image1_Click();
    EXPECT_NE(&Forms::Form3(), first) << "the help opens freshly loaded each time";
    EXPECT_EQ(g_Help_Page, 6);
    EXPECT_EQ(g_Help_Heading, "歩行テストリアルタイム測定");
}

TEST(PanelToggles, HelpIconRefusedAroundTheWalkStart) {
    Form2& f = loadMainWindow();
    platform::BeepRecorder beeps;
    g_Help_Page = 0;
    f.Label19[12].setCaption(" 歩行開始まで ： 02分03秒");
    f.Image1->setBorderStyle(platform::Image::NoBorder);
    f.Image1_Click();
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(Forms::Form3_Loaded());
    EXPECT_EQ(g_Help_Page, 0);
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::FixedSingle);

    f.Label19[12].setCaption(" 歩行開始まで ： 02分06秒");
    f.Image1_Click();
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_TRUE(Forms::Form3().Timer1->enabled());
}

TEST(PanelToggles, HelpIconBorderFollowsTheMouse) {
    Form2& f = loadMainWindow();
    emit f.Image1->MouseMove(0, 0, 10, 10);
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::NoBorder);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&f, &move);
    EXPECT_EQ(f.Image1->borderStyle(), platform::Image::FixedSingle);
}
