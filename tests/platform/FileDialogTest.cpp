/*
 * Drives a real save dialog from a timer and checks what the user sees and what name comes back.
 * The call that shows the dialog blocks, so the polling callback does the work inside the dialog's
 * own event loop: it waits for the folder listing, records the texts, folder and proposed name,
 * then types a new name and accepts. The assertions run once the call has returned. A separate
 * table test checks how a filter text is turned into a file extension.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "StandardControlsSupport.h"
#include "platform/FileDialog.h"

namespace {

// Descriptions and patterns alternate, separated by bars, which makes three filters with the PDF
// one first.
const QString kPdfFilter = QStringLiteral(
    "PDFファイル（*.PDF）|*.PDF|CSVファイル（*.CSV）|*.CSV|すべてのファイル（*.*）|*.*");

// Every text the open dialog shows a user: labels, buttons, column heads and the cells of the
// listed files.
QStringList shownTexts(QFileDialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // Hidden widgets are skipped, because the dialog can hold labels and buttons that the user
        // never sees.
        if (label->isVisible()) {
            texts << label->text();
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            texts << button->text() << button->toolTip();
        }
    }
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->model()) {
            continue;
        }
        const QAbstractItemModel& model = *view->model();
        const QModelIndex root = view->rootIndex();
        for (int column = 0; column < model.columnCount(root); ++column) {
            texts << model.headerData(column, Qt::Horizontal).toString();
            for (int row = 0; row < model.rowCount(root); ++row) {
                // Column 0 contributes its heading only, so the names of the listed entries stay
                // out of the texts that are checked for English words.
                if (column > 0) {
                    texts << model.index(row, column, root).data().toString();
                }
            }
        }
    }
    return texts;
}

// Gives these tests a suite name of their own while reusing the fixture's window and setup.
class SaveDialog : public StandardControls {};

// The dialog speaks Japanese, opens in its folder with the proposed name, lists dates as the
// program writes them, and gives a name typed without an extension the one of its filter.
TEST_F(SaveDialog, OpensInItsFolderInJapaneseAndAddsTheFiltersExtension) {
    showWindow();
    // The folder gets exactly two entries, the directory sub and the file old.PDF. The poll below
    // waits for that count, so adding an entry here means changing the number there.
    QDir().mkpath(QStringLiteral("data0/sub"));
    QFile old(QStringLiteral("data0/old.PDF"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    platform::FileDialog dialog(window.get());
    dialog.setFilter(kPdfFilter);
    dialog.setInitDir(QDir::current().filePath(QStringLiteral("data0")));
    dialog.setFileName(QStringLiteral("A1B21.PDF"));

    QStringList texts;
    QString proposed;
    QString folder;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A dialog that never shows its folder's two entries fails the test, not hangs it.
        if (++polls > 250) {
            // 250 polls at 20 ms are about five seconds. Closing whatever modal window is open
            // lets showSave return, and the assertions then fail on the empty results.
            poll.stop();
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
            return;
        }
        if (!shown) {
            return;
        }
        // The list fills from a thread of the file system model.
        auto* list = shown->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (!list || list->model()->rowCount(list->rootIndex()) != 2) {
            return;
        }
        // Stopped before any key is sent, so that a later tick can't type into the dialog a second
        // time.
        poll.stop();
        // The detail view has to be showing before the texts are gathered, because the column
        // headings and the date cells are read only from visible views.
        shown->setViewMode(QFileDialog::Detail);
        texts = shownTexts(*shown);
        folder = shown->directory().absolutePath();
        if (auto* name = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            proposed = name->text();
        }
        // Ctrl+A selects the proposed name so that the typed one replaces it, and Return accepts
        // the dialog, which ends the blocking showSave call. The keys go to whichever widget has
        // the focus, so the name field must have it when the dialog opens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("report1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    poll.start(20);
    dialog.showSave();

    EXPECT_EQ(folder, QDir::current().filePath(QStringLiteral("data0")));
    EXPECT_EQ(proposed, QStringLiteral("A1B21.PDF"));
    // report1 was typed without an extension; .PDF comes from the first filter.
    EXPECT_EQ(dialog.fileName(), QDir::current().filePath(QStringLiteral("data0/report1.PDF")));
    // The word boundaries keep the match to whole words, so "File" inside a longer run of letters
    // doesn't count.
    const QRegularExpression english(
        QStringLiteral("\\b(Folder|File|Look in|Save|Cancel|Name|Size|Type|Date|Modified|Jan|Feb|"
                       "Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\b"));
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
        EXPECT_FALSE(english.match(text).hasMatch()) << text.toStdString();
    }
    // The entries were made moments ago, so today's date must appear among the modification dates.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    EXPECT_TRUE(texts.filter(today).size() >= 1) << texts.join(u'|').toStdString();
}

TEST(SaveDialogSuffix, IsTheFiltersOwnExtension) {
    // Each filter text holds its pattern twice, in full-width brackets within the description and
    // in ASCII brackets at the end. The expected suffix carries no dot.
    const struct {
        const char* filter;
        const char* suffix;
    } cases[] = {
        {"PDFファイル（*.PDF） (*.PDF)", "PDF"},
        {"CSVファイル（*.CSV） (*.CSV)", "CSV"},
        {"すべてのファイル（*.*） (*.*)", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::fileDialogSuffix(QString::fromUtf8(c.filter)),
                  QString::fromUtf8(c.suffix))
            << c.filter;
    }
}

}  // namespace
