#pragma once

class QWidget;

namespace mainwindow {

// A fold frame of the test-data sheet shows its caption and the rows inside its present height:
// each time it is shown or resized, the controls it holds that reach below its height are hidden,
// and those it hid come back once the opened frame holds them again. A control hidden for
// another reason is left hidden.
void showOnlyRowsInsideFold(QWidget& frame);

}  // namespace mainwindow
