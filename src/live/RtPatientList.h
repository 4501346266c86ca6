#pragma once

#include <QString>
#include <vector>

#include "patients/PatientFileList.h"
#include "store/TestList.h"

// The patient file list of the RT-capture window: the patients registered before the test, or
// every file, never the RT-capture files themselves.
namespace live {

struct RtPatientListRequest {
    bool pretestOnly = true;
    // A search of the "□" buttons: 0 by ID, 1 by name, any other value lists without a search.
    int searchKey = -1;
    QString searchText;
};

// Rows newest first, numbered "1", "2", ...; the rows of pre-registered files (every row of
// the pre-test list) in red. filesFound counts the .KPF files whatever they hold; with none
// the window keeps its list.
patients::PatientListing rtPatientListing(const QString& folder,
                                          const RtPatientListRequest& request,
                                          store::TestListCache* cache);

// The message line's text for an empty list.
QString rtEmptyListMessage(int searchKey, const QString& id, const QString& name);

}  // namespace live
