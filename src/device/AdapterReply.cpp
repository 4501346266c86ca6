#include "device/AdapterReply.h"

#include <QRegularExpression>
#include <QStringList>

#include "store/TimeText.h"

namespace device {

bool adapterCollectionDone(const QString& collected) {
    const QString trimmed = store::trimBlanks(collected);
    return trimmed.size() < 2 || trimmed.endsWith(QStringLiteral("\r\n"));
}

QString adapterByteDigits(const QByteArray& bytes) {
    QString digits;
    digits.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        digits +=
            QStringLiteral("%1").arg(static_cast<unsigned char>(byte), 3, 10, QLatin1Char('0'));
    }
    return digits;
}

AdapterReply extractAdapterReply(const QString& collected) {
    AdapterReply out;
    out.raw = store::trimBlanks(collected);
    const QString& t = out.raw;
    qsizetype lead = 0;
    if (t.indexOf(QLatin1Char('\n')) == 1) {
        lead = 2;
    } else if (t.startsWith(QLatin1Char('\r'))) {
        lead = 1;
    }
    const qsizetype trail = t.indexOf(QLatin1Char('\n'), lead) >= 0 ? 2 : 0;
    if (lead + trail < t.size()) {
        out.reply = store::trimBlanks(t.mid(lead, t.size() - lead - trail));
    }
    return out;
}

bool adapterInquiryAnswer(const QString& reply) {
    static const QRegularExpression device(QStringLiteral("^[0-9A-Fa-f]{12},"));
    bool any = false;
    for (const QString& line : reply.split(QLatin1Char('\n'))) {
        const QString text = store::trimBlanks(QString(line).remove(QLatin1Char('\r')));
        // The "OK" that closes the inquiry may come in the same event.
        if (text.isEmpty() || text == QStringLiteral("OK")) {
            continue;
        }
        if (!device.match(text).hasMatch()) {
            return false;
        }
        any = true;
    }
    return any;
}

QString adapterLogText(const QString& text) {
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.contains(QStringLiteral("BTKEY"), Qt::CaseInsensitive)) {
            kept << line;
        }
    }
    return kept.join(QLatin1Char('\n'));
}

namespace {

void readInfoReply(const QString& reply, AdapterFlags& flags, AdapterReplyEffects& effects) {
    const qsizetype at = reply.indexOf(QStringLiteral("MODE"));
    if (at >= 0 && at + 4 < reply.size() && reply.at(at + 4).isDigit()) {
        flags.infoMode = reply.at(at + 4).digitValue();
    }
    effects.infoAnswered = true;
    effects.adapterAddress = store::trimBlanks(reply.left(12));
    flags.infoPending = false;
}

void readSearchReply(const QString& reply, AdapterFlags& flags, AdapterReplyEffects& effects) {
    const QString disconnect = QStringLiteral("DISCONNECT");
    if (reply == QStringLiteral("OK") && flags.listLock == 1) {
        flags.listLock = 0;
        effects.disableSingleList = true;
    } else if (reply == disconnect && flags.operation == kAdapterOpDisconnect) {
        effects.startCancelAfterDisconnect = flags.infoMode == 2;
        flags.operation = kAdapterOpNone;
    } else if (reply == disconnect && flags.operation == kAdapterOpNone) {
        effects.startRestartAfterDisconnect = flags.infoMode == 1;
    }
}

}  // namespace

AdapterReplyEffects dispatchAdapterReply(const AdapterReply& reply, AdapterFlags& flags) {
    AdapterReplyEffects effects;
    effects.showInDataList = !reply.raw.startsWith(QStringLiteral("ATR"));
    if (flags.infoPending) {
        readInfoReply(reply.reply, flags, effects);
    }
    if (flags.inquiryFlag == 1) {
        readSearchReply(reply.reply, flags, effects);
    }
    effects.inquiryEntry = flags.step == kAdapterInquiryStep && !effects.infoAnswered &&
                           adapterInquiryAnswer(reply.reply);
    effects.connected = reply.reply == QStringLiteral("CONNECT ") + flags.deviceAddress;
    return effects;
}

}  // namespace device
