/*
 * Works the pairing settings window Form20 as an operator would, with simulated clicks, keys and
 * pointer moves, and checks the adapter commands, field texts, warnings and help page that result.
 * The tests share one fixture, which adds a parameter file to the adapter link that its base class
 * sets up. Time is simulated and moves when it is advanced, so the waits inside the window can be
 * measured to the millisecond. Pages are picked by an outer and an inner number, and the tests
 * switch page before they reach for a control that sits elsewhere.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "AdapterLinkSupport.h"
#include "ListPress.h"
#include "LiveTestSupport.h"
#include "common/ProgramFolders.h"
#include "common/WindowRequests.h"
#include "device/AdapterGlobals.h"
#include "device/LinkGlobals.h"

namespace {

using adaptertest::kOximeterAddress;
using Heard = QList<QPair<QString, qint64>>;
using testsupport::click;

class Form20Window : public adaptertest::AdapterLink {
protected:
    void SetUp() override {
        AdapterLink::SetUp();
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        livetest::writeParams(store::Param_Record{});
    }

    // Presses "戻 る" while the clock moves on by itself, as it would while the window waits.
    void pressBack(Form20& window) {
        // The click returns only after the button's handler has finished its waits, so the clock
        // has to be moved by a timer that fires during them. A tick adds 50 ms, so the four
        // seconds of the leaving sequence take 80 ticks.
        QTimer pusher;
        QObject::connect(&pusher, &QTimer::timeout, [this] {
            settle();
            clock.advance(50);
        });
        pusher.start(1);
        EXPECT_TRUE(click(window.Command1[2]));
        // Stopped before the last settling, so the clock stands still again when the test goes on.
        pusher.stop();
        settle();
    }
};

// On the single page the adapter is taken out of its link, one command a second, before the
// window goes; on the other pages the window goes at once.
TEST_F(Form20Window, BackButtonLeavesTheLinkOnlyFromTheSinglePage) {
    showPage(0, 0);
    pressBack(form);
    EXPECT_FALSE(Forms::Form20_Loaded());
    EXPECT_EQ(heard(),
              (Heard{{"+++", 1000}, {"ATH", 2000}, {"AT+BTCANCEL", 3000}, {"AT+BTMODE,1", 4000}}));
    EXPECT_EQ(g_BT_Step, 100);

    // First the other inner tab, then the other outer one; neither counts as the single page.
    const std::pair<int, int> elsewhere[] = {{0, 1}, {1, 0}};
    for (const auto& [outer, inner] : elsewhere) {
        // The window was closed just before, so it is fetched anew instead of being reached
        // through form.
        Form20& window = Forms::Form20();
        showPage(window, outer, inner);
        const qsizetype before = heard().size();
        // No timer pushes the clock here, so an unchanged time shows that the handler waited for
        // nothing.
        const QDateTime pressed = clock.now();
        ASSERT_TRUE(click(window.Command1[2]));
        settle();
        EXPECT_FALSE(Forms::Form20_Loaded()) << outer << inner;
        EXPECT_EQ(heard().size(), before) << outer << inner;
        EXPECT_EQ(clock.now(), pressed);
    }
}

// A name is cut to 60 bytes of code page 932 on Enter, which moves on to "戻 る"; only digits,
// letters, blanks and double-byte characters can be typed.
TEST_F(Form20Window, NameFieldsFilterKeysAndCutToSixtyBytes) {
    form.show();
    // Qt reports a focus widget only while one of the application's windows is active, and the
    // check after Enter depends on it.
    QApplication::setActiveWindow(&form);
    settle();
    form.List2[0].addItem(kOximeterAddress + QStringLiteral(",WristOx2,1F00"));
    ASSERT_TRUE(testsupport::pressListRow(form.List2[0], 0));
    ASSERT_TRUE(form.Text3->isEnabled());

    struct Case {
        QString typed;
        QString kept;
    };
    // 31 double-byte characters take 62 bytes and lose one; 60 letters fit exactly and stay whole;
    // outer blanks go while the inner one stays.
    const Case cases[] = {
        {QString(31, QChar(0x3042)), QString(30, QChar(0x3042))},
        {QString(60, QLatin1Char('a')), QString(60, QLatin1Char('a'))},
        {QStringLiteral("  Ox 1 "), QStringLiteral("Ox 1")},
    };
    for (const Case& c : cases) {
        form.Text3->setFocus();
        settle();
        // The text is set at once instead of typed, so the value stands in the field uncut until
        // Enter arrives.
        form.Text3->setText(c.typed);
        QTest::keyClick(form.Text3->focusProxy(), Qt::Key_Return);
        settle();
        EXPECT_EQ(form.Text3->text(), c.kept);
        EXPECT_EQ(QApplication::focusWidget(), &form.Command1[2]);
    }

    form.Text3->setFocus();
    settle();
    form.Text3->setText(QString());
    beeps.clear();
    // "-" and "_" are refused with one beep apiece, which leaves "Ab7" and a count of 2.
    QTest::keyClicks(form.Text3->focusProxy(), QStringLiteral("A-b_7"));
    EXPECT_EQ(form.Text3->text(), QStringLiteral("Ab7"));
    EXPECT_EQ(beeps.count(), 2);
}

TEST_F(Form20Window, LinkModeChoiceReopensThePortOrWarnsWithItsNumber) {
    serialtest::BoxAnswerer boxes;
    form.Combo1->setListIndex(1);
    EXPECT_TRUE(form.PDQComm1->portOpen());
    EXPECT_EQ(form.PDQComm1->commPort(), 3);
    EXPECT_EQ(form.PDQComm1->rThreshold(), 2);
    EXPECT_TRUE(boxes.shown.isEmpty());

    // Port 7 cannot be opened, so the next choice must warn with that number and leave closed the
    // port that the first choice had opened.
    g_Com_Port = 7;
    form.Combo1->setListIndex(2);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral(" 警告"));
    EXPECT_EQ(boxes.shown[0].line0, QStringLiteral("Com_Port番号  7 が 認識できません。"));
    EXPECT_EQ(boxes.shown[0].line1,
              QStringLiteral("Bluetoothデバイスの装着またはCom_Port番号を確認下さい。"));
    EXPECT_FALSE(boxes.shown[0].noVisible);
    EXPECT_FALSE(form.PDQComm1->portOpen());

    beeps.clear();
    // The key goes to the widget that takes the focus for the combo box, if there is one. A typed
    // letter only beeps; the chosen entry keeps its text.
    QTest::keyClick(form.Combo1->focusProxy() ? form.Combo1->focusProxy() : form.Combo1, Qt::Key_A);
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form.Combo1->text(), QStringLiteral("マルチ_M2"));
}

TEST_F(Form20Window, HelpIconAsksForThePageOfTheShownTab) {
    const struct {
        int outer;
        int inner;
        int subPage;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 2}};
    for (const auto& c : cases) {
        showPage(c.outer, c.inner);
        ASSERT_TRUE(click(*form.Image1));
        EXPECT_EQ(g_Help_Sub_Page, c.subPage);
        EXPECT_EQ(g_Help_Page, 17);
        EXPECT_EQ(g_Help_Heading, QStringLiteral("ペアリング情報の設定"));
    }
}

}  // namespace

// The pointer on a button marks it; on the frames around them the buttons get their face back.
TEST_F(Form20Window, ThePointerMarksButtonsAndTheirFramesClearThem) {
    const std::uint32_t marked = platform::rgb(224, 224, 224);
    // A frame's own ground, in its bottom-left corner, clear of the controls it holds.
    const auto frameGround = [](QWidget& frame) { return QPoint(4, frame.height() - 4); };
    // Option1[2] sits on another page than the other two buttons. Its mark must outlast the change
    // of page, so that three marks stand at once before the frames are tried.
    showPage(0, 1);
    ASSERT_TRUE(testsupport::hover(form.Option1[2]));
    showPage(0, 0);
    ASSERT_TRUE(testsupport::hover(form.Command5[0]));
    ASSERT_TRUE(testsupport::hover(form.Command1[2]));
    EXPECT_EQ(form.Option1[2].backColor(), marked);
    EXPECT_EQ(form.Command5[0].backColor(), marked);
    EXPECT_EQ(form.Command1[2].backColor(), marked);

    // This frame gives back the face of its own button only: Command5[0] stays marked until the
    // pointer reaches Frame6[0].
    showPage(0, 1);
    ASSERT_TRUE(testsupport::hoverAt(form.Frame1[1], frameGround(form.Frame1[1])));
    EXPECT_EQ(form.Option1[2].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(form.Command5[0].backColor(), marked);

    showPage(0, 0);
    ASSERT_TRUE(testsupport::hoverAt(form.Frame6[0], frameGround(form.Frame6[0])));
    EXPECT_EQ(form.Command5[0].backColor(), platform::syscolor::kButtonFace);
    EXPECT_EQ(form.Command1[2].backColor(), platform::syscolor::kButtonFace);
}
