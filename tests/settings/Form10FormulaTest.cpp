/*
 * Drives the formula page of the Form10 parameter window and checks its keypad, its two formula
 * boxes and its check button. The fixture writes a parameter record with one formula for each sex,
 * and the window loads from that file. The tests press controls and then compare the boxes Text3
 * (men) and Text2 (women), the g_Ref_Dist_Formula globals and the bytes of the file. A check opens
 * the MS_Form5 message box, which a timer has to read and close while the press is still under
 * way.
 */
#include <gtest/gtest.h>
#include "ParameterWindowPress.h"
#include "StartupWindows.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MS_Form5.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/CredentialStore.h"
#include "settings/Form10.h"
#include "settings/Form10Marks.h"
#include "store/ParamFile.h"
#include "store/ParamRecord.h"

namespace {

using platform::syscolor::kButtonFace;

constexpr std::uint32_t kFormulaHoverGrey = 0xE0E0E0;
constexpr std::uint32_t kFormulaKeyPressed = 0xC0E0FF;
constexpr int kFormulaTab = 3;
// Short formulas unlike the page's built-in examples, so that a reload from the file can be told
// from text left in the boxes.
const QString kFormulaStoredMale = QStringLiteral("a + 1");
const QString kFormulaStoredFemale = QStringLiteral("a + 2");

// What the check's message box showed, read while it was open.
struct ShownCheck {
    QString title;
    std::array<QString, 3> lines;
    QString okCaption;
    // The flags start at the opposite of what the tests expect and shown starts at 0, so a box
    // that was not read cannot pass for a right one.
    bool okShown = false;
    bool noShown = true;
    bool cancelShown = true;
    int shown = 0;
};

// The parameter window over a stored record with a formula for each sex.
class Form10Formula : public ::testing::Test {
protected:
    void SetUp() override {
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
        // These globals outlive a single test, so they are set again before any window loads.
        g_Screen_Mode = 1;
        g_Loading_Settings = 0;
        g_Suppress_Events = 0;
        store::Param_Record record;
        record.Ref_Dist_Formula_Male = kFormulaStoredMale;
        record.Ref_Dist_Formula_Female = kFormulaStoredFemale;
        // The file has to exist before the window loads from it; the tests expect these two
        // formulas back when unsaved text is dropped.
        testsupport::writeProgramFile(store::kParamFileName, store::encodeParamRecord(record));
        testsupport::loadWindowsBeforeParameters();
        // No live test on the main window, which would hold every tab choice on the sound tab.
        Forms::Form2().Frame4->setVisible(false);
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    // The window on the screen with the formula page up.
    static Form10& showFormulaPage() {
        Form10& f = Forms::Form10();
        testsupport::showParameterPage(f, kFormulaTab);
        return f;
    }

    // Raw bytes rather than a decoded record, so that a write to any field of the file is noticed.
    static QByteArray storedBytes() { return testsupport::readProgramFile(store::kParamFileName); }

    // Presses "確 認" and answers the box as the user does, with its OK button.
    static ShownCheck check(Form10& f) {
        ShownCheck seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&seen] {
            // Ticks before the box is up do nothing, and a box that is loaded but not on the
            // screen is passed over.
            if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
                MS_Form5& box = Forms::MS_Form5();
                seen.title = box.caption();
                for (int i = 0; i < 3; ++i) {
                    seen.lines[std::size_t(i)] = box.Ms_bun[i].caption();
                }
                seen.okCaption = box.はい->caption();
                seen.okShown = box.はい->isVisibleTo(&box);
                seen.noShown = box.いいえ->isVisibleTo(&box);
                seen.cancelShown = box.キャンセル->isVisibleTo(&box);
                ++seen.shown;
                // The click comes last because it closes the box whose captions were just read.
                // One answered box leaves shown at 1; a second one during the same press would
                // make it 2.
                QTest::mouseClick(box.はい, Qt::LeftButton);
            }
        });
        // The timer has to run before the press, since the ticks that arrive while the box is open
        // are what closes it.
        answer.start(10);
        EXPECT_TRUE(testsupport::pressInView(f.Command3[0]));
        return seen;
    }

    // A text box hands its focus to an inner editor, so the focused widget may be a descendant of
    // the box instead of the box itself.
    static bool hasFocus(platform::TextBox& box) {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr && (w == &box || box.isAncestorOf(w));
    }
};

TEST_F(Form10Formula, TheExamplesCheckRightAndNothingIsStored) {
    Form10& f = showFormulaPage();
    const QByteArray before = storedBytes();
    ASSERT_TRUE(testsupport::pressInView(f.Option21[1]));
    // The women's formula is the chosen one here, yet the example button has to fill both boxes.
    ASSERT_TRUE(testsupport::pressInView(f.Command3[1]));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("((7.57 × a) - (5.02 × b) - (1.76 × c)) - 309"));
    EXPECT_EQ(f.Text2->text(), QStringLiteral("((2.11 × a) - (5.78 × b) - (2.29 × c)) + 667"));

    platform::BeepRecorder beeps;
    const ShownCheck seen = check(f);
    ASSERT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.title, QStringLiteral(" 計算式 Ⅲ"));
    // a, b and c take the height, age and weight of the sample line: 7.57 × 170 = 1286.9, less
    // 5.02 × 75 = 376.5, less 1.76 × 59 = 103.84, less 309 gives 497.56. The result is cut after
    // one decimal, not rounded.
    EXPECT_EQ(seen.lines[0],
              QStringLiteral("男性の計算式は正しく計算されました。[ 結果 = 497.5 m  ] "));
    // 358.7 - 433.5 - 135.11 + 667 = 457.09, cut to 457.0; the decimal stays even when it is zero.
    EXPECT_EQ(seen.lines[1],
              QStringLiteral("女性の計算式は正しく計算されました。[ 結果 = 457.0 m  ] "));
    EXPECT_EQ(seen.lines[2],
              QStringLiteral("※ データ例 [ 身長 = 170cm、年齢 = 75歳、体重 = 59kg ] "));
    EXPECT_EQ(seen.okCaption, QStringLiteral("OK"));
    EXPECT_TRUE(seen.okShown);
    EXPECT_FALSE(seen.noShown);
    EXPECT_FALSE(seen.cancelShown);
    EXPECT_EQ(beeps.count(), 1);

    // The check reads the text in the boxes and must leave the formulas in use, and the file, as
    // they were.
    EXPECT_EQ(g_Ref_Dist_Formula_Male, kFormulaStoredMale);
    EXPECT_EQ(g_Ref_Dist_Formula_Female, kFormulaStoredFemale);
    EXPECT_EQ(storedBytes(), before);
    ASSERT_TRUE(testsupport::pressInView(f.Command1[0]));
    EXPECT_EQ(f.Text3->text(), kFormulaStoredMale) << "closing without saving drops the examples";
    EXPECT_EQ(f.Text2->text(), kFormulaStoredFemale);
    EXPECT_EQ(storedBytes(), before);
}

TEST_F(Form10Formula, AWrongFormulaIsReportedBelowTheRightOne) {
    Form10& f = showFormulaPage();
    const QString wrongMen = QStringLiteral("[　男性の 計算式に誤りがあります。 ] ");
    const QString wrongWomen = QStringLiteral("[　女性の 計算式に誤りがあります。 ] ");
    // Right formulas are listed before wrong ones, so an empty men's formula moves the women's
    // result up to the first line; with both wrong, the men's line stays first. 200 ÷ 3 = 66.66…
    // is cut to 66.6, while the whole results 500 and 2 × 170 = 340 are shown without a decimal.
    const struct {
        QString male;
        QString female;
        std::array<QString, 2> lines;
    } cases[] = {
        {QString(),
         QStringLiteral("500"),
         {QStringLiteral("女性の計算式は正しく計算されました。[ 結果 = 500 m  ] "), wrongMen}},
        {QStringLiteral("1 ÷ 0"), QStringLiteral("Abs(a)"), {wrongMen, wrongWomen}},
        {QStringLiteral("200 ÷ 3"),
         QStringLiteral("2 × a"),
         {QStringLiteral("男性の計算式は正しく計算されました。[ 結果 = 66.6 m  ] "),
          QStringLiteral("女性の計算式は正しく計算されました。[ 結果 = 340 m  ] ")}},
    };
    for (const auto& c : cases) {
        f.Text3->setText(c.male);
        f.Text2->setText(c.female);
        const ShownCheck seen = check(f);
        ASSERT_EQ(seen.shown, 1);
        EXPECT_EQ(seen.lines[0], c.lines[0]) << c.male.toStdString();
        EXPECT_EQ(seen.lines[1], c.lines[1]) << c.male.toStdString();
        // A check leaves the text as entered, right or wrong, so the user can go on correcting it.
        EXPECT_EQ(f.Text3->text(), c.male);
        EXPECT_EQ(f.Text2->text(), c.female);
    }
}

TEST_F(Form10Formula, KeysWriteIntoTheChosenBoxAndRiseAgain) {
    Form10& f = Forms::Form10();
    f.show();
    f.activateWindow();
    // The focus checks below need a window that is really active; one that is merely shown may
    // have no focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.SSTab1->setTab(3);
    QTest::mouseClick(&f.Option21[0], Qt::LeftButton);
    f.Text3->setText(QStringLiteral("10 20"));
    // Selects the "20". The key has to replace the selection, which turns "10 20" into "10 ×".
    f.Text3->setSelStart(3);
    f.Text3->setSelLength(2);

    QTest::mousePress(&f.SSPanel1[3], Qt::LeftButton);
    EXPECT_EQ(f.SSPanel1[3].bevelOuter(), platform::SSPanel::Inset);
    EXPECT_EQ(f.SSPanel1[3].backColor(), kFormulaKeyPressed);
    QTest::mouseRelease(&f.SSPanel1[3], Qt::LeftButton);
    EXPECT_EQ(f.Text3->text(), QStringLiteral("10 ×"));
    EXPECT_TRUE(hasFocus(*f.Text3));
    EXPECT_EQ(f.SSPanel1[3].bevelOuter(), platform::SSPanel::Inset) << "until the timer";
    // A key stays pressed in after the release until Timer1 has run and switched itself off, so
    // the raised look is waited for, up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&f] { return !f.Timer1->enabled(); }, 2000));
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(f.SSPanel1[i].bevelOuter(), platform::SSPanel::Raised) << i;
        EXPECT_EQ(f.SSPanel1[i].backColor(), kButtonFace) << i;
    }

    QTest::mouseClick(&f.Option21[1], Qt::LeftButton);
    f.Text2->setText(QStringLiteral("3 "));
    // The caret starts behind the blank, and each key has to leave it behind the character it
    // wrote, or the nine keys would not come out in order.
    f.Text2->setSelStart(2);
    const QString keys = QStringLiteral("abc×÷+-()");
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(f.SSPanel1[i].caption(), keys.mid(i, 1)) << i;
        QTest::mouseClick(&f.SSPanel1[i], Qt::LeftButton);
    }
    EXPECT_EQ(f.Text2->text(), QStringLiteral("3 abc×÷+-()"));
    EXPECT_TRUE(hasFocus(*f.Text2));
    EXPECT_EQ(f.Text3->text(), QStringLiteral("10 ×"));
    f.hide();
}

TEST_F(Form10Formula, TheKeyboardTypesOnlyNumbersAndBlanks) {
    Form10& f = Forms::Form10();
    for (platform::TextBox* box : {f.Text3, f.Text2}) {
        // The choice of sex can leave one of the boxes disabled, so each is enabled by hand before
        // typing.
        box->setEnabled(true);
        box->setText(QString());
        platform::BeepRecorder beeps;
        // The keys go to the inner editor. The characters 7, point, 5, blank and 2 are taken,
        // while a, * and ( are refused with one beep each. That leaves "7.5 2", and the backspace,
        // which does not beep, removes the 2.
        QTest::keyClicks(box->focusProxy(), QStringLiteral("7.5 a*(2"));
        QTest::keyClick(box->focusProxy(), Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("7.5 "));
        EXPECT_EQ(beeps.count(), 3);
    }
}

TEST_F(Form10Formula, HoverLooksAreTakenBackByTheFrames) {
    Form10& f = showFormulaPage();
    // A button keeps its mark when the pointer goes straight on to the other one, over no bare
    // part of their frame; the release of a press takes back only the pressed button's mark.
    ASSERT_TRUE(testsupport::hoverInView(f.Command3[0]));
    ASSERT_TRUE(testsupport::hoverInView(f.Command3[1]));
    EXPECT_EQ(f.Command3[0].backColor(), kFormulaHoverGrey);
    EXPECT_EQ(f.Command3[1].backColor(), kFormulaHoverGrey);
    ASSERT_EQ(check(f).shown, 1);
    EXPECT_EQ(f.Command3[0].backColor(), kButtonFace);
    EXPECT_EQ(f.Command3[1].backColor(), kFormulaHoverGrey);
    ASSERT_TRUE(testsupport::hoverInView(f.SSPanel1[4]));
    EXPECT_EQ(f.SSPanel1[4].backColor(), kFormulaHoverGrey);
    // The keypad differs from the two buttons: moving on to the next key takes the mark off the
    // one before.
    ASSERT_TRUE(testsupport::hoverInView(f.SSPanel1[5]));
    EXPECT_EQ(f.SSPanel1[4].backColor(), kButtonFace);

    for (int frame = 0; frame <= 1; ++frame) {
        // The marks are set by hand on the first key, the last key and a button, because either
        // frame has to clear both groups, not just the controls it holds.
        f.SSPanel1[0].setBackColor(kFormulaHoverGrey);
        f.SSPanel1[8].setBackColor(kFormulaHoverGrey);
        f.Command3[1].setBackColor(kFormulaHoverGrey);
        ASSERT_TRUE(testsupport::hoverBare(f.Frame17[frame]));
        EXPECT_EQ(f.SSPanel1[0].backColor(), kButtonFace) << frame;
        EXPECT_EQ(f.SSPanel1[8].backColor(), kButtonFace) << frame;
        EXPECT_EQ(f.Command3[1].backColor(), kButtonFace) << frame;
    }
}

TEST_F(Form10Formula, ThePageHoldsTheChoicesTheFormulasAndTheBlueNote) {
    Form10& f = Forms::Form10();
    QWidget* page = f.SSTab1->page(3);
    for (QWidget* w : std::initializer_list<QWidget*>{&f.Frame42[2], &f.Frame17[0], &f.Frame17[1],
                                                      f.Text3, f.Text2, &f.Command3[0],
                                                      &f.Command3[1], &f.Option7[0], &f.Option7[2],
                                                      &f.SSPanel1[0], &f.SSPanel1[8], f.Label17}) {
        EXPECT_TRUE(page->isAncestorOf(w)) << w->metaObject()->className();
    }
    EXPECT_TRUE(f.Frame17[0].isAncestorOf(&f.SSPanel1[5]));
    EXPECT_TRUE(f.Frame17[1].isAncestorOf(&f.Command3[0]));
    // isVisibleTo tells whether the label would show along with the window, so the window need not
    // be open for this.
    EXPECT_FALSE(f.Label17->isVisibleTo(&f));
    EXPECT_EQ(f.Command3[0].caption(), QStringLiteral("確 認"));
    EXPECT_EQ(f.Command3[1].caption(), QStringLiteral("例 式"));
    // The numerals do not follow the index: Option7(1) is Ⅰ and Option7(0) is Ⅱ, which matters to
    // code that goes by the index.
    EXPECT_EQ(f.Option7[1].caption(), QStringLiteral("計算式 Ⅰ   "));
    EXPECT_EQ(f.Option7[0].caption(), QStringLiteral("計算式 Ⅱ　 "));
    EXPECT_EQ(f.Option7[2].caption(), QStringLiteral("計算式 Ⅲ　（ 任意の計算式を作成 ） "));

    const QString note = QStringLiteral(
        "（6分間の歩行距離に対する 基準歩行距離 の計算式 を選択します  　  ※ "
        "歩行時間が6分以外の設定では基準歩行距離が非表示となります）");
    int notes = 0;
    for (auto* label : page->findChildren<platform::Label*>()) {
        if (label->caption() == note) {
            ++notes;
            EXPECT_EQ(label->foreColor(), settings::marks::kExplanation);
        }
    }
    EXPECT_EQ(notes, 1);
}

TEST_F(Form10Formula, ALongFormulaComesBackCutAfterASave) {
    Form10& f = showFormulaPage();
    // 30 × 4 = 120 characters. The first 100 are kept, 25 repeats that end in a blank, and
    // trimming that blank leaves 99.
    const QString longFormula = QStringLiteral("1 + ").repeated(30);
    f.Text3->setText(longFormula);
    ASSERT_TRUE(testsupport::pressInView(f.Command1[2]));
    EXPECT_EQ(f.Text3->text(), longFormula.left(100).trimmed());
    EXPECT_EQ(g_Ref_Dist_Formula_Male, longFormula.left(100).trimmed());
}

}  // namespace
