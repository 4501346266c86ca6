/*
 * Turns the choice and values of the search frame into a filter over the listed tests. The
 * criterion found from the box text decides which entry field supplies the value and whether the
 * record file has to be opened besides the list row. searchRows then tests row after row and
 * numbers copies of the hits, so the rows passed in stay as they were. Nothing is kept between
 * calls.
 */
#include "common/HistorySearch.h"

#include <QFile>

#include "store/Cp932.h"
#include "store/FileStart.h"
#include "store/RecordIO.h"
#include "store/TestFileNames.h"
#include "store/TimeText.h"

namespace mainwindow {

namespace {

// The first seven characters must equal year, slash and month, so the month needs its leading
// zero: "2024" and "03" match "2024/03/15", while "2024" and "3" ask for "2024/3" and match
// nothing.
bool listOpsMonthMatches(const QString& storedDate, const SearchInputs& inputs) {
    const QString wanted = store::trimBlanks(inputs.year) + u'/' + store::trimBlanks(inputs.month);
    return storedDate.left(7) == wanted;
}

// Only the bytes up to the two fields are read: the search reads every record of the folder.
SearchExtraFields listOpsRecordFields(const QString& path) {
    constexpr int kDiagnosis = 1902;
    constexpr int kWalkStop = 2300;
    QByteArray bytes;
    // Reading up to the end of the walk-stop field, 2330 bytes, also covers the diagnosis, which
    // lies before it. When the read does not succeed both fields stay empty, so the test matches
    // neither criterion that relies on them.
    if (store::readFileStart(path, kWalkStop + 30, bytes) != store::FileStartRead::Read) {
        return {};
    }
    const store::RecordReader in(bytes);
    return {in.text(kDiagnosis, 72), in.text(kWalkStop, 30)};
}

}  // namespace

SearchCriterion searchCriterion(const QString& comboText) {
    // These texts have to equal the items of the criterion box character for character, half-width
    // katakana and inner blanks included. A differing item ends up as Unknown, which matches no
    // row.
    static const std::pair<const char16_t*, SearchCriterion> kItems[] = {
        {u"ID", SearchCriterion::Id},
        {u"名前", SearchCriterion::Name},
        {u"担当 医師", SearchCriterion::Doctor},
        {u"理学療法士", SearchCriterion::Therapist},
        {u"受付日", SearchCriterion::ReceptionDate},
        {u"検査日", SearchCriterion::TestDate},
        {u"診断名", SearchCriterion::Diagnosis},
        {u"検査前ﾌｧｲﾙ", SearchCriterion::PreRegistered},
        {u"RT_ｷｬﾌﾟﾁｬﾃﾞｰﾀﾌｧｲﾙ", SearchCriterion::RtCapture},
        {u"歩行テスト中止ﾌｧｲﾙ", SearchCriterion::WalkStopped},
    };
    for (const auto& [text, criterion] : kItems) {
        if (comboText == QString::fromUtf16(text)) {
            return criterion;
        }
    }
    return SearchCriterion::Unknown;
}

SearchValueField searchValueField(SearchCriterion criterion) {
    switch (criterion) {
        case SearchCriterion::Id:
            return SearchValueField::Id;
        case SearchCriterion::Name:
            return SearchValueField::Name;
        case SearchCriterion::Doctor:
        case SearchCriterion::Therapist:
        case SearchCriterion::Diagnosis:
            return SearchValueField::Pick;
        case SearchCriterion::ReceptionDate:
        case SearchCriterion::TestDate:
            return SearchValueField::YearMonth;
        case SearchCriterion::PreRegistered:
        case SearchCriterion::RtCapture:
        case SearchCriterion::WalkStopped:
        case SearchCriterion::Unknown:
            break;
    }
    return SearchValueField::None;
}

SearchInputs searchInputs(SearchCriterion criterion, const QString& idText, const QString& nameText,
                          const QString& pickText, const QString& year, const QString& month) {
    switch (searchValueField(criterion)) {
        case SearchValueField::Id:
            return {idText, year, month};
        case SearchValueField::Name:
            return {nameText, year, month};
        // Dates and kinds of file land here too; they get the pick text along, but
        // searchRowMatches does not look at it for them.
        default:
            return {pickText, year, month};
    }
}

QString fitPickText(const QString& text) {
    QString fitted = store::trimBlanks(text);
    // The length is measured again after each cut because a character takes one or two bytes in
    // CP932: eleven two-byte characters make 22 bytes, and one cut brings them to 20.
    while (!fitted.isEmpty() && store::cp932::byteLength(fitted) > 20) {
        fitted.chop(1);
    }
    return fitted;
}

bool searchMatches(const QString& stored, const QString& searchText) {
    const QString wanted = store::trimBlanks(searchText);
    // The empty text is ruled out first because every string starts with an empty one, which would
    // make each row a hit. Otherwise "12" finds "123" but not "312", and case matters.
    return !wanted.isEmpty() && store::trimBlanks(stored).startsWith(wanted);
}

bool searchNeedsRecord(SearchCriterion criterion) {
    return criterion == SearchCriterion::Diagnosis || criterion == SearchCriterion::WalkStopped;
}

bool searchRowMatches(const store::TestListRow& row, const SearchExtraFields& extra,
                      SearchCriterion criterion, const SearchInputs& inputs) {
    // Cells 1 to 6 are taken as ID, name, doctor, therapist, reception date and test date; a
    // change in the column order of the list rows has to be followed here.
    switch (criterion) {
        case SearchCriterion::Id:
            return searchMatches(row.cells[1], inputs.text);
        case SearchCriterion::Name:
            return searchMatches(row.cells[2], inputs.text);
        case SearchCriterion::Doctor:
            return searchMatches(row.cells[3], inputs.text);
        case SearchCriterion::Therapist:
            return searchMatches(row.cells[4], inputs.text);
        case SearchCriterion::ReceptionDate:
            return listOpsMonthMatches(row.cells[5], inputs);
        case SearchCriterion::TestDate:
            return listOpsMonthMatches(row.cells[6], inputs);
        case SearchCriterion::Diagnosis:
            return searchMatches(extra.diagnosis, inputs.text);
        case SearchCriterion::PreRegistered:
            // A pre-registered test is known by the literal letters "yyyy/mm" standing where the
            // test date would be.
            return row.cells[6].left(7) == QStringLiteral("yyyy/mm");
        case SearchCriterion::RtCapture:
            // The character after the year tells the RT-capture rows apart: "-" instead of the "/"
            // of an ordinary date. The size test has to come first, as it keeps index 4 inside the
            // text.
            return row.cells[6].size() >= 5 && row.cells[6][4] == u'-';
        case SearchCriterion::WalkStopped:
            return !extra.walkStopText.isEmpty();
        case SearchCriterion::Unknown:
            break;
    }
    return false;
}

std::vector<store::TestListRow> searchRows(const std::vector<store::TestListRow>& rows,
                                           const QString& folder, SearchCriterion criterion,
                                           const SearchInputs& inputs) {
    // Settled once before the loop, so that criteria answered by the list row alone open no file
    // at all.
    const bool needsRecord = searchNeedsRecord(criterion);
    std::vector<store::TestListRow> found;
    for (const store::TestListRow& row : rows) {
        const SearchExtraFields extra =
            needsRecord ? listOpsRecordFields(store::recordFilePath(folder, row.baseName))
                        : SearchExtraFields{};
        if (searchRowMatches(row, extra, criterion, inputs)) {
            found.push_back(row);
            // The size is taken after the push, so numbering begins at 1. Only the copy's number
            // cell changes; its baseName still leads to the record.
            found.back().cells[0] = u' ' + QString::number(found.size());
        }
    }
    return found;
}

QString searchCountCaption(int hits) {
    return QStringLiteral("該当ファイル数　〔　") + u' ' + QString::number(hits) +
           QStringLiteral("  〕");
}

QString sortCaption(const QString& header, bool ascending) {
    return QStringLiteral("[  ") + store::trimBlanks(header) + QStringLiteral(" を ") +
           (ascending ? QStringLiteral("昇順") : QStringLiteral("降順")) +
           QStringLiteral("表示  ]");
}

}  // namespace mainwindow
