#pragma once

#include <QString>

// The choice of a pre-registered patient for the coming live test: the phase lengths of the
// current protocol and the lines of the confirmation box.
namespace patients {

// The minutes of a protocol field of the parameter window: the number its first two
// characters begin with (blanks around the text do not count), 0 when they begin with none.
int protocolMinutes(const QString& fieldText);

// A phase-length caption of the main window: "〔  3 分  〕".
QString phaseCaption(int minutes);

struct ChoiceLines {
    QString id, name, length;
};
// The three lines of the box under its heading "選択患者情報". continuousCaption names the
// length of a continuous measurement (run mode 2); otherwise the walk test's phases are shown.
ChoiceLines choiceLines(const QString& id, const QString& name, int runMode, int preRest, int walk,
                        int postRest, const QString& continuousCaption);

}  // namespace patients
