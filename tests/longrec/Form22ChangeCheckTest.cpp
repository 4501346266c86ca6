/*
 * Checks what Form22 does when the user leaves the data page with changed fields. Setting SSTab1
 * starts the check: the shown fields and globals are compared with the copies held for the opened
 * test, one question names a changed field, and the answer either saves the fields or puts the
 * copies back. Page 0 is the data page and page 2 the list. The fixture opens a recording for each
 * test and restores the program-wide Param_Record afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LongRecOpened.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "store/ParamGlobals.h"
#include "store/ParamRecord.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"
#include "store/TimeText.h"

using testsupport::kOpenedBase;

namespace {

// Builds the full question, since the tests compare the whole line; `field` is UTF-8 text.
QString checkQuestion(const char* field) {
    return QStringLiteral("患者情報 [ ") + QString::fromUtf8(field) +
           QStringLiteral(" ] に変更があります、置き換えて保存しますか。");
}

class Form22ChangeCheck : public ::testing::Test {
protected:
    // The item frames carry the item names of the parameters, which the question names.
    void SetUp() override {
        testsupport::useVirtualClock(QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
        // Copied before the item names are changed, so that TearDown() can give later tests the
        // original parameters.
        kept = Param_Record;
        // The blanks around the name must not appear in the question, which is expected to say
        // BNP.
        Param_Record.Free_Item_Name_2 = QStringLiteral(" BNP  ");
        Param_Record.Free_Item_Names[2] = QStringLiteral("Hb");
        // Index 9 names item 12: in this array the item number is the index plus 3, so index 2 is
        // item 5 and index 17 is item 20.
        Param_Record.Free_Item_Names[9] = QStringLiteral("CRP");
        Param_Record.Free_Item_Names[17] = QStringLiteral("体温");
        f = &testsupport::openLongRecording();
    }
    void TearDown() override { Param_Record = kept; }
    store::Param_Record kept;
    // Changes to `page`, answering every question with `answer`; the first lines asked.
    QStringList changePage(int page, int answer) {
        // Lives for this one change only, so the returned lines hold no question from an earlier
        // one.
        testsupport::QuestionAnswerer answerer(answer);
        f->SSTab1->setTab(page);
        return answerer.firstLines;
    }
    QStringList leaveDataPage(int answer) { return changePage(1, answer); }
    // Points to the window that openLongRecording() returns; the fixture does not own it.
    Form22* f = nullptr;
};

// The question names the last changed row of the check's order; blanks at either end do not
// count, case and full width do.
TEST_F(Form22ChangeCheck, QuestionNamesTheLastChangedField) {
    struct Case {
        const char* name;
        std::function<void(Form22&)> change;
        const char* named;  // nullptr: no question
    };
    const Case cases[] = {
        {"name and comment",
         [](Form22& w) {
             // Two fields change but one question is expected, naming the comment because it comes
             // later in the check's order.
             w.dataPage().Text2[1].setText(QStringLiteral("佐藤"));
             w.dataPage().Text3[0].setText(QStringLiteral("別の記録"));
         },
         "コメント"},
        {"sex and oxygen flow",
         [](Form22& w) {
             // Sex is compared through the global, so no option button has to be pressed here.
             g_Sex = 1;
             w.dataPage().Text11[1].setText(QStringLiteral("2"));
         },
         "酸素"},
        {"oxygen use alone", [](Form22&) { g_O2_Use = 1; }, "有無"},
        {"era", [](Form22&) { g_Birth_Era = 1; }, "年号"},
        {"item 2", [](Form22& w) { w.dataPage().Text12[7].setText(QStringLiteral("x")); }, "BNP"},
        {"item 20", [](Form22& w) { w.dataPage().Text12[28].setText(QStringLiteral("x")); },
         "体温"},
        {"PaCO2", [](Form22& w) { w.dataPage().Text12[12].setText(QStringLiteral("40")); },
         "血液ガス_3"},
        {"doctor in full width",
         [](Form22& w) { w.dataPage().Combo4->setText(QStringLiteral("医師Ａ")); }, "担当 医師"},
        {"ID in lower case",
         [](Form22& w) { w.dataPage().Text2[0].setText(QStringLiteral("id-7")); }, "患者 ID"},
        {"blanks around the name and serial",
         [](Form22& w) {
             w.dataPage().Text2[1].setText(QStringLiteral("  山田 "));
             w.dataPage().Text2[5].setText(QStringLiteral(" SN9  "));
         },
         nullptr},
        {"nothing", [](Form22&) {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening brings back the opened test's values, so the change of one case is not found
        // again in the next.
        testsupport::openLongRecording();
        c.change(*f);
        const QStringList asked = leaveDataPage(0);
        EXPECT_EQ(asked, c.named ? QStringList{checkQuestion(c.named)} : QStringList{});
        EXPECT_EQ(g_Field_Changed, 0);
        // Answering 0 drops the changes but does not hold the user on the data page.
        EXPECT_EQ(f->SSTab1->tab(), 1);
        EXPECT_TRUE(f->dataPage().Command4[1].enabled());
        EXPECT_TRUE(f->dataPage().SSPanel4->enabled());
        EXPECT_EQ(f->mousePointer(), platform::Form::DefaultPointer);
    }
}

// "キャンセル" puts back every field but the free items 5 to 20, with the derived lung and
// smoking labels, and the sex and era behind the options; item 5 is asked about again.
TEST_F(Form22ChangeCheck, CancelPutsTheFieldsBack) {
    // These are the saved copies, not the shown boxes, so the values can reach the window only by
    // being put back.
    g_Saved_Test_Fields.Text9[0] = QStringLiteral("2500");
    g_Saved_Test_Fields.Text9[1] = QStringLiteral("2000");
    g_Saved_Test_Fields.Combo11 = {QStringLiteral("20"), QStringLiteral("30")};
    // Padded like a fixed-length field; the box must show it without the trailing blanks.
    g_Saved_Test_Fields.Text2[5] = QStringLiteral("SN9                 ");
    f->dataPage().Text2[0].setText(QStringLiteral("X"));
    f->dataPage().Text2[1].setText(QStringLiteral("佐藤"));
    f->dataPage().Text2[5].setText(QStringLiteral("SN1"));
    f->dataPage().Combo10->setText(QStringLiteral("別人"));
    f->dataPage().Text12[6].setText(QStringLiteral("i1"));
    // Item 5 is changed as well, yet the first question names the oxygen flow, which stands later
    // in the order.
    f->dataPage().Text12[13].setText(QStringLiteral("i5"));
    f->dataPage().Text11[1].setText(QStringLiteral("3"));
    f->dataPage().SSOption2[1].setValue(true);
    g_Sex = 1;
    f->dataPage().SSOption1[0].setValue(true);
    g_Birth_Era = 0;

    EXPECT_EQ(leaveDataPage(0), QStringList{checkQuestion("酸素")});
    EXPECT_EQ(f->dataPage().Text2[0].text(), QStringLiteral("ID-7"));
    EXPECT_EQ(f->dataPage().Text2[1].text(), QStringLiteral("山田"));
    EXPECT_EQ(f->dataPage().Text2[5].text(), QStringLiteral("SN9"));
    EXPECT_EQ(f->dataPage().Combo10->text(), QStringLiteral("療法士"));
    EXPECT_EQ(f->dataPage().Text9[0].text(), QStringLiteral("2500"));
    // The labels are worked out again from the restored values: 2000 / 2500 = 80.0 percent, and 20
    // x 30 = 600.
    EXPECT_EQ(f->dataPage().Label40[1].caption(), QStringLiteral("80.0"));
    EXPECT_EQ(f->dataPage().Label40[0].caption(), QStringLiteral("600"));
    EXPECT_EQ(f->dataPage().Text12[6].text(), QString());
    EXPECT_EQ(f->dataPage().Text12[13].text(), QStringLiteral("i5"));
    EXPECT_EQ(f->dataPage().Text11[1].text(), QString());
    EXPECT_EQ(f->dataPage().Label14->caption(), QStringLiteral("PULSOX"));
    EXPECT_TRUE(f->dataPage().SSOption2[0].value());
    EXPECT_EQ(g_Sex, 0);
    EXPECT_TRUE(f->dataPage().SSOption1[2].value());
    EXPECT_EQ(g_Birth_Era, 2);

    // Item 5 still shows i5 and so still differs from its copy; with the other fields restored, it
    // is now the one named.
    EXPECT_EQ(changePage(0, 0), QStringList{checkQuestion("Hb")});
}

// A lung value that is no 16-bit number ends the change where it fails: the panels stay as they
// were and the pointer returns.
TEST_F(Form22ChangeCheck, UnreadableLungValueEndsTheChange) {
    // Above 32767, the largest signed 16-bit value.
    g_Saved_Test_Fields.Text9[0] = QStringLiteral("99999");
    g_Saved_Test_Fields.Text9[1] = QStringLiteral("2000");
    f->dataPage().Text2[1].setText(QStringLiteral("佐藤"));
    // A change that runs to its end enables this button, so finding it still disabled shows that
    // the change stopped early. The name is already back by then, because it is restored before
    // the lung values.
    f->dataPage().Command4[1].setEnabled(false);
    leaveDataPage(0);
    EXPECT_EQ(f->dataPage().Text2[1].text(), QStringLiteral("山田"));
    EXPECT_FALSE(f->dataPage().Command4[1].enabled());
    EXPECT_EQ(f->mousePointer(), platform::Form::DefaultPointer);
}

// "はい" takes the shown fields as the copies and saves the test; the next change asks nothing.
TEST_F(Form22ChangeCheck, YesSavesAndTheNextChangeAsksNothing) {
    f->dataPage().Text2[0].setText(QStringLiteral("ID-8"));
    f->dataPage().Text12[20].setText(QStringLiteral("i12"));
    // Kept for both page changes, so the count at the end includes anything the second one might
    // ask.
    testsupport::QuestionAnswerer yes(1);
    f->SSTab1->setTab(1);
    // Saving asks twice: first about the change, naming item 12 and not the ID that precedes it,
    // then whether to overwrite the file.
    EXPECT_EQ(yes.firstLines,
              (QStringList{checkQuestion("CRP"),
                           QStringLiteral("患者情報 ・測定データ保存 File 　名前［山田］を 上書き、"
                                          "保存します。")}));
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(testsupport::openedPath(kOpenedBase, ".KPF"), r));
    EXPECT_EQ(store::trimBlanks(r.Patient_ID), QStringLiteral("ID-8"));
    EXPECT_EQ(store::trimBlanks(r.Item_12), QStringLiteral("i12"));
    EXPECT_EQ(f->dataPage().Text2[0].text(), QStringLiteral("ID-8"));

    f->SSTab1->setTab(0);
    EXPECT_EQ(yes.firstLines.size(), 2);
}

// The gates: a change marked in advance is passed over once per flag, leaving the list page
// never compares, and without an opened test every change ends on the list.
TEST_F(Form22ChangeCheck, GatesPassChangesOverWithoutComparing) {
    f->dataPage().Text2[1].setText(QStringLiteral("佐藤"));
    g_Suppress_Events = 1;
    // Both flags are set, but a change uses up one only: the first clears g_Suppress_Events, the
    // second Skip_Tab1_Click.
    f->Skip_Tab1_Click = 1;
    // A change that is passed over also skips enabling the panels, so the button has to stay
    // disabled through both.
    f->dataPage().Command4[1].setEnabled(false);
    EXPECT_TRUE(leaveDataPage(1).isEmpty());
    EXPECT_EQ(g_Suppress_Events, 0);
    EXPECT_EQ(f->Skip_Tab1_Click, 1);
    testsupport::QuestionAnswerer answerer(0);
    f->SSTab1->setTab(0);
    EXPECT_EQ(f->Skip_Tab1_Click, 0);
    EXPECT_FALSE(f->dataPage().Command4[1].enabled());

    // Covers the step from the data page to the list, where the edited name would otherwise bring
    // a question. The step back is made without a flag.
    g_Suppress_Events = 1;
    f->SSTab1->setTab(2);
    f->SSTab1->setTab(0);
    EXPECT_TRUE(answerer.firstLines.isEmpty());
    EXPECT_TRUE(f->dataPage().Command4[1].enabled());

    // An empty caption here means that no test is opened.
    f->listPage().Label59[7].setCaption(QString());
    for (const int page : {1, 0}) {
        f->SSTab1->setTab(page);
        EXPECT_EQ(f->SSTab1->tab(), 2) << page;
    }
    EXPECT_TRUE(answerer.firstLines.isEmpty());
}

}  // namespace
