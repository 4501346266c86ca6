/*
 * Opens the real modal folder chooser and checks its wording, its file list and the text that
 * Folder_Select hands back. Each test first queues its checks through answerDialog and then calls
 * Folder_Select, which returns once the dialog is closed. The queued function runs while that call
 * is waiting, looks at the dialog and closes it. The order cannot be turned round: with
 * Folder_Select called first, nothing would be queued to answer the dialog.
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
#include <QTreeView>

#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/Module2_Folder.h"

namespace {
// Answers the folder dialog once it is up.
void answerDialog(std::function<void(QFileDialog&)> answer) {
    // A zero timer fires only when an event loop runs, which is after answerDialog has returned.
    // The lambda therefore holds its own copy of answer.
    QTimer::singleShot(0, [answer] {
        QFileDialog* dialog = nullptr;
        (void)QTest::qWaitFor(
            [&dialog] {
                // The cast gives null both when no modal widget is up and when it is of another
                // type, so the wait polls on until the folder dialog appears or two seconds have
                // passed.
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
        // Three Latin letters in a row count as English. A lone shortcut letter, as in "(&N)",
        // passes.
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
        // Only the start is compared, which leaves room for a shortcut letter behind the word.
        EXPECT_TRUE(cancel->text().startsWith(QStringLiteral("キャンセル")))
            << cancel->text().toStdString();
        EXPECT_TRUE(testsupport::click(*cancel));
    });
    // Qt treats a null and an empty QString as equal, so either one passes here.
    EXPECT_EQ(Module2::Folder_Select(nullptr), QString());
}

TEST(FolderSelect, ChosenFolderComesWithNulPadding) {
    // A relative mkdir works in the current directory, while the path below starts from
    // programFolder(), so the two must be the same folder. The result is ignored because the
    // folder may exist already.
    QDir().mkdir("exports");
    const QString chosen = QDir(testsupport::programFolder()).filePath("exports");
    answerDialog([chosen](QFileDialog& dialog) {
        dialog.selectFile(chosen);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    const QString result = Module2::Folder_Select(nullptr);
    // The text has a fixed length of 256, and the path is only what stands before the first NUL.
    // Callers have to cut it there before using it as a path.
    EXPECT_EQ(result.size(), 256);
    EXPECT_EQ(result.left(result.indexOf(QChar(0))), chosen);
}

// The dialog's file list tells a folder by the word "フォルダ" and writes its modification time
// the Japanese way, not with English month names.
TEST(FolderSelect, TheFileListNamesFoldersAndDatesInJapanese) {
    QDir().mkdir("exports");
    const QString folder = QDir(testsupport::programFolder()).absolutePath();
    answerDialog([folder](QFileDialog& dialog) {
        dialog.setDirectory(folder);
        dialog.setViewMode(QFileDialog::Detail);
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        QModelIndex row;
        // The file model fills in the background, so "exports" may not be listed at once. The
        // index found is kept in row for the column checks below.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QAbstractItemModel& model = *list->model();
                const QModelIndex root = list->rootIndex();
                for (int r = 0; r < model.rowCount(root); ++r) {
                    if (model.index(r, 0, root).data().toString() == "exports") {
                        row = model.index(r, 0, root);
                        return true;
                    }
                }
                return false;
            },
            2000));
        EXPECT_EQ(row.siblingAtColumn(2).data().toString(), QStringLiteral("フォルダ"));
        const QString modified = row.siblingAtColumn(3).data().toString();
        const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
        EXPECT_FALSE(modified.contains(english)) << modified.toStdString();
        // The year has to come first, and it is compared with today's, so the folder must have
        // been modified this year.
        EXPECT_TRUE(modified.startsWith(QString::number(QDate::currentDate().year())))
            << modified.toStdString();
        dialog.reject();
    });
    EXPECT_EQ(Module2::Folder_Select(nullptr), QString());
}
