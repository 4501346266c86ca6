#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include "TestFolder.h"
#include "shell/Module2_Folder.h"

namespace {
// Answers the folder dialog once it is up.
void answerDialog(std::function<void(QFileDialog&)> answer) {
    QTimer::singleShot(0, [answer] {
        QFileDialog* dialog = nullptr;
        (void)QTest::qWaitFor(
            [&dialog] {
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

TEST(FolderSelect, CancelGivesAnEmptyText) {
    answerDialog([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(Module2::Folder_Select(nullptr), QString());
}

TEST(FolderSelect, ChosenFolderComesWithNulPadding) {
    QDir().mkdir("exports");
    const QString chosen = QDir(testsupport::programFolder()).filePath("exports");
    answerDialog([chosen](QFileDialog& dialog) {
        dialog.selectFile(chosen);
        static_cast<QDialog&>(dialog).accept();
    });
    const QString result = Module2::Folder_Select(nullptr);
    EXPECT_EQ(result.size(), 256);
    EXPECT_EQ(result.left(result.indexOf(QChar(0))), chosen);
}
