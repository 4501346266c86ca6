#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "store/SampleRecord.h"
#include "store/TestRecord.h"

// The texts and choices of the history list's press and of opening a stored test, apart from
// the window that shows them.
namespace mainwindow::opening {

// What a press on a history row found: a patient registered before the test, a patient file
// the RT-capture window logged into, a test with both its files, or a test missing one.
enum class PressedFile { PreRegistered, RtCapture, Valid, Invalid };
PressedFile classifyPressedFile(const QString& testDate, bool recordExists, bool samplesExist);

// The row number as the captions show it: a blank before a number that is not negative.
QString rowNumberText(int row);
// Stripe colour of data row `row`: odd rows the window background, or light yellow while the
// chosen folder is listed; even rows grey.
std::uint32_t stripeColour(int row, int chosenFolderListed);
// The pressed row's colour, and that of a pressed row whose test misses a file.
constexpr std::uint32_t kPressedRowColour = 0xC0E0FF;
constexpr std::uint32_t kBrokenRowColour = 0xC0FFFF;
// The row the highlight goes to after an arrow key (step -1 or +1) pressed on row `current`,
// with `lastRow` the last data row in use.
int arrowTarget(int current, int step, int lastRow);

// A sample file whose last index is this small holds no usable test.
bool enoughSamples(qint32 lastIndex);
// The notice of a sample file longer than its record or the program's sample limit: the
// samples behind are not read.
inline const QString kSamplesCutCaption = QStringLiteral(" 選択データファイル");
inline const QString kSamplesCutText = QStringLiteral("記録の長さを超えるデータは読み込みません  ");

// "hh:mm:ss" of a walk-start caption such as "歩行開始時刻 ：10時03分07秒": the digits after
// the first full-width colon, or from the first character when it has none; empty for a blank
// text.
QString walkStartClock(const QString& caption);
// "00:mm:ss" of a walk-stop caption such as "歩行中止タイム ： 01分50秒", read the same way.
QString walkStopClock(const QString& caption);

// A rest start or length as the rest table shows it: a text of this program as stored; any
// other text with a blank loses the blank and keeps at most three characters after it.
QString restCellText(const QString& stored);

// The name, ID, doctor, therapist and department captions of the patient header, each with the
// index of its label.
struct HeaderCaption {
    int label = 0;
    QString caption;
};
std::array<HeaderCaption, 5> patientHeaderCaptions(const store::Test_Record& r);

// A patient header caption: prefix, the trimmed value and its unit, or `bare` alone when the
// value is blank.
QString valueCaption(const QString& prefix, const QString& bare, const QString& value,
                     const QString& unit);
// prefix, the era word (eraName, the era button's caption, and a blank; nothing for "西暦") and
// the trimmed year, month and day with "年", "月", "日"; `bare` when era and date are all blank.
QString birthDateCaption(const QString& prefix, const QString& bare, const QString& eraName,
                         const QString& year, const QString& month, const QString& day);

// Header captions of the opened test; each keeps its prefix alone when the value is blank.
QString weightCaption(const QString& weight);
QString heightCaption(const QString& height);
QString ageCaption(const QString& age);
QString birthCaption(const QString& eraName, const QString& year, const QString& month,
                     const QString& day);

}  // namespace mainwindow::opening
