/*
 * Builds the Japanese captions and messages for an imported patient file from plain values. The
 * functions keep no state and touch no window: the panel passes in a record or a text and sets the
 * results on its labels. Record fields are trimmed of blanks before they are joined to their
 * prefixes.
 */
#include "live/RtImportText.h"

#include "store/TimeText.h"

namespace live {

namespace {

using store::trimBlanks;

// The prefix alone when the value is blank, else prefix, value and unit.
QString importValueCaption(const QString& prefix, const QString& value, const QString& unit) {
    // A weight of "60" gives "体重：  60 kg"; a blank one gives "体重：" with no stray unit.
    const QString v = trimBlanks(value);
    return v.isEmpty() ? prefix : prefix + QStringLiteral("  ") + v + unit;
}

}  // namespace

ImportHeader importHeader(const store::Test_Record& r, const QString& eraName) {
    ImportHeader h;
    h.name = QStringLiteral("名前 ：  ") + trimBlanks(r.Patient_Name);
    h.id = QStringLiteral("ID    ：  ") + trimBlanks(r.Patient_ID);
    h.doctor = QStringLiteral("担当 医師 ：  ") + trimBlanks(r.Doctor);
    h.therapist = QStringLiteral("理学療法士：  ") + trimBlanks(r.Therapist);
    h.department = QStringLiteral("診察科名  ：  ") + trimBlanks(r.Department);
    h.orderNo = QStringLiteral("ｵｰﾀﾞNo：") + trimBlanks(r.Order_No);
    h.weight = importValueCaption(QStringLiteral("体重："), r.Weight, QStringLiteral(" kg"));
    h.height = importValueCaption(QStringLiteral("身長："), r.Height, QStringLiteral(" cm"));
    // For other values sex stays empty, which tells the caller to leave its label alone.
    if (r.Sex == 0 || r.Sex == 1) {
        h.sex = r.Sex == 0 ? QStringLiteral("性別：  男性") : QStringLiteral("性別：  女性");
    }
    // Another era's name goes before the year with one space: "昭和" with 45, 3, 1 gives "生年月日：  昭和
    // 45年3月1日". Under "西暦" the year follows the prefix directly.
    const QString era = eraName == QStringLiteral("西暦") ? QString() : eraName + u' ';
    h.birth = QStringLiteral("生年月日：  ") + era + trimBlanks(r.Birth_Year) + u'年' +
              trimBlanks(r.Birth_Month) + u'月' + trimBlanks(r.Birth_Day) + u'日';
    // Under "西暦" with all three parts blank only the unit characters are left, and the caption is
    // cut to its prefix.
    if (h.birth == QStringLiteral("生年月日：  年月日")) {
        h.birth = QStringLiteral("生年月日：");
    }
    h.age = importValueCaption(QStringLiteral("年齢："), r.Age, QStringLiteral(" 歳"));
    return h;
}

QString importPhaseCaption(const QString& minutes) {
    return QStringLiteral("〔  ") + trimBlanks(minutes) + QStringLiteral(" 分  〕");
}

ImportNotice importNotice(bool rtCapture, const QString& patientName) {
    const QString name = trimBlanks(patientName);
    if (rtCapture) {
        return {
            QStringLiteral(" 患者情報"),
            QStringLiteral("RT_ｷｬﾌﾟﾁｬﾌｧｲﾙ ：名前[") + name +
                QStringLiteral("]の歩行ﾃﾞｰﾀと患者情報を取込みました。"),
            QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ or 検査履歴ﾌｧｲﾙから測定ﾃﾞｰﾀを取込み 歩行ｸﾞﾗﾌを作成します。")};
    }
    return {
        QStringLiteral(" 患者情報"),
        QStringLiteral("検査前ﾌｧｲﾙ ： 名前[") + name +
            QStringLiteral(" ]の患者情報を取込みました。"),
        QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞOR 検査履歴ﾌｧｲﾙ から測定ﾃﾞｰﾀを取込み 歩行グラフを作成します。")};
}

// The name goes in as given; unlike importNotice, this does not trim it.
QString importRowCaption(int row, const QString& patientName) {
    return QStringLiteral("〔  番号_") + QString::number(row) + QStringLiteral("   ") +
           patientName + QStringLiteral("  〕");
}

}  // namespace live
