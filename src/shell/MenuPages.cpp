/*
 * Works out the captions and the pressable state of the launcher's page buttons from a fixed
 * table. The page label is parsed to a number, buildPage fills the captions through caption(), and
 * each button's state is first derived from its caption, then overridden for particular pages.
 * Nothing is kept between calls.
 */
#include "shell/MenuPages.h"

namespace shell::menu {

namespace {

// Captions by item, one column per page; nullptr is a blank button.
constexpr const char* kCaptions[kButtons][4] = {
    {"検査前患者情報 登録", "検査履歴 リスト", "測定パラメータ 設定", nullptr},
    {nullptr, "歩行テストグラフ作成", "測定パラメータリスト", nullptr},
    {"検査履歴 リスト", "データ評価", "グラフ基準ライン リスト", nullptr},
    {"データ ダウンロード", "検査データ入力", nullptr, nullptr},
    {"歩行テストグラフ作成", "報告書", "バージョン情報", nullptr},
    {"パルスオキシメータ 選択", nullptr, nullptr, nullptr},
    {"測定パラメータ 設定", nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {"SpO2・PRデータグラフ", nullptr, "測定ﾊﾟﾗﾒｰﾀ ﾊﾞｯｸｱｯﾌﾟ値 保存", nullptr},
    {"歩行テスト RTキャプチャ", nullptr, "測定ﾊﾟﾗﾒｰﾀ ﾊﾞｯｸｱｯﾌﾟ値 取込", nullptr},
    {"歩行テスト リアルタイム", nullptr, nullptr, nullptr},
    {"歩行テスト ナビゲーター", nullptr, nullptr, nullptr},
    {"戻 る", "戻 る", "戻 る", "戻 る"},
    {"次ページ", "次ページ", "次ページ", "次ページ"},
};

constexpr int kMinGraphSamples = 10;

}  // namespace

int pageNumber(const QString& label) {
    bool ok = false;
    const int page = label.trimmed().toInt(&ok);
    // Text such as "1/4" or an empty label gives 0, for which buildPage leaves the captions alone.
    return ok ? page : 0;
}

QString caption(int page, int item) {
    if (page < 1 || page > 4 || item < 0 || item >= kButtons) {
        return {};
    }
    // Pages count from 1 and columns from 0.
    const char* text = kCaptions[item][page - 1];
    return text ? QString::fromUtf8(text) : QString();
}

PageButtons buildPage(int page, const std::array<QString, kButtons>& current, int windowSamples,
                      int walkGraphMade) {
    PageButtons result;
    result.captions = current;
    if (page >= 1 && page <= 4) {
        for (int item = 0; item < kButtons; ++item) {
            result.captions[item] = caption(page, item);
        }
    }
    for (int item = 0; item < kButtons; ++item) {
        // A caption of nothing but spaces counts as blank too.
        result.enabled[item] = !result.captions[item].trimmed().isEmpty();
    }
    result.enabled[2] = page != 3;
    if (page == 2) {
        // Must follow the caption rule, which it overrides: nine samples disable items 1 to 4
        // together, ten with a nonzero walkGraphMade enable them.
        const bool graphShown = windowSamples >= kMinGraphSamples && walkGraphMade != 0;
        for (int item = 1; item <= 4; ++item) {
            result.enabled[item] = graphShown;
        }
    }
    if (page == 3) {
        result.enabled[1] = false;
    }
    return result;
}

}  // namespace shell::menu
