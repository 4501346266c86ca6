#include "device/Form12.h"

PEDION_DEFINE_FORM(Form12)

Form12::Form12() = default;
