#pragma once

#include <QString>

// The RT-capture window's comment lines.
namespace live {

// The line a picked comment adds: stamped with the run's phase and the time in that phase
// ("歩__03分12秒 ： item"), "開始前" before the first tick; unstamped just the item. Unlike the
// comment window's stamp, the time comes from the run clock's phase text, and phase 4 (the run
// continued after the test) has its own mark.
QString rtCommentLine(int phase, const QString& phaseElapsedText, const QString& item,
                      bool stamped);

}  // namespace live
