#pragma once

#include <QString>
#include <optional>
#include <vector>

// The text rules the item reports share when they copy the main window's captions.
namespace reports {

// A patient-header caption such as "性別 ：  男性" without its heading: the trimmed caption from
// its sixth character, at most twelve characters, trimmed ("男性").
QString headerValueFromSixth(const QString& caption);

// The oxygen pair of a test: the caption "酸素使用( L/min)：" beside a flow, or, when the flow
// is empty or underscores only, "酸素なし( L/min)：" beside five underscores.
struct OxygenTexts {
    QString caption;
    QString flow;
};
OxygenTexts oxygenTexts(const QString& flow);

// A walk-stop line as printed: the trimmed caption, or the heading with nine underscores when
// the test was not stopped.
QString walkStopText(const QString& caption);

// The number the comparison legend names. The lap page's choice names its test (the index + 1);
// with none chosen there (11) the legend names the past test the comparison loaded last
// (`loadIndex`, from 1), the one whose grey rows the report prints.
int comparedTestNumber(int lapCmpIndex, int loadIndex);

// The number of the compared test whose grey rows a report prints, found by its date among the
// compared tests (`comparedDates`, the past tests in loading order, which the lap page numbers from
// 2): the lap page's choice when it has that date, else the first test of that date; nothing when
// no compared test has it. An item report prints the past test loaded last, which need not be
// the one the lap page marks, and its note must name the test it prints.
std::optional<int> loadedTestNumber(const QString& loadedDate, int lapCmpIndex,
                                    const std::vector<QString>& comparedDates);

// "薄色  =  No_3  比較データ" for the number 3.
QString comparedNoteText(int number);

}  // namespace reports
