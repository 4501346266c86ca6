#pragma once

#include <QString>
#include <optional>

// How the parameter loader turns stored values into the texts and states that the windows
// show. Texts arrive cut at their first NUL with their blanks kept (store::Param_Record).
namespace settings {

// Without leading and trailing U+0020 blanks; the full-width blank stays, as it is part of the
// Japanese texts.
QString trimmed(const QString& text);

// A stored number as a caption or box text: "98", "-5".
QString numberText(int value);
// The signed form of the list entries: " 5", "-5".
QString signedNumberText(int value);

// Limit levels: the top of the two upper lines reads "OFF".
QString spo2UpperLineCaption(int value);
QString pulseUpperLineCaption(int value);

// The pairing window's view of the link mode; none for a mode it does not know.
struct LinkModeTexts {
    QString comboText;
    QString labelCaption;
    bool showOffButton = false;
};
std::optional<LinkModeTexts> linkModeTexts(int mode);

// A pairing slot as its labels show it, from the trimmed name and address.
struct SlotCaptions {
    QString name;
    QString address;
};
SlotCaptions slotCaptions(const QString& name, const QString& address);
// The PIN of slot 0: the credential store's entry, else the one an older file still holds.
QString slot0Pin(const std::optional<QString>& storedPin, const QString& fileField);

// Report headers after their defaults and replacements.
QString trendReportHeader(const QString& asStored);
QString patientReportHeader(const QString& asStored);

// The caption of the rest reference method on the recovery-time panel; none for an unknown
// method.
std::optional<QString> restReferenceCaption(int method);

// The RT-capture interval box text: " 2 秒".
QString rtIntervalText(int seconds);
// The RT-capture interval the box shows: the stored one when it is one the box offers (1 to 8
// seconds); a file that holds none yet shows the interval of the selected oximeter.
int shownRtCaptureInterval(int stored, int deviceInterval);

// The caption beside each lap-time box: "/   50 m".
QString lapLengthCaption(const QString& lapLength);
// The lap length a caption of lapLengthCaption shows; empty when it shows none.
QString lapLengthFromCaption(const QString& caption);

// Captions of the main window's lap and graph pages for the current patient's sex.
QString stdLapTimeCaption(const QString& lapTime);
QString stdSpeedKmhCaption(const QString& speed);
QString stdSpeedMminCaption(const QString& speed);
QString stdDistanceCaption(const QString& lower, const QString& upper);

// Whether a stored free-item kind element switches its button on.
inline bool freeItemButtonOn(int value) {
    return value == 1;
}

// The history list shows the program's own list until the operator switches its folder; only
// then does the loader leave the registered folder alone.
bool historyListUntouched(const QString& titleCaption);

// The registered folder of the history lists as the file gives it, trimmed. It is a folder the
// operator chose anywhere, so a path of its own stays; one with a control character or a ".."
// step, which the list must not follow, gives the empty text: no folder registered.
QString registeredFolder(const QString& stored);

}  // namespace settings
