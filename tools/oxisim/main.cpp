// oxisim: a simulated wrist oximeter on a pseudo-terminal, for trying the program without a
// device. It prints the device to open, can point a COM number at it in ComPorts.ini, and
// streams real-time records, answers the memory download with three recordings of the last
// days, plays a WristOx's settings (clock, recording program, patient ID) or a Bluetooth serial
// adapter's AT commands, until Ctrl-C.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "AtAdapter.h"
#include "DemoDevices.h"
#include "Frames.h"
#include "MemoryDevice.h"
#include "NoninDump.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "UbixDump.h"
#include "WristOxDevice.h"

namespace {

// Sets "COMn=<device>" in the map file, keeping its other lines.
bool pointComNumberAt(const QString& iniPath, int comNumber, const QString& device) {
    QFile file(iniPath);
    QStringList lines;
    if (file.open(QIODevice::ReadOnly)) {
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) {
            lines.removeLast();
        }
    }
    const QRegularExpression sameNumber(QStringLiteral("^\\s*COM0*%1\\s*=").arg(comNumber),
                                        QRegularExpression::CaseInsensitiveOption);
    lines.erase(
        std::remove_if(lines.begin(), lines.end(),
                       [&](const QString& line) { return sameNumber.match(line).hasMatch(); }),
        lines.end());
    lines.append(QStringLiteral("COM%1=%2").arg(comNumber).arg(device));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return true;
}

// A value that wanders a little around its base, as a resting patient's does.
class Wander {
public:
    Wander(int base, int step, int spread, int low, int high)
        : m_value(base), m_base(base), m_step(step), m_spread(spread), m_low(low), m_high(high) {}
    int next() {
        m_value += QRandomGenerator::global()->bounded(-m_step, m_step + 1);
        m_value = std::clamp(m_value, std::max(m_low, m_base - m_spread),
                             std::min(m_high, m_base + m_spread));
        return m_value;
    }

private:
    int m_value;
    int m_base;
    int m_step;
    int m_spread;
    int m_low;
    int m_high;
};

// Three recordings of the last days as a memory holds them, oldest first: a night, a walk test
// of half an hour and a short spot check, each ending at the given hour.
QList<oxisim::DumpRecording> demoRecordings(int interval, Wander& spo2, Wander& pulse) {
    const QDate today = QDate::currentDate();
    const struct {
        QDateTime start;
        int minutes;
    } spans[] = {
        {QDateTime(today.addDays(-2), QTime(22, 30, 0)), 8 * 60},
        {QDateTime(today.addDays(-1), QTime(10, 15, 0)), 30},
        {QDateTime(today, QTime(9, 0, 0)), 5},
    };
    QList<oxisim::DumpRecording> recordings;
    for (const auto& span : spans) {
        oxisim::DumpRecording recording{interval, span.start, {}};
        for (int i = 0; i <= span.minutes * 60 / interval; ++i) {
            recording.samples.append({spo2.next(), pulse.next()});
        }
        recordings.append(recording);
    }
    return recordings;
}

// A Ubix header gives the end of each recording, one interval after its last sample.
std::vector<oxisim::UbixRecording> asUbix(const QList<oxisim::DumpRecording>& recordings) {
    std::vector<oxisim::UbixRecording> result;
    for (const oxisim::DumpRecording& r : recordings) {
        result.push_back({0, r.start.addSecs(qint64(r.samples.size()) * 2), r.samples});
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated oximeter on a pseudo-terminal"));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("mode"),
         QStringLiteral("continua, nonin (live), memory-wristox, memory-2500, memory-ubix, "
                        "settings (WristOx2 3150), settings-3100 or adapter (Bluetooth)"),
         QStringLiteral("mode"), QStringLiteral("continua")},
        {QStringLiteral("rate-ms"), QStringLiteral("milliseconds between records"),
         QStringLiteral("ms"), QStringLiteral("1000")},
        {QStringLiteral("spo2"), QStringLiteral("SpO2 in %"), QStringLiteral("value"),
         QStringLiteral("97")},
        {QStringLiteral("pulse"), QStringLiteral("pulse rate per minute"), QStringLiteral("value"),
         QStringLiteral("72")},
        {QStringLiteral("ini"), QStringLiteral("ComPorts.ini to point a COM number at the device"),
         QStringLiteral("file")},
        {QStringLiteral("com"), QStringLiteral("the COM number for --ini"), QStringLiteral("n"),
         QStringLiteral("1")},
    });
    parser.process(app);

    const QString mode = parser.value(QStringLiteral("mode"));
    const int rateMs = parser.value(QStringLiteral("rate-ms")).toInt();
    const int comNumber = parser.value(QStringLiteral("com")).toInt();
    const QStringList modes{"continua",    "nonin",    "memory-wristox", "memory-2500",
                            "memory-ubix", "settings", "settings-3100",  "adapter"};
    if (!modes.contains(mode) || rateMs <= 0 || comNumber < 1 || comNumber > 255) {
        std::fprintf(stderr, "oxisim: bad option; see --help\n");
        return 2;
    }

    oxisim::PtyPair link;
    QTextStream out(stdout);
    out << link.devicePath() << Qt::endl;
    if (parser.isSet(QStringLiteral("ini"))) {
        const QString ini = parser.value(QStringLiteral("ini"));
        if (!pointComNumberAt(ini, comNumber, link.devicePath())) {
            std::fprintf(stderr, "oxisim: cannot write %s\n", qPrintable(ini));
            return 1;
        }
        out << "COM" << comNumber << '=' << link.devicePath() << " in " << ini << Qt::endl;
    }

    Wander spo2(parser.value(QStringLiteral("spo2")).toInt(), 1, 3, 50, 100);
    Wander pulse(parser.value(QStringLiteral("pulse")).toInt(), 2, 10, 20, 383);
    if (mode.startsWith(QLatin1String("memory-"))) {
        const bool ubix = mode == QLatin1String("memory-ubix");
        // A "2500" samples every 4 s; the others here every 2 s.
        const QList<oxisim::DumpRecording> recordings =
            demoRecordings(mode == QLatin1String("memory-2500") ? 4 : 2, spo2, pulse);
        const QByteArray dump = ubix ? oxisim::ubixImage(asUbix(recordings))
                                : mode == QLatin1String("memory-2500")
                                    ? oxisim::model2500Dump(recordings)
                                    : oxisim::wristOxDump(recordings);
        oxisim::MemoryDevice memory(
            link, dump,
            ubix ? oxisim::MemoryDevice::Trigger::Ubix : oxisim::MemoryDevice::Trigger::Nonin);
        return app.exec();
    }
    if (mode.startsWith(QLatin1String("settings"))) {
        const bool old = mode == QLatin1String("settings-3100");
        oxisim::WristOxDevice wristox(link, old ? oxisim::WristOxDevice::Model::WristOx3100
                                                : oxisim::WristOxDevice::Model::WristOx3150);
        wristox.setClock(QDateTime::currentDateTime());
        wristox.setBlock(oxisim::demoSettingsBlock(QDate::currentDate()));
        // The device clock runs on from what it was set to.
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout,
                         [&wristox] { wristox.setClock(wristox.clock().addSecs(1)); });
        tick.start(1000);
        return app.exec();
    }
    if (mode == QLatin1String("adapter")) {
        oxisim::AtAdapter adapter(link, oxisim::kDemoAdapterAddress);
        adapter.setDevices(oxisim::demoAdapterDevices());
        out << "finds " << oxisim::kDemoOximeterName << ' ' << oxisim::kDemoOximeterAddress
            << ", PIN " << oxisim::kDemoOximeterPin << Qt::endl;
        return app.exec();
    }
    const bool nonin = mode == QLatin1String("nonin");
    oxisim::Oximeter oximeter(link);
    oximeter.play(rateMs, [&] {
        return nonin ? oxisim::noninLine(spo2.next(), pulse.next())
                     : oxisim::continuaValue(spo2.next(), pulse.next());
    });
    return app.exec();
}
