#include "shell/FormTop.h"

#include <QWidget>
#include <QWindow>

int Set_FormTop(QWidget& frmObject, int Optn) {
    Qt::WindowFlags flags = frmObject.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, Optn != 0);
    if (flags != frmObject.windowFlags()) {
        QWindow* native = frmObject.windowHandle();
        if (frmObject.isVisible() && native) {
            // Changing the flags of a shown widget hides it first, which would end the modal
            // show of a box that calls this on activation; the native window takes them in place.
            frmObject.overrideWindowFlags(flags);
            native->setFlags(flags);
        } else {
            frmObject.setWindowFlags(flags);
        }
    }
    frmObject.show();
    return 1;
}
