/*
 * Any non-zero Optn counts as true, and the result is 1 on every path.
 */
#include "common/FormTop.h"

#include <QWidget>

#include "platform/Form.h"

int Set_FormTop(QWidget& frmObject, int Optn) {
    platform::keepOnTop(frmObject, Optn != 0);
    frmObject.show();
    return 1;
}
