#include "common/StoreMessages.h"

#include "common/MS_Form3.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

// A box that a button unloads is not touched after its modal show.
void MS_Form3::notify(const QString& caption, const QString& text) {
    setCaption(caption);
    Ms_bun->setCaption(text);
    はい->setCaption(QStringLiteral("OK"));
    はい->setVisible(true);
    platform::Beep();
    showForm(true);
    platform::DoEvents();
}

void storemessages::notify(const QString& caption, const QString& text) {
    Forms::MS_Form3().notify(caption, text);
}
