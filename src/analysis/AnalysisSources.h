#pragma once

#include "analysis/ResultPublishing.h"
#include "platform/ControlArray.h"
#include "platform/TextBox.h"

// What the three analysis passes read of the main window and the program-wide state alike.
namespace analysis {

BorgPhaseLayout programBorgLayout();

// The texts of the 75 boxes of one Borg kind; a box that is missing reads empty.
BorgBoxTexts readBorgBoxes(const platform::ControlArray<platform::TextBox>& boxes);
// Puts back the texts the analysis changed ("0" into empty boxes that took part).
void writeBorgBoxes(platform::ControlArray<platform::TextBox>& boxes, const BorgBoxTexts& before,
                    const BorgBoxTexts& after);

// Runs the analysis over the given chest and leg Borg boxes and puts back the "0" of the empty
// boxes that took part.
EngineResult analyseOverBorgBoxes(const EngineInput& in,
                                  platform::ControlArray<platform::TextBox>& chestBoxes,
                                  platform::ControlArray<platform::TextBox>& legBoxes);

// What a pass publishes whatever its source: the pass, its result, window start, interval and
// phase minutes; the main window adds its fields (Form2::readMainWindowFields).
PublishInput publishInput(const EngineInput& in, const EngineResult& r,
                          const QString& preRestMinutes, const QString& postRestMinutes);

// The shown test's saved recovery edits; each one that exists becomes the edit state.
void takeSavedRecoveryEdits(PublishInput& in);

}  // namespace analysis
