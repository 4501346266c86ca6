#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "store/TestFileKind.h"
#include "store/TestList.h"

// The patient list of the pre-test registration window: the files of the data folder as its
// grid shows them, with the kind and text colour of each row.
namespace patients {

// Which files the list shows.
enum class PatientListKind {
    PreRegistered,  // the patients registered before their test
    All,            // every file
    IdSearch,       // the files whose ID begins with the search text
    NameSearch,     // the files whose patient name begins with the search text
};

// The kind a list asks for: the pre-registered files alone, else by the search box last clicked
// (0 the ID, 1 the name, any other every file).
PatientListKind patientListKind(bool preRegisteredOnly, int searchKey);

inline constexpr int kPatientListColumns = 9;

// Text colours of a row's columns 1 to 6.
inline constexpr std::uint32_t kPreRegisteredRowColour = 255;
inline constexpr std::uint32_t kRtCaptureRowColour = 32768;
inline constexpr std::uint32_t kMeasuredRowColour = 0;

struct PatientFileRow {
    // Number, ID, name, reception date, test date, physiotherapist, doctor, graph date, key.
    std::array<QString, kPatientListColumns> cells;
    store::TestFileKind kind = store::TestFileKind::Measured;
    std::uint32_t colour = kMeasuredRowColour;
    // The file's own name less ".KPF": what a press, an overwrite or a delete of the row opens.
    QString baseName;
};

struct PatientListing {
    // ".KPF" files in the folder, readable or not; with none the window leaves its list as it
    // was.
    int filesFound = 0;
    // The rows that match, newest key first, numbered " 1", " 2", ...
    std::vector<PatientFileRow> rows;
};

// What the window keeps of its last fill: the rows its grid shows, each with its own file, and
// the files read, which the next fill takes again while they are unchanged.
struct ListedFiles {
    std::vector<PatientFileRow> rows;
    store::TestListCache cache;
};

// Fills the list: the window's list buttons, its searches, a delete and a registration call it
// to show the files of folder (ending in "/") of that kind. A search text matches the start of
// the file's ID or name exactly, case and width included; an empty one matches nothing. With
// cache, files unchanged since an earlier fill are not read again.
PatientListing listPatientFiles(const QString& folder, PatientListKind kind,
                                const QString& searchText, store::TestListCache* cache);

// The list's title for the window's title label.
QString patientListTitle(PatientListKind kind, const QString& searchText);
// The count label under the list.
QString patientCountCaption(int count);
// The message the window shows in red when a fill lists no file.
QString emptyListMessage(PatientListKind kind, const QString& searchText);
// The grid's column format, set on every fill.
QString patientGridFormat();

// Whether the shown rows hold a patient registered before the test under name: the
// registration asks before it makes a second file for the same patient.
bool listsPreRegisteredName(const std::vector<PatientFileRow>& rows, const QString& name);

}  // namespace patients
