#include "ReportSources.h"

#include "settings/Form10.h"

namespace reports {

QString reportTitleText(int titleField) {
    return Forms::Form10().Text14[titleField].text().trimmed();
}

QString reportFacilityText() {
    return Forms::Form10().Text14[1].text().trimmed();
}

}  // namespace reports
