#include "live/RtLogLoad.h"
#include "mainwindow/Form2.h"
#include "store/ShownTest.h"

// The RT-capture log of the record just read becomes the window's working log.
void Form2::RT_data() {
    live::loadRtLog(Test_Record);
}
