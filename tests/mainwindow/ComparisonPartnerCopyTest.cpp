/*
 * Copies a comparison pair between two folders in three cases and checks the return value, both
 * files at the destination, the questions asked and the notices shown. The source pair reads "new"
 * and a pair already there reads "old", so the text found afterwards tells which one survived.
 * Both answerers are created before the copy, to be in place when it opens a dialog.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "mainwindow/ComparisonPartnerCopy.h"

namespace {

const QString kPartner = QStringLiteral("P-20190101093000");

void writePair(const QString& folder, const QByteArray& content) {
    testsupport::writeFile(folder + kPartner + ".KDF", "samples " + content);
    testsupport::writeFile(folder + kPartner + ".KPF", "record " + content);
}

}  // namespace

// A pair of that name at the destination is replaced only on the operator's はい; without one the
// copy asks nothing. Whatever is copied is reported once.
TEST(ComparisonPartnerCopy, AskedOnlyOverAPairThereAndReportedWhenCopied) {
    // The first row's answer goes unused, as nothing is asked there; in the others 1 lets the copy
    // go ahead and 0 leaves the old pair untouched.
    const struct {
        bool pairThere;
        int answer;
        bool copied;
    } cases[] = {{false, 0, true}, {true, 1, true}, {true, 0, false}};
    for (const auto& c : cases) {
        // Gives case00, case11 and case10, so no case finds the files of another.
        const QString root = testsupport::pathInProgramFolder(
            QStringLiteral("case%1%2/").arg(int(c.pairThere)).arg(c.answer));
        const QString source = root + "data/";
        const QString destination = root + "other/";
        writePair(source, "new");
        QDir().mkpath(destination);
        if (c.pairThere) {
            writePair(destination, "old");
        }
        testsupport::NoticeAnswerer notices;
        testsupport::QuestionAnswerer answers(c.answer);

        EXPECT_EQ(mainwindow::copyComparisonPartner(source, destination, kPartner), c.copied);

        EXPECT_EQ(answers.asked.size(), c.pairThere ? 1 : 0);
        EXPECT_EQ(testsupport::readFile(destination + kPartner + ".KDF"),
                  c.copied ? "samples new" : "samples old");
        EXPECT_EQ(testsupport::readFile(destination + kPartner + ".KPF"),
                  c.copied ? "record new" : "record old");
        EXPECT_EQ(notices.lines,
                  c.copied ? QStringList{"比較患者ファイルを取り込みました。  "} : QStringList{});
    }
}
