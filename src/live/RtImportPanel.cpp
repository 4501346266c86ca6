#include "live/RtImportPanel.h"

namespace live {

RtImportPanel::RtImportPanel(Form2& form) : f(form) {}

}  // namespace live
