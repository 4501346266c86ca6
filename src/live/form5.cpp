#include "live/form5.h"

PEDION_DEFINE_FORM(form5)

form5::form5() {}
