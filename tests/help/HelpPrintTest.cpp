#include <gtest/gtest.h>

#include <QPointer>

#include "MainWindowSupport.h"
#include "PdfProbe.h"
#include "TestFolder.h"
#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "help/HelpPages.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "reports/ActiveReport2.h"

namespace {

// A page of `count` lines: line 0 empty, then "Line 001" on.
help::HelpPage printTestPage(int count) {
    help::HelpSubTopic topic;
    topic.suffix = QStringLiteral(" ・［ 印刷例 ］");
    topic.lines << QString();
    for (int n = 1; n < count; ++n) {
        topic.lines << QStringLiteral("Line %1").arg(n, 3, 10, QLatin1Char('0'));
    }
    topic.titleLines = {1};
    help::HelpPage page;
    page.subTopics = {topic};
    return page;
}

bool printedLine(const QString& text, int n) {
    return text.contains(QStringLiteral("Line %1").arg(n, 3, 10, QLatin1Char('0')));
}

// The printed help carries every line up to the END line, 50 lines a page: a page longer than
// two and a half printed pages goes on to a third.
TEST(HelpPrint, EveryLineUpToEndIsPrintedFiftyAPage) {
    testsupport::loadMainWindow();
    Form3& help = Forms::Form3();
    help.m_Page_Shown = 1;
    g_Help_Heading = QStringLiteral("ヘルプ");
    g_Help_Sub_Page = 0;
    help.Help_View(printTestPage(140));
    ASSERT_EQ(help.Label1[140].caption(), QStringLiteral("END"));

    const QString path = testsupport::pathInProgramFolder(QStringLiteral("help.pdf"));
    platform::MsgBoxResponder answers(platform::vbYes);
    platform::FileDialogResponder dialog(path);
    QPointer<ActiveReport2> report(new ActiveReport2);
    report->run();
    report->clickTool(report->Toolbar().count() - 2);
    ASSERT_EQ(testsupport::pdfPageCount(path), 3);

    const struct {
        int page;
        int first;
        int last;
    } pages[] = {{1, 1, 49}, {2, 50, 99}, {3, 100, 139}};
    for (const auto& p : pages) {
        const QString text = testsupport::pdfText(path, p.page);
        EXPECT_TRUE(text.contains(QStringLiteral("ヘルプ ・［ 印刷例 ］"))) << "page " << p.page;
        for (int n = 1; n < 140; ++n) {
            EXPECT_EQ(printedLine(text, n), n >= p.first && n <= p.last)
                << "page " << p.page << " line " << n;
        }
        EXPECT_FALSE(text.contains(QStringLiteral("END"))) << "page " << p.page;
    }
}

// The two pages that run past line 133 print on to their END line: the last lines of the
// real-time measurement and of the RT capture come out on the third printed page.
TEST(HelpPrint, LongPagesPrintTheirLastLines) {
    testsupport::loadMainWindow();
    const struct {
        const char* name;
        void (Form3::*view)();
        const help::HelpPage& (*page)();
    } cases[] = {
        {"real-time measurement", &Form3::Help_View_F06, help::pageF06},
        {"RT capture", &Form3::Help_View_F05, help::pageF05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form3& help = Forms::Form3();
        help.m_Page_Shown = 1;
        g_Help_Heading = QStringLiteral("ヘルプ");
        g_Help_Sub_Page = 0;
        (help.*c.view)();
        const QStringList& lines = c.page().subTopics.front().lines;
        ASSERT_GT(lines.size(), 134);
        QString last;
        for (const QString& line : lines) {
            if (!line.simplified().isEmpty()) {
                last = line.simplified();
            }
        }

        const QString path = testsupport::pathInProgramFolder(QStringLiteral("long.pdf"));
        platform::MsgBoxResponder answers(platform::vbYes);
        platform::FileDialogResponder dialog(path);
        QPointer<ActiveReport2> report(new ActiveReport2);
        report->run();
        report->clickTool(report->Toolbar().count() - 2);
        ASSERT_EQ(testsupport::pdfPageCount(path), 3);
        const QString third = testsupport::pdfText(path, 3).simplified();
        EXPECT_TRUE(third.contains(last.left(12))) << last.toStdString();
        EXPECT_FALSE(third.contains(QStringLiteral("END")));
    }
}

}  // namespace
