#pragma once

#include <QString>
#include <QWidget>

#include "patients/PatientFieldRules.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

// The steps the patient boxes (Text2 0..8) of the main and the long-recording window take alike:
// confirming a value, checking it against the birth date, filtering keys, and writing the age,
// the body-mass index and the name back.
namespace patients::boxes {

using Boxes = platform::ControlArray<platform::TextBox>;

// A refused value: the box is emptied with a beep and keeps the focus.
void refuse(platform::TextBox& box);

// Writes the confirmed text back; false when the value was refused.
bool takeConfirmed(platform::TextBox& box, const QString& text, bool refused);

// Hands the focus on; `entering` names the box meanwhile, so that its lost focus has nothing
// left to confirm.
void moveOn(platform::TextBox& box, QWidget* next, QWidget*& entering);

// The check of box `index` against the birth date the three date boxes show.
fields::Check check(Boxes& boxes, int index);

// The date boxes' lengths follow the calendar; a key the box does not take is dropped with a
// beep.
void filterKey(Boxes& boxes, int index, int& keyAscii);

// Enter on a box: confirms and checks it, moves on unless refused; true when what the box feeds
// is to be recomputed.
bool enter(Boxes& boxes, int index, QWidget* next, QWidget*& entering);

// Leaving a box: confirms and checks it; true when what the box feeds is to be recomputed. A
// failed value is emptied with a beep.
bool leave(Boxes& boxes, int index);

// The age of the birth date into the age box; true when the predicted distance follows.
bool showAge(Boxes& boxes, platform::TextBox& ageBox);

// The body-mass index of height and weight into its caption, when both read.
void showBmi(Boxes& boxes, platform::Label& bmi);

// Holds the name to the bytes its record field has, however it was typed or committed.
void keepNameLength(platform::TextBox& name, QString& kept);

// The decimal boxes of the test data (lung function, walking distance): a key the box does not
// take is dropped with a beep.
void filterDecimalKey(platform::TextBox& box, int& keyAscii);

// Confirms a decimal box's value to two decimals at most; false when it was refused.
bool confirmDecimal(platform::TextBox& box);

// FEV1% of the FVC and FEV1 boxes (Text9 0 and 1) into its caption; a value that is no number
// leaves the ratio as it was.
void showFev1Ratio(Boxes& lung, platform::Label& ratio);

}  // namespace patients::boxes
