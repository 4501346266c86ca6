#pragma once

#include <QTemporaryFile>
#include <vector>

#include "platform/ReportComponent.h"

class QPainter;

namespace platform {

// The pages of a report being printed, kept in a temporary file until the number of pages is
// known: a long report (a day's sample list runs to hundreds of pages) is laid out and printed
// with one page in memory at a time. Each page is held as its recorded drawing in twips; only its
// page-number fields stay in memory, to be drawn with the numbers once the count is known.
class ReportSpool {
public:
    // False when no temporary file can be made.
    bool open();
    void add(const ReportPage& page);
    int pageCount() const { return static_cast<int>(m_numbers.size()); }
    // False once a page could not be written or read back.
    bool intact() const { return m_intact; }
    // Draws page `index` onto a painter whose units are twips from the paper's top-left corner.
    void paint(QPainter& painter, int index);

private:
    QTemporaryFile m_file;
    std::vector<qint64> m_ends;
    std::vector<ReportPage> m_numbers;
    bool m_intact = true;
};

}  // namespace platform
