/*
 * Builds the messages of the merge as plain strings; showing them and acting on the answer is left
 * to the caller. The failure texts share the frame of textsFailure, and both questions print the
 * clock difference through textsDelay, so the same offset reads the same in each. Lines are
 * separated by a carriage return alone.
 */
#include "live/RtMergeTexts.h"

#include <QStringList>
#include <cstdlib>

#include "platform/Dora.h"
#include "store/TimeText.h"

namespace live::rtmerge {

namespace {

// The sign is dropped because the surrounding texts print their own minus: an offset of -90 shows
// as 90 s behind it.
QString textsDelay(qint64 offset) {
    return platform::dora::Num2Time(qint32(std::llabs(offset)));
}

// The detail stands between the common heading and the advice, set off by a blank line on each
// side.
QString textsFailure(const QString& detail) {
    return QStringLiteral("測定データとRT_キャプチャデータの測定日時に矛盾があります。") + "\r\r" +
           detail + "\r\r" +
           QStringLiteral("※ 選択した RT_キャプチャファイル または 測定データファイルを") + "\r" +
           QStringLiteral("    確認して下さい。  ");
}

}  // namespace

QString notRtCaptureText() {
    return QStringLiteral("RT_キャプチャ を使用していないデータファイルです。 ");
}

// The import date goes through formatDateText before it is shown, whereas the recording date is
// only trimmed.
QString dateFailureText(const QString& recordingDate, const QString& importTestDate) {
    return textsFailure(
        QStringLiteral("測定データ と RT_キャプチャデータ の 検査日が一致しません 　 ") + "\r\r" +
        store::trimBlanks(recordingDate) + " <> " +
        store::trimBlanks(store::formatDateText(importTestDate)));
}

QString startFailureText() {
    return textsFailure(
        QStringLiteral("測定データの中に RT_キャプチャ の 測定開始時刻 が有りません "));
}

QString failureTitle() {
    return QStringLiteral("歩行グラフの作成");
}

// Meant for the offset of a Late match, which is 0 or negative; correctionQuestion takes the same
// value.
QString lateQuestion(qint64 offset) {
    const QStringList lines = {
        QStringLiteral("測定データとRT_キャプチャデータ の 測定時刻 に矛盾があります。"),
        QString(),
        QStringLiteral("パルスオキシメータの 測定開始時刻 は RT_キャプチャデータ "
                       "の測定開始時刻より 早くなければなりません    遅れ時間： （ - ") +
            textsDelay(offset) + QStringLiteral(" )     "),
        QStringLiteral("原因として："),
        QStringLiteral("1) RT_キャプチャの開始以降にパルスオキシメータの測定を開始した場合"),
        QStringLiteral("2) パルスオキシメータの時計時刻 が ＰＣの時計時刻より進んでいる場合　 "),
        QStringLiteral("3) 選択した測定データ と RT_キャプチャデータFile が別物である場合　 "),
        QString(),
        QString(),
        QStringLiteral("【　Yes  】の選択で測定データの時刻誤差を補正する に進みます。"),
        QString(),
        QStringLiteral("【 　No  】の選択でキャンセルします。"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("※ ＰＣの時計時刻を基準として定期的にパルスオキシメータの時刻を"),
        QStringLiteral("     合わせて下さい。"),
        QString(),
        QStringLiteral("     1) パルスオキシメータ本体の時計設定で行う。"),
        QStringLiteral("     2) パルスオキシメータの選択 から 自動補正機能で時計補正を行う　 "),
    };
    // Each empty entry becomes a blank line, so adding or removing one changes the layout.
    return lines.join(u'\r');
}

QString correctionTitle() {
    return QStringLiteral("測定データの補正");
}

QString correctionQuestion(qint64 offset) {
    return QStringLiteral("測定データ の 時刻誤差、 （- ") + textsDelay(offset) +
           QStringLiteral("  秒 ） を補正しますか？     ");
}

// The leading blank makes this a different string from failureTitle, so the two do not compare
// equal.
QString confirmCaption() {
    return QStringLiteral(" 歩行グラフの作成");
}

// The name is inserted as given, without trimming.
std::array<QString, 3> confirmLines(const QString& patientName) {
    return {QStringLiteral("RT_ｷｬﾌﾟﾁｬの歩行データから歩行テストグラフを自動作成します。 "),
            QStringLiteral("名前：　") + patientName,
            QStringLiteral("※ 確認後、保存ボタンをクリックして完了です。")};
}

}  // namespace live::rtmerge
