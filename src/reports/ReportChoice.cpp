/*
 * Holds the selection window's rules as functions without state: the group and the calling window
 * decide which boxes are enabled, and the ticks of the selected group become the report flags.
 */
#include "reports/ReportChoice.h"

#include <algorithm>

#include "store/TimeText.h"

namespace reports {

// The position in the array is the kind number, so the order must not change. A kind outside 0 to
// 9 throws std::out_of_range.
QString kindCaption(int kind) {
    static const std::array<QString, kReportKinds> captions = {
        QStringLiteral("SpO2・PR データグラフ(1時間レンジ)"),
        QStringLiteral("安静回復時間 / 回復・歩行 相関"),
        QStringLiteral("歩行テスト報告Ⅰ "),
        QStringLiteral("歩行距離"),
        QStringLiteral("ラップタイム"),
        QStringLiteral("目標心拍数"),
        QStringLiteral("歩行テスト報告 （患者提供用）"),
        QStringLiteral("測定 データ"),
        QStringLiteral("SpO2・PR データグラフ"),
        QStringLiteral("歩行テスト報告Ⅱ "),
    };
    return captions.at(static_cast<std::size_t>(kind));
}

int selectableGroup(int group) {
    return group >= 0 && group < kReportGroups ? group : 0;
}

bool kindEnabled(int kind, int group, int selectedGroup, bool longRecording) {
    if (group != selectedGroup) {
        return false;
    }
    const bool longKind = kind == 0 || kind == 8;
    // Kind 7 is offered by both windows: it passes the first branch by name and the second because
    // it is not a long kind.
    return longRecording ? longKind || kind == 7 : !longKind;
}

// A group outside the range gives ten zeros; unlike selectableGroup, it does not fall back to
// group 0.
std::array<int, kReportKinds> flagsFromTicks(const GroupTicks& ticks, int selectedGroup) {
    std::array<int, kReportKinds> flags{};
    if (selectedGroup < 0 || selectedGroup >= kReportGroups) {
        return flags;
    }
    for (int k = 0; k < kReportKinds; ++k) {
        flags[k] = ticks[selectedGroup][k] == 1 ? 1 : 0;
    }
    return flags;
}

QString selectedFileLine(const QString& fileCaption) {
    return QStringLiteral("  選択ﾌｧｲﾙ名 ： ") + store::trimBlanks(fileCaption);
}

QString dataKindLine(bool longRecording) {
    return longRecording ? QStringLiteral("  ［ SpO2・PR 測定データ ］")
                         : QStringLiteral("  ［ 歩行テスト データ ］");
}

int steppedCopies(int copies, int step) {
    // Stepping down from 1 stays at 1, and up from 10 stays at 10.
    return std::clamp(copies + step, 1, 10);
}

}  // namespace reports
