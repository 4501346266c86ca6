#include "patients/Form15.h"

PEDION_DEFINE_FORM(Form15)

Form15::Form15() {}
