#include "patients/Form9.h"

PEDION_DEFINE_FORM(Form9)

Form9::Form9() {}
