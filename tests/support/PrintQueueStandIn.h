#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A print queue of the test's own in place of CUPS's `lpoptions`, `lpstat` and `lp`, first on the
// PATH while it lives: `lpoptions` tells the queue's state as CUPS does (nothing for no queue, or
// for a scheduler that is `Down`, which `lpstat -r` then says), and `lp` keeps the arguments and
// the file of the last job and takes it or refuses it as CUPS does in that state. `Failing` looks
// ready but refuses the job in CUPS's words (in Japanese when LANG asks for it); with `Absent`
// the PATH holds no CUPS at all.
namespace testsupport {

class PrintQueueStandIn {
public:
    enum State { Accepting, Rejecting, Stopped, Missing, Down, Failing, Absent };

    explicit PrintQueueStandIn(State state) : m_path(qgetenv("PATH")) {
        if (state != Absent) {
            writeCommand(QStringLiteral("lpoptions"), lpoptionsScript(state));
            writeCommand(QStringLiteral("lp"), lpScript(state));
            writeCommand(QStringLiteral("lpstat"), state == Down
                                                       ? "echo 'scheduler is not running'\n"
                                                       : "echo 'scheduler is running'\n");
        }
        const QByteArray path = m_folder.path().toLocal8Bit();
        qputenv("PATH", state == Absent ? path : path + ':' + m_path);
    }
    ~PrintQueueStandIn() { qputenv("PATH", m_path); }
    PrintQueueStandIn(const PrintQueueStandIn&) = delete;
    PrintQueueStandIn& operator=(const PrintQueueStandIn&) = delete;

    // The arguments of the last job; empty when none came.
    QStringList args() const {
        QFile file(m_folder.filePath(QStringLiteral("args")));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The file of the last job.
    QString job() const { return m_folder.filePath(QStringLiteral("job.pdf")); }

private:
    static QByteArray lpoptionsScript(State state) {
        switch (state) {
            case Accepting:
            case Failing:
                return "echo \"copies=1 printer-info='PDF printer' printer-is-accepting-jobs=true "
                       "printer-state=3 printer-state-reasons=none\"\n";
            case Rejecting:
                return "echo \"copies=1 printer-is-accepting-jobs=false printer-state=3\"\n";
            case Stopped:
                return "echo \"copies=1 printer-is-accepting-jobs=true printer-state=5 "
                       "printer-state-reasons=paused\"\n";
            default:
                return "echo\n";
        }
    }
    // A stopped queue takes the job and holds it, as CUPS's does.
    static QByteArray lpScript(State state) {
        QByteArray script =
            "folder=$(dirname \"$0\")\n"
            "printf '%s\\n' \"$@\" > \"$folder/args\"\n"
            "for last; do :; done\n"
            "cp \"$last\" \"$folder/job.pdf\"\n";
        if (state == Accepting || state == Stopped) {
            return script + "echo 'request id is PDF-1 (1 file(s))'\n";
        }
        if (state == Missing || state == Down) {
            return script + "echo 'lp: Error - No default destination.' >&2\nexit 1\n";
        }
        return script +
               "case \"$LANG\" in ja*) echo 'lp: 宛先 \"PDF\" はジョブを受け付けていません。' "
               ">&2;; *) echo 'lp: Destination \"PDF\" is not accepting jobs.' >&2;; "
               "esac\nexit 1\n";
    }
    void writeCommand(const QString& name, const QByteArray& body) const {
        QFile file(m_folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_folder;
    QByteArray m_path;
};

}  // namespace testsupport
