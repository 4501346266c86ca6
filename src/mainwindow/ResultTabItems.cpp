/*
 * Maps an item code to the main tabs offered and to the result pages with their captions, in the
 * order the caller is to apply them. The small builders make the captions, and resultTabItems only
 * combines them, so a new pattern needs no change to the builders unless it needs a new caption.
 */
#include "mainwindow/ResultTabItems.h"

namespace mainwindow {

namespace {

// The captions are laid out in half-width (U+0020) and wide (U+3000) blanks around the title;
// built piece by piece so that no blank is lost to an editor.
QString itemsBlanks(int n) {
    return QString(n, u' ');
}

QString itemsWide(int n) {
    return QString(n, QChar(0x3000));
}

// Each caption here fills 28 half-width columns, counting a wide character as two, and this blank
// one is just as long. The walk-data caption, for example, is 7 + 5 x 2 + 11 = 28. Keep the sum
// when a title changes.
QString itemsHidden() {
    return itemsBlanks(28);
}

QString itemsWalkData() {
    return itemsBlanks(7) + QStringLiteral("歩行データ") + itemsBlanks(11);
}

QString itemsGraphCreation() {
    return itemsBlanks(4) + QStringLiteral("歩行テストグラフ作成") + itemsBlanks(4);
}

QString itemsBorgA() {
    return itemsBlanks(6) + itemsWide(1) + itemsBlanks(1) + QStringLiteral("ボルグ値") +
           itemsBlanks(3) + itemsWide(1) + itemsBlanks(6);
}

// Same title and same width as itemsBorgA, but with the blanks split differently: 4 + 2 + 3 + 8 +
// 2 + 6 + 3 = 28.
QString itemsBorgB() {
    return itemsBlanks(4) + itemsWide(1) + itemsBlanks(3) + QStringLiteral("ボルグ値") +
           itemsBlanks(2) + itemsWide(3) + itemsBlanks(3);
}

QString itemsRecoveryA() {
    return itemsBlanks(7) + QStringLiteral("安静回復時間") + itemsBlanks(2) + itemsWide(1) +
           itemsBlanks(5);
}

QString itemsRecoveryB() {
    return itemsBlanks(7) + QStringLiteral("安静回復時間") + itemsBlanks(9);
}

}  // namespace

std::optional<ResultTabItems> resultTabItems(const QString& code) {
    // Page 0 comes last here so that the walk data, the one page with a title, is left current.
    if (code == QLatin1String("0000")) {
        return ResultTabItems{
            {false, false, false, false},
            {{1, itemsHidden()}, {2, itemsHidden()}, {3, itemsHidden()}, {0, itemsWalkData()}}};
    }
    // Page 1 is moved to the end, out of number order, so that graph creation is left current; the
    // later patterns with pages do the same.
    if (code == QLatin1String("0001")) {
        return ResultTabItems{{false, false, false, true},
                              {{0, itemsWalkData()},
                               {2, itemsBorgA()},
                               {3, itemsRecoveryA()},
                               {1, itemsGraphCreation()}}};
    }
    if (code == QLatin1String("0101")) {
        return ResultTabItems{{true, false, false, true}, {}};
    }
    // This differs from "1011" only in page 2, which has the Borg caption here and is hidden
    // there.
    if (code == QLatin1String("1001")) {
        return ResultTabItems{
            {false, true, true, true},
            {{0, itemsHidden()}, {2, itemsBorgA()}, {3, itemsHidden()}, {1, itemsGraphCreation()}}};
    }
    if (code == QLatin1String("1011")) {
        return ResultTabItems{{false, true, true, true},
                              {{0, itemsHidden()},
                               {2, itemsHidden()},
                               {3, itemsHidden()},
                               {1, itemsGraphCreation()}}};
    }
    if (code == QLatin1String("1111")) {
        return ResultTabItems{{true, true, true, true},
                              {{0, itemsWalkData()},
                               {2, itemsBorgB()},
                               {3, itemsRecoveryB()},
                               {1, itemsGraphCreation()}}};
    }
    return std::nullopt;
}

}  // namespace mainwindow
