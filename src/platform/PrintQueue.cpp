#include "platform/PrintQueue.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace platform {

namespace {

// A queue answers at once; a hung spooler must not hold the program for ever.
constexpr int kQueueWaitMs = 30000;

// What a CUPS command said and how it ended.
struct Said {
    bool ok = false;
    bool answered = true;
    QString text;
};

// CUPS speaks the language of LANG: Japanese for words that may reach the operator, C for
// words the program reads.
const QString kOperatorLanguage = QStringLiteral("ja_JP.UTF-8");
const QString kReadLanguage = QStringLiteral("C");

// Nothing when the command cannot be started: no CUPS on the machine.
std::optional<Said> runQueueCommand(const QString& program, const QStringList& args,
                                    const QString& language = kOperatorLanguage) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), language);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(kQueueWaitMs)) {
        return std::nullopt;
    }
    if (!process.waitForFinished(kQueueWaitMs)) {
        process.kill();
        process.waitForFinished();
        return Said{.ok = false, .answered = false, .text = {}};
    }
    return Said{.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                .answered = true,
                .text = QString::fromUtf8(process.readAll()).trimmed()};
}

QString queueWords(const QString& printer) {
    return printer.isEmpty() ? QStringLiteral("既定 の プリンタ")
                             : QStringLiteral("プリンタ 「%1」").arg(printer);
}

bool hasSetting(const QString& settings, const QString& setting) {
    return settings.simplified().split(QLatin1Char(' ')).contains(setting);
}

const QString kNoCups = QStringLiteral("印刷 の 仕組み (CUPS) が ありません。");

// Why the queue cannot take a job now; empty when it can.
QString queueStateRefusal(const QString& printer) {
    QStringList args;
    if (!printer.isEmpty()) {
        args << QStringLiteral("-p") << printer;
    }
    const std::optional<Said> state = runQueueCommand(QStringLiteral("lpoptions"), args);
    if (!state) {
        return kNoCups;
    }
    if (!state->answered) {
        return queueWords(printer) + QStringLiteral(" が 応答しません。");
    }
    // A state that cannot be read leaves the answer to lp.
    if (!state->ok) {
        return {};
    }
    if (state->text.isEmpty()) {
        // The state of no queue reads alike when the scheduler is not running.
        const std::optional<Said> scheduler =
            runQueueCommand(QStringLiteral("lpstat"), {QStringLiteral("-r")}, kReadLanguage);
        if (scheduler && scheduler->text.contains(QLatin1String("not running"))) {
            return QStringLiteral("印刷 の 仕組み (CUPS) が 動いていません。");
        }
        return queueWords(printer) + QStringLiteral(" が ありません。");
    }
    if (hasSetting(state->text, QStringLiteral("printer-is-accepting-jobs=false"))) {
        return queueWords(printer) + QStringLiteral(" は 印刷 を 受け付けていません。");
    }
    if (hasSetting(state->text, QStringLiteral("printer-state=5"))) {
        return queueWords(printer) + QStringLiteral(" は 停止しています。");
    }
    return {};
}

QStringList lpArguments(const QueueJob& job) {
    QStringList args;
    if (!job.printer.isEmpty()) {
        args << QStringLiteral("-d") << job.printer;
    }
    const int copies = std::max(1, job.copies);
    args << QStringLiteral("-n") << QString::number(copies);
    if (copies > 1) {
        args << QStringLiteral("-o")
             << (job.collate ? QStringLiteral("collate=true") : QStringLiteral("collate=false"));
    }
    if (job.duplex == 1 || job.duplex == 2) {
        args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
    } else if (job.duplex == 3) {
        args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-short-edge");
    }
    args << QStringLiteral("--") << job.pdfPath;
    return args;
}

}  // namespace

QueueAnswer submitToPrintQueue(const QueueJob& job) {
    if (const QString refusal = queueStateRefusal(job.printer); !refusal.isEmpty()) {
        return {false, refusal};
    }
    const std::optional<Said> said = runQueueCommand(QStringLiteral("lp"), lpArguments(job));
    if (!said) {
        return {false, kNoCups};
    }
    if (!said->answered) {
        return {false, queueWords(job.printer) + QStringLiteral(" が 応答しません。")};
    }
    if (said->ok) {
        return {true, {}};
    }
    QString words = said->text;
    words.remove(QRegularExpression(QStringLiteral("^lp:\\s*")));
    return {false, words};
}

}  // namespace platform
