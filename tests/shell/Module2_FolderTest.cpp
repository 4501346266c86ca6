/*
 * Drives the modal folder dialog that Folder_Select opens and checks the text it returns. The call
 * returns only after the dialog closes, so each test queues its answer with answerDialog first and
 * calls Folder_Select afterwards.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "ScreenPress.h"
#include "TestFolder.h"
#include "shell/Module2_Folder.h"

namespace {
// Answers the folder dialog once it is up.
void answerDialog(std::function<void(QFileDialog&)> answer) {
    // The timer fires once an event loop runs, by which time answerDialog has returned; the lambda
    // therefore holds its own copy of the answer.
    QTimer::singleShot(0, [answer] {
        QFileDialog* dialog = nullptr;
        (void)QTest::qWaitFor(
            [&dialog] {
                // The cast gives null while no modal widget is up or it is of another type, so the
                // wait goes on.
                dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr;
            },
            2000);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "フォルダの選択");
        answer(*dialog);
    });
}
}  // namespace

// The dialog's own labels and buttons are in Japanese, as the rest of the program; its cancel
// button gives an empty text.
TEST(FolderSelect, TheDialogSpeaksJapaneseAndItsCancelGivesAnEmptyText) {
    answerDialog([](QFileDialog& dialog) {
        // Three Latin letters in a row count as English: "Open" would fail, a single shortcut
        // letter such as "(C)" passes.
        const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->isVisible()) {
                EXPECT_FALSE(label->text().contains(english)) << label->text().toStdString();
            }
        }
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                EXPECT_FALSE(button->text().contains(english)) << button->text().toStdString();
            }
        }
        QPushButton* cancel =
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(cancel->text().startsWith(QStringLiteral("キャンセル")))
            << cancel->text().toStdString();
        EXPECT_TRUE(testsupport::click(*cancel));
    });
    EXPECT_EQ(Module2::Folder_Select(nullptr), QString());
}

TEST(FolderSelect, ChosenFolderComesWithNulPadding) {
    QDir().mkdir("exports");
    const QString chosen = QDir(testsupport::programFolder()).filePath("exports");
    answerDialog([chosen](QFileDialog& dialog) {
        dialog.selectFile(chosen);
        // QFileDialog declares accept() protected; through QDialog it is reachable, and the
        // virtual call still runs the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();
    });
    const QString result = Module2::Folder_Select(nullptr);
    EXPECT_EQ(result.size(), 256);
    // The path ends at the first NUL; the total length of 256 is checked separately above.
    EXPECT_EQ(result.left(result.indexOf(QChar(0))), chosen);
}
