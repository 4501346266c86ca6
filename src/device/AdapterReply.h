#pragma once

#include <QByteArray>
#include <QString>

// How the pairing window turns what one receive event brought from its Bluetooth adapter into
// a reply and what that reply sets. Only blanks (spaces) are trimmed from the ends; CR and
// LF stay.
namespace device {

// The ASCII collection is complete once the trimmed text ends with CR LF, or at once while it
// is shorter than two characters.
bool adapterCollectionDone(const QString& collected);

// Each byte as three decimal digits with leading zeros, one after the other.
QString adapterByteDigits(const QByteArray& bytes);

struct AdapterReply {
    QString raw;    // the collected text without blanks at its ends
    QString reply;  // without its leading and trailing line ends
};

// Drops one leading line end (CR LF, or a lone CR) and the last two characters when a LF
// follows the leading part; several lines stay one reply with their inner line ends.
AdapterReply extractAdapterReply(const QString& collected);

// The flags of the pairing sequences that a reply reads and changes.
struct AdapterFlags {
    bool infoPending = false;  // "AT+BTINFO?" was sent and awaits its reply
    int infoMode = 0;
    int inquiryFlag = 0;
    int operation = 0;  // 0 none, 1 search, 2 multi registration, 3 disconnect asked
    int listLock = 0;
    int step = 0;
    QString deviceAddress;
};

// The operation values of AdapterFlags::operation.
constexpr int kAdapterOpNone = 0;
constexpr int kAdapterOpSearch = 1;
constexpr int kAdapterOpMultiRegister = 2;
constexpr int kAdapterOpDisconnect = 3;

// The step at which inquiry answers are awaited.
constexpr int kAdapterInquiryStep = 10;

// What the window does with one reply beyond the flags.
struct AdapterReplyEffects {
    bool showInDataList = false;
    bool infoAnswered = false;
    QString adapterAddress;  // the first 12 characters, when infoAnswered
    bool disableSingleList = false;
    bool startCancelAfterDisconnect = false;
    bool startRestartAfterDisconnect = false;
    bool inquiryEntry = false;
    bool connected = false;  // the chosen device's "CONNECT" line
};

// Whether a reply is an inquiry answer: every line a device's 12-character address and a comma,
// as the device-list click takes it apart. A late reply of another command is none.
bool adapterInquiryAnswer(const QString& reply);

// A text for the pairing log and the reply label: every line that carries the pairing key
// command ("AT+BTKEY=" and the PIN, as an echoing adapter sends it back) left out.
QString adapterLogText(const QString& text);

// Reads one reply: the information reply when one is pending, the "OK" that ends a list lock,
// the "DISCONNECT" handling of a search or disconnect, an inquiry answer, and the chosen
// device's connect line.
AdapterReplyEffects dispatchAdapterReply(const AdapterReply& reply, AdapterFlags& flags);

}  // namespace device
