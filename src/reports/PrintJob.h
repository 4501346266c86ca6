#pragma once

#include <QString>
#include <QStringList>

#include "common/PrintJobHost.h"
#include "common/ReportRequests.h"
#include "reports/ReportEntries.h"

// The main window's print job as a sequence over the window it runs on: which pages are redrawn
// in print form, which reports are given out in which order, and what is put back.
namespace reports {

// The data list question's lines for the sampling-interval caption (" 2秒", " 12 秒") and the
// thinning text; the print interval is the seconds the caption begins with times the count.
struct DataListTexts {
    QString printInterval;
    QString measuredLabel;
    QString printedLabel;
    QStringList lines;
};
DataListTexts dataListTexts(const QString& intervalCaption, const QString& thinningText);

}  // namespace reports
