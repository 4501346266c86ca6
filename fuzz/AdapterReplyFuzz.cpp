// libFuzzer target of what the Bluetooth adapter sends the pairing window: the collection of a
// receive event's text, the reply taken from it, the text the pairing log shows and what the
// reply does to the pairing sequences.
#include "FuzzTarget.h"
#include "device/AdapterReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first two bytes choose the state the sequences are in.
    device::AdapterFlags flags;
    flags.infoPending = (data[0] & 1) != 0;
    flags.infoMode = (data[0] >> 1) & 1;
    flags.inquiryFlag = (data[0] >> 2) & 1;
    flags.operation = (data[0] >> 3) & 3;
    flags.listLock = (data[0] >> 5) & 1;
    flags.step = data[1] % 12;
    flags.deviceAddress = QStringLiteral("00A096112233");
    const QString collected = QString::fromLatin1(fuzzBytes(data + 2, size - 2));

    device::adapterCollectionDone(collected);
    const device::AdapterReply reply = device::extractAdapterReply(collected);
    // The PIN never reaches the log.
    for (const QString& shown :
         {device::adapterLogText(reply.raw), device::adapterLogText(reply.reply),
          device::adapterLogText(collected)}) {
        fuzzRequire(!shown.contains(QStringLiteral("AT+BTKEY=")));
    }
    device::adapterInquiryAnswer(reply.reply);
    const device::AdapterReplyEffects effects = device::dispatchAdapterReply(reply, flags);
    fuzzRequire(!effects.infoAnswered || effects.adapterAddress.size() <= 12);
    fuzzRequire(device::adapterByteDigits(fuzzBytes(data, size)).size() == qsizetype(3 * size));
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    // The simulated adapter's replies, each behind the state that awaits it.
    const auto line = [](const char* state, const QByteArray& text) {
        return QByteArray(state, 2) + "\r\n" + text + "\r\n";
    };
    return {line("\x00\x00", "OK"),
            line("\x08\x0a", "00A096112233,WristOx2,1F00\r\n\r\n00A096445566,Other,1F00"),
            line("\x01\x00", "0001950A1B2C,SD1000U,MODE0,STANDBY,0,0,NoFC"),
            line("\x00\x09", "CONNECT 00A096112233"),
            line("\x18\x00", "DISCONNECT"),
            line("\x00\x03", "AT+BTKEY=1234\r\nOK"),
            line("\x20\x00", "ERROR")};
}
