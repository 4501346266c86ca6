#pragma once

#include <QString>

// The main window comparing a stored walk test with two earlier tests of the same patient:
// "compare" shows the graph page with the past traces and their grey markers over the shown
// test, "comparepanel" the past-test page with its copy of those graphs. Saves a picture of the
// window; false when it cannot be saved.
bool shootComparePage(const QString& pngPath, int screenMode, const QString& page);
