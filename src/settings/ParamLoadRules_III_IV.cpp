/*
 * Turns the stored values for scales, laps, pick lists, walk phases, Borg displays and run modes
 * into what the windows show. The functions are independent of each other's results and keep no
 * state. Unknown codes are met in three ways: some functions fall back to a default, some return
 * an empty optional, and borgDisplay passes the code through. A new code therefore needs a look at
 * its function's default branch.
 */
#include "settings/ParamLoadRules_III_IV.h"

#include <algorithm>

#include "settings/ParamLoadRules.h"

namespace settings {

QString scaleTopCaption(int value) {
    return value >= 100 ? QStringLiteral("OFF") : signedNumberText(value);
}

QString lapFormWord(int lapForm) {
    return lapForm == 0 ? QStringLiteral("連続") : QStringLiteral("単回");
}

QString lapPagesCaption(int lapForm) {
    return QStringLiteral("ラップタイム(") + lapFormWord(lapForm) + QStringLiteral(")");
}

QStringList storedPickRows(std::span<const QString> field, int lastRow) {
    QStringList rows;
    // The field's size bounds the loop as well, so a lastRow beyond a short field reads nothing
    // past its end. With "A", "", "B" in elements 1 to 3 the result is "A" alone.
    for (int i = 1; i <= lastRow && i < static_cast<int>(field.size()); ++i) {
        const QString entry = trimmed(field[i]);
        if (entry.isEmpty()) {
            break;
        }
        rows << entry;
    }
    return rows;
}

QString phaseLength(const QString& stored, const QString& whenEmpty) {
    const QString length = trimmed(stored);
    return length.isEmpty() ? whenEmpty : length;
}

bool phaseLengthsKept(bool realTimePanelVisible, int listColumn) {
    return !realTimePanelVisible && listColumn == 10;
}

QString phaseFrameCaption(const QString& pre, const QString& walk, const QString& post) {
    return QStringLiteral(" ［  ") + trimmed(pre) + QStringLiteral(" － ") + trimmed(walk) +
           QStringLiteral(" － ") + trimmed(post) +
           QStringLiteral("　］分  歩行テストグラフの作成");
}

QString phaseLabelCaption(const QString& length) {
    return QStringLiteral("〔  ") + trimmed(length) + QStringLiteral(" 分  〕");
}

// A stored 0 is turned into code 100, so both give the same display. For 1000 the variable becomes
// 2 but no state is named for the box; any other code is kept with neither state named.
BorgDisplay borgDisplay(int stored) {
    switch (stored) {
        case 0:
        case 100:
            return {100, 1, 1};
        case 10:
            return {10, 0, 0};
        case 1000:
            return {1000, 2, std::nullopt};
        default:
            return {stored, std::nullopt, std::nullopt};
    }
}

QString walkStartOffset(const QString& stored) {
    return phaseLength(stored, QStringLiteral("00:03:00"));
}

std::optional<QString> makerText(int kind) {
    switch (kind) {
        case 1:
            return QStringLiteral("ノーニン");
        case 2:
            return QStringLiteral("ネルコア");
        case 3:
            return QStringLiteral("マシモ");
        case 4:
            return QStringLiteral("光電");
        default:
            return std::nullopt;
    }
}

bool runModeKept(const QString& startButtonCaption, bool restoreLoad) {
    const QString caption = trimmed(startButtonCaption);
    // The waiting caption keeps the mode on either kind of load; the two captions below do so only
    // outside a restore. The blank inside "終 了" is part of the comparison.
    if (caption == QStringLiteral("スタート")) {
        return true;
    }
    return !restoreLoad &&
           (caption == QStringLiteral("測定中") || caption == QStringLiteral("終 了"));
}

QString retryWindowText(int seconds) {
    switch (seconds) {
        case 10:
        case 20:
        case 30:
        case 40:
        case 50:
            return QString::number(seconds) + QStringLiteral("秒");
        default:
            // Only the five listed values are taken; there is no rounding, so 15 or 60 also gives
            // "30秒".
            return QStringLiteral("30秒");
    }
}

std::optional<QString> chimeText(int value) {
    if (value == 0) {
        return QStringLiteral("OFF");
    }
    if (value >= 1 && value <= 8) {
        return QString::number(value) + QStringLiteral(" 回");
    }
    if (value == 3600) {
        return QStringLiteral("連続");
    }
    return std::nullopt;
}

RunModeView runModeView(int runMode) {
    switch (runMode) {
        case 1:
            return RunModeView::WaitForWalkStart;
        case 3:
            return RunModeView::WalkWithoutWaiting;
        // Every value but 1 and 3 is shown as continuous, 0 and 2 among them.
        default:
            return RunModeView::Continuous;
    }
}

QString runModeCaption(const QString& optionCaption) {
    return QStringLiteral("[ ") + trimmed(optionCaption) + QStringLiteral(" ]");
}

QStringList offeredRows(const std::array<QString, 201>& column) {
    QStringList rows;
    // An entry of blanks only is a gap, as its trimmed text is empty.
    const auto gap = [](const QString& text) {
        // An empty text counts as a gap too, since all_of is true for an empty range. A full-width
        // blank does not.
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
    };
    // Gaps are skipped here, whereas storedPickRows stops at the first: "A", "", "B" gives "A" and
    // "B". List positions may thus differ from row numbers.
    for (int row = 1; row <= 30; ++row) {
        if (!gap(column[row])) {
            rows << column[row];
        }
    }
    return rows;
}

QString borgPromptMark(int stored) {
    return stored == 1 ? QStringLiteral("○") : QString();
}

}  // namespace settings
