/*
 * Makes the panel's texts from a trimmed copy of the patient boxes, so a box holding only blanks
 * counts as empty in every later test. Lines without a value keep their heading but lose the unit.
 * A separate test reads the patient total back out of its caption text.
 */
#include "live/RtPatientSummary.h"

#include <QString>
#include <QStringList>

#include "patients/BirthFieldRules.h"

namespace live {

namespace {

QString summaryWithUnit(const QString& head, const QString& value, const QString& unit) {
    return value.isEmpty() ? head : head + value + unit;
}

QString summaryBirthLine(const RtPatientFields& f) {
    const QStringList& eras = patients::birth::eraNames();
    const QString name = f.era >= 0 && f.era < eras.size() ? eras[f.era] : QString();
    // The era 西暦 is not written out, so its date starts with the year; another era name is
    // followed by one blank.
    const QString era = name == QStringLiteral("西暦") ? QString() : name + QLatin1Char(' ');
    if (era.isEmpty() && f.year.isEmpty() && f.month.isEmpty() && f.day.isEmpty()) {
        return QStringLiteral("生年月日：");
    }
    return QStringLiteral("生年月日 ：") + era + f.year + QStringLiteral("年") + f.month +
           QStringLiteral("月") + f.day + QStringLiteral("日");
}

}  // namespace

QStringList rtPatientSummary(const RtPatientFields& in) {
    RtPatientFields f = in;
    // The loop goes through pointers so that the trimming changes the copy's own members.
    for (QString* s : {&f.id, &f.name, &f.year, &f.month, &f.day, &f.height, &f.weight, &f.age,
                       &f.bmi, &f.department, &f.doctor, &f.therapist}) {
        *s = s->trimmed();
    }
    QStringList lines(12);
    lines[0] = QStringLiteral("名前：") + f.name;
    lines[1] = QStringLiteral("ID  ：") + f.id;
    lines[11] = QStringLiteral("担当 医師 ：") + f.doctor;
    lines[7] = QStringLiteral("理学療法士：") + f.therapist;
    lines[10] = QStringLiteral("診察科名 ：") + f.department;
    lines[9] = summaryWithUnit(QStringLiteral("体重 ："), f.weight, QStringLiteral(" kg"));
    lines[8] = summaryWithUnit(QStringLiteral("身長 ："), f.height, QStringLiteral(" cm"));
    lines[5] = QStringLiteral("BMI ：") + f.bmi;
    if (f.sex == 0 || f.sex == 1) {
        lines[3] = f.sex == 0 ? QStringLiteral("性別 ：男性") : QStringLiteral("性別 ：女性");
    }
    lines[4] = summaryBirthLine(f);
    lines[2] = summaryWithUnit(QStringLiteral("年齢 ："), f.age, QStringLiteral(" 歳"));
    return lines;
}

bool rtListTotalIsZero(const QString& caption) {
    const QString s = caption.trimmed();
    const qsizetype open = s.indexOf(QLatin1Char('['));
    // From "総数 [ 0 ]" the two characters are " 0", which trims to "0"; from "[ 12 ]" they are "
    // 1". Without a bracket the answer is false.
    return open >= 0 && s.mid(open + 1, 2).trimmed() == QStringLiteral("0");
}

}  // namespace live
