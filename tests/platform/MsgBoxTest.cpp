/*
 * Checks MsgBox in two ways: answered by a MsgBoxResponder, which records the request, and as a
 * real QMessageBox. For the real box, whenBoxShows must be called before MsgBox, because MsgBox
 * returns only when the box has closed. Its timer finds the box from inside the modal loop and
 * lets the test read it, press a button or close it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/MsgBox.h"
#include "platform/SSCommand.h"

using namespace platform;

TEST(MsgBoxResponderTest, RecordsEachRequestAndReturnsTheFixedAnswer) {
    // The responder takes no part in the call itself: while it exists, each MsgBox below gets its
    // answer.
    MsgBoxResponder responder(vbYes);
    EXPECT_EQ(MsgBox("保存しますか？", vbYesNo + vbQuestion + vbDefaultButton2, "PDF"), vbYes);
    EXPECT_EQ(MsgBox("すでに起動しています", vbExclamation), vbYes);

    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.requests()[0].prompt, "保存しますか？");
    EXPECT_EQ(responder.requests()[0].buttons, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(responder.requests()[0].title, "PDF");
    EXPECT_EQ(responder.requests()[1].buttons, vbExclamation);
    // A title left out of the call is recorded as a null string, not as an empty caption.
    EXPECT_TRUE(responder.requests()[1].title.isNull());
}

TEST(MsgBoxResponderTest, AnswersByFunctionAndNests) {
    MsgBoxResponder outer([](const MsgBoxRequest& request) {
        return request.prompt.contains("補正") ? vbNo : vbYes;
    });
    EXPECT_EQ(MsgBox("時刻誤差を補正しますか？", vbYesNo), vbNo);
    {
        // The inner responder answers until its block ends, then the outer one takes over again.
        // Its request is not passed outwards, so the outer one counts two and not three.
        MsgBoxResponder inner(vbCancel);
        EXPECT_EQ(MsgBox("inner", vbOKCancel), vbCancel);
        EXPECT_EQ(inner.requests().size(), 1u);
    }
    EXPECT_EQ(MsgBox("作成しますか？", vbYesNo), vbYes);
    EXPECT_EQ(outer.requests().size(), 2u);
}

// Closing a box without a button gives Cancel where there is one, else the "no" answer.
TEST(MsgBoxResponderTest, DefaultResponderClosesEachBoxByItsFrame) {
    const struct {
        int buttons;
        int answer;
    } cases[] = {
        {vbOKOnly + vbInformation, vbOK}, {vbOKCancel, vbCancel},
        {vbAbortRetryIgnore, vbAbort},    {vbYesNoCancel, vbCancel},
        {vbYesNo + vbCritical, vbNo},     {vbRetryCancel, vbCancel},
    };
    MsgBoxResponder responder;
    for (const auto& c : cases) {
        EXPECT_EQ(MsgBox("x", c.buttons), c.answer) << c.buttons;
        EXPECT_EQ(msgBoxCloseAnswer(c.buttons), c.answer) << c.buttons;
    }
}

namespace {

// Acts on the real message box as soon as it is up, from inside its modal loop.
void whenBoxShows(std::function<void(QMessageBox*)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The timer stops before act runs, because act may itself run events while it waits;
            // another tick would then call it a second time for the same box.
            poll->stop();
            poll->deleteLater();
            act(box);
        }
    });
    poll->start(10);
}

// Compares the whole text, including any mnemonic mark, and gives nullptr when no button matches.
QAbstractButton* buttonWithText(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace

// The box is drawn as the program's own boxes: its text and its 3D buttons in their font and
// the buttons in their size; the default button has the focus and Enter answers with it.
TEST(MsgBoxTest, RealBoxShowsTextButtonsAndIconAndReturnsTheClickedAnswer) {
    QString title;
    QString text;
    QStringList captions;
    QString defaultCaption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The values are copied out while the box is up and compared after MsgBox has returned. The
    // key press stays last, as it closes the box.
    whenBoxShows([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        // Qt gives the label that shows a message box's text this object name.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        EXPECT_EQ(label->font().pointSize(), 12);
        for (QAbstractButton* button : box->buttons()) {
            captions.append(button->text());
            EXPECT_NE(qobject_cast<platform::SSCommand*>(button), nullptr)
                << button->metaObject()->className();
            EXPECT_EQ(button->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
            EXPECT_EQ(button->font().pointSize(), 12);
            EXPECT_EQ(button->size(), QSize(96, 37));
        }
        // The box gives its default button the focus as it comes up.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr; }));
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        defaultCaption = focused->text();
        icon = box->icon();
        QTest::keyClick(focused, Qt::Key_Return);
    });
    const int answer = MsgBox("RT_キャプチャデータ です。\r\r<b>作成しますか？</b>",
                              vbYesNo + vbQuestion + vbDefaultButton2, "歩行テストグラフ作成");

    EXPECT_EQ(answer, vbNo);
    EXPECT_EQ(title, "歩行テストグラフ作成");
    // Each \r of the prompt reads back as \n, and the tags stay in the text as typed.
    EXPECT_EQ(text, "RT_キャプチャデータ です。\n\n<b>作成しますか？</b>");
    // Sorting makes the check independent of the button order; い (U+3044) sorts before は (U+306F).
    captions.sort();
    EXPECT_EQ(captions, QStringList({"いいえ", "はい"}));
    // vbDefaultButton2 picks the second button of the Yes and No pair, so Enter answers vbNo.
    EXPECT_EQ(defaultCaption, "いいえ");
    EXPECT_EQ(icon, QMessageBox::Question);
}

TEST(MsgBoxTest, RealBoxButtonsAndClosingByTheFrame) {
    const struct {
        int buttons;
        const char* press;  // nullptr: close the box by its frame
        int answer;
    } cases[] = {
        {vbOKOnly + vbCritical, "OK", vbOK},
        {vbAbortRetryIgnore, "再試行", vbRetry},
        {vbAbortRetryIgnore, "無視", vbIgnore},
        {vbYesNoCancel, "はい", vbYes},
        {vbRetryCancel, "キャンセル", vbCancel},
        {vbOKCancel + vbExclamation, nullptr, vbCancel},
        {vbYesNo, nullptr, vbNo},
        {vbOKOnly + vbInformation + vbSystemModal, nullptr, vbOK},
    };
    for (const auto& c : cases) {
        // Holding c by reference works because the handler runs during the MsgBox call below,
        // before the loop moves to the next case.
        whenBoxShows([&c](QMessageBox* box) {
            if (c.press == nullptr) {
                box->close();
            } else {
                buttonWithText(box, QString::fromUtf8(c.press))->click();
            }
        });
        EXPECT_EQ(MsgBox("x", c.buttons, "t"), c.answer)
            << c.buttons << " " << (c.press ? c.press : "close");
    }
}
