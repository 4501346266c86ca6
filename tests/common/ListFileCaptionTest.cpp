#include <gtest/gtest.h>

#include "common/ListFileCaption.h"

namespace {

// A list file caption changes its row or its name and keeps the rest; any other caption, such as
// a downloaded recording's, stays as it is.
TEST(ListFileCaption, ARowOrANameChangesAndOtherCaptionsStay) {
    const QString opened = mainwindow::listFileCaption(3, QStringLiteral("山田 太郎"));
    EXPECT_EQ(opened, QStringLiteral("〔  番号_3   山田 太郎  〕"));
    EXPECT_EQ(mainwindow::listFileCaptionWithRow(opened, 12),
              QStringLiteral("〔  番号_12   山田 太郎  〕"));
    EXPECT_EQ(mainwindow::listFileCaptionWithName(opened, QStringLiteral("佐藤 花子")),
              QStringLiteral("〔  番号_3   佐藤 花子  〕"));
    // A name with blanks of its own keeps them.
    EXPECT_EQ(mainwindow::listFileCaptionWithRow(QStringLiteral("〔  番号_1   A   B  〕"), 2),
              QStringLiteral("〔  番号_2   A   B  〕"));
    for (const QString& other : {QString(), QStringLiteral("No_3"), QString(26, u'*'),
                                 QStringLiteral("〔  番号_x   A  〕")}) {
        EXPECT_EQ(mainwindow::listFileCaptionWithRow(other, 2), other);
        EXPECT_EQ(mainwindow::listFileCaptionWithName(other, QStringLiteral("B")), other);
    }
}

}  // namespace
