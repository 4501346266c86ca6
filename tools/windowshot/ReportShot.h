#pragma once

class QString;

// The preview of walk-test report I ("report16") or of the patient's report ("report17") over
// the analysed recording of the result pages, with a patient in the header; or of an item report
// ("report11" recovery times, "report12" laps, "report13" target heart rate, "report15" walking
// distance) or of walk-test report II ("report7") over a stored walk with two earlier walks
// compared, or of walk-test report II of the stored walk alone ("report8").
bool shootReportPreview(const QString& pngPath, int screenMode, const QString& page);

// Saves the screen once a report preview with its close tool shows, then closes it; `saved`
// tells whether the picture was written.
void reportShotWhenPreviewShows(const QString& pngPath, bool& saved);

// The print job opens the report selection window again at its end: it is hidden once it shows.
void hideSelectionWhenReopened();
