#pragma once

class QString;

// The preview of the measurement data list ("report4") of the analysed recording of the result
// pages, every fourth sample, as the main window's print job shows it after its question.
bool shootDataListPreview(const QString& pngPath, int screenMode);
