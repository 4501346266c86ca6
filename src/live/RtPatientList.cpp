/*
 * Takes the shared patient listing, which has already applied the search, and reshapes its rows in
 * one pass: capture logs drop out, and the rest are coloured and numbered anew. The message for an
 * empty list is worded separately from the search boxes.
 */
#include "live/RtPatientList.h"

#include "store/TimeText.h"

namespace live {

patients::PatientListing rtPatientListing(const QString& folder,
                                          const RtPatientListRequest& request,
                                          store::TestListCache* cache) {
    patients::PatientListing listing = patients::listPatientFiles(
        folder, patients::patientListKind(request.pretestOnly, request.searchKey),
        store::trimBlanks(request.searchText), cache);
    std::vector<patients::PatientFileRow> rows;
    rows.reserve(listing.rows.size());
    for (patients::PatientFileRow& row : listing.rows) {
        // A log of this window is no patient to start a run from.
        if (row.cells[4].left(7).contains(u'-')) {
            // Only the first seven characters of the date cell decide, so a hyphen further on
            // keeps the row.
            continue;
        }
        const bool preRegistered =
            request.pretestOnly || row.cells[4] == QStringLiteral("yyyy/mm/dd");
        row.colour =
            preRegistered ? patients::kPreRegisteredRowColour : patients::kMeasuredRowColour;
        rows.push_back(std::move(row));
        // The row is already in the vector, so its size is the row's number: dropped rows leave no
        // gap.
        rows.back().cells[0] = QString::number(rows.size());
    }
    listing.rows = std::move(rows);
    return listing;
}

QString rtEmptyListMessage(int searchKey, const QString& id, const QString& name) {
    QString label;
    QString text;
    if (searchKey == 0) {
        label = QStringLiteral("ID： ");
        text = store::trimBlanks(id);
    } else if (searchKey == 1) {
        label = QStringLiteral("名前： ");
        text = store::trimBlanks(name);
    }
    return label + QStringLiteral("［ ") + text + QStringLiteral(" ］") +
           QStringLiteral(" と一致する検査履歴はありません。  ");
}

}  // namespace live
