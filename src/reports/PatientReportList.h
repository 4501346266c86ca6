#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>

namespace reports {

// What the patient report's data list reads: the cells its page has already printed (distance
// table, rest list, results table, sex), the previous test's comparison view and values, the
// shown test's entries and the settings that switch rows off.
struct PatientListSource {
    // Distance table rows 0 (shown test) and 1 (first compared test), as printed: date,
    // distance, reference distance, achievement, m/min, km/h.
    std::array<std::array<QString, 6>, 2> distance;
    QString sex;
    std::array<QString, 5> restStart;
    std::array<QString, 5> restLength;
    // Results table rows (max/min SpO2, max/min PR, max/min Borg chest, max/min Borg legs) by
    // phase (before, during, after), and the recovery times of the SpO2 and PR rows.
    std::array<std::array<QString, 3>, 8> results;
    QString spo2Recovery;
    QString pulseRecovery;
    // The comparison view's results of the previous test, by result-cell index.
    std::map<int, QString> previousResults;
    QString mrc;
    QString gold;
    QString bpSysBefore, bpDiaBefore, bpSysAfter, bpDiaAfter;
    std::array<QString, 5> cmpRestStart;
    std::array<QString, 5> cmpRestLength;
    QString cmpMrc, cmpGold;
    QString cmpBpSysBefore, cmpBpDiaBefore, cmpBpSysAfter, cmpBpDiaAfter;
    QString stdMminMale, stdMminFemale, stdKmhMale, stdKmhFemale;
    int cmpCount = 0;
    int walkGraphMade = 0;
    int restTimingOff = 0;
    int borgChestMode = 0;
    int borgLegsMode = 0;
};

// The sixteen rows' value, previous and standard cells; clearRestList asks the page to print the
// no-graph mark in all ten cells of its rest list.
struct PatientListCells {
    std::array<QString, 16> value;
    std::array<QString, 16> previous;
    std::array<QString, 16> standard;
    bool clearRestList = false;
};

inline const QString kListBlank = QStringLiteral("______________");
inline const QString kRestNoGraph = QStringLiteral("________");

PatientListCells patientListCells(const PatientListSource& s);

// A figure of the maximum/minimum rows as a number: blanks around it ignored; no value for a
// text that is no number or lies outside 16 bits. Whole-number rows round halves to even;
// Borg scores keep their half point.
std::optional<double> listFigure(const QString& text, bool keepHalves);

// The sign position and the figure: " 2", "-3", " 3.5".
QString listNumber(double n);

// The total of rest lengths written mm分ss秒, as "mm:ss" (hours dropped).
QString restTotalText(const QStringList& lengths);

}  // namespace reports
