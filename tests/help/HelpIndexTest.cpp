/*
 * Checks the help index from two sides: where its labels stand and what they are, by label number,
 * and where a search key leads. Label numbers index the entry list directly, so positions,
 * headings and entries share one order, and inserting a label shifts the numbers after it in both
 * tables of the first test.
 */
#include <gtest/gtest.h>

#include "help/HelpIndex.h"

namespace {

using help::HelpIndexEntry;
using help::HelpView;

TEST(HelpIndex, HeadingsStandAQuarterLineApartFromTheirGroup) {
    // Inside a group the labels are 400 apart, and the step to a heading is 650: label 4 at 1750
    // is followed by heading 5 at 2400 and label 6 at 2800. The first step, from 0 to 550, fits
    // neither.
    const std::pair<int, int> tops[] = {{0, 0},      {1, 550},    {4, 1750},   {5, 2400},
                                        {6, 2800},   {10, 4650},  {27, 12450}, {50, 22400},
                                        {62, 28700}, {74, 34250}, {75, 34650}};
    for (const auto& [label, top] : tops) {
        EXPECT_EQ(help::helpIndexTop(label), top) << "label " << label;
    }
    const auto& entries = help::helpIndexEntries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(help::kIndexLabelCount));
    std::vector<int> headings;
    for (int n = 0; n < help::kIndexLabelCount; ++n) {
        if (entries[n].kind == HelpIndexEntry::Heading) {
            headings.push_back(n);
        }
    }
    EXPECT_EQ(headings, (std::vector<int>{0, 5, 10, 15, 20, 25, 27, 31, 33, 50, 52, 54, 56, 58, 60,
                                          62, 66, 69, 71}));
}

// Keys are the captions without their leading ASCII or ideographic spaces.
TEST(HelpIndex, KeysLeadToTheirTopics) {
    struct Case {
        const char* key;
        HelpIndexEntry::Kind kind;
        HelpView view;
        int subPage;
        const char* heading;
    };
    // The same words with and without brackets are separate keys: both open F02 at sub-page 2, but
    // under different headings. Headings are compared exactly, including double and trailing
    // spaces.
    const Case cases[] = {
        {"Ｎｏ１", HelpIndexEntry::Opens, HelpView::F11, 1, "メニュー画面 No 1  各項目 "},
        {"Ｎｏ４", HelpIndexEntry::Opens, HelpView::F11, 4, "メニュー画面 No 4  各項目 "},
        {"リアルタイム測定の概要", HelpIndexEntry::Opens, HelpView::Main, 3, "ペディオン"},
        {"検査データ", HelpIndexEntry::Opens, HelpView::F02, 2, "歩行テストデータ"},
        {"(検査データ)", HelpIndexEntry::Opens, HelpView::F02, 2, "SpO2・PR 測定データ"},
        {"(ｱﾗｰﾑ・再接続)", HelpIndexEntry::Opens, HelpView::F06, 1, "歩行テスグラフの作成"},
        {"メモリデータダウンロード", HelpIndexEntry::Opens, HelpView::F12, 0,
         "データ ダウンロード"},
        {"Bluetooth 通信", HelpIndexEntry::Opens, HelpView::F10_2, 15, "測定パラメータ設定"},
        {"PCとBluetooth USBドングル", HelpIndexEntry::Opens, HelpView::F03, 2, "ComPort番号の設定"},
        {"警告ウインドウと対応", HelpIndexEntry::Opens, HelpView::Warning, 0,
         "トラブルシューティング"},
        {"Ａ", HelpIndexEntry::Inert, HelpView::None, 0, ""},
        {"**********", HelpIndexEntry::Inert, HelpView::None, 0, ""},
        {"Ｂ", HelpIndexEntry::Beeps, HelpView::None, 0, ""},
        {"Ｃ", HelpIndexEntry::Beeps, HelpView::None, 0, ""},
    };
    for (const Case& c : cases) {
        const HelpIndexEntry* e = help::findIndexEntry(QString::fromUtf8(c.key));
        // Stops the test before a missing key's null result is dereferenced below.
        ASSERT_NE(e, nullptr) << c.key;
        EXPECT_EQ(e->kind, c.kind) << c.key;
        EXPECT_EQ(e->view, c.view) << c.key;
        EXPECT_EQ(e->subPage, c.subPage) << c.key;
        EXPECT_EQ(e->heading, QString::fromUtf8(c.heading)) << c.key;
    }
    EXPECT_EQ(help::findIndexEntry(QStringLiteral("　Ｎｏ１")), nullptr) << "keys come trimmed";
    EXPECT_EQ(help::findIndexEntry(QStringLiteral("ペディオン")), nullptr) << "a heading";
}

}  // namespace
