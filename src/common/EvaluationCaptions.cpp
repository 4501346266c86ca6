/*
 * Picks the caption of an evaluation tab from a fixed table, or blanks it for a long recording.
 */
#include "common/EvaluationCaptions.h"

namespace mainwindow {

namespace {

const char* const kNormal[7] = {"          歩行距離         ", "   ラップタイム ・ 速度    ",
                                "     過去データ比較       ",  "      安静回復時間      ",
                                "　   回復・歩行 相関     ",   "   　  目標心拍数　　　  ",
                                "   ************* 　 "};

}  // namespace

QString evaluationCaption(int page, bool longRecording) {
    // This test comes first because page indexes the seven-entry table directly; other pages get
    // an empty text.
    if (page < 0 || page > 6) {
        return QString();
    }
    if (longRecording) {
        return page == 6 ? QStringLiteral("     SAS データ解析     ") : QString(30, u' ');
    }
    return QString::fromUtf8(kNormal[page]);
}

}  // namespace mainwindow
