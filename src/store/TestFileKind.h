#pragma once

#include <QString>

// What a .KPF file holds, told by its test date: the literal "yyyy/mm/dd" until a patient
// registered before the test is measured, the date with hyphens ("yyyy-mm-dd") once the
// RT-capture window has logged a walk into it, else the date of a measured test.
namespace store {

enum class TestFileKind { Measured, PreRegistered, RtCapture };

// The kind of a file whose record holds testDate (blanks around it do not count). The
// RT-capture window writes the date with a hyphen as its fifth character, and that hyphen is
// what every list and window looks for.
TestFileKind testFileKind(const QString& testDate);

}  // namespace store
