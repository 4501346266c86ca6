#pragma once

class QString;

// The preview of walk-test report I ("report16") or of the patient's report ("report17") over
// the analysed recording of the result pages, with a patient in the header.
bool shootReportPreview(const QString& pngPath, int screenMode, const QString& page);
