/*
 * Checks the three buttons of the patient frame on the live screen, which open the comment window,
 * the patient choice and the pretest guide text, and two panels that react to a click. The fixture
 * writes a parameter file with known texts before it shows the screen, and the guide text tests
 * read that file back to see what was saved. The guide button works as a toggle: one press loads
 * the text into the editor Text4, the next saves it and hides the editor, asking first if the text
 * was changed. Where a press opens a modal window, the closing step is set up beforehand, since
 * the press returns only once that window is gone.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "LiveTestSupport.h"
#include "ScreenPress.h"
#include "SerialTestSupport.h"
#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SoundTable.h"
#include "graphs/GraphPanel.h"
#include "live/Form7.h"
#include "live/LivePanel.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "store/ParamFile.h"

namespace {

using serialtest::mainWindow;

const QString kParamFile = QStringLiteral("System_data.FIL");

// Reads the record from disk, so a test sees what was really saved and not what the window still
// holds. A failed read is reported with EXPECT because ASSERT cannot be used in a function that
// returns a value.
store::Param_Record fileRecord() {
    store::Param_Record record;
    EXPECT_TRUE(store::readParamFile(testsupport::pathInProgramFolder(kParamFile), record));
    return record;
}

// Closes the first modal window of the kind that opens within the next moments.
template <class Open>
void closeWhenShown(Open isShown, std::function<void()> close) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, isShown, close] {
        if (isShown()) {
            // Deletion is put off because the timer is still emitting its signal here. Stopping it
            // before close() keeps it from firing again if closing lets events run.
            poll->deleteLater();
            poll->stop();
            close();
        }
    });
    poll->start(10);
}

class PretestPanel : public ::testing::Test {
protected:
    void SetUp() override {
        g_Program_Folder = testsupport::programFolder() + "/";
        store::Param_Record record;
        // Two fields are filled so that a save of the guide text can be checked for leaving its
        // neighbour alone.
        record.Facility_Name = QStringLiteral("中央病院");
        record.Pretest_Guide_Text = QStringLiteral("ゆっくり歩いて下さい。");
        ASSERT_TRUE(store::writeParamFile(testsupport::pathInProgramFolder(kParamFile), record));
        livetest::showLiveScreen(form);
    }

    Form2& form = mainWindow();
    platform::BeepRecorder beeps;
};

// The three buttons of the patient frame, in their order.
TEST_F(PretestPanel, ButtonsSitInThePatientFrameWithTheirCaptions) {
    const char* const captions[] = {"コメント", "患者名 選択", "☆ 検査前に"};
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(form.live().SSPanel16[i].caption(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(form.live().SSPanel16[i].parentWidget(), form.Frame4);
    }
    // The guide button stands to the right of the patient choice, and its right edge, left plus
    // width, must still lie within the frame.
    EXPECT_LT(form.live().SSPanel16[1].leftTwips(), form.live().SSPanel16[2].leftTwips());
    EXPECT_LE(form.live().SSPanel16[2].leftTwips() + form.live().SSPanel16[2].widthTwips(),
              form.Frame4->widthTwips());
}

TEST_F(PretestPanel, CommentWindowRefusedBeforeTheMinuteChanges) {
    // At 3 seconds past the full minute the press only beeps; at 6 seconds past, below, it opens
    // the window.
    form.graph().Label19[12].setCaption(QStringLiteral("歩行開始まで 2分03秒"));
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[0]));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_FALSE(Forms::Form7_Loaded());

    form.graph().Label19[12].setCaption(QStringLiteral("歩行開始まで 2分06秒"));
    // The editor is shown beforehand so that its disappearance can be put down to the comment
    // window.
    form.live().Text4->setVisible(true);
    bool shown = false;
    closeWhenShown([] { return Forms::Form7_Loaded() && Forms::Form7().isModalShown(); },
                   [&] {
                       shown = true;
                       // Hiding the form ends its modal state, which lets the click below return.
                       Forms::Form7().hideForm();
                   });
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[0]));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form.live().Text4->visible());
}

// The patient choice holds the button down while its window is open beside it, under the pointer
// that pressed it; Escape leaves the window by its "閉じる", which releases the button, and the
// main window goes on.
TEST_F(PretestPanel, PatientChoiceHoldsTheButtonAndStopsItsBlink) {
    // Switched on by hand, so that the check after the press proves that the press stopped the
    // blinking.
    form.live().Timer23->setEnabled(true);
    bool shown = false;
    bool heldWhileOpen = false;
    // Escape reaches the window once it is the active one, as the operator's key does.
    closeWhenShown(
        [] {
            return Forms::Form9_Loaded() && Forms::Form9().isModalShown() &&
                   Forms::Form9().isActiveWindow();
        },
        [&] {
            shown = true;
            // Recorded while the window is open, because the button is released before the click
            // returns and the state could not be seen afterwards.
            heldWhileOpen = form.live().SSPanel16[1].bevelOuter() == platform::SSPanel::Inset &&
                            form.live().SSPanel16[1].highlight();
            QTest::keyClick(&Forms::Form9(), Qt::Key_Escape);
        });
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[1]));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(heldWhileOpen);
    // Either outcome will do: the window may be unloaded or merely hidden.
    EXPECT_FALSE(Forms::Form9_Loaded() && Forms::Form9().isVisible());
    EXPECT_FALSE(form.live().Timer23->enabled());
    // Released; the pointer still resting on it gives it its hover look until it moves on.
    EXPECT_FALSE(form.live().SSPanel16[1].highlight());
    EXPECT_EQ(form.live().SSPanel16[1].bevelOuter(), platform::SSPanel::Inset);
    // This press takes the pointer off the patient button, which then loses its hover look and
    // stands raised again. It also opens the guide editor.
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    EXPECT_EQ(form.live().SSPanel16[1].bevelOuter(), platform::SSPanel::Raised);
    EXPECT_TRUE(form.live().Text4->visible());
}

TEST_F(PretestPanel, GuideTextLoadsAndSavesOnlyItsField) {
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    ASSERT_TRUE(form.live().Text4->visible());
    // Only the beginning is compared, which leaves room for anything that follows the stored text.
    EXPECT_TRUE(form.live().Text4->text().startsWith(QStringLiteral("ゆっくり歩いて下さい。")));

    // Unchanged: saved without a question.
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    EXPECT_FALSE(form.live().Text4->visible());
    EXPECT_FALSE(Forms::MS_Form2_Loaded());

    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    form.live().Text4->setText(QStringLiteral("  休みながら歩いて下さい。  "));
    // Needed from here on because a changed text brings up a question, and an unanswered modal box
    // would hold the press.
    serialtest::BoxAnswerer answerer;
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    ASSERT_EQ(answerer.shown.size(), 1);
    EXPECT_EQ(answerer.shown[0].caption, QStringLiteral(" 説明文 保存"));
    EXPECT_EQ(answerer.shown[0].line0,
              QStringLiteral("[  ☆ 検査を始める前に　の説明文を保存します。  ] "));
    EXPECT_FALSE(form.live().Text4->visible());
    const store::Param_Record saved = fileRecord();
    // Both sides of the field are trimmed, so the blanks typed around the text do not decide the
    // result.
    EXPECT_EQ(saved.Pretest_Guide_Text.trimmed(), QStringLiteral("休みながら歩いて下さい。"));
    // A save that wrote a fresh record instead of changing the one on file would lose the facility
    // name.
    EXPECT_EQ(saved.Facility_Name.trimmed(), QStringLiteral("中央病院"));
}

// The editor stands over the whole graph panel, above the axis buttons beside the graphs, so
// every line typed into it reads from its first character.
TEST_F(PretestPanel, GuideEditorCoversTheGraphPanelUncovered) {
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    ASSERT_TRUE(form.live().Text4->visible());
    EXPECT_EQ(form.live().Text4->height(), form.graph().SSPanel1->height());
    EXPECT_TRUE(form.live().Text4->parentWidget()->rect().contains(form.live().Text4->geometry()))
        << form.live().Text4->y() << "+" << form.live().Text4->height() << " in "
        << form.live().Text4->parentWidget()->height();
    // The outer edge is left out of the probing: 4 pixels on three sides and a wider strip of 24
    // on the right.
    const QRect inside = form.live().Text4->rect().adjusted(4, 4, -24, -4);
    // Five rows of nine points give 45 probes, spread from edge to edge of the inner area; column
    // 4, for instance, falls on the middle of its width.
    for (int row = 0; row <= 4; ++row) {
        for (int column = 0; column <= 8; ++column) {
            const QPoint local(inside.left() + inside.width() * column / 8,
                               inside.top() + inside.height() * row / 4);
            // widgetAt returns the topmost widget at a screen point, so a button lying over the
            // editor would be found in its place. The editor's own child widgets count as the
            // editor.
            QWidget* found = QApplication::widgetAt(form.live().Text4->mapToGlobal(local));
            SCOPED_TRACE(testing::Message() << local.x() << "," << local.y());
            ASSERT_NE(found, nullptr);
            EXPECT_TRUE(found == form.live().Text4 || form.live().Text4->isAncestorOf(found))
                << found->metaObject()->className();
        }
    }
}

TEST_F(PretestPanel, GuideTextCancelKeepsTheFile) {
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    form.live().Text4->setText(QStringLiteral("別の説明"));
    // Cancelling drops the edit but still closes the editor; the file keeps the text that the
    // fixture wrote.
    closeWhenShown([] { return Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown(); },
                   [] { EXPECT_TRUE(testsupport::click(*Forms::MS_Form2().キャンセル)); });
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    EXPECT_FALSE(form.live().Text4->visible());
    EXPECT_EQ(fileRecord().Pretest_Guide_Text.trimmed(), QStringLiteral("ゆっくり歩いて下さい。"));
}

TEST_F(PretestPanel, LongGuideTextIsCutToItsField) {
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    // 2100 characters need 4200 bytes in code page 932, more than twice what the field holds.
    form.live().Text4->setText(QString(2100, u'歩'));
    serialtest::BoxAnswerer answerer;
    ASSERT_TRUE(testsupport::click(form.live().SSPanel16[2]));
    // 2000 bytes of cp932 on disk: 1000 double-byte characters.
    EXPECT_EQ(fileRecord().Pretest_Guide_Text, QString(1000, u'歩'));
}

TEST_F(PretestPanel, StandbyPromptAndLimitPanelClicks) {
    // The prompt's parts are set to values other than their resting ones, so that the single click
    // on SSPanel11 has something to clear: the frame, two timers, the chime count and both prompt
    // counters. The alarm state goes the other way, from 0 to 1.
    form.Frame1[9].setVisible(true);
    form.live().Standby_Prompt_Shown = 1;
    form.live().Standby_Prompt_Ticks = 4;
    form.live().Timer18->setEnabled(true);
    form.live().Timer10->setEnabled(true);
    g_Countdown_Chimes = 3;
    g_Sound_Off[2] = 1;
    g_Alarm2_State = 0;
    ASSERT_TRUE(testsupport::click(*form.live().SSPanel11));
    EXPECT_FALSE(form.Frame1[9].visible());
    EXPECT_FALSE(form.live().Timer18->enabled() || form.live().Timer10->enabled());
    EXPECT_EQ(g_Countdown_Chimes, 0);
    EXPECT_EQ(g_Alarm2_State, 1);
    EXPECT_EQ(form.live().Standby_Prompt_Shown, 0);
    EXPECT_EQ(form.live().Standby_Prompt_Ticks, 0);

    // The limit panel on the monitoring frame, as a live test shows them.
    form.Frame15->setVisible(true);
    form.live().SSPanel5[2].setVisible(true);
    // Enabled first, since the effect looked for is that the click on the limit panel disables
    // this button.
    form.live().SSCommand2->setEnabled(true);
    ASSERT_TRUE(testsupport::click(form.live().SSPanel5[2]));
    EXPECT_FALSE(form.live().SSCommand2->enabled());
}

}  // namespace
