#pragma once

#include <QString>
#include <cstdint>

// How the long-recording reports turn the window's statistics captions into report cells.
// Trimming removes blanks at both ends, the ideographic space among them.
namespace reports::longrecreport {

// The reference value of a threshold row caption "SpO2 ≦  90" followed by "：" ("90："): at
// most five characters after the first "≦" or "<" (from the first character when there is none).
QString belowCaption(const QString& caption);

// A row caption ended by "：", and a caption in brackets "( caption )"; both trimmed first.
QString withColon(const QString& caption);
QString bracketed(const QString& caption);

// The clock time of the longest decline; a run that never happened reads "00:00:00".
QString longestDeclineClock(const QString& caption);

// The paper colour of a count cell: white where the window shows the plain button face, the
// window's warning colour otherwise, so a count over its limit stays marked on paper.
std::uint32_t countCellBack(std::uint32_t windowBack);

// The one-hour bands printed for the last panel holding data: one per panel up to the
// window's 37.
int hourBandsPrinted(int lastPanel);

// Seven one-hour bands fill a page.
inline constexpr int kHourBandsPerPage = 7;

}  // namespace reports::longrecreport
