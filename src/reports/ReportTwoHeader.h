#pragma once

namespace platform {
class ReportComponent;
}

namespace reports {

// The patient rows both versions of walk-test report II print under the same label names: name,
// ID, doctor, therapist, department, birth date and sex after their colons, age, height and
// weight with their units, BMI, the test comment and the facility name.
void fillReportTwoPatientRows(platform::ReportComponent& report);

}  // namespace reports
