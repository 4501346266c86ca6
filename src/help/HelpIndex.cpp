/*
 * Holds the rows of the help index, computes where each row's label stands and finds a row by its
 * caption. Mokuji lays the labels out from the list and helpIndexTop; Label2_Click goes the other
 * way, from a clicked label's caption through findIndexEntry to the view, sub-page and heading to
 * open. The order of the list is the order on screen.
 */
#include "help/HelpIndex.h"

#include <algorithm>

#include "store/TimeText.h"

namespace help {

namespace {

constexpr int kIndexLineStep = 400;
constexpr int kIndexHeadingGap = 250;
// Taken off once for the whole list, so the first entry stands 550 below the top heading: 400 for
// the line, 250 for the heading's gap, less 100.
constexpr int kIndexFirstEntryRise = 100;

HelpIndexEntry indexHeading(const char* caption) {
    return {QString::fromUtf8(caption), HelpIndexEntry::Heading, HelpView::None, 0, {}};
}
// On a click the sub-page and the heading are copied into the help globals before the view is
// called, so the sub-page must be one that the view's page knows.
HelpIndexEntry indexOpens(const char* caption, HelpView view, int subPage, const char* heading) {
    return {QString::fromUtf8(caption), HelpIndexEntry::Opens, view, subPage,
            QString::fromUtf8(heading)};
}
HelpIndexEntry indexBeeps(const char* caption) {
    return {QString::fromUtf8(caption), HelpIndexEntry::Beeps, HelpView::None, 0, {}};
}
// findIndexEntry does find such a row, but Label2_Click has no branch for it: the click shows its
// colour feedback and nothing opens.
HelpIndexEntry indexInert(const char* caption) {
    return {QString::fromUtf8(caption), HelpIndexEntry::Inert, HelpView::None, 0, {}};
}

}  // namespace

const std::vector<HelpIndexEntry>& helpIndexEntries() {
    // Built at the first call and kept until the program ends, so references to the list and
    // pointers to its rows stay valid. Mokuji reads a row for each of the kIndexLabelCount labels
    // without a check, so there must be at least that many rows. Adding or removing rows also
    // concerns the number of Label2 controls and kIndexLastMeasured, from which the scroll height
    // is taken. The blanks that open a caption only indent it on screen; the search trims them.
    static const std::vector<HelpIndexEntry> entries = {
        indexHeading("ペディオン"),
        indexOpens("  使用について", HelpView::Main, 0, "ペディオン"),
        indexOpens("  ソフトウェアの概要と仕様", HelpView::Main, 1, "ペディオン"),
        indexOpens("  リアルタイム測定の概要", HelpView::Main, 3, "ペディオン"),
        indexOpens("  RTキャプチャの概要", HelpView::Main, 2, "ペディオン"),
        indexHeading("メニュー_画面  "),
        indexOpens("　Ｎｏ１", HelpView::F11, 1, "メニュー画面 No 1  各項目 "),
        indexOpens("  Ｎｏ２", HelpView::F11, 2, "メニュー画面 No 2  各項目 "),
        indexOpens("  Ｎｏ３", HelpView::F11, 3, "メニュー画面 No 3  各項目 "),
        indexOpens("  Ｎｏ４", HelpView::F11, 4, "メニュー画面 No 4  各項目 "),
        indexHeading("歩行テストデータ表示_画面"),
        indexOpens(" 検査履歴リスト", HelpView::F02, 3, "歩行テストデータ"),
        indexOpens(" 歩行テストグラフ", HelpView::F02, 1, "歩行テストデータ"),
        indexOpens(" データ評価", HelpView::F02, 0, "歩行テストデータ"),
        indexOpens(" 検査データ", HelpView::F02, 2, "歩行テストデータ"),
        indexHeading("SpO2・PR 測定データ_画面"),
        indexOpens(" (検査履歴リスト)", HelpView::F02, 3, "SpO2・PR 測定データ"),
        indexOpens(" (SpO2・PRデータグラフ)", HelpView::F02, 4, "SpO2・PR 測定データ"),
        indexInert(" (**********)"),
        indexOpens(" (検査データ)", HelpView::F02, 2, "SpO2・PR 測定データ"),
        indexHeading("歩行テストグラフの作成"),
        indexOpens("  1)リアルタイム測定", HelpView::F06, 0, "歩行テスグラフの作成"),
        indexOpens("       (ｱﾗｰﾑ・再接続)", HelpView::F06, 1, "歩行テスグラフの作成"),
        indexOpens("  2)RT_キャプチャ測定", HelpView::F05, 0, "歩行テスグラフの作成"),
        indexOpens("  3)ﾒﾓﾘからﾀﾞｳﾝﾛｰﾄﾞ", HelpView::F05, 1, "歩行テスグラフの作成"),
        indexHeading("コメント入力_画面"),
        indexOpens("　歩行テスト時のコメント入力", HelpView::F06, 2, "歩行テスグラフの作成"),
        indexHeading("ﾊﾟﾙｽｵｷｼﾒｰﾀ選択_画面"),
        indexInert("　**********"),
        indexOpens("　Com Pote番号(任意選択)", HelpView::F01, 1, "パルスオキシメータの選択"),
        indexOpens("　機種名選択", HelpView::F01, 2, "パルスオキシメータの選択"),
        indexHeading("データダウンロード_画面"),
        indexOpens("　メモリデータダウンロード", HelpView::F12, 0, "データ ダウンロード"),
        indexHeading("測定パラメータ設定_画面"),
        indexOpens("　安静・歩行 時間", HelpView::F10_1, 0, "測定パラメータ設定"),
        indexOpens("　安静時基準値", HelpView::F10_1, 1, "測定パラメータ設定"),
        indexOpens("　ラップタイム", HelpView::F10_1, 2, "測定パラメータ設定"),
        indexOpens("　基準歩行距離計算式", HelpView::F10_1, 3, "測定パラメータ設定"),
        indexOpens("　歩行中止マーカー", HelpView::F10_1, 4, "測定パラメータ設定"),
        indexOpens("　印刷", HelpView::F10_1, 5, "測定パラメータ設定"),
        indexOpens("　アラーム音・音量", HelpView::F10_1, 6, "測定パラメータ設定"),
        indexOpens("　表示ON/OFF・上下限値", HelpView::F10_1, 7, "測定パラメータ設定"),
        indexOpens("　選択文字列", HelpView::F10_2, 8, "測定パラメータ設定"),
        indexOpens("　報告書・施設名", HelpView::F10_2, 9, "測定パラメータ設定"),
        indexOpens("　フリー検査項目", HelpView::F10_2, 10, "測定パラメータ設定"),
        indexOpens("　画面サイズ", HelpView::F10_2, 11, "測定パラメータ設定"),
        indexOpens("　修正ボルグスケール", HelpView::F10_2, 12, "測定パラメータ設定"),
        indexOpens("　SpO2・PR 測定値", HelpView::F10_2, 13, "測定パラメータ設定"),
        indexOpens("　歩行テストデータ取込", HelpView::F10_2, 14, "測定パラメータ設定"),
        indexOpens("　Bluetooth 通信", HelpView::F10_2, 15, "測定パラメータ設定"),
        indexHeading("検査前患者情報 登録_画面"),
        indexOpens("　患者情報 入力・選択", HelpView::F09, 1, "検査前患者情報 登録"),
        indexHeading("報告書_画面"),
        indexOpens("　プレビューと印刷", HelpView::F14, 0, "報告書の選択"),
        indexHeading("患者情報変更_画面"),
        indexOpens("　患者情報変更", HelpView::F15, 0, "患者情報変更"),
        indexHeading("グラフライン一覧_画面"),
        indexOpens("　各グラフライン", HelpView::F13, 0, "グラフライン一覧"),
        indexHeading("******************"),
        indexInert("　**********"),
        indexHeading("******************"),
        indexInert("　**********"),
        indexHeading("ペアリング情報の設定"),
        indexOpens("　シングル接続", HelpView::F17, 0, "ペアリング情報の設定"),
        indexOpens("　マルチ接続", HelpView::F17, 1, "ペアリング情報の設定"),
        indexOpens("　通信確認", HelpView::F17, 2, "ペアリング情報の設定"),
        indexHeading("ドライバの設定"),
        indexOpens("　Bluetooth USBﾄﾞﾝｸﾞﾙ", HelpView::F03, 0, "ドライバの設定"),
        indexOpens("　専用シリアルケーブル", HelpView::F03, 1, "ドライバの設定"),
        indexHeading("ComPort番号の設定"),
        indexOpens("  PCとBluetooth USBドングル", HelpView::F03, 2, "ComPort番号の設定"),
        indexHeading("トラブルシューティング"),
        indexOpens("  警告ウインドウと対応", HelpView::Warning, 0, "トラブルシューティング"),
        indexInert("　Ａ"),
        indexBeeps("　Ｂ"),
        indexBeeps("　Ｃ"),
    };
    return entries;
}

int helpIndexTop(int n) {
    // The top heading sits at the very edge; the formula below would put it at 250 - 100 = 150.
    if (n <= 0) {
        return 0;
    }
    const auto& entries = helpIndexEntries();
    int offset = -kIndexFirstEntryRise;
    // Row n itself is counted, so a heading's gap opens above the heading and not below it. Rows
    // past the end of the list add no gap.
    for (int i = 0; i <= n && i < static_cast<int>(entries.size()); ++i) {
        if (entries[i].kind == HelpIndexEntry::Heading) {
            offset += kIndexHeadingGap;
        }
    }
    // Row 4, with one heading so far, stands at 1600 + 150 = 1750. Row 5 is the second heading and
    // stands at 2000 + 400 = 2400, 650 further down instead of 400.
    return kIndexLineStep * n + offset;
}

const HelpIndexEntry* findIndexEntry(const QString& key) {
    const auto& entries = helpIndexEntries();
    // The first match wins, so a caption that differs from an earlier one by its outer blanks
    // alone cannot be reached. The row of asterisks occurs three times, but each is inert and the
    // result is the same. The brackets around some captions keep them apart from rows with the
    // same words that open under another heading.
    const auto found = std::find_if(entries.begin(), entries.end(), [&key](const auto& e) {
        return e.kind != HelpIndexEntry::Heading && store::trimWideBlanks(e.caption) == key;
    });
    // The pointer refers into the static list and must not be deleted; it is null when no row
    // other than a heading has this caption.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace help
