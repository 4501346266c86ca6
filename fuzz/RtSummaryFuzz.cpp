// libFuzzer target of HK_DATA.TEXT, the walk summary of an RT-capture run: its bytes read back
// into the summary text the window shows and stores with the run.
#include "FuzzTarget.h"
#include "live/RtSummary.h"
#include "store/TimeText.h"

namespace {

QStringList linesOf(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = live::rtSummaryTextOf(fuzzBytes(data, size));
    fuzzRequire(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = linesOf(text);
    // The summary ends at its first "END".
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        fuzzRequire(store::trimBlanks(lines.at(i)) != QStringLiteral("END"));
    }
    // Written again and read back, a summary read once stays as it is.
    const QString again = live::rtSummaryTextOf(live::rtSummaryBytes(lines));
    fuzzRequire(live::rtSummaryTextOf(live::rtSummaryBytes(linesOf(again))) == again);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    live::RtSummaryInput in;
    in.testDate = QStringLiteral("2026/03/04");
    in.patientId = QStringLiteral("000123");
    in.patientName = QStringLiteral("山田　太郎");
    in.phaseMinutesText = QStringLiteral("2 - 6 - 3");
    in.intervalSec = 2;
    in.restStartTime = QStringLiteral("10:00:00");
    in.walkStartTime = QStringLiteral("10:02:00");
    in.walkEndTime = QStringLiteral("10:08:00");
    in.distance = QStringLiteral("420");
    in.preRestMin = 2;
    in.walkMin = 6;
    in.postRestMin = 3;
    in.borgChest[1] = QStringLiteral("3");
    in.borgLegs[1] = QStringLiteral("0.5");
    in.restStartText[1] = QStringLiteral("00:02:10");
    in.restLengthText[1] = QStringLiteral("00:00:30");
    in.lapText[1] = QStringLiteral("01分05秒");
    in.lapLength = QStringLiteral("30");
    const QByteArray file =
        live::rtSummaryBytes(live::rtSummaryLines(in, live::RtSummaryTarget::File));
    return {file, file.left(file.size() / 2), live::rtSummaryBytes({QString(), "END", "after"})};
}
