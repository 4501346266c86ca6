/*
 * Tests the pick-list page of Form10, where entries of seven stored lists are added, changed,
 * deleted, reordered and given a start time. A test first writes a parameter file with known
 * lists, then opens the page on one list, presses a mode button and works with the entry box or
 * the rows. Questions come up as modal boxes, so a timer that answers them is started before the
 * action that raises them. Afterwards the file is compared byte by byte outside the edited list,
 * which shows that an edit touches its own list and leaves unsaved edits on other tabs unsaved.
 */
#include <gtest/gtest.h>
#include "StartupWindows.h"

#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>
#include <span>

#include "ParameterWindowPress.h"
#include "TestFolder.h"
#include "common/MS_Form2.h"
#include "common/MS_Form5.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/CredentialStore.h"
#include "settings/Form10.h"
#include "store/Cp932.h"
#include "store/ParamFile.h"
#include "store/ParamRecord.h"

namespace {

// Where each list lies in the record: first byte of element 0 and the bytes of one element.
struct Field {
    // Offsets count from zero. Element 0 is included in the count but holds no entry, so a list of
    // 31 elements has room for 30 entries.
    int start;
    int width;
    int elements;
};
// Indexed by the list's button in Option2. Lists 0 to 3 lie back to back, 12 + 31 * 20 = 632 being
// the start of list 1, and so do lists 4 and 5, with 4246 + 21 * 200 = 8446.
constexpr Field kFields[7] = {{12, 20, 31},    {632, 20, 31},   {1252, 20, 31},  {1872, 20, 31},
                              {4246, 200, 21}, {8446, 200, 21}, {15804, 200, 11}};

// Added behind the record so that a write which shortens the file or replaces it with a bare
// record is noticed.
const QByteArray kTail("bytes past the record");
constexpr int kPickListTab = 8;

// SetUp stores no file of its own: a test calls writeFile() before showList(), so that the window
// meets the lists the test is about.
class Form10PickList : public testsupport::ParameterWindowTest {
protected:
    void SetUp() override {
        ParameterWindowTest::SetUp();
        // These globals carry page state from one test to the next if they are not put back; the
        // add test later expects g_Walk_Prompt_Text_Mode to have become 2.
        g_List_Col = 0;
        g_Pick_List_Shown = 0;
        g_Walk_Prompt_Text_Mode = 0;
        testsupport::loadWindowsBeforeParameters();
        // No live test on the main window, which would hold every tab choice on the sound tab.
        Forms::Form2().Frame4->setVisible(false);
    }

    // The stored file: the record with the given lists, a facility name field holding zero
    // bytes (which a whole-record rewrite would turn into blanks) and bytes behind the record.
    static QByteArray writeFile(const store::Param_Record& r) {
        QByteArray bytes = store::encodeParamRecord(r);
        // Both replacements keep the length, here 3 letters and 37 zero bytes for 40, so no later
        // field moves and the offsets in kFields stay valid.
        bytes.replace(2494, 40, QByteArray("ABC") + QByteArray(37, '\0'));
        bytes.replace(8, 2, QByteArray("\xff\x7f", 2));
        bytes += kTail;
        testsupport::writeProgramFile(store::kParamFileName, bytes);
        return bytes;
    }
    static QByteArray fileBytes() { return testsupport::readProgramFile(store::kParamFileName); }
    static store::Param_Record stored() {
        store::Param_Record r;
        // A failed read is reported but does not stop the test; the record is then returned as it
        // stands.
        EXPECT_TRUE(
            store::readParamFile(testsupport::pathInProgramFolder(store::kParamFileName), r));
        return r;
    }
    // The entries 1 on of a stored field, up to the first empty one.
    static QStringList entries(std::span<const QString> field) {
        QStringList rows;
        // Starts at 1 because element 0 holds no entry. Entries are expected without gaps, so one
        // behind an empty element would not be listed.
        for (std::size_t n = 1; n < field.size() && !field[n].trimmed().isEmpty(); ++n) {
            rows << field[n].trimmed();
        }
        return rows;
    }
    // Every byte outside list's elements 1 on is as it was.
    static void expectOnlyListChanged(const QByteArray& before, int list) {
        // The size is compared first, since the offsets mean nothing in a file of another length.
        // For list 0 the free range runs from 12 + 20 = 32 up to but not including 12 + 620 = 632;
        // element 0 lies before it and must stay as it was.
        const QByteArray after = fileBytes();
        ASSERT_EQ(after.size(), before.size());
        const int from = kFields[list].start + kFields[list].width;
        const int to = kFields[list].start + kFields[list].width * kFields[list].elements;
        EXPECT_EQ(after.left(from), before.left(from));
        EXPECT_EQ(after.mid(to), before.mid(to));
        EXPECT_TRUE(after.endsWith(kTail));
    }

    // The pick-list page with list chosen by its button.
    static Form10& showList(int list) {
        Form10& f = Forms::Form10();
        // The page has to be on view before the list's button can be pressed, as the press needs a
        // visible control.
        testsupport::showParameterPage(f, kPickListTab);
        EXPECT_TRUE(testsupport::pressInView(f.Option2[list]));
        return f;
    }
    static void press(QWidget& control) { EXPECT_TRUE(testsupport::pressInView(control)); }
    static void clickRow(Form10& f, int row) {
        // Rows count from 0 while the stored entries start at element 1, so row 2 is element 3.
        EXPECT_TRUE(testsupport::pressListRowInView(*f.List3, row));
    }
    // Enter in the entry box, which the clinician clicks first.
    static void pressEnter(Form10& f) {
        // The click gives the entry box the focus, and the key then goes to whatever has the
        // focus.
        press(*f.Text4);
        testsupport::pressKey(Qt::Key_Return);
    }
    static QStringList shownRows(const Form10& f) {
        QStringList rows;
        for (int i = 0; i < f.List3->listCount(); ++i) {
            rows << f.List3->list(i);
        }
        return rows;
    }
    // Answers the next yes/no box once it is up, by its button, and gives back its lines.
    [[nodiscard]] static std::unique_ptr<QTimer> answerNext(bool yes, QStringList& shown) {
        // One answered box adds three texts, the title and two lines, so a size of 3 also tells
        // that exactly one box came up. The list is held by reference and must outlive the timer.
        // Dropping the returned timer destroys it, and the modal box would then wait for an answer
        // that never comes.
        return whenUp(Forms::MS_Form2_Loaded, Forms::MS_Form2, [yes, &shown](MS_Form2& box) {
            shown << box.caption() << box.Ms_bun[0].caption() << box.Ms_bun[1].caption();
            EXPECT_TRUE(testsupport::click(yes ? *box.はい : *box.キャンセル));
        });
    }
    // Acts on a box once it is shown modally.
    template <class Box, class Act>
    static std::unique_ptr<QTimer> whenUp(bool (*loaded)(), Box& (*box)(), Act act) {
        // The caller owns the timer, while the slot uses the raw pointer, which stays valid when
        // the unique_ptr is handed over.
        auto timer = std::make_unique<QTimer>();
        QTimer* t = timer.get();
        QObject::connect(t, &QTimer::timeout, [t, loaded, box, act] {
            // Polled every 5 ms, also from within the modal box's own event loop. The loaded test
            // comes first, so box() is not called for a window that is not loaded yet.
            if (loaded() && box().isModalShown()) {
                // Stopped before acting, so that a second box, or events handled during the click,
                // cannot set off the action again.
                t->stop();
                act(box());
            }
        });
        t->start(5);
        return timer;
    }
};

store::Param_Record recordWithLists() {
    // Decoding no bytes gives the record to start from. The repeated 内科 at elements 1 and 3 serves
    // the tests on duplicates, and the second prompt already has a time before the star, so that
    // replacing a time can be told from adding one.
    store::Param_Record r = store::decodeParamRecord(QByteArray());
    r.Department_Names[1] = QStringLiteral("内科");
    r.Department_Names[2] = QStringLiteral("外科");
    r.Department_Names[3] = QStringLiteral("内科");
    r.Department_Names[4] = QStringLiteral("小児科");
    r.Walk_Prompts_1[1] = QStringLiteral("ゆっくり歩きましょう");
    r.Walk_Prompts_1[2] = QStringLiteral("05分30秒★あと少しです");
    r.Lap_Length = QStringLiteral("120");
    return r;
}

TEST_F(Form10PickList, AConfirmedEntryIsAddedCutToItsBytesAndTheOtherTabsKeepTheirEdits) {
    const QByteArray before = writeFile(recordWithLists());
    Form10& f = showList(0);
    Form2& f2 = Forms::Form2();
    // Unsaved edits elsewhere, and a name typed on the main window.
    f.Combo1[0].setText(QStringLiteral("999"));
    f.Option20[2].setValue(true);
    // Adding an entry refills this list on the main window, and the typed name has to come through
    // that.
    f2.testData().Combo1->setText(QStringLiteral("外科"));

    press(f.SSCommand7[0]);
    EXPECT_TRUE(f.Text4->enabled());
    // A red caption, 255, marks the mode button whose mode is on; the tests use it to see whether
    // a mode has ended.
    EXPECT_EQ(f.SSCommand7[0].foreColor(), 255u);
    // Eleven characters of two bytes each need 22 bytes; the field has 20, so the question and the
    // stored entry show ten.
    f.Text4->setText(QStringLiteral("あいうえおかきくけこさ"));
    QStringList shown;
    const auto answer = answerNext(true, shown);
    pressEnter(f);

    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral(" 登録"));
    EXPECT_EQ(shown[1], QStringLiteral("[ 診療科名 ]"));
    EXPECT_EQ(shown[2], QStringLiteral("あいうえおかきくけこ  を登録します。  "));
    EXPECT_EQ(entries(stored().Department_Names),
              (QStringList{"内科", "外科", "内科", "小児科", "あいうえおかきくけこ"}));
    // The zero bytes in the facility name and the tail must have survived, so the file was not
    // rewritten from a decoded record.
    expectOnlyListChanged(before, 0);
    EXPECT_EQ(shownRows(f).last(), QStringLiteral("あいうえおかきくけこ"));
    EXPECT_EQ(f2.testData().Combo1->list(f2.testData().Combo1->listCount() - 1),
              QStringLiteral("あいうえおかきくけこ"));
    EXPECT_EQ(f2.testData().Combo1->text(), QStringLiteral("外科"));
    EXPECT_EQ(f.Combo1[0].text(), QStringLiteral("999"));
    // Once the entry is stored the mode is over: the entry box and the list are locked again and
    // the button loses its colour.
    EXPECT_EQ(g_Walk_Prompt_Text_Mode, 2);
    EXPECT_FALSE(f.Text4->enabled());
    EXPECT_FALSE(f.List3->enabled());
    EXPECT_NE(f.SSCommand7[0].foreColor(), 255u);
}

TEST_F(Form10PickList, HalfWidthLettersLeadTheCutName) {
    writeFile(recordWithLists());
    Form10& f = showList(0);
    press(f.SSCommand7[0]);
    // The limit counts bytes and not characters: two single-byte letters and nine double-byte ones
    // make 2 + 18 = 20, so the tenth kana is dropped.
    f.Text4->setText(QStringLiteral("ABあいうえおかきくけこ"));
    QStringList shown;
    const auto answer = answerNext(true, shown);
    pressEnter(f);
    EXPECT_EQ(entries(stored().Department_Names).last(), QStringLiteral("ABあいうえおかきくけ"));
}

TEST_F(Form10PickList, AFullListIsToldAndNothingIsAdded) {
    store::Param_Record r = recordWithLists();
    // Ten entries fill elements 1 to 10 of the 11 that list 6 has.
    for (int n = 1; n <= 10; ++n) {
        r.Walk_Prompts_2[n] = QStringLiteral("声掛け%1").arg(n);
    }
    const QByteArray before = writeFile(r);
    Form10& f = showList(6);
    press(f.SSCommand7[0]);
    f.Text4->setText(QStringLiteral("もう一つ"));
    QStringList shown;
    // The notice about the full list uses the same box as the questions, so the same helper
    // answers it.
    const auto answer = answerNext(true, shown);
    platform::BeepRecorder beeps;
    pressEnter(f);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral(" 登録"));
    // The number in the message is the capacity for entries, one less than the element count in
    // kFields.
    EXPECT_TRUE(shown[2].contains(QStringLiteral("10 件"))) << shown[2].toStdString();
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(f.List3->listCount(), 10);
    EXPECT_NE(f.SSCommand7[0].foreColor(), 255u) << "the add mode ends";
}

TEST_F(Form10PickList, EnterWithBlanksOnlyBeepsAndKeepsTheMode) {
    const QByteArray before = writeFile(recordWithLists());
    Form10& f = showList(0);
    press(f.SSCommand7[0]);
    f.Text4->setText(QStringLiteral("   "));
    // No answering timer is set here, because blanks raise no question; a beep is the whole reply
    // and the add mode stays on for another try.
    platform::BeepRecorder beeps;
    pressEnter(f);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(f.SSCommand7[0].foreColor(), 255u);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(Form10PickList, AChangedEntryTakesTheClickedPlace) {
    const QByteArray before = writeFile(recordWithLists());
    Form10& f = showList(0);
    press(f.SSCommand7[3]);
    // Each click loads the row into the entry box, and the last one decides the place. Row 2 is
    // element 3, the second 内科, so the first one has to stay.
    clickRow(f, 1);
    EXPECT_EQ(f.Text4->text(), QStringLiteral("外科"));
    clickRow(f, 2);
    EXPECT_EQ(f.Text4->text(), QStringLiteral("内科")) << "a second click replaces the text";
    f.Text4->setText(QStringLiteral("整形外科"));
    QStringList shown;
    const auto answer = answerNext(true, shown);
    pressEnter(f);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2], QStringLiteral("整形外科  に変更します。  "));
    EXPECT_EQ(entries(stored().Department_Names),
              (QStringList{"内科", "外科", "整形外科", "小児科"}));
    expectOnlyListChanged(before, 0);
}

TEST_F(Form10PickList, AnsweringNoWritesNothingAndEndsTheMode) {
    const QByteArray before = writeFile(recordWithLists());
    Form10& f = showList(0);
    press(f.SSCommand7[0]);
    f.Text4->setText(QStringLiteral("眼科"));
    QStringList shown;
    // The question is answered with the cancel button; the mode then ends just as it does after a
    // yes, but with the file and the four rows unchanged.
    const auto answer = answerNext(false, shown);
    pressEnter(f);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_NE(f.SSCommand7[0].foreColor(), 255u);
    EXPECT_EQ(f.List3->listCount(), 4);
}

TEST_F(Form10PickList, DeletingADuplicateRemovesTheFirstOfThem) {
    const QByteArray before = writeFile(recordWithLists());
    Form10& f = showList(0);
    press(f.SSCommand7[1]);
    EXPECT_TRUE(f.List3->enabled());
    QStringList shown;
    // In the delete mode the click on the row itself raises the question, so the answer has to be
    // ready before it.
    const auto answer = answerNext(true, shown);
    clickRow(f, 2);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral(" 削除"));
    EXPECT_EQ(shown[2], QStringLiteral("内科 を削除します。"));
    // Row 2, the second 内科, was clicked, yet the entry is looked up by its text and the first
    // match goes. Removing the clicked one would have left 内科, 外科, 小児科.
    EXPECT_EQ(entries(stored().Department_Names), (QStringList{"外科", "内科", "小児科"}));
    expectOnlyListChanged(before, 0);
    EXPECT_EQ(shownRows(f), (QStringList{"外科", "内科", "小児科"}));
    EXPECT_FALSE(f.List3->enabled());
}

TEST_F(Form10PickList, ReorderingMovesTheEntryAfterTheQuestion) {
    const QByteArray before = writeFile(recordWithLists());
    Form10& f = showList(0);
    press(f.SSCommand7[4]);
    // The first click picks the entry to move, and the hint then asks for the place.
    clickRow(f, 0);
    EXPECT_EQ(f.Label7->caption().trimmed(),
              QStringLiteral("<<<    挿入する位置の 文字列 をクリックします。  >>>"));
    // The same row as its new place asks nothing, and the next click is the place.
    clickRow(f, 0);
    EXPECT_TRUE(f.Label7->caption().isEmpty());
    EXPECT_EQ(f.SSCommand7[4].foreColor(), 255u);
    QStringList lines;
    const auto answer = whenUp(Forms::MS_Form5_Loaded, Forms::MS_Form5, [&lines](MS_Form5& box) {
        lines << box.caption() << box.Ms_bun[1].caption() << box.Ms_bun[2].caption();
        EXPECT_TRUE(testsupport::click(*box.はい));
    });
    // Row 0 goes to row 3 and the entries between move up by one, so 内科, 外科, 内科, 小児科 becomes 外科,
    // 内科, 小児科, 内科. The question counts places from 1 and names them 1 and 4.
    clickRow(f, 3);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral(" 並順変更"));
    EXPECT_EQ(lines[1], QStringLiteral("1 番目 の文字列【 内科 】を"));
    EXPECT_EQ(lines[2], QStringLiteral("4　番目 の 列　に挿入します。"));
    EXPECT_EQ(entries(stored().Department_Names), (QStringList{"外科", "内科", "小児科", "内科"}));
    expectOnlyListChanged(before, 0);
    EXPECT_EQ(shownRows(f), (QStringList{"外科", "内科", "小児科", "内科"}));
    EXPECT_NE(f.SSCommand7[4].foreColor(), 255u);
}

TEST_F(Form10PickList, AReorderAnsweredNoKeepsTheStoredOrder) {
    const QByteArray before = writeFile(recordWithLists());
    Form10& f = showList(0);
    press(f.SSCommand7[4]);
    // Here the move would go upwards, from the last row to the first; the refusal leaves both the
    // file and the shown rows in the old order.
    clickRow(f, 3);
    const auto answer = whenUp(Forms::MS_Form5_Loaded, Forms::MS_Form5, [](MS_Form5& box) {
        EXPECT_TRUE(testsupport::click(*box.キャンセル));
    });
    clickRow(f, 0);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(shownRows(f), (QStringList{"内科", "外科", "内科", "小児科"}));
}

TEST_F(Form10PickList, APickedTimeBecomesThePromptsPrefix) {
    // The first prompt has no time yet and gets one put in front with a star. The second already
    // starts with 05分30秒★, which must be replaced, not preceded by a second time.
    const struct {
        int row;
        QString time;
        QString expected;
    } cases[] = {
        {0, QStringLiteral("00分30秒"), QStringLiteral("00分30秒★ゆっくり歩きましょう")},
        {1, QStringLiteral("02分05秒"), QStringLiteral("02分05秒★あと少しです")},
    };
    for (const auto& c : cases) {
        const QByteArray before = writeFile(recordWithLists());
        // The window's activation turns the time frame off until a prompt list is chosen, and a
        // press on the list already chosen chooses nothing: another list is chosen first.
        showList(0);
        Form10& f = showList(5);
        f.Combo1[0].setText(QStringLiteral("999"));
        ASSERT_TRUE(f.SSCommand7[5].enabled());
        press(f.SSCommand7[5]);
        // Clicking a row is what enables the time list; until an entry is picked there is nothing
        // a time could belong to.
        clickRow(f, c.row);
        ASSERT_TRUE(f.Combo6->enabled());
        EXPECT_EQ(f.Label7->caption(),
                  QStringLiteral("<<<   コンボBOXより 声掛開始タイムを 選択します。    >>>"));
        QStringList shown;
        const auto answer = answerNext(true, shown);
        testsupport::chooseFromList(*f.Combo6, c.time);
        ASSERT_EQ(shown.size(), 3);
        EXPECT_EQ(shown[0], QStringLiteral(" 声掛け開始タイム変更"));
        const store::Param_Record r = stored();
        EXPECT_EQ(r.Walk_Prompts_1[std::size_t(c.row + 1)].trimmed(), c.expected);
        EXPECT_EQ(entries(r.Walk_Prompts_1).size(), 2);
        // For list 5 the bytes free to change run from 8446 + 200 = 8646 up to 12646.
        expectOnlyListChanged(before, 5);
        EXPECT_EQ(f.List3->list(c.row), c.expected);
        EXPECT_FALSE(f.Combo6->enabled());
        EXPECT_FALSE(f.List3->enabled());
        EXPECT_EQ(f.Combo1[0].text(), QStringLiteral("999"));
    }
}

TEST_F(Form10PickList, ATimeWithoutASelectedEntryAsksNothing) {
    const QByteArray before = writeFile(recordWithLists());
    Form10& f = showList(5);
    press(f.SSCommand7[5]);
    // Takes the selection away and enables the time list by hand, a state that a row click would
    // not produce. The chosen time then has no entry to go to, so the mode ends without a question
    // and without a write.
    f.List3->setListIndex(-1);
    f.Combo6->setEnabled(true);
    f.Combo6->setListIndex(6);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_FALSE(f.Combo6->enabled());
    EXPECT_FALSE(f.List3->enabled());
}

TEST_F(Form10PickList, ModeButtonsEndAgainAndTheTimeChoiceOnlyForPromptLists) {
    writeFile(recordWithLists());
    Form10& f = showList(5);
    EXPECT_TRUE(f.Frame14->enabled());
    // While one mode is on the other buttons are locked; pressing the same button again ends it,
    // clears the hint and frees them.
    press(f.SSCommand7[1]);
    EXPECT_FALSE(f.SSCommand7[0].enabled());
    EXPECT_FALSE(f.SSCommand7[5].enabled());
    press(f.SSCommand7[1]);
    EXPECT_TRUE(f.Label7->caption().isEmpty());
    EXPECT_TRUE(f.SSCommand7[0].enabled());
    EXPECT_FALSE(f.List3->enabled());
    press(f.SSCommand7[2]);
    EXPECT_FALSE(f.SSCommand7[5].enabled()) << "only the list choice enables it again";
    press(f.Option2[0]);
    EXPECT_FALSE(f.Frame14->enabled());
    // The entry box takes over the element width of the chosen list, 20 or 200, the same numbers
    // as in kFields.
    EXPECT_EQ(f.Text4->maxLength(), 20);
    press(f.Option2[6]);
    EXPECT_EQ(f.Text4->maxLength(), 200);
    EXPECT_TRUE(f.SSCommand7[5].enabled());
}

TEST_F(Form10PickList, EntryBoxTimeListAndButtonsAnswerFocusKeysAndPointer) {
    writeFile(recordWithLists());
    Form10& f = showList(0);
    // The pointer resting on a mode button marks it, though the frame holding the buttons
    // takes every mark back when the pointer moves over the frame itself. Going straight on to
    // the next button, over no bare part of the frame, the first one's leave takes its mark.
    ASSERT_TRUE(testsupport::hoverInView(f.SSCommand7[3]));
    EXPECT_EQ(f.SSCommand7[3].backColor(), 0xE0E0E0u);
    ASSERT_TRUE(testsupport::hoverInView(f.SSCommand7[4]));
    EXPECT_EQ(f.SSCommand7[3].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(f.SSCommand7[4].backColor(), 0xE0E0E0u);

    // The add mode puts the focus into the entry box; the Tab key takes it away.
    press(f.SSCommand7[0]);
    EXPECT_EQ(f.Text4->backColor(), 0xC0E0FFu);
    // Blanks are trimmed before the text is cut: with the leading blank counted, ten characters
    // would need 21 bytes and one more would be lost.
    f.Text4->setText(QStringLiteral(" あいうえおかきくけこさ "));
    testsupport::pressKey(Qt::Key_Tab);
    EXPECT_EQ(f.Text4->text(), QStringLiteral("あいうえおかきくけこ"));
    EXPECT_EQ(f.Text4->backColor(), 0xE0E0E0u);

    // The time list opens to a prompt's row in the time mode, and takes no typing.
    press(f.SSCommand7[0]);
    // A prompt list has to be chosen before the time mode, since the time button is not available
    // for the names in list 0.
    press(f.Option2[5]);
    press(f.SSCommand7[5]);
    clickRow(f, 0);
    ASSERT_TRUE(f.Combo6->enabled());
    // Noted after the row click, because that click sets the time list to the prompt's row; the
    // typed letter must leave this text as it is and beep once.
    const QString before = f.Combo6->text();
    platform::BeepRecorder beeps;
    ASSERT_TRUE(testsupport::typeInto(*f.Combo6, QStringLiteral("a")));
    EXPECT_EQ(f.Combo6->text(), before);
    EXPECT_EQ(beeps.count(), 1);
}

}  // namespace
