#pragma once

namespace common {

// The report selection window's boxes as the parameter loader and saver reach them, so that
// neither includes the window. The report selection window implements it.
class ReportChoiceSettings {
public:
    // The report check boxes 0 to 29; a change runs the box's own click handling.
    virtual void showReportCheck(int item, int state) = 0;
    virtual int reportCheck(int item) const = 0;
    // The report group's option buttons.
    virtual void showReportGroup(int group) = 0;

protected:
    ~ReportChoiceSettings() = default;
};

// The report selection window, made and loaded on the first touch (reports/Form14_settings.cpp).
ReportChoiceSettings& reportChoiceWindow();
bool reportChoiceWindowLoaded();

}  // namespace common
