#include "live/RtImportPanel.h"
#include "live/RtLogLoad.h"
#include "store/ShownTest.h"

namespace live {

// The RT-capture log of the record just read becomes the window's working log.
void RtImportPanel::RT_data() {
    live::loadRtLog(Test_Record);
}

}  // namespace live
