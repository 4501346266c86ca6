#pragma once

#include "live/RtMerge.h"

class Form2;

// The steps of the walk-test graph merged from an RT-capture log and a downloaded recording,
// each on the main window; a step that gives up has already left the window as the operator
// expects it and answers false.
namespace live::rtmergewin {

// The recording in memory, as the match and the walk-start search read it.
rtmerge::Recording shownRecording();

// Reads the shown test's record and then the imported patient file's; false when the shown file
// is empty or the record holds no RT-capture log.
bool readCapture(Form2& f);
// Matches the capture to the recording, asking on a late oximeter start; false when refused.
bool matchCapture(Form2& f, rtmerge::MatchResult& match);
// The operator's go-ahead.
bool confirm(Form2& f);
// Turns the logged events into markers of the recording and shows the rest list, the Borg values,
// the walk-stop caption and the distance.
void placeEvents(Form2& f, const rtmerge::MatchResult& match);
// The patient header, the patient and lap fields and the oxygen choice from the record, with
// the copies the change check compares against.
void fillPatient(Form2& f);
// Finds the walk start and builds and analyses the walk-test graph around it.
void buildGraph(Form2& f, const rtmerge::MatchResult& match);

// Ends the creation mode as its button's second press does.
void resetCreation(Form2& f);

}  // namespace live::rtmergewin
