/*
 * Turns stored test values into the texts, colours and choices of the history list and the patient
 * header. The functions keep no state and work from their arguments alone. Walk clocks are
 * trimmed, given a colon if they lack one and passed to the analysis parsers; weight, height and
 * age share valueCaption, while the birth date has its own builder.
 */
#include "common/OpenedTestText.h"

#include "common/WalkWindowCut.h"
#include "platform/Colors.h"
#include "store/TestFileKind.h"
#include "store/TimeText.h"

namespace mainwindow::opening {

using store::trimBlanks;

PressedFile classifyPressedFile(const QString& testDate, bool recordExists, bool samplesExist) {
    // The two file flags count only for a measured test; the other kinds are returned even when a
    // file is missing.
    switch (store::testFileKind(testDate)) {
        case store::TestFileKind::PreRegistered:
            return PressedFile::PreRegistered;
        case store::TestFileKind::RtCapture:
            return PressedFile::RtCapture;
        case store::TestFileKind::Measured:
            break;
    }
    return recordExists && samplesExist ? PressedFile::Valid : PressedFile::Invalid;
}

QString rowNumberText(int row) {
    return row >= 0 ? u' ' + QString::number(row) : QString::number(row);
}

std::uint32_t stripeColour(int row, int chosenFolderListed) {
    if (row % 2 == 0) {
        return 0xE0E0E0;
    }
    return chosenFolderListed == 1 ? 0xC0FFFF : platform::syscolor::kWindowBackground;
}

int arrowTarget(int current, int step, int lastRow) {
    const int target = current + step;
    // A step that would leave rows 1 to lastRow is dropped rather than wrapped: with lastRow 8,
    // down from 8 stays at 8 and up from 1 stays at 1.
    return target > lastRow || target < 1 ? current : target;
}

bool enoughSamples(qint32 lastIndex) {
    // The index counts from 0, so 11 means twelve samples.
    return lastIndex >= 11;
}

namespace {

// A caption without its colon is read from its first character.
QString withMarkerColon(const QString& caption) {
    return caption.contains(QStringLiteral("：")) ? caption : QStringLiteral("：") + caption;
}

}  // namespace

QString walkStartClock(const QString& caption) {
    const QString t = trimBlanks(caption);
    // The blank test comes before the colon is added; otherwise a blank caption would reach the
    // parser as a lone colon.
    return t.isEmpty() ? QString() : analysis::walkStartTimeFromCaption(withMarkerColon(t));
}

QString walkStopClock(const QString& caption) {
    const QString t = trimBlanks(caption);
    return t.isEmpty() ? QString() : analysis::walkStopTimeFromCaption(withMarkerColon(t));
}

QString restCellText(const QString& stored) {
    const QString t = trimBlanks(stored);
    const qsizetype blank = t.indexOf(u' ');
    if (t.startsWith(u'(') || blank < 0) {
        return t;
    }
    // The first blank is dropped and the tail cut to three characters, so "12 3456" becomes
    // "12345". Texts that start with "(" or hold no blank have already returned whole.
    return t.left(blank) + t.mid(blank + 1, 3);
}

std::array<HeaderCaption, 5> patientHeaderCaptions(const store::Test_Record& r) {
    return {{{1, QStringLiteral("名前 ：  ") + trimBlanks(r.Patient_Name)},
             {2, QStringLiteral("ID    ：  ") + trimBlanks(r.Patient_ID)},
             {3, QStringLiteral("担当 医師 ：  ") + trimBlanks(r.Doctor)},
             {15, QStringLiteral("理学療法士：  ") + trimBlanks(r.Therapist)},
             {12, QStringLiteral("診察科名  ：  ") + trimBlanks(r.Department)}}};
}

QString valueCaption(const QString& prefix, const QString& bare, const QString& value,
                     const QString& unit) {
    const QString t = trimBlanks(value);
    return t.isEmpty() ? bare : prefix + t + unit;
}

QString birthDateCaption(const QString& prefix, const QString& bare, const QString& eraName,
                         const QString& year, const QString& month, const QString& day) {
    const QString era = eraName == QStringLiteral("西暦") ? QString() : eraName + u' ';
    const QString date =
        era + trimBlanks(year) + u'年' + trimBlanks(month) + u'月' + trimBlanks(day) + u'日';
    // 西暦 adds no era word, so with three blank parts exactly "年月日" is left and bare is shown. 昭和
    // with blank parts still gives the prefix and "昭和 年月日".
    return date == QStringLiteral("年月日") ? bare : prefix + date;
}

QString weightCaption(const QString& weight) {
    return valueCaption(QStringLiteral("体重 ：  "), QStringLiteral("体重 ：  "), weight,
                        QStringLiteral(" kg"));
}

QString heightCaption(const QString& height) {
    return valueCaption(QStringLiteral("身長 ：  "), QStringLiteral("身長 ：  "), height,
                        QStringLiteral(" cm"));
}

QString ageCaption(const QString& age) {
    return valueCaption(QStringLiteral("年齢 ：  "), QStringLiteral("年齢 ：  "), age,
                        QStringLiteral(" 歳"));
}

QString birthCaption(const QString& eraName, const QString& year, const QString& month,
                     const QString& day) {
    return birthDateCaption(QStringLiteral("生年月日 ：  "), QStringLiteral("生年月日：  "),
                            eraName, year, month, day);
}

}  // namespace mainwindow::opening
