#include "patients/PatientFileList.h"

#include "common/HistorySearch.h"
#include "store/TimeText.h"

namespace patients {

namespace {

// The history list's row read again as the patient grid's columns.
PatientFileRow patientRowOf(const store::TestListRow& listed, bool preRegisteredList) {
    const auto& c = listed.cells;
    PatientFileRow row;
    row.cells[1] = c[1];                                            // ID
    row.cells[2] = c[2];                                            // name
    row.cells[3] = store::trimBlanks(store::formatDateText(c[5]));  // reception date
    row.cells[4] = c[6];                                            // test date
    row.cells[5] = c[4];                                            // physiotherapist
    row.cells[6] = c[3];                                            // doctor
    row.cells[7] = c[10];                                           // graph date
    row.cells[8] = c[11];                                           // key
    row.kind = listed.kind;
    row.baseName = listed.baseName;
    if (row.kind == store::TestFileKind::RtCapture) {
        row.colour = kRtCaptureRowColour;
    } else if (preRegisteredList || row.kind == store::TestFileKind::PreRegistered) {
        row.colour = kPreRegisteredRowColour;
    }
    return row;
}

bool patientRowListed(const store::TestListRow& listed, PatientListKind kind,
                      const QString& searchText) {
    switch (kind) {
        case PatientListKind::PreRegistered:
            return listed.cells[6].startsWith(QStringLiteral("yyyy/mm"));
        case PatientListKind::IdSearch:
            return mainwindow::searchMatches(listed.cells[1], searchText);
        case PatientListKind::NameSearch:
            return mainwindow::searchMatches(listed.cells[2], searchText);
        case PatientListKind::All:
            break;
    }
    return true;
}

}  // namespace

PatientListKind patientListKind(bool preRegisteredOnly, int searchKey) {
    if (preRegisteredOnly) {
        return PatientListKind::PreRegistered;
    }
    switch (searchKey) {
        case 0:
            return PatientListKind::IdSearch;
        case 1:
            return PatientListKind::NameSearch;
        default:
            break;
    }
    return PatientListKind::All;
}

PatientListing listPatientFiles(const QString& folder, PatientListKind kind,
                                const QString& searchText, store::TestListCache* cache) {
    const store::TestListing listed = store::listTestFiles(folder, cache);
    PatientListing listing;
    listing.filesFound = listed.filesFound;
    for (const store::TestListRow& row : listed.rows) {
        if (patientRowListed(row, kind, searchText)) {
            listing.rows.push_back(patientRowOf(row, kind == PatientListKind::PreRegistered));
            listing.rows.back().cells[0] = u' ' + QString::number(listing.rows.size());
        }
    }
    return listing;
}

QString patientListTitle(PatientListKind kind, const QString& searchText) {
    switch (kind) {
        case PatientListKind::PreRegistered:
            return QStringLiteral("［  検査前登録ファイル リスト  ］");
        case PatientListKind::All:
            return QStringLiteral("［  全検査履歴ファイル リスト  ］");
        case PatientListKind::IdSearch:
            return QStringLiteral("［  ID  ") + store::trimBlanks(searchText) +
                   QStringLiteral(" の 検索ファイル リスト  ］");
        case PatientListKind::NameSearch:
            return QStringLiteral("［  名前  ") + store::trimBlanks(searchText) +
                   QStringLiteral(" の 検索ファイル リスト  ］");
    }
    return {};
}

QString patientCountCaption(int count) {
    return QStringLiteral("総数 [  ") + QString::number(count) + QStringLiteral("  ]");
}

QString emptyListMessage(PatientListKind kind, const QString& searchText) {
    QString field;
    switch (kind) {
        case PatientListKind::PreRegistered:
            return QStringLiteral(
                " 検査前登録ファイル がありません。\u3000患者情報の 名前 に患者名を入れ、"
                "登録して下さい。");
        case PatientListKind::IdSearch:
            field = QStringLiteral("ID： ［ ") + store::trimBlanks(searchText);
            break;
        case PatientListKind::NameSearch:
            field = QStringLiteral("名前： ［ ") + store::trimBlanks(searchText);
            break;
        case PatientListKind::All:
            field = QStringLiteral("［ ");
            break;
    }
    return u' ' + field + QStringLiteral(" ］ と一致する検査履歴はありません。  ");
}

QString patientGridFormat() {
    return QStringLiteral(
        "番号  |<ID                           |<名前                                 \u3000"
        "|^受付日              \u3000|^検査日                \u3000|<理学療法士           "
        "|<担当 医師         \u3000|^ テストグラフ\u3000     |^          ファイル認識番号  ");
}

bool listsPreRegisteredName(const std::vector<PatientFileRow>& rows, const QString& name) {
    const QString wanted = store::trimBlanks(name);
    for (const PatientFileRow& row : rows) {
        if (store::trimBlanks(row.cells[2]) == wanted &&
            store::trimBlanks(row.cells[4]) == QStringLiteral("yyyy/mm/dd")) {
            return true;
        }
    }
    return false;
}

}  // namespace patients
