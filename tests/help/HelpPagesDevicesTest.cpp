/*
 * Checks the help pages on devices, connections and troubleshooting against the real text. One
 * table drives expectSubTopic for each sub-topic; the tests after it cover what that shared check
 * leaves out, such as line positions, exact captions, lines of blanks, wider scrolling and forced
 * sub-pages. The last two tests read the text for meaning: one looks for words that must or must
 * not occur, the other compares a name quoted in the help with what portDisplayName produces. Most
 * expectations are tied to line numbers, so an inserted line moves those after it.
 */
#include "HelpPageCheck.h"
#include "device/ComPortSearch.h"
#include "help/HelpPageLayout.h"
#include "help/HelpPages.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <vector>

using help::Help_Line_Style;
using help::HelpPage;
using helptest::kViewWidth;
using helptest::SubTopicCase;

namespace {

using DevicesPageFn = const HelpPage& (*)();

// The table is built on the first call and kept for the rest of the run. Each row names a page
// function and a sub-page, then the expected suffix, END line, first top, content height and style
// tables in the order of SubTopicCase. A row that stops after the emphasis lines has empty faint
// and muted lists, which means those classes go unchecked, not that the sub-topic has no such
// lines.
const std::vector<SubTopicCase>& devicesSubTopics() {
    static const std::vector<SubTopicCase> cases = {
        {"F01 0",
         help::pageF01,
         0,
         QStringLiteral(" ・［ Com Port 番号 (自動選択）］"),
         84,
         300,
         35800,
         {1, 9, 13, 17, 21, 25, 29, 33, 37, 41, 46, 56, 60},
         {3, 4, 5, 80}},
        {"F01 1",
         help::pageF01,
         1,
         QStringLiteral(" ・［ Com Port 番号 (任意選択）］"),
         71,
         300,
         23091,
         {1, 8, 14, 66},
         {3, 4, 17, 20, 28, 32, 36, 40, 44, 47, 50, 59}},
        {"F01 2",
         help::pageF01,
         2,
         QStringLiteral(" ・［  機種名設定  ］"),
         25,
         250,
         11456,
         {1, 7},
         {3, 12, 18}},
        {"F03 0",
         help::pageF03,
         0,
         QStringLiteral(" ・［ Bluetooth USBﾄﾞﾝｸﾞﾙ ］"),
         38,
         250,
         16826,
         {1},
         {3, 4, 7, 31}},
        {"F03 1",
         help::pageF03,
         1,
         QStringLiteral(" ・［ 専用シリアルケーブル ］"),
         18,
         250,
         8592,
         {1},
         {3, 4, 7}},
        {"F03 2",
         help::pageF03,
         2,
         QStringLiteral(" ・［ PCとBluetooth USBドングル ］"),
         34,
         250,
         15752,
         {1},
         {3, 4, 6, 7, 10, 24, 25, 26, 28}},
        {"F05 0",
         help::pageF05,
         0,
         QStringLiteral(" ・［ RT_キャプチャ測定 ］"),
         135,
         250,
         55848,
         {1, 7, 10, 13, 18, 22, 25, 28, 31, 34, 37, 40, 43, 47, 50, 57, 108},
         {3, 4, 5, 66, 70, 93, 96, 114, 124}},
        {"F05 1",
         help::pageF05,
         1,
         QStringLiteral(" ・［ ﾒﾓﾘからﾀﾞｳﾝﾛｰﾄﾞ ］"),
         56,
         250,
         24344,
         {1, 12, 33},
         {3, 4, 5, 6, 7, 8, 20, 27, 40, 45, 50}},
        {"F06 0",
         help::pageF06,
         0,
         QStringLiteral(" ・［ リアルタイム測定 ］"),
         136,
         250,
         55848,
         {1, 8, 12, 17, 21, 28, 31, 34, 37, 40, 43, 47, 50, 60},
         {3, 4, 5, 76, 80, 86, 101, 105, 109, 121, 122, 123, 124, 125, 127, 128, 129, 130, 131}},
        {"F06 1",
         help::pageF06,
         1,
         QStringLiteral(" ・［ ﾘｱﾙﾀｲﾑ測定時の ｱﾗｰﾑ・再接続 ］"),
         64,
         250,
         27208,
         {1, 7, 34, 53},
         {3, 4, 5, 8, 35, 36, 38, 41, 47, 50, 54}},
        {"F06 2",
         help::pageF06,
         2,
         QStringLiteral(" ・［ 歩行テスト測定時のコメント入力 ］"),
         31,
         250,
         14320,
         {1},
         {3, 4, 7, 12, 15, 18, 21}},
        {"F12 0",
         help::pageF12,
         0,
         QStringLiteral(" ・［ メモリデータダウンロード ］"),
         43,
         250,
         18616,
         {1, 8, 12},
         {3, 4, 5, 25, 29, 35},
         {21, 22}},
        {"F17 0",
         help::pageF17,
         0,
         QStringLiteral(" ・［ シングル接続 ］"),
         59,
         250,
         25776,
         {1, 11, 14, 17, 20, 23, 27, 31, 34, 38},
         {3, 4, 5}},
        {"F17 1",
         help::pageF17,
         1,
         QStringLiteral(" ・［ マルチ接続 ］"),
         55,
         300,
         24344,
         {1, 10, 13, 16, 19, 22, 26, 29, 32, 36},
         {3, 4}},
        {"F17 2",
         help::pageF17,
         2,
         QStringLiteral(" ・［  通信確認  ］"),
         55,
         300,
         23628,
         {1, 10, 12, 15, 18, 24, 32, 38, 46},
         {3, 4, 19, 21, 25, 27, 29, 33, 35, 39, 41, 43, 44, 47, 49}},
        // The Linux sections (device permission, COM numbers, the simulated oximeter, the
        // folders) fill lines 4 to 30 in place of the installer's library registration, with
        // headings at 19, 24 and 28 among lines that stood empty; the page keeps its 77 lines,
        // so END and the height (179 line steps of 400 twips x 0.45) stay.
        {"Warning 0",
         help::pageWarning,
         0,
         QStringLiteral(" ・［  警告ウインドウ と 対応 ］"),
         77,
         250,
         32220,
         {1, 4, 5, 6, 19, 24, 28, 34, 35, 36, 53, 54, 55, 63},
         {8, 10, 11, 38, 40, 57, 59, 65, 66, 68}},
    };
    return cases;
}

// Calls the page function and lays out one sub-topic under a neutral heading, the same one
// expectSubTopic uses. The result is returned by value, so each call lays the page out anew.
help::HelpPageLook devicesLook(DevicesPageFn page, int subPage) {
    return help::layoutHelpPage(page(), subPage, QStringLiteral("見出し"), kViewWidth);
}

TEST(HelpPagesDevices, EverySubTopicEndsStylesAndSizesAsItsPageSays) {
    for (const SubTopicCase& c : devicesSubTopics()) {
        // The messages inside expectSubTopic mostly give a line number alone; the trace adds which
        // sub-topic it belongs to. If the line count is wrong, the helper returns early, but the
        // loop still goes on to the next row.
        SCOPED_TRACE(c.name);
        helptest::expectSubTopic(c);
    }
}

// Where the END line lands shows that the lines are placed by the page's own spacing.
TEST(HelpPagesDevices, LinesStandWhereTheirPagesPlaceThem) {
    struct Case {
        const char* name;
        DevicesPageFn page;
        int subPage;
        int line;
        int top;
    };
    const Case cases[] = {
        {"F01 0 END", help::pageF01, 0, 84, 34000},
        {"F01 1 title, 300 apart", help::pageF01, 1, 1, 600},
        {"F01 1 END, 300 apart", help::pageF01, 1, 71, 21600},
        {"F01 2 END", help::pageF01, 2, 25, 10400},
        {"F05 0 END", help::pageF05, 0, 135, 54400},
        {"F05 1 END", help::pageF05, 1, 56, 22800},
        {"F12 END", help::pageF12, 0, 43, 17600},
    };
    for (const Case& c : cases) {
        const auto look = devicesLook(c.page, c.subPage);
        // Indexing the empty list of an unknown sub-page would be undefined, so the test ends here
        // instead.
        ASSERT_FALSE(look.lines.empty()) << c.name;
        EXPECT_EQ(look.lines[c.line].top, c.top) << c.name;
        EXPECT_EQ(look.lines[c.line].left, 360) << c.name;
    }
}

TEST(HelpPagesDevices, QuotedLinesKeepEveryBlankAndMark) {
    struct Case {
        const char* name;
        DevicesPageFn page;
        int subPage;
        int line;
        QString caption;
    };
    // Captions are compared character by character, so blanks of either width, half-width marks
    // and closing quotes have to be typed exactly as in the help text. An editor that trims or
    // converts spaces would break these rows.
    const Case cases[] = {
        // A trailing ideographic space and one between the label and its value.
        {"F12 memo", help::pageF12, 0, 19,
         QStringLiteral(" メモ         :  Max文字数　15 (全角)　")},
        // Half-width voiced marks after full-width text.
        {"F01 0 maker", help::pageF01, 0, 17, QStringLiteral("■メーカー名 ：コンボﾞ")},
        {"F01 1 tab", help::pageF01, 1, 14, QStringLiteral("●Com Port 番号 (任意選択）：タブﾞ")},
        // Captions that end in a stray double quote, after a blank of either width or none.
        {"F03 2 save note", help::pageF03, 2, 26,
         QStringLiteral(" 　 の存在と_ComPort番号の選択を確認、または上記3) "
                        "より再実行して通信設定を完了します。\"")},
        {"F17 2 reset note", help::pageF17, 2, 44,
         QStringLiteral("     オキシメータの電源をOFFにします｡ \"")},
        {"Warning port check", help::pageWarning, 0, 50,
         QStringLiteral("　　 いることがわかります。　\"")},
        // A line of three ideographic spaces stays as written.
        {"F05 0 ideographic spaces", help::pageF05, 0, 113, QStringLiteral("　　　")},
        // The comment button appears twice on the RT-capture page under one heading.
        {"F05 0 comment", help::pageF05, 0, 10, QStringLiteral("■コメント ：ボタン")},
        {"F05 0 comment again", help::pageF05, 0, 31, QStringLiteral("■コメント ：ボタン")},
    };
    for (const Case& c : cases) {
        const auto look = devicesLook(c.page, c.subPage);
        ASSERT_FALSE(look.lines.empty()) << c.name;
        EXPECT_EQ(look.lines[c.line].caption, c.caption) << c.name;
    }
}

// Lines of blanks only, ASCII or ideographic, are written but show as empty lines.
TEST(HelpPagesDevices, LinesOfBlanksAreBlankLines) {
    struct Case {
        const char* name;
        DevicesPageFn page;
        int subPage;
        // Numbers of lines that hold blanks, not of lines that are empty.
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"F03 0 one space", help::pageF03, 0, {16, 25, 26, 29, 30, 33, 37}},
        {"F03 1 one space", help::pageF03, 1, {13, 17}},
        {"F03 2 one space", help::pageF03, 2, {21, 23, 27, 29, 33}},
        {"F05 0 three ideographic spaces", help::pageF05, 0, {113, 123, 129, 132}},
        {"F06 0 one space", help::pageF06, 0, {46, 52}},
        {"F06 1 runs of spaces", help::pageF06, 1, {13, 15, 17, 19, 21, 23, 25, 27, 55}},
        {"Warning blanks of both widths", help::pageWarning, 0, {9, 15, 37, 58, 64, 76}},
    };
    for (const Case& c : cases) {
        const auto look = devicesLook(c.page, c.subPage);
        ASSERT_FALSE(look.lines.empty()) << c.name;
        for (int n : c.lines) {
            // The caption must keep its blanks while the style is that of an empty line. Without
            // this check a line dropped from the text would pass too, since an empty caption gets
            // the same style and width.
            EXPECT_FALSE(look.lines[n].caption.isEmpty()) << c.name << " line " << n;
            EXPECT_EQ(look.lines[n].style, Help_Line_Style::Blank_Line) << c.name << " line " << n;
            EXPECT_EQ(look.lines[n].width, 100) << c.name << " line " << n;
        }
    }
}

TEST(HelpPagesDevices, PairingSubTopicsOneAndTwoStyleFirstAndScrollWider) {
    for (int subPage : {1, 2}) {
        const auto look = devicesLook(help::pageF17, subPage);
        ASSERT_FALSE(look.lines.empty()) << subPage;
        // Empty lines inside the text, one of a single space, and lines after END.
        for (int n : {0, 2, 5, 37, 54, 56, 179}) {
            EXPECT_EQ(look.lines[n].style, Help_Line_Style::Body_Line) << subPage << ":" << n;
            EXPECT_EQ(look.lines[n].width, kViewWidth) << subPage << ":" << n;
        }
        // 14385 x 1.35 = 19419.75 is not a whole number, hence the tolerance.
        EXPECT_NEAR(look.contentWidth, kViewWidth * 1.35, 0.01) << subPage;
    }
    const auto single = devicesLook(help::pageF17, 0);
    EXPECT_EQ(single.lines[2].style, Help_Line_Style::Blank_Line);
    EXPECT_EQ(single.lines[2].width, 100);
    EXPECT_EQ(single.contentWidth, kViewWidth);
}

TEST(HelpPagesDevices, TheMemoryDownloadPageGreysTwoLines) {
    const auto look = devicesLook(help::pageF12, 0);
    // The table above already expects the faint class on these lines; here the colour and weight
    // that come with it are checked.
    for (int n : {21, 22}) {
        EXPECT_EQ(look.lines[n].foreColour, 0xE0E0E0u) << n;
        EXPECT_TRUE(look.lines[n].bold) << n;
    }
}

// Only the memory-download page forces its sub-topic: the others are reached on several.
TEST(HelpPagesDevices, OnlyTheMemoryDownloadPageForcesItsSubPage) {
    struct Case {
        const char* name;
        DevicesPageFn page;
        int forced;
    };
    // -1 means that the page forces nothing. HelpDispatchTest expects a request for page 12 at
    // sub-page 5 to leave the sub-page alone, so the forced 0 is held by the page itself. F06 is
    // the reverse: dispatch sets its sub-page to 0 while the page forces nothing, which lets the
    // index open it at sub-page 1.
    const Case cases[] = {
        {"F01", help::pageF01, -1},         {"F03", help::pageF03, -1}, {"F05", help::pageF05, -1},
        {"F06", help::pageF06, -1},         {"F12", help::pageF12, 0},  {"F17", help::pageF17, -1},
        {"Warning", help::pageWarning, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.page().forcedSubPage, c.forced) << c.name;
        EXPECT_TRUE(c.page().hidesView) << c.name;
    }
}

TEST(HelpPagesDevices, AnUnknownSubPageShowsTheBareHeading) {
    struct Case {
        const char* name;
        DevicesPageFn page;
        int subPage;
    };
    // Each positive number is the first one past the page's last sub-topic: F05 has 0 and 1, so 2
    // is unknown, and the troubleshooting page has 0 alone. F12 is left out. Adding a sub-topic to
    // one of these pages means raising its number here.
    const Case cases[] = {
        {"F01", help::pageF01, 3},         {"F03", help::pageF03, 3},  {"F05", help::pageF05, 2},
        {"F06", help::pageF06, 3},         {"F06", help::pageF06, -1}, {"F17", help::pageF17, 3},
        {"Warning", help::pageWarning, 1},
    };
    for (const Case& c : cases) {
        const auto look = devicesLook(c.page, c.subPage);
        EXPECT_EQ(look.heading, QStringLiteral("見出し")) << c.name << " " << c.subPage;
        EXPECT_TRUE(look.lines.empty()) << c.name << " " << c.subPage;
        EXPECT_EQ(look.contentHeight, 0) << c.name << " " << c.subPage;
    }
}

// The overview, driver and troubleshooting pages describe the program on Linux: no Windows
// installer, device manager or library registration, but the port map, device detection, the
// serial-device permission, the simulated oximeter and the folders.
TEST(HelpPagesDevices, ThePagesOnInstallationAndPortsDescribeLinux) {
    struct Case {
        const char* name;
        DevicesPageFn page;
        // The texts of these sub-pages are joined before the search, so a wanted word may stand in
        // any one of them, while an unwanted word fails the case wherever it stands.
        std::vector<int> subPages;
        QStringList present;
    };
    const Case cases[] = {
        {"overview", help::pageMain, {0, 1}, {"Linux", "scripts/run", "data2", "run/"}},
        {"driver", help::pageF03, {0, 1, 2}, {"ComPorts.ini", "/dev/ttyUSB", "dialout", "oxisim"}},
        {"troubleshooting",
         help::pageWarning,
         {0},
         {"ComPorts.ini", "dialout", "oxisim", "data0", "カレントフォルダ"}},
    };
    // These are searched as plain substrings with case respected, so 429 would also be found
    // inside a longer number.
    const QStringList absent = {
        "Windows", "REGASM", "429", "デバイスマネージャ", "USBメモリ", "ドライバーソフトウェア"};
    for (const Case& c : cases) {
        QString text;
        for (int subPage : c.subPages) {
            // The loop's reference to the lines member keeps the whole returned look alive until
            // the loop ends.
            for (const auto& line : devicesLook(c.page, subPage).lines) {
                // The line break keeps a word from being formed out of the end of one caption and
                // the start of the next.
                text += line.caption + u'\n';
            }
        }
        // These checks also guard the ones below: with no text at all, every unwanted word would
        // count as absent.
        for (const QString& word : c.present) {
            EXPECT_TRUE(text.contains(word)) << c.name << ": " << word.toStdString();
        }
        for (const QString& word : absent) {
            EXPECT_FALSE(text.contains(word)) << c.name << ": " << word.toStdString();
        }
    }
}

}  // namespace

namespace {

// The port step of the oximeter selection's help names the entry the port list shows for a USB
// serial adapter, with "番号" for a number and "機器名" for what the system calls the device.
TEST(HelpPagesDevices, ThePortStepNamesTheEntryThePortListShows) {
    const auto look = devicesLook(help::pageF01, 1);
    QString named;
    for (const auto& line : look.lines) {
        // Finds the step by its wording, not by line number, so lines may move. The searched text
        // ends with the bracket that opens the entry's name.
        const qsizetype from =
            line.caption.indexOf(QStringLiteral("［接続ComPort一覧］ボタンで［"));
        if (from >= 0) {
            // The match begins at the bracket of the button's own name, so the search restarts one
            // character later to reach the second bracket. With the match at 0, that bracket is at
            // 17 and the name starts at 18. It runs up to the next closing bracket.
            const qsizetype start = line.caption.indexOf(u'［', from + 1) + 1;
            named = line.caption.mid(start, line.caption.indexOf(u'］', start) - start);
        }
    }
    // An empty name would mean that the step was not found or its wording changed, and the pattern
    // built below would then say nothing about the help text.
    ASSERT_FALSE(named.isEmpty()) << "the step that opens the port list";
    // The name is escaped first, so that brackets, dots or slashes in it match as themselves. The
    // two placeholders are replaced afterwards, because escaping would also hit the \d+ and .+ put
    // in their place.
    QString pattern = QRegularExpression::escape(named);
    // The placeholder is escaped for the search as well, since escaping may have put backslashes
    // between its characters in the pattern.
    pattern.replace(QRegularExpression::escape(QStringLiteral("番号")), QStringLiteral("\\d+"));
    pattern.replace(QRegularExpression::escape(QStringLiteral("機器名")), QStringLiteral(".+"));
    // The anchors require the whole entry to match, so extra text before or after the name in the
    // port list fails the test.
    const QRegularExpression entry(QStringLiteral("^") + pattern + QStringLiteral("$"));
    // Two adapters with different names, one at a single-digit port number and one at 12, so a
    // pattern that fits one fixed entry or one digit is not enough.
    for (const platform::ComPortEntry& port :
         {platform::ComPortEntry{3, "/dev/ttyUSB0", "FT232R USB UART", false, "FTDI"},
          platform::ComPortEntry{12, "/dev/ttyUSB1", "CP2102 USB to UART Bridge Controller"}}) {
        // The expected side comes from the function that names ports, not from a literal. A change
        // to either the display format or the help wording shows up here.
        const QString shown = device::portDisplayName(port);
        EXPECT_TRUE(entry.match(shown).hasMatch())
            << named.toStdString() << " against " << shown.toStdString();
    }
}

}  // namespace
