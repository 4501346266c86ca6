// libFuzzer target of the pair journal's markers, read at every start: the marker's bytes read
// alone, and run by the start's finishing pass over a folder holding an interrupted write,
// beside a file outside the folder that no marker may reach.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzTarget.h"
#include "store/PairJournal.h"

namespace {

namespace journal = store::journal;

const QByteArray kOutside = QByteArrayLiteral("not the journal's");

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

void fuzzDecode(const QByteArray& bytes) {
    const QByteArray markerPath = QByteArrayLiteral("data/a.KPF.commit~");
    const std::optional<journal::Marker> m = journal::decodeMarker(markerPath, bytes);
    if (!m) {
        return;
    }
    fuzzRequire(m->samplePath.startsWith("data/"));
    const QByteArray name = m->samplePath.mid(5);
    fuzzRequire(!name.isEmpty() && !name.contains('/') && name != "." && name != "..");
    // The writer's bytes for what was read read back the same, for a name the writer can be
    // given: it takes the name as text.
    if (QFile::encodeName(QFile::decodeName(name)) != name) {
        return;
    }
    const std::optional<journal::Marker> again = journal::decodeMarker(
        markerPath, journal::markerText(QFile::decodeName(name), m->hadSamples));
    fuzzRequire(again && again->samplePath == m->samplePath && again->hadSamples == m->hadSamples);
}

void fuzzRun(const QByteArray& bytes, bool commit) {
    static QTemporaryDir root;
    fuzzRequire(root.isValid());
    const QString folder = root.filePath(QStringLiteral("data"));
    const QString outside = root.filePath(QStringLiteral("outside.KDF"));
    QDir(folder).removeRecursively();
    fuzzRequire(QDir().mkpath(folder));
    fuzzRequire(writeFile(outside, kOutside));
    const QString record = folder + QStringLiteral("/a.KPF");
    const QString samples = folder + QStringLiteral("/a.KDF");
    for (const QString& path : {record, samples, journal::stagedPath(record),
                                journal::stagedPath(samples), journal::sparePath(samples)}) {
        fuzzRequire(writeFile(path, QFile::encodeName(path)));
    }
    const QString marker =
        commit ? journal::commitMarkerPath(record) : journal::rollbackMarkerPath(record);
    fuzzRequire(writeFile(marker, bytes));

    journal::finishInterruptedWrites(folder);

    QFile kept(outside);
    fuzzRequire(kept.open(QIODevice::ReadOnly) && kept.readAll() == kOutside);
    fuzzRequire(QDir(root.path())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                    .size() == 2);
    // Whatever the marker said, no staged, spare or marker file is left, and nothing was made.
    const QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    fuzzRequire(left.size() <= 2);
    for (const QString& name : left) {
        fuzzRequire(name == QStringLiteral("a.KPF") || name == QStringLiteral("a.KDF"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    fuzzDecode(bytes);
    fuzzRun(bytes, (data[0] & 1) != 0);
    return 0;
}

std::vector<QByteArray> fuzzSeeds() {
    std::vector<QByteArray> seeds;
    for (const bool had : {true, false}) {
        const QByteArray text = store::journal::markerText(QStringLiteral("a.KDF"), had);
        seeds.push_back('\x01' + text);
        seeds.push_back('\x00' + text);
        seeds.push_back('\x01' + text.left(text.size() - 2));
    }
    seeds.push_back('\x00' + store::journal::markerText(QStringLiteral("a.KPF"), false));
    // A name of bytes that are no text (another system's marker).
    seeds.push_back(
        QByteArrayLiteral("\x00"
                          "a.KP\xb4\n0\nend\n"));
    return seeds;
}
