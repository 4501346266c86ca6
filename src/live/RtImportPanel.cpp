/*
 * Keeps the frame by reference, so the frame must outlive the panel.
 */
#include "live/RtImportPanel.h"

namespace live {

RtImportPanel::RtImportPanel(RtImportFrame& frame) : f(frame) {}

}  // namespace live
