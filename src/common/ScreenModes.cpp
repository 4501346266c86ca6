#include "common/ScreenModes.h"

#include <QtMath>

namespace shell::screen {

namespace {
Rule rule(const char* window, double height, WidthRule widthRule, double width,
          const char* maximumTitle, const char* standardTitle,
          Placement placement = Placement::Centred) {
    return {QString::fromUtf8(window),
            height,
            widthRule,
            width,
            QString::fromUtf8(maximumTitle),
            QString::fromUtf8(standardTitle),
            placement};
}
}  // namespace

const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        rule("Form2", 0.96, WidthRule::OfScreenWidth, 0.99, "", "ペディオン"),
        rule("Form22", 0.96, WidthRule::OfScreenWidth, 0.99, "", "SpO2・PR データ"),
        rule("form5", 0.96, WidthRule::OfScreenWidth, 0.99, "", "RT_キャプチャ"),
        rule("Form11", 0.96, WidthRule::OfScreenWidth, 0.99, "", "  "),
        rule("Form10", 0.7, WidthRule::OfOwnHeight, 1.75, "測定パラメータ設定",
             "測定パラメータ設定"),
        rule("Form1", 0.7, WidthRule::OfOwnHeight, 1.52, "パルスオキシメータの選択",
             "パルスオキシメータの選択"),
        rule("Form12", 0.6, WidthRule::OfOwnHeight, 1.93, "データダウンロード",
             "データダウンロード"),
        rule("Form14", 0.6, WidthRule::OfOwnHeight, 1.9, "報告書", "報告書"),
        rule("Form15", 0.6, WidthRule::OfOwnHeight, 1.25, "患者情報変更", "患者情報変更"),
        rule("Form20", 0.6, WidthRule::OfOwnHeight, 0.92, "ペアリング・通信確認",
             "ペアリング・通信確認"),
        rule("Form7", 0.6, WidthRule::OfOwnHeight, 1.54, "コメント", "コメント"),
        rule("Form9", 0.7, WidthRule::OfOwnHeight, 1.54, "検査前患者情報  登録・選択",
             "検査前患者情報  登録・選択"),
        rule("Form3", 0.7, WidthRule::OfScreenHeight, 0.7 * 1.7, "ヘルプリスト", "ヘルプリスト",
             Placement::BottomLeft),
    };
    return table;
}

const Rule* ruleOf(const QString& window) {
    for (const Rule& r : rules()) {
        if (r.window == window) {
            return &r;
        }
    }
    return nullptr;
}

int heightFor(const Rule& rule, int screenHeight) {
    return qRound(rule.heightFactor * screenHeight);
}

int widthFor(const Rule& rule, int screenWidth, int screenHeight, int ownHeight) {
    switch (rule.widthRule) {
        case WidthRule::OfScreenWidth:
            return qRound(rule.widthFactor * screenWidth);
        case WidthRule::OfOwnHeight:
            return qRound(rule.widthFactor * ownHeight);
        case WidthRule::OfScreenHeight:
            return qRound(rule.widthFactor * screenHeight);
    }
    return ownHeight;
}

// Places halve or divide the whole-twip difference as integers, as the windows always have.
int leftFor(const Rule& rule, int screenWidth, int width) {
    const int free = screenWidth - width;
    return rule.placement == Placement::Centred ? free / 2 : free / 50;
}

int topFor(const Rule& rule, int screenHeight, int height) {
    const int free = screenHeight - height;
    return rule.placement == Placement::Centred ? free / 2 : free;
}

int switched(int mode) {
    return mode == 0 ? 1 : 0;
}

}  // namespace shell::screen
