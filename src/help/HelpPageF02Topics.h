#pragma once

#include "help/HelpPage.h"

// The sub-topics of the data screens' help page, one a data view of the main window and the
// long-recording window.
namespace help::f02 {

HelpSubTopic dataEvaluationTopic();
HelpSubTopic walkTestGraphTopic();
HelpSubTopic testDataTopic();
HelpSubTopic testHistoryTopic();
HelpSubTopic dataGraphTopic();

}  // namespace help::f02
