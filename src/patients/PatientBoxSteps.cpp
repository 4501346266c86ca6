/*
 * Carries the outcome of the field rules to the text boxes and labels: it reads a box, asks for a
 * verdict, then writes the text, beeps or moves the focus. Both enter and leave first confirm the
 * text and write it back, then check the box against the birth date. The era comes from the shared
 * g_Birth_Era and the current day from the platform clock, so the same text can be judged
 * differently after either changes.
 */
#include "patients/PatientBoxSteps.h"

#include <optional>

#include "common/TestDataCheck.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "store/ShownTest.h"

namespace patients::boxes {

void refuse(platform::TextBox& box) {
    box.setText(QString());
    platform::Beep();
    box.setFocus();
}

bool takeConfirmed(platform::TextBox& box, const QString& text, bool refused) {
    if (refused) {
        refuse(box);
        return false;
    }
    // A box that already shows the confirmed text is not written again.
    if (box.text() != text) {
        box.setText(text);
    }
    return true;
}

void moveOn(platform::TextBox& box, QWidget* next, QWidget*& entering) {
    if (next == nullptr) {
        return;
    }
    // The order matters: setFocus can run the box's lost-focus handling before it returns, so
    // `entering` must be set by then. It is cleared afterwards so that a later departure is
    // confirmed as usual.
    entering = &box;
    next->setFocus();
    entering = nullptr;
}

// Reads the boxes themselves, so a confirmed text has to be written back before this is called, as
// enter and leave do.
fields::Check check(Boxes& boxes, int index) {
    const fields::BirthDate date{boxes[fields::Year].text(), boxes[fields::Month].text(),
                                 boxes[fields::Day].text()};
    return fields::checkBox(index, date, g_Birth_Era, platform::clock().today().year());
}

void filterKey(Boxes& boxes, int index, int& keyAscii) {
    if (index == fields::Year) {
        // Set at each key because the era may have changed since the last one: four characters for
        // era 0, two for the others.
        boxes[fields::Year].setMaxLength(fields::yearLength(g_Birth_Era));
    } else if (index == fields::Month || index == fields::Day) {
        boxes[fields::Month].setMaxLength(2);
        boxes[fields::Day].setMaxLength(2);
    }
    if (!fields::keyPasses(index, keyAscii, boxes[index].text())) {
        keyAscii = 0;
        platform::Beep();
    }
}

bool enter(Boxes& boxes, int index, QWidget* next, QWidget*& entering) {
    platform::TextBox& box = boxes[index];
    const fields::Confirmed confirmed = fields::confirm(index, box.text());
    if (!takeConfirmed(box, confirmed.text, confirmed.refused)) {
        return false;
    }
    const fields::Check checked = check(boxes, index);
    if (checked == fields::Check::Failed) {
        refuse(box);
        return false;
    }
    // An empty date box does not hold the user back: the focus moves on first, and only then come
    // the beep and the false that keeps the caller from recomputing.
    moveOn(box, next, entering);
    if (checked == fields::Check::Empty) {
        platform::Beep();
        return false;
    }
    return true;
}

bool leave(Boxes& boxes, int index) {
    platform::TextBox& box = boxes[index];
    const fields::Confirmed confirmed = fields::confirm(index, box.text());
    if (!takeConfirmed(box, confirmed.text, confirmed.refused)) {
        return false;
    }
    switch (check(boxes, index)) {
        case fields::Check::Failed:
            // Unlike enter, this does not call refuse, so the focus stays where the user has gone.
            // Only a text refused in takeConfirmed above pulls it back.
            box.setText(QString());
            platform::Beep();
            return false;
        case fields::Check::Empty:
            platform::Beep();
            return false;
        case fields::Check::Passed:
            break;
    }
    return true;
}

// A birthday still to come has no age: the box is emptied rather than showing -1.
bool showAge(Boxes& boxes, platform::TextBox& ageBox) {
    const fields::Age age =
        fields::age(boxes[fields::Year].text(), boxes[fields::Month].text(),
                    boxes[fields::Day].text(), g_Birth_Era, platform::clock().today());
    switch (age.kind) {
        case fields::Age::Missing:
            ageBox.setText(QString());
            platform::Beep();
            return false;
        case fields::Age::Unreadable:
            // The age shown before stays, without a beep.
            return false;
        case fields::Age::Unborn:
            ageBox.setText(QString());
            platform::Beep();
            // Still true although the box is now empty, so that what follows from the age is
            // worked out again.
            return true;
        case fields::Age::Years:
            ageBox.setText(QString::number(age.years));
            return true;
    }
    return false;
}

void showBmi(Boxes& boxes, platform::Label& bmi) {
    const std::optional<QString> caption =
        fields::bmiCaption(boxes[fields::Height].text(), boxes[fields::Weight].text());
    // No value means that height or weight could not be read, and the old caption stays; an empty
    // text clears it.
    if (caption) {
        bmi.setCaption(*caption);
    }
}

void keepNameLength(platform::TextBox& name, QString& kept) {
    const std::optional<fields::NameFit> fit = fields::fitName(kept, name.text());
    if (!fit) {
        kept = name.text();
        return;
    }
    // `kept` is the last text that fitted, from which fitName tells what was inserted. It is
    // updated before setText, so that a change handler calling back here finds both in step.
    kept = fit->text;
    name.setText(fit->text);
    name.setSelStart(fit->caret);
}

void filterDecimalKey(platform::TextBox& box, int& keyAscii) {
    if (!fields::decimalKeyPasses(keyAscii, box.text())) {
        keyAscii = 0;
        platform::Beep();
    }
}

bool confirmDecimal(platform::TextBox& box) {
    const fields::Confirmed confirmed = fields::trimTwoDecimals(box.text());
    return takeConfirmed(box, confirmed.text, confirmed.refused);
}

void showFev1Ratio(Boxes& lung, platform::Label& ratio) {
    bool ok = true;
    const QString text = mainwindow::fev1Ratio(lung[0].text(), lung[1].text(), ok);
    if (ok) {
        ratio.setCaption(text);
    }
}

}  // namespace patients::boxes
