// libFuzzer target of the Nonin WristOx settings replies: the acknowledgements, the clock reply,
// the model told from the configuration reply as it is collected, and its fields, which the
// window writes back as a configuration block.
#include "DemoDevices.h"
#include "FuzzTarget.h"
#include "device/WristOxProtocol.h"

namespace wx = device::wristox;

namespace {

// What the settings window holds after reading fields: the block a write sends from them.
wx::ConfigValues valuesOf(const wx::ConfigFields& f) {
    wx::ConfigValues v;
    v.bluetooth = f.bluetooth;
    v.startMode = f.startMode;
    v.interval = f.interval;
    v.display = f.display;
    for (std::size_t i = 0; i < f.programs.size(); ++i) {
        v.programs[i] = wx::programLabels(f.programs[i]);
    }
    v.patientId = f.patientId;
    v.softwareNumber = f.softwareNumber;
    v.softwareRevision = f.softwareRevision;
    v.deviceData1 = f.deviceData1;
    v.deviceData2 = f.deviceData2;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray reply = fuzzBytes(data, size);
    wx::isAcknowledged(reply);
    wx::isFormatAccepted(reply);
    wx::isClockRefused(reply);
    const wx::DeviceClock clock = wx::parseClockReply(reply);
    fuzzRequire(clock.seconds >= -1 && clock.seconds < 86400);

    // The link asks after every piece; only a whole 3150 reply is a 3150.
    for (qsizetype n = 0; n <= reply.size(); n += 16) {
        const wx::ConfigState state = wx::recogniseConfig(reply.left(n), false);
        fuzzRequire((state == wx::ConfigState::Model3150) == (n >= wx::kConfig3150Bytes));
    }
    wx::recogniseConfig(reply, true);

    const std::optional<wx::ConfigFields> fields = wx::parseConfigReply(reply);
    if (!fields) {
        return 0;
    }
    const std::optional<QByteArray> block = wx::buildConfigBlock(valuesOf(*fields));
    if (!block) {
        return 0;
    }
    fuzzRequire(block->size() == wx::kBlockBytes);
    const std::array<QByteArray, 4> pieces = wx::configWrite(*block);
    fuzzRequire(pieces[0] + pieces[1] == "CFG=" + *block && pieces[2].size() == 2);
    // The block written reads back as the fields it was made of; a blank beside a single digit
    // of a schedule field goes back as a leading zero.
    const std::optional<wx::ConfigFields> back =
        wx::parseConfigReply(QByteArray(1, wx::kAck) + *block + reply.mid(1 + wx::kBlockBytes, 2));
    fuzzRequire(back && back->bluetooth == fields->bluetooth &&
                back->startMode == fields->startMode && back->interval == fields->interval &&
                back->display == fields->display && back->patientId == fields->patientId);
    for (std::size_t i = 0; i < fields->programs.size(); ++i) {
        fuzzRequire(back->programs[i] == fields->programs[i] ||
                    fields->programs[i].contains(QLatin1Char(' ')));
    }
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    // As the simulated devices answer: the clock, a 3150's configuration and a 3100's.
    const QByteArray ack(1, wx::kAck);
    const QByteArray clock =
        ack + wx::clockWrite(QStringLiteral("2026/03/04"), QStringLiteral("10:20:30")).mid(4);
    const QByteArray block3150 =
        oxisim::demoSettingsBlock(QDate(2026, 3, 4)).leftJustified(wx::kBlockBytes, '\0', true);
    const QByteArray config3150 = ack + block3150 + QByteArray("\x0d\x0a", 2);
    const QByteArray config3100 = ack + QByteArray(2, '\0') + QByteArray(126, '1');
    return {clock,      QByteArray(1, wx::kNak), ack + "\r\n", config3150,
            config3100, config3150.left(70)};
}
