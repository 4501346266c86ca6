#include "live/Form7.h"

PEDION_DEFINE_FORM(Form7)

Form7::Form7() {}
