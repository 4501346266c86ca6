#include "reports/ActiveReport7.h"

void ActiveReport7::layOutShownTest() {
    addLabel(1, 3118, 142, 5528, 425, QStringLiteral("歩行テスト報告書Ⅱ"), 14);
    addLabel(85, 567, 283, 1701, 284, QStringLiteral("年月日"));
}
