#pragma once

#include <QString>
#include <optional>

// The character filters and the diagnosis text of the test-data pick lists of the main and
// long-recording windows.
namespace patients::testdata {

// The smoking boxes take digits and Backspace.
bool smokingKeyPasses(int keyAscii);

// The MRC grade box (0) takes "1" to "5" and Backspace; the GOLD stage box (1) takes only the
// full-width numerals Ⅰ to Ⅳ, not even Backspace.
bool gradeKeyPasses(int box, int keyAscii);

// A name chosen from the diagnosis list joins the collected names two blanks apart; the field
// shows the collection without its leading blanks.
struct DiagnosisText {
    QString collected;
    QString shown;
};
DiagnosisText diagnosisPicked(const QString& collected, const QString& name);

// Enter in the diagnosis field: a text the operator typed or edited becomes the collection,
// with two trailing blanks; none when the field still shows the collection.
std::optional<QString> diagnosisTyped(const QString& fieldText, const QString& collected);

}  // namespace patients::testdata
